// SPDX-License-Identifier: MIT
#pragma once

#include "core/Canvas.h"

#include <cstdint>

class QPainter;
class QWidget;

namespace vorbelio {

// A Canvas over a QPainter that paints a widget, drawing aliased so that every line is one crisp
// device pixel wide at any device pixel ratio. The window system's colours are resolved against the
// colour last filled, and text too large for its box is drawn smaller (see TextFitting.h).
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
    std::uint32_t backgroundBgr;
};

}  // namespace vorbelio
