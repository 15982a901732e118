// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QPushButton;

namespace vorbelio {

// A handle on one standard push button; the window that made the button owns it.
class PushButton {
public:
    // The action runs once per mouse click, and per press of Space while the button has focus.
    void onClick(std::function<void()> action);

private:
    friend class TopLevelWindow;
    friend class TextMeasure;
    explicit PushButton(QPushButton& button) : button(&button) {}

    QPushButton* button;
};

}  // namespace vorbelio
