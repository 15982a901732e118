// SPDX-License-Identifier: MIT
#include "BindExplanations.h"

#include "ExplanationTable.h"
#include "ShowExplanation.h"
#include "window/MainWindowForm.h"

#include <array>
#include <cstddef>

namespace vorbelio {

namespace {

// The main window's row for each entry's button, found while compiling: an entry that names no
// button of the window does not build.
constexpr auto ButtonRows = [] {
    std::array<std::size_t, ExplanationTable.size()> rows{};
    for (std::size_t entry = 0; entry < rows.size(); ++entry)
        rows[entry] = forms::w.buttonRow(ExplanationTable[entry].button);
    return rows;
}();

}  // namespace

void bindExplanations(DiagramWindow& window)
{
    for (std::size_t entry = 0; entry < ExplanationTable.size(); ++entry) {
        const ExplanationEntry& explanation = ExplanationTable[entry];
        window.button(ButtonRows[entry]).onClick(
            [&window, &explanation] { ShowExplanation(window.frame(), explanation); });
    }
}

}  // namespace vorbelio
