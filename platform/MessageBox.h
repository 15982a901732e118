// SPDX-License-Identifier: MIT
#pragma once

#include "TopLevelWindow.h"
#include "core/TextTable.h"

#include <string_view>

namespace vorbelio {

// Shows a modal box over the owner with the title, the text wrapped to lines, the table (if it has
// cells) below the text, one OK button and no icon; returns once the user dismisses it. The owner
// takes no input meanwhile but still repaints.
void showMessageBox(TopLevelWindow& owner, std::string_view title, std::string_view text,
                    const TextTable& table);

// For the platform adapter: builds, lays out and paints one box off screen and destroys it, so that
// the toolkit's caches (fonts, glyphs, style icons, plugins) are warm when the user opens a box.
void prepareMessageBoxes(QWidget& owner);

}  // namespace vorbelio
