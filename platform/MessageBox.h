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
// OK button and no icon. It is built and laid out when it is made, and afterwards only shown: each
// showing looks like a fresh box (OK focused, nothing selected, centred on the owner). While open it
// lays itself out again when the font, style, palette or screen changes.
class MessageBox {
public:
    MessageBox(TopLevelWindow& owner, const MessageBoxContent& content);
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    // Makes the box's window ahead of its showing, if it has none and no assistive technology
    // listens. The box does this once when it is made; it gives its window back when it is
    // dismissed, and when an assistive technology starts listening while it is hidden.
    void prepareWindow();

    // Shows the box and returns once the user dismisses it. The owner takes no input meanwhile but
    // still repaints, and has the keyboard again afterwards.
    void exec();

private:
    class Box;
    struct Handle;
    TopLevelWindow& owner;
    std::unique_ptr<Handle> handle;
};

}  // namespace vorbelio
