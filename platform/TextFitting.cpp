// SPDX-License-Identifier: MIT
#include "TextFitting.h"

#include "FittedPushButton.h"
#include "QtConversions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

namespace vorbelio {

namespace {

// A font's size in logical pixels on the device, whether it was given in pixels or in points.
int pixelSizeOf(const QFont& font, const QPaintDevice& device)
{
    return font.pixelSize() > 0 ? font.pixelSize()
                                : static_cast<int>(std::lround(font.pointSizeF() * device.logicalDpiY() / 72.0));
}

// The font at that size: the font itself when that is its own size, so that text which needs no
// smaller size is drawn exactly as before.
QFont fontAt(const QFont& font, int pixelSize, const QPaintDevice& device)
{
    if (pixelSize == pixelSizeOf(font, device))
        return font;
    QFont sized = font;
    sized.setPixelSize(pixelSize);
    return sized;
}

// Paints the text unclipped into an image with room all round the box and looks for ink outside
// the box: metrics alone say a line needs its descent even where no letter descends, which would
// shrink labels that show whole at the usual fonts.
bool inkStaysInside(const QFont& font, const QSize& box, const QString& text, const QWidget& widget)
{
    const int logicalDpi = widget.logicalDpiY();
    const qreal devicePixelRatio = widget.devicePixelRatioF();
    // Room for a line of text on every side, so that any ink the box would cut off shows.
    const int room = 2 * QFontMetrics(font, &widget).height() + 2;
    const QSize logical = box + QSize(2 * room, 2 * room);
    QImage image(QSize(static_cast<int>(std::ceil(logical.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(logical.height() * devicePixelRatio))),
                 QImage::Format_Alpha8);
    image.setDevicePixelRatio(devicePixelRatio);
    // Points become pixels at the widget's resolution, not at the image's default one.
    const int dotsPerMeter = static_cast<int>(std::lround(logicalDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(room, room), box),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, text);
    }
    const QRect inside(QPoint(static_cast<int>(std::floor(room * devicePixelRatio)),
                              static_cast<int>(std::floor(room * devicePixelRatio))),
                       QPoint(static_cast<int>(std::ceil((room + box.width()) * devicePixelRatio)) - 1,
                              static_cast<int>(std::ceil((room + box.height()) * devicePixelRatio)) - 1));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        const bool rowInside = y >= inside.top() && y <= inside.bottom();
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != 0 && !(rowInside && x >= inside.left() && x <= inside.right()))
                return false;
    }
    return true;
}

}  // namespace

int TextMeasure::captionSize(PushButton button) const
{
    return pixelSizeOf(button.button->font(), *button.button);
}

// Every button of a TopLevelWindow is a FittedPushButton.
bool TextMeasure::captionFits(PushButton button, int size) const
{
    const auto& fitted = static_cast<const FittedPushButton&>(*button.button);
    return fitted.captionFits(fontAt(fitted.font(), size, fitted));
}

int TextMeasure::textSize() const
{
    return pixelSizeOf(window.font(), window);
}

bool TextMeasure::textFits(TwipsBox box, std::string_view text, int size) const
{
    return inkStaysInside(fontAt(window.font(), size, window), toPixels(box, window).size(), toQString(text), window);
}

FittedTexts::FittedTexts(QWidget& window, Choose choose)
    : QObject(&window), window(window), choose(std::move(choose))
{
}

FittedTexts* FittedTexts::of(const QWidget& window)
{
    return window.findChild<FittedTexts*>(QString(), Qt::FindDirectChildrenOnly);
}

QFont FittedTexts::captionFont(const QWidget& button)
{
    return fontAt(button.font(), sizes().captions, button);
}

QFont FittedTexts::textFont()
{
    return fontAt(window.font(), sizes().texts, window);
}

// A change of the resolution or of the device pixel ratio is seen here rather than by its event,
// which Qt 6.4 does not send to widgets.
TextSizes FittedTexts::sizes()
{
    const int logicalDpi = window.logicalDpiY();
    const qreal devicePixelRatio = window.devicePixelRatioF();
    if (stale || !chosen || chosen->logicalDpi != logicalDpi || chosen->devicePixelRatio != devicePixelRatio) {
        // Cleared first, so that a change while the sizes are measured is not lost.
        stale = false;
        const TextSizes sizes = choose(TextMeasure(window));
        // What was drawn at other sizes is drawn again; the first sizes come before anything is drawn.
        if (chosen && chosen->sizes != sizes)
            window.update();
        chosen = Chosen{sizes, logicalDpi, devicePixelRatio};
    }
    return chosen->sizes;
}

}  // namespace vorbelio
