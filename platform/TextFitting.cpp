// SPDX-License-Identifier: MIT
#include "TextFitting.h"

#include "FittedFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorbelio {

namespace {

constexpr int LabelFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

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
        painter.drawText(QRect(QPoint(room, room), box), LabelFlags | Qt::TextDontClip, text);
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

QFont chooseLabelFont(const QWidget& widget, const QRect& box, const QString& text)
{
    return fittedFont(widget.font(), widget, [&](const QFont& candidate) {
        return inkStaysInside(candidate, box.size(), text, widget);
    });
}

}  // namespace

QFont labelFont(const QWidget& widget, const QRect& box, const QString& text)
{
    if (auto* fonts = widget.findChild<LabelFonts*>(QString(), Qt::FindDirectChildrenOnly))
        return fonts->fontFor(box, text);
    return chooseLabelFont(widget, box, text);
}

LabelFonts::LabelFonts(QWidget& widget) : QObject(&widget), widget(widget) {}

QFont LabelFonts::fontFor(const QRect& box, const QString& text)
{
    const QFont widgetFont = widget.font();
    const int logicalDpi = widget.logicalDpiY();
    const qreal ratio = widget.devicePixelRatioF();
    const auto label = std::ranges::find_if(chosen, [&](const Chosen& entry) {
        return entry.box == box && entry.text == text;
    });
    if (label != chosen.end() && label->widgetFont == widgetFont && label->logicalDpi == logicalDpi
        && label->devicePixelRatio == ratio)
        return label->font;
    Chosen entry{box, text, widgetFont, logicalDpi, ratio, chooseLabelFont(widget, box, text)};
    const QFont font = entry.font;
    if (label != chosen.end())
        *label = std::move(entry);
    else
        chosen.push_back(std::move(entry));
    return font;
}

}  // namespace vorbelio
