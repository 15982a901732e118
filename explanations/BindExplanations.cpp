// SPDX-License-Identifier: MIT
#include "BindExplanations.h"

#include "ExplanationTable.h"
#include "ShowExplanation.h"
#include "window/MainWindowForm.h"

#include <algorithm>

namespace vorbelio {

// An entry that names no button of the main window does not build.
static_assert(std::ranges::all_of(ExplanationTable, [](const ExplanationEntry& entry) {
    return forms::w.hasButton(entry.button);
}));

void bindExplanations(DiagramWindow& window)
{
    for (const ExplanationEntry& explanation : ExplanationTable)
        window.button(explanation.button).onClick(
            [&window, &explanation] { ShowExplanation(window.frame(), explanation); });
}

}  // namespace vorbelio
