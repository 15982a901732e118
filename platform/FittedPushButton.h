// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPushButton>

#include <optional>

namespace vorbelio {

// A push button in a fixed box that keeps its caption whole: when its font is too large for the
// caption to fit on one line within the margins its style keeps, the caption alone is drawn at the
// largest smaller size that fits. The button's own font stays the inherited one, so that a change
// of the desktop's or the window's font still reaches it, and the caption is fitted again.
class FittedPushButton final : public QPushButton {
    // Lets the window's buttons be found by this type.
    Q_OBJECT

public:
    FittedPushButton(const QString& caption, QWidget* parent);

    // The font the caption is drawn in.
    QFont captionFont() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fitCaption() const;

    // Chosen at the first paint after the font, the style or the size changed.
    mutable std::optional<QFont> chosenFont;
};

}  // namespace vorbelio
