// SPDX-License-Identifier: MIT
#pragma once

// Which size to draw a text at when the size everything else uses may not fit its box.

#include <algorithm>
#include <concepts>
#include <ranges>

namespace vorbelio {

// Below this many logical pixels text is unreadable anyway: it is drawn at this size and clipped.
inline constexpr int SmallestFittedPixelSize = 6;

// The largest size from the default down to the smallest for which fits(size) holds; the default
// itself whenever it fits, so that text which fits is never touched. Sizes are tried one at a time
// rather than halved, because glyph hinting can make a smaller size the wider one. When nothing
// fits, the smallest size is the best there is; a default below the smallest is kept.
template <std::predicate<int> Fits>
constexpr int largestFittingSize(int defaultSize, int smallestSize, Fits fits)
{
    for (int size = defaultSize; size > smallestSize; --size)
        if (fits(size))
            return size;
    return defaultSize < smallestSize ? defaultSize : smallestSize;
}

// One size for texts of one kind, so that they look alike: the largest size, as above, at which
// fits(item, size) holds for every item. When any one item needs a smaller size, all take it.
template <std::ranges::forward_range Items, typename Fits>
    requires std::predicate<Fits&, std::ranges::range_reference_t<Items>, int>
constexpr int largestSizeFittingAll(int defaultSize, int smallestSize, Items&& items, Fits fits)
{
    return largestFittingSize(defaultSize, smallestSize, [&](int size) {
        return std::ranges::all_of(items, [&](auto&& item) { return fits(item, size); });
    });
}

static_assert(largestFittingSize(12, 6, [](int size) { return size <= 20; }) == 12);
static_assert(largestFittingSize(21, 6, [](int size) { return size <= 13; }) == 13);
static_assert(largestFittingSize(21, 6, [](int size) { return size == 9 || size == 11; }) == 11);
static_assert(largestFittingSize(21, 6, [](int) { return false; }) == 6);
static_assert(largestFittingSize(4, 6, [](int) { return false; }) == 4);

namespace largest_fit_examples {
// Texts as many pixels wide per pixel of size, in boxes 120 pixels wide.
inline constexpr int Widths[] = {4, 5, 10};
constexpr bool fitsIn120(int widthPerSize, int size) { return widthPerSize * size <= 120; }
}  // namespace largest_fit_examples

// At 12 every text fits, and nothing changes; at 16 only the widest needs 12, and all take 12.
static_assert(largestSizeFittingAll(12, 6, largest_fit_examples::Widths, largest_fit_examples::fitsIn120) == 12);
static_assert(largestSizeFittingAll(16, 6, largest_fit_examples::Widths, largest_fit_examples::fitsIn120) == 12);
// Hinting that makes a size fit one text but not another: the largest size both fit at.
static_assert(largestSizeFittingAll(21, 6, largest_fit_examples::Widths, [](int item, int size) {
    return item == 4 ? size == 9 || size == 11 : size <= 10;
}) == 9);
static_assert(largestSizeFittingAll(21, 6, largest_fit_examples::Widths, [](int, int) { return false; }) == 6);
// No texts: nothing needs a smaller size.
static_assert(largestSizeFittingAll(21, 6, std::ranges::empty_view<int>{}, [](int, int) { return false; }) == 21);

}  // namespace vorbelio
