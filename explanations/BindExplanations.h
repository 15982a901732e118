// SPDX-License-Identifier: MIT
#pragma once

#include "window/DiagramWindow.h"

namespace vorbelio {

// Makes each button of the main window show its own explanation when clicked.
void bindExplanations(DiagramWindow& window);

}  // namespace vorbelio
