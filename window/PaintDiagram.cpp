// SPDX-License-Identifier: MIT
#include "PaintDiagram.h"

#include "core/Contrast.h"

#include <cstdint>

namespace vorbelio {

namespace {

// A colour as drawn over the form's background: fixed colours as they are, the window system's text
// colour only where it shows on the background (a dark scheme's light text would vanish on the
// yellow), and black where it would not.
std::uint32_t drawnColour(Colour colour, std::uint32_t background, const Canvas& canvas)
{
    switch (colour.role) {
    case Colour::Role::WindowText:
        return visibleOn(background, canvas.windowTextColour());
    case Colour::Role::Fixed:
        break;
    }
    return colour.bgr;
}

}  // namespace

void paintDiagram(const FormSpec& form, Canvas& canvas)
{
    const std::uint32_t background = form.background.bgr;
    canvas.fill(background);
    for (const ControlSpec& control : form.controls) {
        switch (control.kind) {
        case ControlKind::Line:
            canvas.drawLine(control.ends.from, control.ends.to, drawnColour(*control.colour, background, canvas));
            break;
        case ControlKind::Label:
            canvas.drawText(control.box, control.caption, drawnColour(*control.colour, background, canvas));
            break;
        case ControlKind::Oval:
            canvas.drawEllipseOutline(control.box, drawnColour(colours::WindowText, background, canvas));
            break;
        case ControlKind::Button:
            break;
        }
    }
}

}  // namespace vorbelio
