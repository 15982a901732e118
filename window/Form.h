// SPDX-License-Identifier: MIT
#pragma once

#include "core/Colour.h"
#include "core/Twips.h"

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace vorbelio {

enum class ControlKind { Button, Label, Line, Oval };

struct LineEnds {
    TwipsPoint from;
    TwipsPoint to;
};

// One control of a window. Which fields mean something depends on the kind: buttons and labels
// have a caption and a tab index, lines have end points and the others a box; labels have a text
// colour and lines a line colour. Ovals are outlined in the window-text colour.
struct ControlSpec {
    int creationNumber;
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    TwipsBox box;
    LineEnds ends;
    std::optional<int> tabIndex;
    std::optional<Colour> colour;
};

constexpr ControlSpec button(int number, std::string_view name, std::string_view caption,
                             TwipsBox box, int tabIndex)
{
    return {number, name, ControlKind::Button, caption, box, {}, tabIndex, std::nullopt};
}

constexpr ControlSpec label(int number, std::string_view name, std::string_view caption,
                            TwipsBox box, int tabIndex, Colour text)
{
    return {number, name, ControlKind::Label, caption, box, {}, tabIndex, text};
}

constexpr ControlSpec line(int number, std::string_view name, LineEnds ends, Colour colour)
{
    return {number, name, ControlKind::Line, {}, {}, ends, std::nullopt, colour};
}

constexpr ControlSpec oval(int number, std::string_view name, TwipsBox box)
{
    return {number, name, ControlKind::Oval, {}, box, {}, std::nullopt, std::nullopt};
}

inline constexpr std::size_t FormControlCount = 22;

// A window as constant data: its frame and its controls in creation order.
struct FormSpec {
    std::string_view name;
    std::string_view caption;
    Colour background;
    TwipsSize clientSize;
    std::array<ControlSpec, FormControlCount> controls;

    constexpr bool hasButton(std::string_view buttonName) const
    {
        for (const ControlSpec& control : controls)
            if (control.name == buttonName && control.kind == ControlKind::Button)
                return true;
        return false;
    }

    // The row of the button with this name. Check the name with hasButton in a static_assert: at
    // run time a name that is no button's throws.
    constexpr std::size_t buttonRow(std::string_view buttonName) const
    {
        for (std::size_t row = 0; row < controls.size(); ++row)
            if (controls[row].name == buttonName && controls[row].kind == ControlKind::Button)
                return row;
        throw std::invalid_argument("no button of that name");
    }
};

}  // namespace vorbelio
