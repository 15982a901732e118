// SPDX-License-Identifier: MIT
// Starts like the program, builds and shows its window, and quits as soon as the window's first
// paint is done: the start-up path alone, for counting its instructions under callgrind.
#include "explanations/BindExplanations.h"
#include "platform/Application.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Quits the event loop once the watched window has handled its first paint event.
class QuitAfterFirstPaint final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return false;
    }
};

}  // namespace

int main(int, char* argv[])
{
    using namespace vorbelio;
    Application application(argv[0], {.name = "Vorbelio", .desktopId = "vorbelio-first-paint", .version = "0",
                                      .commandName = "vorbelio-first-paint"});
    DiagramWindow w(forms::w);
    bindExplanations(w);
    QuitAfterFirstPaint quitter;
    w.frame().widget().installEventFilter(&quitter);
    w.show();
    return application.run();
}
