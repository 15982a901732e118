// SPDX-License-Identifier: MIT
#include "FittedPushButton.h"

#include "FittedFont.h"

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
    if (!chosenFont)
        chosenFont = fitCaption();
    return *chosenFont;
}

// The margins are what the style adds around a caption when it sizes a button for it; asked for
// contents as large as the button, so that no minimum width of the style's counts as margin.
QFont FittedPushButton::fitCaption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize margins =
        style()->sizeFromContents(QStyle::CT_PushButton, &option, size(), this) - size();
    return fittedFont(font(), *this, [&](const QFont& candidate) {
        const QSize caption = QFontMetrics(candidate, this).size(Qt::TextShowMnemonic, text());
        return caption.width() + margins.width() <= width()
            && caption.height() + margins.height() <= height();
    });
}

void FittedPushButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        chosenFont.reset();
    QPushButton::changeEvent(event);
}

void FittedPushButton::resizeEvent(QResizeEvent* event)
{
    chosenFont.reset();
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
