// SPDX-License-Identifier: MIT
#include "IdleWork.h"

#include "TopLevelWindow.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace vorbelio {

namespace {

// Long enough for the window to settle after its first paint (activation, focus frame, hover),
// which work done at once would hold back by about 8 ms; far less than anyone takes to reach for a
// button.
constexpr std::chrono::milliseconds SettleTime{50};

class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> work)
        : QObject(&window), work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The timer runs after this paint has been delivered, from the event loop.
            QTimer::singleShot(SettleTime, watched, std::move(work));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work;
};

}  // namespace

void runAfterFirstPaint(TopLevelWindow& window, std::function<void()> work)
{
    new FirstPaintWatcher(window.widget(), std::move(work));
}

void runWhenIdle(TopLevelWindow& window, std::function<void()> work)
{
    QTimer::singleShot(0, &window.widget(), std::move(work));
}

}  // namespace vorbelio
