// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "QtConversions.h"

#include <QMessageBox>

namespace vorbelio {

void showMessageBox(TopLevelWindow& owner, std::string_view title, std::string_view text)
{
    QMessageBox box(QMessageBox::NoIcon, toQString(title), toQString(text), QMessageBox::Ok,
                    &owner.widget());
    // The text is a learner's reference: plain, never markup, and selectable for copying. OK keeps
    // the focus so that Space or Return dismisses the box at once.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace vorbelio
