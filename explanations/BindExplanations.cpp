// SPDX-License-Identifier: MIT
#include "BindExplanations.h"

#include "ExplanationTable.h"
#include "window/MainWindowForm.h"

#include <algorithm>

namespace vorbelio {

// An entry that names no button of the main window does not build.
static_assert(std::ranges::all_of(ExplanationTable, [](const ExplanationEntry& entry) {
    return forms::w.hasButton(entry.button);
}));

void bindExplanations(DiagramWindow& window, ExplanationBoxes& boxes)
{
    for (std::size_t entry = 0; entry < ExplanationTable.size(); ++entry)
        window.button(ExplanationTable[entry].button).onClick([&boxes, entry] { ShowExplanation(boxes, entry); });
}

}  // namespace vorbelio
