// SPDX-License-Identifier: MIT
#include "PaintDiagram.h"

namespace vorbelio {

void paintDiagram(const FormSpec& form, Canvas& canvas)
{
    canvas.fill(form.background);
    for (const ControlSpec& control : form.controls) {
        switch (control.kind) {
        case ControlKind::Line:
            canvas.drawLine(control.ends.from, control.ends.to, *control.colour);
            break;
        case ControlKind::Label:
            canvas.drawText(control.box, control.caption, *control.colour);
            break;
        case ControlKind::Oval:
            canvas.drawEllipseOutline(control.box, colours::WindowText);
            break;
        case ControlKind::Button:
            break;
        }
    }
}

}  // namespace vorbelio
