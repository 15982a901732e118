// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"
#include "platform/PushButton.h"
#include "platform/TopLevelWindow.h"

#include <array>
#include <cstddef>
#include <optional>

namespace vorbelio {

// A window built once from its constant form: one push button per button row, and a painter that
// draws the other rows. Nothing in it changes afterwards.
class DiagramWindow {
public:
    explicit DiagramWindow(const FormSpec& form);

    // The button built from a row; resolve the row with FormSpec::buttonRow in a constant expression.
    PushButton button(std::size_t row) const;
    TopLevelWindow& frame() { return window; }
    void show() { window.show(); }

private:
    TopLevelWindow window;
    std::array<std::optional<PushButton>, FormControlCount> buttons;
};

}  // namespace vorbelio
