// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace vorbelio {

class TopLevelWindow;

// Work its owner hands to the event loop. Whatever is still queued when this goes never runs, so the
// work may refer to the owner.
class IdleWork {
public:
    IdleWork();
    ~IdleWork();
    IdleWork(const IdleWork&) = delete;
    IdleWork& operator=(const IdleWork&) = delete;

    // Runs the work once, from the event loop, `delay` after the window's first paint; never if the
    // window goes first. Nothing of the work starts before that paint.
    void afterFirstPaint(TopLevelWindow& window, std::chrono::milliseconds delay, std::function<void()> work);

    // Runs the work from the event loop once the events already waiting have been handled and no
    // modal box is open: a box's own event loop would run it between the box's showing and its paint.
    void whenIdle(std::function<void()> work);

private:
    std::unique_ptr<QObject> context;
};

}  // namespace vorbelio
