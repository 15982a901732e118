// SPDX-License-Identifier: MIT
#pragma once

// Conversions from the program's units to Qt's, for the platform adapter's own sources only.

#include "core/Twips.h"

#include <QColor>
#include <QPaintDevice>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>

namespace vorbelio {

// Pixels = twips × logical dpi ÷ 1440, rounded to the nearest pixel. Qt scales logical pixels to
// device pixels by itself, so a display with a device pixel ratio keeps the same layout.
constexpr int toPixels(Twips twips, int logicalDpi)
{
    return (twips * logicalDpi + 720) / 1440;
}

inline QPoint toPixels(TwipsPoint point, const QPaintDevice& device)
{
    return {toPixels(point.x, device.logicalDpiX()), toPixels(point.y, device.logicalDpiY())};
}

inline QSize toPixels(TwipsSize size, const QPaintDevice& device)
{
    return {toPixels(size.width, device.logicalDpiX()), toPixels(size.height, device.logicalDpiY())};
}

// Edges are converted, not the width and height, so that boxes which touch in twips still touch.
inline QRect toPixels(TwipsBox box, const QPaintDevice& device)
{
    const QPoint topLeft = toPixels(TwipsPoint{box.left, box.top}, device);
    const QPoint bottomRight = toPixels(TwipsPoint{box.right(), box.bottom()}, device);
    return {topLeft, bottomRight - QPoint(1, 1)};
}

inline QColor toQColor(std::uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline std::uint32_t toBgr(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8
        | static_cast<std::uint32_t>(colour.blue()) << 16;
}

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace vorbelio
