// SPDX-License-Identifier: MIT
#pragma once

// The size policy of core/LargestFit.h applied to Qt's fonts. Kept apart from the headers that moc
// reads, which cannot parse constrained templates.

#include "core/LargestFit.h"

#include <QFont>
#include <QPaintDevice>

#include <cmath>
#include <concepts>

namespace vorbelio {

// Below this many logical pixels text is unreadable anyway; it is drawn at this size and clipped.
inline constexpr int SmallestFittedPixelSize = 6;

// The font itself when fits(font) holds, otherwise the same font at the largest smaller pixel size
// for which it does.
template <std::predicate<const QFont&> Fits>
QFont fittedFont(const QFont& font, const QPaintDevice& device, Fits fits)
{
    const int defaultSize = font.pixelSize() > 0
        ? font.pixelSize()
        : static_cast<int>(std::lround(font.pointSizeF() * device.logicalDpiY() / 72.0));
    const auto atSize = [&font](int pixelSize) {
        QFont sized = font;
        sized.setPixelSize(pixelSize);
        return sized;
    };
    const int size = largestFittingSize(defaultSize, SmallestFittedPixelSize, [&](int pixelSize) {
        return fits(pixelSize == defaultSize ? font : atSize(pixelSize));
    });
    return size == defaultSize ? font : atSize(size);
}

}  // namespace vorbelio
