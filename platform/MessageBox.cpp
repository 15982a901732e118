// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "QtConversions.h"
#include "TopLevelWindow.h"
#include "core/TableText.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vorbelio {

namespace {

constexpr Qt::TextInteractionFlags Selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

// Lines of about this many characters of the box's font read comfortably; at the usual desktop
// fonts that makes a box about 500 pixels wide.
constexpr int ReadingWidthInCharacters = 80;

// The distance between tab stops that lines the columns up: the width of the widest cell in the
// font it is shown in, and three spaces.
qreal columnWidth(const TextTable& table, const QFont& font)
{
    qreal widest = 0;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        for (std::size_t column = 0; column < table.columns; ++column) {
            const TextCell& cell = table.cell(row, column);
            QFont cellFont = font;
            cellFont.setBold(TextTable::isHeader(row, column));
            cellFont.setItalic(cell.emphasis == Emphasis::Italic);
            widest = std::max(widest, QFontMetricsF(cellFont).horizontalAdvance(toQString(cell.text)));
        }
    }
    return widest + 3 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

QLabel* selectableLabel(const QString& text, Qt::TextFormat format)
{
    auto* label = new QLabel(text);
    label->setTextFormat(format);
    label->setTextInteractionFlags(Selectable);
    return label;
}

}  // namespace

// The text and table sit above the OK button, inside a scroll area where the box, kept within its
// screen, is too small for them: OK is always in view.
//
// Its native window is made ahead of its showing, hidden, and given back once it is dismissed: made
// at the click, the window and its properties cost about 1 ms of CPU time and several round trips
// to the display server. A hidden window is listed among the program's windows to an assistive
// technology, so none is made while one listens, and those made are given back when one starts.
class MessageBox::Dialog final : public QDialog, private QAccessible::ActivationObserver {
public:
    Dialog(QWidget& owner, const MessageBoxContent& content) : QDialog(&owner), table(content.table)
    {
        setWindowTitle(toQString(content.title));
        setModal(true);

        contents = new QWidget;
        auto* contentsLayout = new QVBoxLayout(contents);
        contentsLayout->setContentsMargins({});
        textLabel = selectableLabel(toQString(content.text), Qt::PlainText);
        textLabel->setWordWrap(true);
        contentsLayout->addWidget(textLabel);
        if (!table.empty()) {
            tableLabel = selectableLabel(toQString(tableMarkup(table)), Qt::RichText);
            tableLabel->setAccessibleName(toQString(tableSpokenText(table)));
            contentsLayout->addWidget(tableLabel);
        }
        contentsLayout->addStretch();

        buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        ok()->setDefault(true);

        boxLayout = new QVBoxLayout(this);
        boxLayout->addWidget(contents);
        boxLayout->addWidget(buttons);
        setTabOrder(ok(), textLabel);
        // Polished first: the style's polish asks for a new layout, which the box's showing would
        // otherwise do, text and all.
        ensurePolished();
        fit();
        for (QLabel* label : {textLabel, tableLabel}) {
            if (label)
                keepShapedText(*label);
        }
        QAccessible::installActivationObserver(this);
    }

    ~Dialog() override { QAccessible::removeActivationObserver(this); }

    // Painted once off screen, so that the glyphs and style pixmaps it needs are cached before the
    // user opens it: a box that opens for the first time took three times as long without. Painting
    // a hidden box leaves its layout to be done again, which is done here rather than at its showing.
    void paintAhead()
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        render(&image);
        layout()->activate();
    }

    void makeWindowAhead()
    {
        if (!QAccessible::isActive() && !testAttribute(Qt::WA_WState_Created) && !isVisible())
            create();
    }

    // Shown as if new: OK has the focus, nothing is selected, the text is scrolled to its start, and
    // the box is centred on its owner and fits the screen the owner is on now.
    void prepareToShow()
    {
        if (fittedTo != placeAvailable())
            fit();
        // Taking a selection away lays a line out again, so it is done only where there is one.
        for (QLabel* label : {textLabel, tableLabel}) {
            if (label && label->hasSelectedText())
                label->setSelection(0, 0);
        }
        if (scrollArea) {
            scrollArea->verticalScrollBar()->setValue(0);
            scrollArea->horizontalScrollBar()->setValue(0);
        }
        ok()->setFocus(Qt::OtherFocusReason);
        setAttribute(Qt::WA_Moved, false);
    }

    // A dismissed box gives its window back to the window system, as a box that is deleted does: a
    // screen reader no longer lists it, and its backing store's memory is freed. What takes time,
    // the layout, is kept, and a new window is made once the event loop is idle, unless another box
    // is open by then: its own event loop would make it between that box's showing and its paint.
    void releaseWindow()
    {
        destroy();
        QTimer::singleShot(0, this, [this] {
            if (!QApplication::activeModalWidget())
                makeWindowAhead();
        });
    }

    QPushButton* ok() const { return buttons->button(QDialogButtonBox::Ok); }

protected:
    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            fitOnceChildrenFollow();
            break;
        default:
            break;
        }
    }

    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        disconnect(screenFollower);
        screenFollower =
            connect(windowHandle(), &QWindow::screenChanged, this, [this] { fitOnceChildrenFollow(); });
        // A screen reader announces the box and reads its text, as for the toolkit's own message boxes.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

