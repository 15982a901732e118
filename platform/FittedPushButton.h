// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPushButton>

namespace vorbelio {

// A push button in a fixed box whose caption is drawn at the size chosen for its window's captions
// (see TextFitting.h), in a copy of its font: the button's own font stays the inherited one, so that
// a change of the desktop's or the window's font still reaches it, and the sizes are chosen again.
class FittedPushButton final : public QPushButton {
    // Lets the window's buttons be found by this type.
    Q_OBJECT

public:
    FittedPushButton(const QString& caption, QWidget* parent);

    // The font the caption is drawn in.
    QFont captionFont() const;
    // Whether the caption in that font fits on one line within the margins the style keeps.
    bool captionFits(const QFont& font) const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void forgetTextSizes() const;
};

}  // namespace vorbelio
