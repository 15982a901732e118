# SPDX-License-Identifier: MIT
"""Measures, in a screenshot of the main window at 96 dpi, the capital height of each button's
caption and each label's text: the height of the ink of its first letter, a capital in every one.
The nine captions must be drawn at one size and the two labels at one size, so their capital
heights may differ by rounding alone: at most 1 pixel.

Usage: text_heights.py WIDTH HEIGHT < raw 8-bit RGB pixels. Prints each control's capital height;
exits 1, saying why, when a kind's heights differ by more than 1 pixel or a text is not found."""

import sys

# The boxes (left, top, width, height) in twips, as window/MainWindowForm.h gives them.
BUTTONS = {
    "Command1": (240, 2160, 1215, 615), "Command2": (120, 5400, 1095, 615),
    "Command3": (6000, 2160, 1215, 495), "Command4": (6360, 5280, 1335, 495),
    "Command5": (3360, 5520, 1215, 495), "Command6": (8040, 2160, 1575, 495),
    "Command7": (8040, 5160, 1455, 495), "Command8": (13440, 2040, 1335, 495),
    "Command9": (13200, 5160, 1455, 495),
}
LABELS = {"Label1": (3000, 4200, 2055, 375), "Label2": (9840, 3720, 2295, 495)}
# What the style draws along a button's edges (frame, focus ring) stays this far inside them.
BUTTON_FRAME = 4


def pixels(twips):
    """Twips to pixels at 96 dpi, rounded to the nearest, as the program converts them."""
    return (twips * 96 + 720) // 1440


def box_in_pixels(box, inset):
    left, top, width, height = box
    return (pixels(left) + inset, pixels(top) + inset,
            pixels(left + width) - inset, pixels(top + height) - inset)


def capital_height(image, width, box):
    """The height of the ink of the first letter of the first line in the box (left, top, right, bottom; right and bottom
    excluded). Ink is what stands out from the box's commonest colour (the face or the background)
    by more than half as much as the most distant colour in it, the text's own."""
    left, top, right, bottom = box

    def colour(x, y):
        offset = 3 * (y * width + x)
        return image[offset], image[offset + 1], image[offset + 2]

    counts = {}
    for y in range(top, bottom):
        for x in range(left, right):
            counts[colour(x, y)] = counts.get(colour(x, y), 0) + 1
    ground = max(counts, key=counts.get)

    def distance(rgb):
        return sum((a - b) ** 2 for a, b in zip(rgb, ground))

    threshold = max(distance(rgb) for rgb in counts) / 4  # half the distance, squared
    ink = {(x, y) for y in range(top, bottom) for x in range(left, right)
           if threshold > 0 and distance(colour(x, y)) > threshold}
    if not ink:
        return None
    # The first letter: from the first column with ink to the next column without any.
    first = min(x for x, _ in ink)
    last = first
    while any((last + 1, y) in ink for y in range(top, bottom)):
        last += 1
    # Its first line: from the first row with ink in those columns to the next row without any.
    rows = {y for x, y in ink if first <= x <= last}
    top_row = bottom_row = min(rows)
    while bottom_row + 1 in rows:
        bottom_row += 1
    return bottom_row - top_row + 1


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    image = sys.stdin.buffer.read()
    if len(image) != width * height * 3:
        print(f"expected {width}x{height} RGB pixels, got {len(image)} bytes")
        return 1
    failed = False
    for kind, boxes, inset in (("captions", BUTTONS, BUTTON_FRAME), ("labels", LABELS, 0)):
        heights = {name: capital_height(image, width, box_in_pixels(box, inset))
                   for name, box in boxes.items()}
        print(" ".join(f"{name}={heights[name]}" for name in boxes))
        missing = [name for name, h in heights.items() if h is None]
        if missing:
            print(f"no text found in {', '.join(missing)}")
            failed = True
        elif max(heights.values()) - min(heights.values()) > 1:
            print(f"the {kind}' capital heights differ by "
                  f"{max(heights.values()) - min(heights.values())} pixels")
            failed = True
    return 1 if failed else 0


sys.exit(main())
