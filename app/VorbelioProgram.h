// SPDX-License-Identifier: MIT
#pragma once

#include "explanations/ShowExplanation.h"
#include "window/DiagramWindow.h"

namespace vorbelio {

// The program as its user meets it: the main window with its diagram, each button bound to its
// explanation box. The program, its benchmarks and its tests all build it here, so that what is
// measured and tested is what ships. Make it once the application exists.
class VorbelioProgram {
public:
    VorbelioProgram();
    VorbelioProgram(const VorbelioProgram&) = delete;
    VorbelioProgram& operator=(const VorbelioProgram&) = delete;

    // Shows the main window with the keyboard focus on its first button.
    void show() { diagram.show(); }
    DiagramWindow& window() { return diagram; }

private:
    // Declared first, so that it goes last: the boxes are the window's to show over.
    DiagramWindow diagram;
    ExplanationBoxes boxes;
};

}  // namespace vorbelio
