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
// draws the other rows. Nothing in it changes afterwards but the size of its texts, which follows
// the desktop's font: all captions share one size, and all labels another.
class DiagramWindow {
public:
    explicit DiagramWindow(const FormSpec& form);

    const FormSpec& form() const { return builtFrom; }
    // The button of that name in the form; check the name with FormSpec::hasButton in a
    // static_assert, since a name that is no button's throws.
    PushButton button(std::string_view name) const;
    TopLevelWindow& frame() { return window; }
    void show() { window.show(); }

private:
    TextSizes sizeTexts(const TextMeasure& measure) const;

    const FormSpec& builtFrom;
    TopLevelWindow window;
    std::array<std::optional<PushButton>, FormControlCount> buttons;
};

}  // namespace vorbelio
