# SPDX-License-Identifier: MIT
"""Checks a screenshot of the main window: every line and both oval outlines must contrast at least
3:1 (WCAG 2, non-text) with the yellow background at points sampled along them.

Usage: diagram_contrast.py WIDTH HEIGHT [SCALE] < raw 8-bit RGB pixels, where SCALE is the
screenshot's pixels per pixel at 96 dpi (1 unless given). Prints one line per failure."""

import math
import sys

# Lines end to end and ovals' boxes (left, top, width, height), in pixels at 96 dpi.
LINES = {
    "Line1": ((88, 176), (184, 264)), "Line2": ((80, 360), (160, 312)),
    "Line3": ((336, 264), (416, 160)), "Line4": ((352, 312), (448, 368)),
    "Line5": ((264, 328), (264, 368)), "Line6": ((656, 224), (600, 176)),
    "Line7": ((640, 296), (592, 344)), "Line8": ((824, 224), (912, 168)),
    "Line9": ((824, 304), (880, 344)),
}
OVALS = {"Shape1": (128, 256, 257, 73), "Shape2": (624, 208, 233, 113)}
# The buttons, drawn above the ends of the lines.
BUTTONS = [(16, 144, 81, 41), (8, 360, 73, 41), (400, 144, 81, 33), (424, 352, 89, 33),
           (224, 368, 81, 33), (536, 144, 105, 33), (536, 344, 97, 33), (896, 136, 89, 33),
           (880, 344, 97, 33)]
YELLOW = (255, 255, 0)


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    a, b = sorted((luminance(first) + 0.05, luminance(second) + 0.05))
    return b / a


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    data = sys.stdin.buffer.read()
    if len(data) != width * height * 3:
        print(f"expected {width}x{height} RGB pixels, got {len(data)} bytes")
        return 1

    def best_contrast_near(x, y):
        best = 1.0
        reach = math.ceil(scale)
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                px, py = round(x * scale) + dx, round(y * scale) + dy
                offset = 3 * (py * width + px)
                best = max(best, contrast(tuple(data[offset:offset + 3]), YELLOW))
        return best

    def covered(x, y):
        return any(left - 1 <= x <= left + w and top - 1 <= y <= top + h
                   for left, top, w, h in BUTTONS)

    samples = []
    for name, ((x1, y1), (x2, y2)) in LINES.items():
        for step in range(1, 20):
            x, y = x1 + (x2 - x1) * step / 20, y1 + (y2 - y1) * step / 20
            if not covered(x, y):
                samples.append((name, x, y))
    for name, (left, top, w, h) in OVALS.items():
        for degrees in range(0, 360, 10):
            angle = math.radians(degrees)
            samples.append((name, left + (w - 1) / 2 + (w - 1) / 2 * math.cos(angle),
                            top + (h - 1) / 2 + (h - 1) / 2 * math.sin(angle)))

    failures = 0
    for name, x, y in samples:
        ratio = best_contrast_near(x, y)
        if ratio < 3.0:
            print(f"{name} at {x:.0f},{y:.0f}: contrast {ratio:.2f}:1 with the yellow")
            failures += 1
    return 1 if failures else 0


sys.exit(main())
