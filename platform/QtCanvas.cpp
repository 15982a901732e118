// SPDX-License-Identifier: MIT
#include "QtCanvas.h"

#include "QtConversions.h"

#include <QPainter>
#include <QPen>
#include <QString>
#include <QWidget>

namespace vorbelio {

QtCanvas::QtCanvas(QPainter& painter, const QWidget& widget) : painter(painter), widget(widget)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
}

void QtCanvas::fill(Colour colour)
{
    painter.fillRect(widget.rect(), toQColor(colour, widget.palette()));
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
    painter.drawText(toPixels(box, widget), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     toQString(text));
}

void QtCanvas::usePen(Colour colour)
{
    QPen pen(toQColor(colour, widget.palette()));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
}

}  // namespace vorbelio
