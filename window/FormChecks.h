// SPDX-License-Identifier: MIT
#pragma once

#include "Form.h"

// Properties every form must have, for static_assert beside each constant form.

namespace vorbelio {

// Rows are in creation order, numbered 1, 2, 3 ...; a missing row shows as a zero.
constexpr bool creationNumbersRunFromOne(const FormSpec& form)
{
    for (std::size_t row = 0; row < form.controls.size(); ++row)
        if (form.controls[row].creationNumber != static_cast<int>(row) + 1)
            return false;
    return true;
}

constexpr bool namesAreUnique(const FormSpec& form)
{
    for (std::size_t a = 0; a < form.controls.size(); ++a)
        for (std::size_t b = a + 1; b < form.controls.size(); ++b)
            if (form.controls[a].name == form.controls[b].name)
                return false;
    return true;
}

constexpr bool tabIndicesAreUnique(const FormSpec& form)
{
    for (std::size_t a = 0; a < form.controls.size(); ++a)
        for (std::size_t b = a + 1; b < form.controls.size(); ++b)
            if (form.controls[a].tabIndex && form.controls[a].tabIndex == form.controls[b].tabIndex)
                return false;
    return true;
}

// Tab visits the buttons in the order they are built, so their rows must already be in ascending
// tab index. Labels hold tab indices too, but never take the focus.
constexpr bool buttonsAreInTabOrder(const FormSpec& form)
{
    int previous = -1;
    for (const ControlSpec& control : form.controls) {
        if (control.kind != ControlKind::Button)
            continue;
        if (*control.tabIndex <= previous)
            return false;
        previous = *control.tabIndex;
    }
    return true;
}

// Captions and tab indices belong to buttons and labels, colours to labels and lines, boxes to
// everything but lines.
constexpr bool eachKindHasItsOwnFields(const FormSpec& form)
{
    for (const ControlSpec& control : form.controls) {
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
