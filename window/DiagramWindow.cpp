// SPDX-License-Identifier: MIT
#include "DiagramWindow.h"

#include "DiagramDescription.h"
#include "OpeningSize.h"
#include "PaintDiagram.h"

namespace vorbelio {

DiagramWindow::DiagramWindow(const FormSpec& form)
    : window({
          .name = form.name,
          .caption = form.caption,
          .accessibleDescription = DiagramDescription,
          .clientSize = openingClientSize(form),
          .paint = [&form](Canvas& canvas) { paintDiagram(form, canvas); },
      })
{
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlSpec& control = form.controls[row];
        if (control.kind == ControlKind::Button)
            buttons[row] = window.addPushButton(control.name, control.caption, control.box,
                                                *control.tabIndex);
    }
}

PushButton DiagramWindow::button(std::size_t row) const
{
    return buttons.at(row).value();
}

}  // namespace vorbelio

