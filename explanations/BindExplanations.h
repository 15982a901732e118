// SPDX-License-Identifier: MIT
#pragma once

#include "ShowExplanation.h"
#include "window/DiagramWindow.h"

namespace vorbelio {

// Makes each button of the main window show its own explanation, from the boxes given, when
// clicked. The boxes must outlive the window's buttons' clicks.
void bindExplanations(DiagramWindow& window, ExplanationBoxes& boxes);

}  // namespace vorbelio
