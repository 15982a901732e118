// SPDX-License-Identifier: MIT
#include "QtCanvas.h"

#include "QtConversions.h"
#include "TextFitting.h"

#include <QPainter>
#include <QPen>
#include <QString>
#include <QWidget>

namespace vorbelio {

QtCanvas::QtCanvas(QPainter& painter, const QWidget& widget)
    : painter(painter), widget(widget), backgroundBgr(toBgr(widget.palette().color(QPalette::Window)))
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
}

void QtCanvas::fill(Colour colour)
{
    const QColor background = toQColor(colour, widget.palette(), backgroundBgr);
    painter.fillRect(widget.rect(), background);
    backgroundBgr = toBgr(background);
}

void QtCanvas::drawLine(TwipsPoint from, TwipsPoint to, Colour colour)
{
    usePen(colour);
    painter.drawLine(toPixels(from, widget), toPixels(to, widget));
}

void QtCanvas::drawEllipseOutline(TwipsBox box, Colour colour)
{
    usePen(colour);
    // An aliased outline covers the rectangle's right and bottom edges as well, so the rectangle
    // given to Qt is one pixel smaller than the box to keep the ellipse inside it.
    const QRect pixels = toPixels(box, widget);
    painter.drawEllipse(pixels.adjusted(0, 0, -1, -1));
}

void QtCanvas::drawText(TwipsBox box, std::string_view text, Colour colour)
{
    usePen(colour);
    const QRect pixels = toPixels(box, widget);
    const QString qtext = toQString(text);
    painter.setFont(labelFont(widget, pixels, qtext));
    painter.drawText(pixels, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, qtext);
}

void QtCanvas::usePen(Colour colour)
{
    QPen pen(toQColor(colour, widget.palette(), backgroundBgr));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
}

}  // namespace vorbelio
