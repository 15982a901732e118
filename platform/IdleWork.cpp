// SPDX-License-Identifier: MIT
#include "IdleWork.h"

#include "TopLevelWindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace vorbelio {

namespace {

// How often work held back by an open box looks again whether the box has gone.
constexpr std::chrono::milliseconds ModalRecheck{100};

// Starts the delay once the watched window has handled its first paint event; goes with the
// context whose work it holds.
class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QObject& context, QWidget& window, std::chrono::milliseconds delay,
                      std::function<void()> work)
        : QObject(&context), window(&window), delay(delay), work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The timer runs after this paint has been delivered, from the event loop; it is
            // dropped if the window or the context goes first.
            QTimer::singleShot(delay, parent(), [window = this->window, work = std::move(work)] {
                if (window)
                    work();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window;
    std::chrono::milliseconds delay;
    std::function<void()> work;
};

void runOnceNoBoxIsOpen(QObject* context, std::chrono::milliseconds delay, std::function<void()> work)
{
    QTimer::singleShot(delay, context, [context, work = std::move(work)]() mutable {
        if (QApplication::activeModalWidget())
            runOnceNoBoxIsOpen(context, ModalRecheck, std::move(work));
        else
            work();
    });
}

}  // namespace

IdleWork::IdleWork() : context(std::make_unique<QObject>()) {}

IdleWork::~IdleWork() = default;

void IdleWork::afterFirstPaint(TopLevelWindow& window, std::chrono::milliseconds delay, std::function<void()> work)
{
    new FirstPaintWatcher(*context, window.widget(), delay, std::move(work));
}

void IdleWork::whenIdle(std::function<void()> work)
{
    runOnceNoBoxIsOpen(context.get(), std::chrono::milliseconds::zero(), std::move(work));
}

}  // namespace vorbelio
