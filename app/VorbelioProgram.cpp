// SPDX-License-Identifier: MIT
#include "VorbelioProgram.h"

#include "explanations/BindExplanations.h"
#include "window/MainWindowForm.h"

namespace vorbelio {

// Members start in declaration order, so diagram exists before boxes takes its frame.
VorbelioProgram::VorbelioProgram() : diagram(forms::w), boxes(diagram.frame())
{
    bindExplanations(diagram, boxes);
}

}  // namespace vorbelio
