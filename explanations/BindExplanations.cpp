// SPDX-License-Identifier: MIT
#include "BindExplanations.h"

#include "ExplanationTable.h"
#include "ShowExplanation.h"
#include "platform/IdleWork.h"
#include "window/MainWindowForm.h"

#include <algorithm>
#include <memory>

namespace vorbelio {

// An entry that names no button of the main window does not build.
static_assert(std::ranges::all_of(ExplanationTable, [](const ExplanationEntry& entry) {
    return forms::w.hasButton(entry.button);
}));

void bindExplanations(DiagramWindow& window)
{
    // The buttons' actions share the boxes, which go with the last of them, when the window does.
    auto boxes = std::make_shared<ExplanationBoxes>(window.frame());
    for (const ExplanationEntry& explanation : ExplanationTable)
        window.button(explanation.button).onClick([boxes, &explanation] {
            ShowExplanation(*boxes, explanation);
        });
    runAfterFirstPaint(window.frame(), [boxes = std::weak_ptr(boxes)] {
        if (const auto prepared = boxes.lock())
            prepared->prepareFrom(0);
    });
}

}  // namespace vorbelio
