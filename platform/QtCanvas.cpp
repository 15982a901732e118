// SPDX-License-Identifier: MIT
#include "QtCanvas.h"

#include "QtConversions.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QString>
#include <QWidget>

namespace vorbelio {

QtCanvas::QtCanvas(QPainter& painter, const QWidget& widget) : QtCanvas(painter, widget, widget.font()) {}

QtCanvas::QtCanvas(QPainter& painter, const QWidget& widget, const QFont& textFont)
    : painter(painter), widget(widget), textFont(textFont)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
}

std::uint32_t QtCanvas::windowTextColour() const
{
    return toBgr(widget.palette().color(QPalette::WindowText));
}

void QtCanvas::fill(std::uint32_t bgr)
{
    painter.fillRect(widget.rect(), toQColor(bgr));
}

void QtCanvas::drawLine(TwipsPoint from, TwipsPoint to, std::uint32_t bgr)
{
    usePen(bgr);
    painter.drawLine(toPixels(from, widget), toPixels(to, widget));
}

void QtCanvas::drawEllipseOutline(TwipsBox box, std::uint32_t bgr)
{
    usePen(bgr);
    // An aliased outline covers the rectangle's right and bottom edges as well, so the rectangle
    // given to Qt is one pixel smaller than the box to keep the ellipse inside it.
    const QRect pixels = toPixels(box, widget);
    painter.drawEllipse(pixels.adjusted(0, 0, -1, -1));
}

void QtCanvas::drawText(TwipsBox box, std::string_view text, std::uint32_t bgr)
{
    usePen(bgr);
    painter.setFont(textFont);
    painter.drawText(toPixels(box, widget), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, toQString(text));
}

void QtCanvas::usePen(std::uint32_t bgr)
{
    QPen pen(toQColor(bgr));
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
}

}  // namespace vorbelio
