// SPDX-License-Identifier: MIT
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

namespace vorbelio::testing {

namespace {

bool fitsInBox(const QLabel& label, const QMessageBox& box)
{
    const QSize needed = label.hasHeightForWidth()
        ? QSize(label.width(), label.heightForWidth(label.width()))
        : label.sizeHint();
    return label.isVisible() && needed.width() <= label.width() && needed.height() <= label.height()
        && box.rect().contains(label.geometry());
}

// A cell's text as the label renders it, between asterisks when every letter of it is in italics.
QString renderedCell(const QTextTableCell& cell)
{
    QString text;
    bool italic = true;
    for (auto frameIt = cell.begin(); !frameIt.atEnd(); ++frameIt) {
        for (auto fragmentIt = frameIt.currentBlock().begin(); !fragmentIt.atEnd(); ++fragmentIt) {
            text += fragmentIt.fragment().text();
            italic = italic && fragmentIt.fragment().charFormat().fontItalic();
        }
    }
    return italic && !text.isEmpty() ? QLatin1Char('*') + text + QLatin1Char('*') : text;
}

// The first table in a rich-text label, as its text lays it out.
QList<QStringList> renderedTable(const QLabel& label)
{
    QTextDocument document;
    document.setHtml(label.text());
    QList<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int row = 0; row < table->rows(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columns(); ++column)
                    cells << renderedCell(table->cellAt(row, column));
                rows << cells;
            }
            break;
        }
    }
    return rows;
}

}  // namespace

SeenBox describe(QMessageBox& box)
{
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.text = box.text();
    seen.buttonCount = static_cast<int>(box.buttons().size());
    seen.icon = box.icon();
    seen.modality = box.windowModality();
    seen.okHasFocus = box.button(QMessageBox::Ok) && box.focusWidget() == box.button(QMessageBox::Ok);
    bool tableFits = true;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        seen.textSelected = seen.textSelected || label->hasSelectedText();
        if (label->text() == box.text()) {
            seen.textFitsInBox = fitsInBox(*label, box);
        } else if (label->textFormat() == Qt::RichText && seen.table.isEmpty()) {
            seen.table = renderedTable(*label);
            tableFits = seen.table.isEmpty() || fitsInBox(*label, box);
        }
    }
    seen.textFitsInBox = seen.textFitsInBox && tableFits;
    return seen;
}

namespace {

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
