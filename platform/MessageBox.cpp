// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "QtConversions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace vorbelio {

namespace {

// The text is a learner's reference: plain, never markup, and selectable for copying. OK keeps the
// focus so that Space or Return dismisses the box at once.
void setUpBox(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setDefaultButton(QMessageBox::Ok);
}

QString cellText(const TextCell& cell)
{
    const QString text = toQString(cell.text).toHtmlEscaped();
    return cell.emphasis == Emphasis::Italic ? QStringLiteral("<i>%1</i>").arg(text) : text;
}

// The table as rich text, headers in bold, with the width of a space between columns so that they
// read apart in the box's own font.
QString tableAsHtml(const TextTable& table, const QFontMetrics& metrics)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"%1\">")
                       .arg(metrics.horizontalAdvance(QLatin1Char(' ')));
    for (std::size_t row = 0; row < table.rows(); ++row) {
        html += QLatin1String("<tr>");
        for (std::size_t column = 0; column < table.columns; ++column) {
            const bool header = row == 0 || column == 0;
            html += header ? QLatin1String("<th align=\"left\">") : QLatin1String("<td>");
            html += cellText(table.cell(row, column));
            html += header ? QLatin1String("</th>") : QLatin1String("</td>");
        }
        html += QLatin1String("</tr>");
    }
    return html + QLatin1String("</table>");
}

// What a screen reader says for the table: its words in reading order, one row to a line, with none
// of the markup.
QString tableAsPlainText(const TextTable& table)
{
    QStringList lines;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        QStringList words;
        for (std::size_t column = 0; column < table.columns; ++column) {
            if (!table.cell(row, column).text.empty())
                words << toQString(table.cell(row, column).text);
        }
        lines << words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

// The table goes below the text, in the box's own informative text, selectable like the text.
void addTable(QMessageBox& box, const TextTable& table)
{
    if (table.empty())
        return;
    box.setInformativeText(tableAsHtml(table, box.fontMetrics()));
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleName(tableAsPlainText(table));
}

// QMessageBox sizes itself to its text when it is shown, and again on every layout request, which
// its children post as they are shown. The second pass lays the 900-character text out four more
// times to the same result, after the box is mapped and before it is painted; the box's content
// never changes once shown, so a layout request after the show is left to the layout alone. This
// took the verb's box from 142 to 88 million instructions.
class KeepSizeFromShow final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::LayoutRequest && static_cast<QWidget*>(watched)->isVisible();
    }
};

}  // namespace

void showMessageBox(TopLevelWindow& owner, std::string_view title, std::string_view text,
                    const TextTable& table)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                    &owner.widget());
    setUpBox(box);
    addTable(box, table);
    box.button(QMessageBox::Ok)->setFocus();
    KeepSizeFromShow keepSize;
    box.installEventFilter(&keepSize);
    box.exec();
    // Hand the keyboard back to the owner, whose focus is still on the button that opened the box,
    // even where no window manager reactivates it.
    owner.widget().activateWindow();
}

void prepareMessageBoxes(QWidget& owner)
{
    // Letters, digits, punctuation and accented vowels, repeated to the length of a long
    // explanation so that the box wraps and lays it out the same way.
    const QString sample = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,;:!?'()- "
        "à è é ì ò ù È É ").repeated(8);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ABC"), sample, QMessageBox::Ok, &owner);
    setUpBox(box);
    box.ensurePolished();
    QCoreApplication::sendPostedEvents(&box, QEvent::LayoutRequest);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    box.render(&image);
}

}  // namespace vorbelio
