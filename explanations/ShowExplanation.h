// SPDX-License-Identifier: MIT
#pragma once

#include "ExplanationTable.h"
#include "platform/MessageBox.h"
#include "platform/TopLevelWindow.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

namespace vorbelio {

// The explanation boxes of one window, one per entry of the table. Each is built and laid out once:
// in idle time after the window's first paint, one box per turn of the event loop and none while a
// box is open, or when its button is first activated if that comes sooner. Afterwards a box is
// only shown, in a window made ahead of time where the platform allows.
class ExplanationBoxes {
public:
    explicit ExplanationBoxes(TopLevelWindow& owner) : owner(owner) {}

    // Builds, in idle time, every box not yet built, starting with the entry given.
    void prepareFrom(std::size_t entry);
    // Shows the box of an entry of ExplanationTable over the owner; returns once the user
    // dismisses it.
    void show(const ExplanationEntry& entry);

private:
    MessageBox& box(std::size_t entry);
    // Gives every built box whose window was given back a new one; none while a box is open, since
    // its event loop runs idle work between its showing and its paint.
    void prepareWindows();

    TopLevelWindow& owner;
    std::array<std::unique_ptr<MessageBox>, ExplanationTable.size()> boxes;
    bool boxOpen = false;
    std::optional<std::size_t> preparationHeldAt;
};

// Shows the body of an entry of ExplanationTable, and its table if it has one, in a modal box
// titled with its title; returns once the user dismisses the box.
void ShowExplanation(ExplanationBoxes& boxes, const ExplanationEntry& entry);

}  // namespace vorbelio
