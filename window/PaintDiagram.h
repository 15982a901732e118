// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"
#include "core/Canvas.h"

namespace vorbelio {

// Fills the background and draws the form's lines, labels and ovals in creation order. Buttons
// are not drawn here: they are child controls that the window system shows above the drawing.
// Lines and outlines in the window system's text colour take it only where it shows on the
// background (visibleOn), black where it would not.
void paintDiagram(const FormSpec& form, Canvas& canvas);

}  // namespace vorbelio
