// SPDX-License-Identifier: MIT
#pragma once

#include "ExplanationTable.h"
#include "platform/IdleWork.h"
#include "platform/MessageBox.h"
#include "platform/TopLevelWindow.h"

#include <array>
#include <cstddef>
#include <memory>

namespace vorbelio {

// The explanation boxes of one window, one for each entry of ExplanationTable, addressed by the
// entry's place in the table. Each box is built, laid out and painted off screen once: in idle time
// after the window's first paint, one box per turn of the event loop and none while a box is open,
// or when its button is first activated if that comes sooner. Afterwards a box is only shown.
class ExplanationBoxes {
public:
    // The boxes must go before the owner does.
    explicit ExplanationBoxes(TopLevelWindow& owner);

    // Shows the box of the entry at that place over the owner and returns once the user dismisses
    // it; a place beyond the table throws std::out_of_range.
    void show(std::size_t entry);

private:
    MessageBox& box(std::size_t entry);
    // Builds, one per turn of the event loop, every box not yet built, starting with the entry given.
    void prepareFrom(std::size_t entry);

    TopLevelWindow& owner;
    std::array<std::unique_ptr<MessageBox>, ExplanationTable.size()> boxes;
    // Declared last, so that the work queued for the boxes goes before they do.
    IdleWork idleWork;
};

// Shows the body of the entry at that place in ExplanationTable, and its table if it has one, in a
// modal box titled with its title; returns once the user dismisses the box.
void ShowExplanation(ExplanationBoxes& boxes, std::size_t entry);

}  // namespace vorbelio
