// SPDX-License-Identifier: MIT
#pragma once

#include "Twips.h"

#include <cstdint>
#include <string_view>

namespace vorbelio {

// What a window's painter may draw on its client area: everything in twips and 0x00BBGGRR colours,
// each line and outline one device pixel wide. Which colour to draw in is the painter's choice;
// the canvas only tells the window system's own colours.
class Canvas {
public:
    // The colour the window system draws text on windows in.
    virtual std::uint32_t windowTextColour() const = 0;

    virtual void fill(std::uint32_t bgr) = 0;
    virtual void drawLine(TwipsPoint from, TwipsPoint to, std::uint32_t bgr) = 0;
    // The outline of the ellipse inscribed in the box; the inside is left as it is.
    virtual void drawEllipseOutline(TwipsBox box, std::uint32_t bgr) = 0;
    // UTF-8 text from the box's top-left corner, wrapped at spaces to its width, clipped to it,
    // with no background, at the size chosen for the window's texts (see TopLevelWindow.h).
    virtual void drawText(TwipsBox box, std::string_view text, std::uint32_t bgr) = 0;

protected:
    ~Canvas() = default;
};

}  // namespace vorbelio
