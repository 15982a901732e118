// SPDX-License-Identifier: MIT
#pragma once

#include "core/TextTable.h"

#include <memory>
#include <string_view>

namespace vorbelio {

class TopLevelWindow;

// What a box shows. The title and text are copied when the box is made; the table's cells are read
// again whenever the box lays itself out, so they must outlive it (the program's are constants).
struct MessageBoxContent {
    std::string_view title;
    std::string_view text;
    TextTable table = {};  // shown below the text when it has cells
};

// A modal box over its owner with the title, the text wrapped to lines, the table below it, one
// OK button and no icon. It is built, laid out and painted off screen when it is made, its window
// made ahead where no assistive technology listens, and afterwards it is only shown; each showing looks like a fresh box (OK focused, nothing selected, centred on the owner). It lies within the available area of its
// screen: when its text would make it taller it grows wider, and beyond that the text scrolls. While
// open it lays itself out again when the font, style, palette or screen changes. It must go before
// its owner does.
class MessageBox {
public:
    MessageBox(TopLevelWindow& owner, const MessageBoxContent& content);
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // Shows the box and returns once the user dismisses it. The owner takes no input meanwhile but
    // still repaints, and has the keyboard again afterwards.
    void exec();

private:
    class Dialog;
    TopLevelWindow& owner;
    std::unique_ptr<Dialog> dialog;
};

}  // namespace vorbelio
