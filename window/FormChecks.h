// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"

#include <span>

// Properties every form's rows must have, for static_assert beside each constant form.

namespace vorbelio {

// Rows are in creation order, numbered 1, 2, 3 ...; a missing row shows as a zero.
constexpr bool creationNumbersRunFromOne(std::span<const ControlSpec> controls)
{
    for (std::size_t row = 0; row < controls.size(); ++row)
        if (controls[row].creationNumber != static_cast<int>(row) + 1)
            return false;
    return true;
}

constexpr bool namesAreUnique(std::span<const ControlSpec> controls)
{
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            if (controls[a].name == controls[b].name)
                return false;
    return true;
}

constexpr bool tabIndicesAreUnique(std::span<const ControlSpec> controls)
{
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            if (controls[a].tabIndex && controls[a].tabIndex == controls[b].tabIndex)
                return false;
    return true;
}

// Tab visits the buttons in the order they are built, so their rows must already be in ascending
// tab index. Labels hold tab indices too, but never take the focus.
constexpr bool buttonsAreInTabOrder(std::span<const ControlSpec> controls)
{
    int previous = -1;
    for (const ControlSpec& control : controls) {
        if (control.kind != ControlKind::Button)
            continue;
        if (control.tabIndex.value_or(-1) <= previous)
            return false;
        previous = *control.tabIndex;
    }
    return true;
}

// Captions and tab indices belong to buttons and labels, colours to labels and lines, boxes to
// everything but lines.
constexpr bool eachKindHasItsOwnFields(std::span<const ControlSpec> controls)
{
    for (const ControlSpec& control : controls) {
        const bool isButton = control.kind == ControlKind::Button;
        const bool isLabel = control.kind == ControlKind::Label;
        const bool isLine = control.kind == ControlKind::Line;
        if (control.caption.empty() == (isButton || isLabel))
            return false;
        if (control.tabIndex.has_value() != (isButton || isLabel))
            return false;
        if (control.colour.has_value() != (isLabel || isLine))
            return false;
        if ((control.box.width > 0 && control.box.height > 0) == isLine)
            return false;
    }
    return true;
}

// The background is a colour of the form's own: the colours of the window system are chosen against it.
constexpr bool backgroundIsFixed(const FormSpec& form)
{
    return form.background.role == Colour::Role::Fixed;
}

}  // namespace vorbelio
