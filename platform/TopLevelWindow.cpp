// SPDX-License-Identifier: MIT
#include "TopLevelWindow.h"

#include "FittedPushButton.h"
#include "MessageBox.h"
#include "QtConversions.h"
#include "QtCanvas.h"
#include "TextFitting.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace vorbelio {

namespace {
constexpr std::chrono::milliseconds WarmUpDelay{50};
}  // namespace

class TopLevelWindow::Widget final : public QWidget {
public:
    explicit Widget(std::function<void(Canvas&)> paint) : paint(std::move(paint))
    {
        // The painter covers every pixel, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        new LabelFonts(*this);
    }

    // Qt's focus chain follows the order children are made in, so Tab visits the buttons in the
    // order they were added, starting from the first.
    QPushButton* firstButton = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QtCanvas canvas(painter, *this);
        paint(canvas);
        // Once the window is on screen, one box is built and painted off screen and destroyed, so
        // that the first real box finds the toolkit's font, glyph, icon and plugin caches warm:
        // click to painted box went from 22.6 to 14.4 ms (median). It waits until the window has
        // settled (activation, focus frame, hover), which it would otherwise hold back by about
        // 8 ms; 50 ms is far less than anyone takes to reach for a button.
        if (!boxesPrepared) {
            boxesPrepared = true;
            QTimer::singleShot(WarmUpDelay, this, [this] { prepareMessageBoxes(*this); });
        }
    }

private:
    std::function<void(Canvas&)> paint;
    bool boxesPrepared = false;
};

TopLevelWindow::TopLevelWindow(TopLevelWindowDescription description)
    : window(std::make_unique<Widget>(std::move(description.paint)))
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
