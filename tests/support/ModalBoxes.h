// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vorbelio::testing {

enum class Dismissal { ClickOk, PressReturn, PressSpace, PressEscape, CloseWindow };

// What one modal message box showed while it was open.
struct SeenBox {
    QString title;
    QString text;  // the text of its plain-text label
    int buttonCount = 0;
    bool iconShown = false;  // some label shows a picture
    Qt::WindowModality modality = Qt::NonModal;
    bool okHasFocus = false;
    bool textSelected = false;  // some of the text or the table is selected as the box opens
    // The text label's size hint fits inside the label as laid out, and so does the table's, if the
    // box has one, and both lie wholly in the box's visible area, nothing scrolled out of view.
    bool textFitsInBox = false;
    // The table shown below the text, row by row, as the box's table label lays it out; a cell in
    // italics is written between asterisks. Empty when the box shows no table.
    QList<QStringList> table;
    bool tableColumnsAligned = false;  // every row's cells start at the same distances from its left
};

// What the box shows now.
SeenBox describe(QDialog& box);

// The box's OK button, or none.
QPushButton* okButton(const QDialog& box);

// Runs `open`, which is expected to open modal message boxes and block in them. Each box is recorded
// once it is shown, handed to `whileOpen`, then dismissed the given way, with input sent through the
// box's window as the window system would send it. A box that outstays its dismissal by ten seconds
// is closed by force so that no test can hang. Returns every box seen.
std::vector<SeenBox> runWithModalBoxes(const std::function<void()>& open,
                                       Dismissal dismissal = Dismissal::ClickOk,
                                       const std::function<void(QDialog&)>& whileOpen = {});

}  // namespace vorbelio::testing
