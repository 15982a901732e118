// SPDX-License-Identifier: MIT
#pragma once

#include "TextTable.h"

#include <string>
#include <string_view>

namespace vorbelio {

// The table as rich text: one paragraph per row, the cells apart by tabs, headers in bold and rare
// forms in italics. Drawn as a rich-text table, cell by cell, it took three times as long to paint,
// and copying it gave one cell to a line.
inline std::string tableMarkup(const TextTable& table)
{
    std::string markup;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        markup += "<p style=\"white-space: pre; margin: 0; line-height: 140%\">";
        for (std::size_t column = 0; column < table.columns; ++column) {
            const TextCell& cell = table.cell(row, column);
            if (column > 0)
                markup += '\t';
            const bool header = table.isHeader(row, column);
            const bool italic = cell.emphasis == Emphasis::Italic;
            markup += header ? "<b>" : "";
            markup += italic ? "<i>" : "";
            for (const char character : cell.text) {
                switch (character) {
                case '&': markup += "&amp;"; break;
                case '<': markup += "&lt;"; break;
                case '>': markup += "&gt;"; break;
                case '"': markup += "&quot;"; break;
                default: markup += character;
                }
            }
            markup += italic ? "</i>" : "";
            markup += header ? "</b>" : "";
        }
        markup += "</p>";
    }
    return markup;
}

// What a screen reader says for the table: its words in reading order, one row to a line, with none
// of the markup.
inline std::string tableSpokenText(const TextTable& table)
{
    std::string text;
    for (std::size_t row = 0; row < table.rows(); ++row) {
        if (row > 0)
            text += '\n';
        bool lineStarted = false;
        for (std::size_t column = 0; column < table.columns; ++column) {
            const std::string_view word = table.cell(row, column).text;
            if (word.empty())
                continue;
            if (lineStarted)
                text += ' ';
            text += word;
            lineStarted = true;
        }
    }
    return text;
}

}  // namespace vorbelio
