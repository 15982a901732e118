// SPDX-License-Identifier: MIT
#include "ShowExplanation.h"

#include "platform/IdleWork.h"

#include <utility>

namespace vorbelio {

namespace {

MessageBoxContent contentOf(const ExplanationEntry& entry)
{
    return {.title = entry.title, .text = entry.body, .table = entry.table};
}

}  // namespace

MessageBox& ExplanationBoxes::box(std::size_t entry)
{
    if (!boxes[entry])
        boxes[entry] = std::make_unique<MessageBox>(owner, contentOf(ExplanationTable[entry]));
    return *boxes[entry];
}

void ExplanationBoxes::prepareFrom(std::size_t entry)
{
    if (entry >= boxes.size())
        return;
    // The open box's own event loop would run the preparation between its showing and its paint.
    if (boxOpen) {
        preparationHeldAt = entry;
        return;
    }
    box(entry);
    runWhenIdle(owner, [this, entry] { prepareFrom(entry + 1); });
}

void ExplanationBoxes::show(const ExplanationEntry& entry)
{
    boxOpen = true;
    box(static_cast<std::size_t>(&entry - ExplanationTable.data())).exec();
    boxOpen = false;
    if (const auto held = std::exchange(preparationHeldAt, std::nullopt))
        runWhenIdle(owner, [this, from = *held] { prepareFrom(from); });
    // The dismissed box gave its window back.
    runWhenIdle(owner, [this] { prepareWindows(); });
}

void ExplanationBoxes::prepareWindows()
{
    if (boxOpen)
        return;
    for (const auto& built : boxes) {
        if (built)
            built->prepareWindow();
    }
}

void ShowExplanation(ExplanationBoxes& boxes, const ExplanationEntry& entry)
{
    boxes.show(entry);
}

}  // namespace vorbelio
