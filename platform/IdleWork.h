// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace vorbelio {

class TopLevelWindow;

// Runs the work once, from the event loop, after the window has first been painted and has had a
// moment to settle; never if the window goes first. Nothing of the work starts before that paint.
void runAfterFirstPaint(TopLevelWindow& window, std::function<void()> work);

// Runs the work from the event loop once the events already waiting have been handled; never if
// the window goes first.
void runWhenIdle(TopLevelWindow& window, std::function<void()> work);

}  // namespace vorbelio
