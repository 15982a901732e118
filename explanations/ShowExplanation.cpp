// SPDX-License-Identifier: MIT
#include "ShowExplanation.h"

#include <chrono>

namespace vorbelio {

namespace {

// Building the boxes waits this long after the window's first paint, for the window to settle
// (activation, focus frame, hover), which work done at once would hold back by about 8 ms; far less
// than anyone takes to reach for a button. A box built at its click, the plain way, opened in
// 36–65 ms where a box built ahead opens in 5–7 ms.
constexpr std::chrono::milliseconds SettleTime{50};

}  // namespace

ExplanationBoxes::ExplanationBoxes(TopLevelWindow& owner) : owner(owner)
{
    idleWork.afterFirstPaint(owner, SettleTime, [this] { prepareFrom(0); });
}

MessageBox& ExplanationBoxes::box(std::size_t entry)
{
    std::unique_ptr<MessageBox>& built = boxes.at(entry);
    if (!built) {
        const ExplanationEntry& explanation = ExplanationTable[entry];
        built = std::make_unique<MessageBox>(
            owner, MessageBoxContent{.title = explanation.title, .text = explanation.body, .table = explanation.table});
    }
    return *built;
}

void ExplanationBoxes::prepareFrom(std::size_t entry)
{
    if (entry >= boxes.size())
        return;
    box(entry);
    idleWork.whenIdle([this, entry] { prepareFrom(entry + 1); });
}

void ExplanationBoxes::show(std::size_t entry)
{
    box(entry).exec();
}

void ShowExplanation(ExplanationBoxes& boxes, std::size_t entry)
{
    boxes.show(entry);
}

}  // namespace vorbelio
