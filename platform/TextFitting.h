// SPDX-License-Identifier: MIT
#pragma once

// Text that stays whole in a fixed box when the window system's font is too large for the box:
// that text alone is drawn smaller, at the largest size that fits, and the box stays where it is.

#include "core/LargestFit.h"

#include <QFont>
#include <QObject>
#include <QPaintDevice>
#include <QRect>
#include <QString>

#include <cmath>
#include <concepts>
#include <vector>

class QWidget;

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

// The font a label's text is drawn in, in the box of a widget: the widget's font when the text,
// wrapped at spaces to the box's width, leaves every pixel of its ink inside the box.
QFont labelFont(const QWidget& widget, const QRect& box, const QString& text);

// Keeps the fonts labelFont() chose for a widget's labels, because choosing one paints the text
// off screen at several sizes; a label's font is chosen again only when the widget's font,
// resolution or device pixel ratio changes. Made a child of the widget, labelFont() finds it.
class LabelFonts final : public QObject {
public:
    explicit LabelFonts(QWidget& widget);

    QFont fontFor(const QRect& box, const QString& text);

private:
    struct Chosen {
        QRect box;
        QString text;
        QFont widgetFont;
        int logicalDpi;
        qreal devicePixelRatio;
        QFont font;
    };

    QWidget& widget;
    std::vector<Chosen> chosen;
};

}  // namespace vorbelio
