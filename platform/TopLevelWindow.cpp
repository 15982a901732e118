// SPDX-License-Identifier: MIT
#include "TopLevelWindow.h"

#include "FittedPushButton.h"
#include "QtConversions.h"
#include "QtCanvas.h"
#include "TextFitting.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace vorbelio {

class TopLevelWindow::Widget final : public QWidget {
public:
    Widget(std::function<void(Canvas&)> paint, FittedTexts::Choose sizeTexts)
        : paint(std::move(paint)), texts(new FittedTexts(*this, std::move(sizeTexts)))
    {
        // The painter covers every pixel, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Qt's focus chain follows the order children are made in, so Tab visits the buttons in the
    // order they were added, starting from the first.
    QPushButton* firstButton = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QtCanvas canvas(painter, *this, texts->textFont());
        paint(canvas);
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            texts->forget();
        QWidget::changeEvent(event);
    }

private:
    std::function<void(Canvas&)> paint;
    // A child of the window, which owns it.
    FittedTexts* texts;
};

TopLevelWindow::TopLevelWindow(TopLevelWindowDescription description)
    : window(std::make_unique<Widget>(std::move(description.paint), std::move(description.sizeTexts)))
{
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
    window->setAccessibleName(toQString(description.caption));
    window->setAccessibleDescription(toQString(description.accessibleDescription));
    const QSize available = window->screen()->availableSize();
    window->resize(toPixels(description.clientSize, *window).boundedTo(available));
}

TopLevelWindow::~TopLevelWindow() = default;

PushButton TopLevelWindow::addPushButton(std::string_view name, std::string_view caption,
                                         TwipsBox box)
{
    auto* button = new FittedPushButton(toQString(caption), window.get());
    button->setObjectName(toQString(name));
    button->setGeometry(toPixels(box, *window));
    if (!window->firstButton)
        window->firstButton = button;
    return PushButton(*button);
}

void TopLevelWindow::show()
{
    window->show();
    if (window->firstButton)
        window->firstButton->setFocus(Qt::OtherFocusReason);
}

QWidget& TopLevelWindow::widget()
{
    return *window;
}

}  // namespace vorbelio
