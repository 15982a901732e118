// SPDX-License-Identifier: MIT
#pragma once

// Text that stays whole in a fixed box when the window system's font is too large for the box:
// that text alone is drawn smaller, at the largest size that fits, and the box stays where it is.

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace vorbelio {

// The font a label's text is drawn in, in the box of a widget: the widget's font when the text,
// wrapped at spaces to the box's width, leaves every pixel of its ink inside the box.
QFont labelFont(const QWidget& widget, const QRect& box, const QString& text);

// Keeps the fonts labelFont() chose for a widget's labels, because choosing one paints the text
// off screen at several sizes; a label's font is chosen again only when the widget's font,
// resolution or device pixel ratio changes. Made a child of the widget, labelFont() finds it.
class LabelFonts final : public QObject {
    // Lets labelFont() find it among the widget's children by type.
    Q_OBJECT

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
