// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "QtConversions.h"
#include "TopLevelWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>

namespace vorbelio {

namespace {

constexpr Qt::TextInteractionFlags Selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

bool isHeader(std::size_t row, std::size_t column)
{
    return row == 0 || column == 0;
}

// The table as rich text: one paragraph per row, the cells apart by tabs, headers in bold and rare
// forms in italics. Drawn as a rich-text table, cell by cell, it took three times as long to paint.
QString tableAsHtml(const TextTable& table)
{
    QString html;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        html += QLatin1String("<p style=\"white-space: pre; margin: 0; line-height: 140%\">");
        for (std::size_t column = 0; column < table.columns; ++column) {
            const TextCell& cell = table.cell(row, column);
            QString text = toQString(cell.text).toHtmlEscaped();
            if (cell.emphasis == Emphasis::Italic)
                text = QStringLiteral("<i>%1</i>").arg(text);
            if (isHeader(row, column))
                text = QStringLiteral("<b>%1</b>").arg(text);
            html += (column == 0 ? QString() : QStringLiteral("\t")) + text;
        }
        html += QLatin1String("</p>");
    }
    return html;
}

// The distance between tab stops that lines the columns up: the width of the widest cell in the
// font it is shown in, and three spaces.
qreal columnWidth(const TextTable& table, const QFont& font)
{
    qreal widest = 0;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        for (std::size_t column = 0; column < table.columns; ++column) {
            const TextCell& cell = table.cell(row, column);
            QFont cellFont = font;
            cellFont.setBold(isHeader(row, column));
            cellFont.setItalic(cell.emphasis == Emphasis::Italic);
            widest = std::max(widest, QFontMetricsF(cellFont).horizontalAdvance(toQString(cell.text)));
        }
    }
    return widest + 3 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

// What a screen reader says for the table: its words in reading order, one row to a line, with none
// of the markup.
QString tableAsPlainText(const TextTable& table)
{
    QString text;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        if (row > 0)
            text += QLatin1Char('\n');
        QString line;
        for (std::size_t column = 0; column < table.columns; ++column) {
            const std::string_view word = table.cell(row, column).text;
            if (word.empty())
                continue;
            if (!line.isEmpty())
                line += QLatin1Char(' ');
            line += toQString(word);
        }
        text += line;
    }
    return text;
}

}  // namespace

// QMessageBox sizes itself when it is shown and on every layout request, laying its whole text out
// several times over; for the verb's 900 characters that was most of the cost of opening a box. This
// box is sized once, when it is made, and again only when something it is laid out with changes.
// Everything else QMessageBox does when shown, it does here too.
class MessageBox::Box final : public QMessageBox, private QAccessible::ActivationObserver {
public:
    Box(QWidget& owner, const MessageBoxContent& content)
        : QMessageBox(QMessageBox::NoIcon, toQString(content.title), toQString(content.text),
                      QMessageBox::Ok, &owner)
    {
        // The text is a learner's reference: plain, never markup, and selectable for copying. OK
        // keeps the focus so that Space or Return dismisses the box at once.
        setTextFormat(Qt::PlainText);
        setDefaultButton(QMessageBox::Ok);
        if (!content.table.empty()) {
            // Below the text, in the box's own informative text.
            table = content.table;
            setInformativeText(tableAsHtml(table));
            tableLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            tableLabel->setTextFormat(Qt::RichText);
            tableLabel->setAccessibleName(tableAsPlainText(table));
        }
        textLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QAccessible::installActivationObserver(this);
        makeTextSelectable();
        fit();
        for (QLabel* label : {textLabel, tableLabel}) {
            if (label) {
                keepShapedText(*label);
                label->installEventFilter(this);
            }
        }
    }

    ~Box() override { QAccessible::removeActivationObserver(this); }

    // Shown as if new: OK has the focus, no text is selected, and the box is centred on its owner.
    void prepareToShow()
    {
        // Putting the text cursor back lays a line out again, so it is done only when needed.
        if (textCursorMoved) {
            textCursorMoved = false;
            for (QLabel* label : {textLabel, tableLabel}) {
                if (label)
                    label->setSelection(0, 0);
            }
        }
        button(QMessageBox::Ok)->setFocus(Qt::OtherFocusReason);
        setAttribute(Qt::WA_Moved, false);
    }

    // A dismissed box gives its window back to the window system, as a box that is deleted does:
    // a screen reader no longer lists it, and its backing store's memory is freed. What takes time,
    // the layout, is kept.
    void releaseWindow() { destroy(); }

