// SPDX-License-Identifier: MIT
#pragma once

namespace vorbelio {

// Lengths in twips, 1440 to the logical inch, measured from the top-left corner of a window's
// client area. The program speaks only twips; pixels exist inside the platform adapter alone.
using Twips = int;

struct TwipsPoint {
    Twips x;
    Twips y;
};

struct TwipsSize {
    Twips width;
    Twips height;
};

struct TwipsBox {
    Twips left;
    Twips top;
    Twips width;
    Twips height;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
};

}  // namespace vorbelio
