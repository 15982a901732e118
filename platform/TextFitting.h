// SPDX-License-Identifier: MIT
#pragma once

// Texts that stay whole in fixed boxes when the window system's font is too large for them: they
// are drawn smaller, at the sizes the window's own rule chooses from what TextMeasure tells, and the
// boxes stay where they are.

#include "TextMeasure.h"

#include <QFont>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace vorbelio {

// The sizes chosen for a window's texts, kept until the font, the style or the resolution they were
// chosen for changes, or a button's size; then they are chosen again before the next text is drawn.
// Made a child of the window, its buttons find it there.
class FittedTexts final : public QObject {
    // Lets the window's buttons find it among the window's children by type.
    Q_OBJECT

public:
    using Choose = std::function<TextSizes(const TextMeasure&)>;

    FittedTexts(QWidget& window, Choose choose);

    // The window's, or none before it has one.
    static FittedTexts* of(const QWidget& window);

    // The font a button of the window draws its caption in.
    QFont captionFont(const QWidget& button);
    // The font the window's painter draws its texts in.
    QFont textFont();
    // Something the sizes depend on changed: the font, the style or a button's size.
    void forget() { stale = true; }

private:
    TextSizes sizes();

    struct Chosen {
        TextSizes sizes;
        int logicalDpi;
        qreal devicePixelRatio;
    };

    QWidget& window;
    Choose choose;
    std::optional<Chosen> chosen;
    bool stale = true;
};

}  // namespace vorbelio
