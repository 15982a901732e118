// SPDX-License-Identifier: MIT
#pragma once

#include "core/Canvas.h"

#include <QFont>

class QPainter;
class QWidget;

namespace vorbelio {

// A Canvas over a QPainter that paints a widget, drawing aliased so that every line is one crisp
// device pixel wide at any device pixel ratio. Text is drawn in the font given, by default the
// widget's own.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QPainter& painter, const QWidget& widget);
    QtCanvas(QPainter& painter, const QWidget& widget, const QFont& textFont);

    std::uint32_t windowTextColour() const override;
    void fill(std::uint32_t bgr) override;
    void drawLine(TwipsPoint from, TwipsPoint to, std::uint32_t bgr) override;
    void drawEllipseOutline(TwipsBox box, std::uint32_t bgr) override;
    void drawText(TwipsBox box, std::string_view text, std::uint32_t bgr) override;

private:
    void usePen(std::uint32_t bgr);

    QPainter& painter;
    const QWidget& widget;
    QFont textFont;
};

}  // namespace vorbelio
