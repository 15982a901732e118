// SPDX-License-Identifier: MIT
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace vorbelio::testing {

namespace {

// Uses heightForWidth at the label's current width for wrapping labels, otherwise the size hint;
// the label fits only if it is visible, that size fits in it, it lies inside the box, and nothing
// of it is clipped.
bool fitsInBox(const QLabel& label, const QDialog& box)
{
    const QSize needed = label.hasHeightForWidth()
        ? QSize(label.width(), label.heightForWidth(label.width()))
        : label.sizeHint();
    // The label's rectangle in the box's coordinates, so that it can be tested against box.rect().
    const QRect inBox(label.mapTo(&box, QPoint()), label.size());
    return label.isVisible() && needed.width() <= label.width() && needed.height() <= label.height()
        && box.rect().contains(inBox) && label.visibleRegion().boundingRect() == label.rect();
}

// The table in a rich-text label as the label lays it out in its own document: one line per
// paragraph, cells apart by tabs; a cell all in italics is written between asterisks. Each cell's
// left edge is recorded, to tell whether the columns line up.
struct RenderedTable {
    QList<QStringList> rows;
    bool columnsAligned = true;
};

// Returns an empty table when the label has no QTextDocument child.
RenderedTable renderedTable(const QLabel& label)
{
    RenderedTable table;
    const auto* document = label.findChild<QTextDocument*>();
    if (!document)
        return table;
    QList<qreal> columnLefts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Every block starts with one empty cell. Its italic flag starts true and is ANDed with
        // each character, so a cell counts as italic only if all of its characters are.
        QStringList cells{QString()};
        QList<bool> italic{true};
        QList<int> starts{0};
        for (auto fragmentIt = block.begin(); !fragmentIt.atEnd(); ++fragmentIt) {
            const QTextFragment fragment = fragmentIt.fragment();
            const QString text = fragment.text();
            for (qsizetype at = 0; at < text.size(); ++at) {
                if (text[at] == QLatin1Char('\t')) {
                    cells << QString();
                    italic << true;
                    // The next cell starts just after the tab, counted from the block's start:
                    // with the block at 100, the fragment at 104 and the tab at index 2, that is
                    // 104-100+2+1=7.
                    starts << fragment.position() - block.position() + static_cast<int>(at) + 1;
                } else {
                    cells.last() += text[at];
                    italic.last() = italic.last() && fragment.charFormat().fontItalic();
                }
            }
        }
        // Skipped only after the scan, so blank paragraphs add no row and no column lefts.
        if (block.text().isEmpty())
            continue;
        for (qsizetype cell = 0; cell < cells.size(); ++cell) {
            // An empty cell keeps its italic flag true but gets no asterisks.
            if (italic[cell] && !cells[cell].isEmpty())
                cells[cell] = QLatin1Char('*') + cells[cell] + QLatin1Char('*');
            // The cell's left edge in the block's layout, or -1 when no line holds that position.
            const QTextLine line = block.layout()->lineForTextPosition(starts[cell]);
            const qreal left = line.isValid() ? line.cursorToX(starts[cell]) : -1;
            // The first row to reach a column sets its left edge; later rows must lie within half
            // a pixel of it, or the table is marked as not aligned.
            if (cell >= columnLefts.size())
                columnLefts << left;
            else if (!line.isValid() || qAbs(columnLefts[cell] - left) > 0.5)
                table.columnsAligned = false;
        }
        table.rows << cells;
    }
    return table;
}

}  // namespace

// Removes mnemonic ampersands before comparing, so "&OK" matches; returns the first match, or
// nullptr.
QPushButton* okButton(const QDialog& box)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
            return button;
    }
    return nullptr;
}

SeenBox describe(QDialog& box)
{
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.buttonCount = static_cast<int>(box.findChildren<QAbstractButton*>().size());
    seen.modality = box.windowModality();
    // False when the box has no OK button.
    seen.okHasFocus = okButton(box) && box.focusWidget() == okButton(box);
    bool tableFits = true;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        seen.textSelected = seen.textSelected || label->hasSelectedText();
        seen.iconShown = seen.iconShown || !label->pixmap().isNull();
        // Only the first plain-text label gives the text; with none, textFitsInBox stays false.
        if (label->textFormat() == Qt::PlainText && seen.text.isEmpty()) {
            seen.text = label->text();
            seen.textFitsInBox = fitsInBox(*label, box);
        } else if (label->textFormat() == Qt::RichText && seen.table.isEmpty()) {
            const RenderedTable table = renderedTable(*label);
            seen.table = table.rows;
            seen.tableColumnsAligned = table.columnsAligned;
            // A table that reads as empty counts as fitting and leaves seen.table empty, so a
            // later rich-text label is still examined.
            tableFits = seen.table.isEmpty() || fitsInBox(*label, box);
        }
    }
    // The flag holds only if both the text and the table fit.
    seen.textFitsInBox = seen.textFitsInBox && tableFits;
    return seen;
}

namespace {

void dismiss(QDialog& box, Dismissal dismissal)
{
    switch (dismissal) {
    case Dismissal::ClickOk: {
        const QAbstractButton* ok = okButton(box);
        // The click goes through the box's window at the point of OK's centre, mapped into the
        // box's coordinates.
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

// A 5 ms timer polls for the active modal widget and keeps firing inside the event loop that
// open() blocks in. Each new visible box is recorded, then handled by a queued call.
std::vector<SeenBox> runWithModalBoxes(const std::function<void()>& open, Dismissal dismissal,
                                       const std::function<void(QDialog&)>& whileOpen)
{
    std::vector<SeenBox> seen;
    // Becomes null if the box is destroyed, so the deadline branch then leaves it alone.
    QPointer<QDialog> current;
    // A default QDeadlineTimer never expires, so nothing is forced until a box has been seen.
    QDeadlineTimer deadline;

    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Comparing with current keeps one open box from being recorded again on later ticks.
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
            // Ends the box's exec loop, so open() can return instead of hanging.
            current->done(QDialog::Accepted);
        }
    });
    watcher.start();
    open();
    // Stopped before returning, since the handler captures local variables by reference.
    watcher.stop();
    return seen;
}

}  // namespace vorbelio::testing
