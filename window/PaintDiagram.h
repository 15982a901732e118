// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"
#include "core/Canvas.h"

namespace vorbelio {

// Fills the background and draws the form's lines, labels and ovals in creation order. Buttons
// are not drawn here: they are child controls that the window system shows above the drawing.
void paintDiagram(const FormSpec& form, Canvas& canvas);

}  // namespace vorbelio
