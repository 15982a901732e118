// SPDX-License-Identifier: MIT
#pragma once

// For the first-paint programs of the program and of the plain Qt baseline, so that both quit at
// the same moment and their start-ups can be counted alike under callgrind.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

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
