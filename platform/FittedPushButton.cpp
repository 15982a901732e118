// SPDX-License-Identifier: MIT
#include "FittedPushButton.h"

#include "TextFitting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vorbelio {

FittedPushButton::FittedPushButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

QFont FittedPushButton::captionFont() const
{
    FittedTexts* texts = parentWidget() ? FittedTexts::of(*parentWidget()) : nullptr;
    return texts ? texts->captionFont(*this) : font();
}

// The margins are what the style adds around a caption when it sizes a button for it; asked for
// contents as large as the button, so that no minimum width of the style's counts as margin.
bool FittedPushButton::captionFits(const QFont& font) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize margins = style()->sizeFromContents(QStyle::CT_PushButton, &option, size(), this) - size();
    const QSize caption = QFontMetrics(font, this).size(Qt::TextShowMnemonic, text());
    return caption.width() + margins.width() <= width() && caption.height() + margins.height() <= height();
}

void FittedPushButton::forgetTextSizes() const
{
    if (FittedTexts* texts = parentWidget() ? FittedTexts::of(*parentWidget()) : nullptr)
        texts->forget();
}

void FittedPushButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetTextSizes();
    QPushButton::changeEvent(event);
}

void FittedPushButton::resizeEvent(QResizeEvent* event)
{
    forgetTextSizes();
    QPushButton::resizeEvent(event);
}

// As QPushButton paints itself, but with the caption's own font when that differs.
void FittedPushButton::paintEvent(QPaintEvent* event)
{
    const QFont caption = captionFont();
    if (caption == font()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setFont(caption);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(caption, this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace vorbelio
