// SPDX-License-Identifier: MIT
#pragma once

#include "PushButton.h"
#include "core/Twips.h"

#include <string_view>

class QWidget;

namespace vorbelio {

// The sizes a window's texts are drawn at, as a font's pixel size (its em in logical pixels): one
// for the captions of its buttons, one for the texts its painter draws.
struct TextSizes {
    int captions;
    int texts;

    constexpr bool operator==(const TextSizes&) const = default;
};

// What a window can tell of its texts before they are drawn, so that their sizes can be chosen. A
// size that is a font's own draws in that font unchanged.
class TextMeasure {
public:
    // The size of the button's font, which its caption is drawn at unless a smaller one is chosen.
    int captionSize(PushButton button) const;
    // Whether the button's caption at that size fits on one line within the margins its style keeps.
    bool captionFits(PushButton button, int size) const;
    // The size of the window's font, which its texts are drawn at unless a smaller one is chosen.
    int textSize() const;
    // Whether the text at that size, drawn from the box's top-left corner and wrapped at spaces to
    // its width, leaves every pixel of its ink inside the box.
    bool textFits(TwipsBox box, std::string_view text, int size) const;

private:
    friend class FittedTexts;
    explicit TextMeasure(const QWidget& window) : window(window) {}

    const QWidget& window;
};

}  // namespace vorbelio
