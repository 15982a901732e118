// SPDX-License-Identifier: MIT
#pragma once

#include "core/Canvas.h"

class QPainter;
class QWidget;

namespace vorbelio {

// A Canvas over a QPainter that paints a widget, drawing aliased so that every line is one crisp
// device pixel wide at any device pixel ratio.
class QtCanvas final : public Canvas {
public:
    QtCanvas(QPainter& painter, const QWidget& widget);

    void fill(Colour colour) override;
    void drawLine(TwipsPoint from, TwipsPoint to, Colour colour) override;
    void drawEllipseOutline(TwipsBox box, Colour colour) override;
    void drawText(TwipsBox box, std::string_view text, Colour colour) override;

private:
    void usePen(Colour colour);

    QPainter& painter;
    const QWidget& widget;
};

}  // namespace vorbelio
