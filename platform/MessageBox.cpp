// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "QtConversions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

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

void showMessageBox(TopLevelWindow& owner, std::string_view title, std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                    &owner.widget());
    setUpBox(box);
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
