// SPDX-License-Identifier: MIT
#pragma once

// Contrast between two 0x00BBGGRR colours as WCAG 2 defines it, so that what the window system
// chooses for lines and outlines can be checked against the background they are drawn on.

#include <cstdint>

namespace vorbelio {

namespace contrast_detail {

// c^(2/5) for 0 <= c <= 1, by Newton's method on y^5 = c², which converges from 1 for any such c
// and, unlike std::pow, can run in a constant expression.
constexpr double twoFifthsPower(double c)
{
    const double square = c * c;
    if (square == 0.0)
        return 0.0;
    double y = 1.0;
    for (int step = 0; step < 100; ++step) {
        const double next = (4.0 * y + square / (y * y * y * y)) / 5.0;
        if (next == y)
            break;
        y = next;
    }
    return y;
}

// An 8-bit sRGB channel as linear light, by the sRGB transfer function.
constexpr double linearised(std::uint32_t channel)
{
    const double c = channel / 255.0;
    if (c <= 0.04045)
        return c / 12.92;
    const double base = (c + 0.055) / 1.055;
    return base * base * twoFifthsPower(base);
}

}  // namespace contrast_detail

constexpr double relativeLuminance(std::uint32_t bgr)
{
    using contrast_detail::linearised;
    return 0.2126 * linearised(bgr & 0xFF) + 0.7152 * linearised((bgr >> 8) & 0xFF)
        + 0.0722 * linearised((bgr >> 16) & 0xFF);
}

// From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
constexpr double contrastRatio(std::uint32_t first, std::uint32_t second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// The ratio WCAG 2 asks of lines and shapes that carry meaning against what is next to them.
inline constexpr double NonTextContrast = 3.0;

// A window-system colour for lines drawn on a fixed background: kept when it shows on that
// background, otherwise black, which shows on every light background the program uses.
constexpr std::uint32_t visibleOn(std::uint32_t background, std::uint32_t colour)
{
    return contrastRatio(colour, background) >= NonTextContrast ? colour : 0x00000000;
}

// Reference values: black on white is 21:1, and #767676 on white is WCAG's usual example of just
// over 4.5:1.
static_assert(contrastRatio(0x00000000, 0x00FFFFFF) > 20.999 && contrastRatio(0x00000000, 0x00FFFFFF) < 21.001);
static_assert(contrastRatio(0x00767676, 0x00FFFFFF) > 4.54 && contrastRatio(0x00767676, 0x00FFFFFF) < 4.55);
static_assert(contrastRatio(0x00FFFFFF, 0x00767676) == contrastRatio(0x00767676, 0x00FFFFFF));
// On the diagram's yellow, a dark scheme's light text gives way to black, a light scheme's dark
// text stays, and mid grey (3.7:1) stays as well.
static_assert(visibleOn(0x0000FFFF, 0x00F0F0F0) == 0x00000000);
static_assert(visibleOn(0x0000FFFF, 0x00303030) == 0x00303030);
static_assert(visibleOn(0x0000FFFF, 0x00808080) == 0x00808080);
static_assert(visibleOn(0x0000FFFF, 0x00969696) == 0x00000000);

}  // namespace vorbelio
