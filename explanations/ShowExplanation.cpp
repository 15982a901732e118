// SPDX-License-Identifier: MIT
#include "ShowExplanation.h"

#include "platform/IdleWork.h"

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
    box(entry);
    runWhenIdle(owner, [this, entry] { prepareFrom(entry + 1); });
}

void ExplanationBoxes::show(std::size_t entry)
{
    box(entry).exec();
}

void ShowExplanation(TopLevelWindow& owner, const ExplanationEntry& entry)
{
    MessageBox(owner, contentOf(entry)).exec();
}

}  // namespace vorbelio
