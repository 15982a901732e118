// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vorbelio {

enum class Emphasis { None, Italic };

struct TextCell {
    std::string_view text;
    Emphasis emphasis = Emphasis::None;
};

// A small table of short texts, stored row by row. The first row holds the column headers and the
// first cell of every row its row header, so the top left cell is the corner above the row headers.
// A table without cells shows nothing.
struct TextTable {
    std::span<const TextCell> cells;
    std::size_t columns = 0;

    constexpr bool empty() const { return cells.empty(); }
    constexpr std::size_t rows() const { return columns == 0 ? 0 : cells.size() / columns; }
    constexpr const TextCell& cell(std::size_t row, std::size_t column) const
    {
        return cells[row * columns + column];
    }
    // Headers are shown in bold.
    static constexpr bool isHeader(std::size_t row, std::size_t column) { return row == 0 || column == 0; }
};

}  // namespace vorbelio