    // Making the native window and setting its properties holds a click back by about half a
    // millisecond; made ahead, the click costs only mapping and painting it. A hidden window would
    // be listed among the program's windows to an assistive technology, so none is made while one
    // listens.
    void prepareWindow()
    {
        if (QAccessible::isActive() || testAttribute(Qt::WA_WState_Created))
            return;
        // Not winId(), which would make every other child of the owner a native window as well.
        create();
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (active && !isVisible())
            releaseWindow();
    }

protected:
    // The text cursor of a label moves only once the label has had the focus or a click.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            textCursorMoved = true;
        return QMessageBox::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::LayoutRequest)
            return QMessageBox::event(event);
        // Children post layout requests as they are shown; only a change of what the box is laid
        // out with makes it size itself again.
        const bool handled = QDialog::event(event);
        if (needsFit && isVisible())
            fit();
        return handled;
    }

    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        switch (event->type()) {
        case QEvent::StyleChange:
            // QMessageBox hands the labels the style's interaction flags again.
            makeTextSelectable();
            [[fallthrough]];
        case QEvent::FontChange:
        case QEvent::PaletteChange:
            laidOutWithChanged();
            break;
        default:
            break;
        }
    }

    void showEvent(QShowEvent* event) override
    {
        disconnect(screenFollower);
        screenFollower =
            connect(windowHandle(), &QWindow::screenChanged, this, [this] { laidOutWithChanged(); });
        if (needsFit)
            fit();
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QDialog::showEvent(event);
    }

    // QMessageBox finds which button Escape and the close button stand for as it is shown; this box
    // has one button, which stands for both.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel))
            button(QMessageBox::Ok)->click();
        else
            QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

private:
    void makeTextSelectable()
    {
        for (QLabel* label : {textLabel, tableLabel}) {
            if (label)
                label->setTextInteractionFlags(Selectable);
        }
    }

    // A label lays its text out in a document of its own, a child of the label; the distance
    // between the table's tab stops is set on it.
    static QTextDocument* documentOf(QLabel& label) { return label.findChild<QTextDocument*>(); }

    // A label's text is shaped into glyphs each time it is painted, unless its lines keep them: a
    // third of the cost of painting the box, for a few kilobytes.
    static void keepShapedText(QLabel& label)
    {
        const QTextDocument* document = documentOf(label);
        for (QTextBlock block = document ? document->begin() : QTextBlock(); block.isValid();
             block = block.next())
            block.layout()->setCacheEnabled(true);
    }

    void laidOutWithChanged()
    {
        needsFit = true;
        if (isVisible())
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }

    // The width QMessageBox would choose: the text on one line if it is short, otherwise wrapped to
    // half the screen's width up to 500 pixels, never narrower than the table or the title; the
    // height is what that width needs.
    void fit()
    {
        needsFit = false;
        const int screenWidth = screen()->availableSize().width();
        const int widest = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        const int wrapWidth = std::min(screenWidth / 2, 500);

        if (tableLabel) {
            if (QTextDocument* document = documentOf(*tableLabel)) {
                QTextOption option = document->defaultTextOption();
                option.setTabStopDistance(columnWidth(table, tableLabel->font()));
                document->setDefaultTextOption(option);
            }
            // Which also makes the label measure its text again.
            tableLabel->setWordWrap(false);
        }
        textLabel->setWordWrap(false);
        layout()->activate();
        int width = layout()->totalMinimumSize().width();
        if (width > wrapWidth) {
            textLabel->setWordWrap(true);
            layout()->activate();
            width = std::min(std::max(wrapWidth, layout()->totalMinimumSize().width()), widest);
        }
        const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
        width = std::max(width, std::min(titleMetrics.horizontalAdvance(windowTitle()) + 50, widest));

        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    QLabel* textLabel = nullptr;
    QLabel* tableLabel = nullptr;
    TextTable table;
    bool needsFit = false;
    bool textCursorMoved = false;
    QMetaObject::Connection screenFollower;
};

// The box is a child of its owner's widget, which deletes it if it goes first.
struct MessageBox::Handle {
    QPointer<Box> box;
};

MessageBox::MessageBox(TopLevelWindow& owner, const MessageBoxContent& content)
    : owner(owner), handle(std::make_unique<Handle>())
{
    handle->box = new Box(owner.widget(), content);
    // Painted once off screen, so that the glyphs and style pixmaps it needs are cached before the
    // user opens it.
    QImage image(handle->box->size(), QImage::Format_ARGB32_Premultiplied);
    handle->box->render(&image);
    prepareWindow();
}

MessageBox::~MessageBox()
{
    delete handle->box.data();
}

void MessageBox::prepareWindow()
{
    if (handle->box)
        handle->box->prepareWindow();
}

void MessageBox::exec()
{
    if (!handle->box)
        return;
    handle->box->prepareToShow();
    handle->box->exec();
    if (handle->box)
        handle->box->releaseWindow();
    // Hand the keyboard back to the owner, whose focus is still on the button that opened the box,
    // even where no window manager reactivates it.
    owner.widget().activateWindow();
}

}  // namespace vorbelio
