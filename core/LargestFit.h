// SPDX-License-Identifier: MIT
#pragma once

// Which size to draw a text at when the size everything else uses may not fit its box.

#include <concepts>

namespace vorbelio {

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

static_assert(largestFittingSize(12, 6, [](int size) { return size <= 20; }) == 12);
static_assert(largestFittingSize(21, 6, [](int size) { return size <= 13; }) == 13);
static_assert(largestFittingSize(21, 6, [](int size) { return size == 9 || size == 11; }) == 11);
static_assert(largestFittingSize(21, 6, [](int) { return false; }) == 6);
static_assert(largestFittingSize(4, 6, [](int) { return false; }) == 4);

}  // namespace vorbelio
