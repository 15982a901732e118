// SPDX-License-Identifier: MIT
#include "DiagramWindow.h"

#include "DiagramDescription.h"
#include "OpeningSize.h"
#include "PaintDiagram.h"

namespace vorbelio {

DiagramWindow::DiagramWindow(const FormSpec& form)
    : builtFrom(form),
      window({
          .name = form.name,
          .caption = form.caption,
          .accessibleDescription = DiagramDescription,
          .clientSize = openingClientSize(form),
          .paint = [&form](Canvas& canvas) { paintDiagram(form, canvas); },
      })
{
    // Rows are in tab order (buttonsAreInTabOrder), and Tab visits buttons in the order they are added.
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        const ControlSpec& control = form.controls[row];
        if (control.kind == ControlKind::Button)
            buttons[row] = window.addPushButton(control.name, control.caption, control.box);
    }
}

PushButton DiagramWindow::button(std::string_view name) const
{
    return buttons.at(builtFrom.buttonRow(name)).value();
}

}  // namespace vorbelio

