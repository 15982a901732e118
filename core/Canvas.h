// SPDX-License-Identifier: MIT
#pragma once

#include "Colour.h"
#include "Twips.h"

#include <string_view>

namespace vorbelio {

// What a window's painter may draw on its client area: everything in twips and program colours,
// each line and outline one device pixel wide.
class Canvas {
public:
    virtual void fill(Colour colour) = 0;
    virtual void drawLine(TwipsPoint from, TwipsPoint to, Colour colour) = 0;
    // The outline of the ellipse inscribed in the box; the inside is left as it is.
    virtual void drawEllipseOutline(TwipsBox box, Colour colour) = 0;
    // UTF-8 text from the box's top-left corner, wrapped at spaces to its width, clipped to it,
    // with no background.
    virtual void drawText(TwipsBox box, std::string_view text, Colour colour) = 0;

protected:
    ~Canvas() = default;
};

}  // namespace vorbelio
