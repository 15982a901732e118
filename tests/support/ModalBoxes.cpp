// SPDX-License-Identifier: MIT
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace vorbelio::testing {

namespace {

SeenBox describe(QMessageBox& box)
{
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.buttonCount = static_cast<int>(box.buttons().size());
    seen.icon = box.icon();
    seen.modality = box.windowModality();
    seen.okHasFocus = box.button(QMessageBox::Ok) && box.focusWidget() == box.button(QMessageBox::Ok);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            const QSize needed = label->hasHeightForWidth()
                ? QSize(label->width(), label->heightForWidth(label->width()))
                : label->sizeHint();
            seen.textFitsInBox = label->isVisible() && needed.width() <= label->width()
                && needed.height() <= label->height()
                && box.rect().contains(label->geometry());
        }
    }
    return seen;
}

void dismiss(QMessageBox& box, Dismissal dismissal)
{
    switch (dismissal) {
    case Dismissal::ClickOk: {
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, ok->mapTo(&box, ok->rect().center()));
        break;
    }
    case Dismissal::PressReturn:
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        break;
    case Dismissal::PressSpace:
        QTest::keyClick(box.windowHandle(), Qt::Key_Space);
        break;
    case Dismissal::PressEscape:
        QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
        break;
    case Dismissal::CloseWindow:
        box.close();
        break;
    }
}

}  // namespace

std::vector<SeenBox> runWithModalBoxes(const std::function<void()>& open, Dismissal dismissal,
                                       const std::function<void(QMessageBox&)>& whileOpen)
{
    std::vector<SeenBox> seen;
    QPointer<QMessageBox> current;
    QDeadlineTimer deadline;

    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box != current && box->isVisible()) {
            current = box;
            deadline = QDeadlineTimer(10'000);
            seen.push_back(describe(*box));
            // Handled from the event loop rather than here: Qt does not run a timer's handler again
            // while it is still running, so a box opened meanwhile would block this watcher.
            QMetaObject::invokeMethod(box, [box, dismissal, &whileOpen] {
                if (whileOpen)
                    whileOpen(*box);
                dismiss(*box, dismissal);
            }, Qt::QueuedConnection);
        } else if (current && deadline.hasExpired()) {
            current->done(QMessageBox::Ok);
        }
    });
    watcher.start();
    open();
    watcher.stop();
    return seen;
}

}  // namespace vorbelio::testing