private:
    void accessibilityActiveChanged(bool active) override
    {
        if (active && !isVisible())
            destroy();
    }

    // The children hear of a change after the box does, so the box measures them afterwards.
    void fitOnceChildrenFollow()
    {
        QMetaObject::invokeMethod(this, [this] { fit(); }, Qt::QueuedConnection);
    }

    // The box is as wide as a comfortable line of text, up to two thirds of its screen's available
    // width, or as the table if that is wider. Where that makes it taller than the available area it
    // grows to those two thirds, and beyond that it keeps to the area and its text scrolls. The
    // scroll bar is kept off where the text fits: shown while the box is laid out, it would narrow
    // the text by a line's worth and stay.
    void fit()
    {
        if (tableLabel)
            lineUpColumns();
        fittedTo = placeAvailable();
        const QSize available = fittedTo;
        const QMargins margins = layout()->contentsMargins();
        const int chromeWidth = margins.left() + margins.right();
        const int twoThirds = available.width() * 2 / 3;

        const int readingWidth =
            ReadingWidthInCharacters * textLabel->fontMetrics().averageCharWidth() + chromeWidth;
        const int tableWidth = tableLabel ? tableLabel->sizeHint().width() + chromeWidth : 0;
        int width = std::min(std::max(std::min(readingWidth, twoThirds), tableWidth), available.width());
        if (heightFor(width) > available.height())
            width = std::clamp(twoThirds, width, available.width());
        const bool scrolls = heightFor(width) > available.height();
        scrollWhen(scrolls);
        // Room for the scroll bar, so that the table stays whole beside it.
        if (scrolls)
            width = std::min(width + scrollArea->verticalScrollBar()->sizeHint().width(), available.width());
        setFixedSize(width, scrolls ? available.height() : heightFor(width));
        // Laid out now, so that showing the box has nothing left to measure.
        layout()->activate();
        if (isVisible())
            keepOnScreen();
    }

    // The text and table go into a scroll area only when they need one: a scroll area measures its
    // contents again each time it is shown, which took two thirds of the time a box took to open.
    void scrollWhen(bool scrolls)
    {
        if (scrolls == (scrollArea != nullptr))
            return;
        if (scrolls) {
            scrollArea = new QScrollArea;
            scrollArea->setFrameShape(QFrame::NoFrame);
            scrollArea->setWidgetResizable(true);
            // Page Up and Page Down scroll it from the text, which takes the focus; it needs none
            // of its own.
            scrollArea->setFocusPolicy(Qt::NoFocus);
            scrollArea->setWidget(contents);
            boxLayout->insertWidget(0, scrollArea);
        } else {
            boxLayout->insertWidget(0, scrollArea->takeWidget());
            delete scrollArea;
            scrollArea = nullptr;
            contents->show();
        }
    }

    // An open box that has grown is moved back within its screen's available area where it has
    // outgrown it.
    void keepOnScreen()
    {
        const QRect area = screen()->availableGeometry();
        const QRect frame = frameGeometry();
        move(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
             std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }

    // The room the box has, frame excluded, in the available area of its owner's screen. The
    // frame's size is taken from the owner's, since the box has none before the window system
    // shows it.
    QSize placeAvailable() const
    {
        const QWidget& owner = *parentWidget();
        const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
        return owner.screen()->availableGeometry().size() - frame;
    }

    int heightFor(int width) const
    {
        const QMargins margins = layout()->contentsMargins();
        const int contentsWidth = width - margins.left() - margins.right();
        return margins.top() + contents->heightForWidth(contentsWidth) + layout()->spacing()
            + buttons->sizeHint().height() + margins.bottom();
    }

    // A label lays out text that can be selected in a document of its own, its child; the distance
    // between the table's tab stops is set on it. Without one, tabs stop at the toolkit's default
    // distance.
    void lineUpColumns()
    {
        if (auto* document = tableLabel->findChild<QTextDocument*>()) {
            QTextOption option = document->defaultTextOption();
            option.setTabStopDistance(columnWidth(table, tableLabel->font()));
            document->setDefaultTextOption(option);
        }
        // Which also makes the label measure its text again.
        tableLabel->setWordWrap(false);
    }

    // A label's text is shaped into glyphs each time it is painted, unless its lines keep them:
    // a fifth of the instructions of opening the prepositions' box, for a few kilobytes. Without a
    // document of its own, the label shapes its text as it paints.
    static void keepShapedText(QLabel& label)
    {
        const auto* document = label.findChild<QTextDocument*>();
        for (QTextBlock block = document ? document->begin() : QTextBlock(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }

    TextTable table;
    QLabel* textLabel = nullptr;
    QLabel* tableLabel = nullptr;
    QWidget* contents = nullptr;
    QScrollArea* scrollArea = nullptr;  // only while the text and table need one
    QDialogButtonBox* buttons = nullptr;
    QVBoxLayout* boxLayout = nullptr;
    QMetaObject::Connection screenFollower;
    QSize fittedTo;
};

MessageBox::MessageBox(TopLevelWindow& owner, const MessageBoxContent& content)
    : owner(owner), dialog(std::make_unique<Dialog>(owner.widget(), content))
{
    dialog->paintAhead();
    dialog->makeWindowAhead();
}

MessageBox::~MessageBox() = default;

void MessageBox::exec()
{
    dialog->prepareToShow();
    dialog->exec();
    dialog->releaseWindow();
    // Hand the keyboard back to the owner, whose focus is still on the button that opened the box,
    // even where no window manager reactivates it.
    owner.widget().activateWindow();
}

}  // namespace vorbelio
