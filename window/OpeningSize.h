// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"

#include <algorithm>

namespace vorbelio {

// The client size a window opens with: large enough for every control, with the same margin on the
// right and at the bottom as the leftmost control keeps from the left edge. The size a form records
// may be smaller; opening at it would hide most of the diagram.
constexpr TwipsSize openingClientSize(const FormSpec& form)
{
    Twips leftMargin = form.controls.front().box.left;
    TwipsSize extent{0, 0};
    for (const ControlSpec& control : form.controls) {
        if (control.kind == ControlKind::Line) {
            leftMargin = std::min({leftMargin, control.ends.from.x, control.ends.to.x});
            extent.width = std::max({extent.width, control.ends.from.x, control.ends.to.x});
            extent.height = std::max({extent.height, control.ends.from.y, control.ends.to.y});
        } else {
            leftMargin = std::min(leftMargin, control.box.left);
            extent.width = std::max(extent.width, control.box.right());
            extent.height = std::max(extent.height, control.box.bottom());
        }
    }
    return {std::max(form.clientSize.width, extent.width + leftMargin),
            std::max(form.clientSize.height, extent.height + leftMargin)};
}

}  // namespace vorbelio
