#!/usr/bin/env python3
"""Draws the BMP pictures of the verification editor's dialogs into
data/private: the large grouping digits of the generation dialog
(bigdigit.bmp), the two ways of the take-over sheet (nchwgene.bmp) and the
backdrop of the user-defined dialogs' buttons (nchwexud.bmp). Run once after
a change."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sheet_pictures import OUT, Canvas  # noqa: E402

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
SILVER = (192, 192, 192)  # transparent colour of nchwgene.bmp and nchwexud.bmp
DIGIT = (222, 214, 190)   # a shade darker than the item windows' background
BLUE, DARK, GREEN = (40, 80, 160), (90, 90, 90), (60, 140, 60)

DIGITS = {
    "1": "00100 01100 00100 00100 00100 00100 01110", "2": "01110 10001 00001 00010 00100 01000 11111",
    "3": "11110 00001 00001 01110 00001 00001 11110", "4": "00010 00110 01010 10010 11111 00010 00010",
    "5": "11111 10000 11110 00001 00001 10001 01110", "6": "00110 01000 10000 11110 10001 10001 01110",
    "7": "11111 00001 00010 00100 01000 01000 01000", "8": "01110 10001 10001 01110 10001 10001 01110",
    "9": "01110 10001 10001 01111 00001 00010 01100",
}


def big_digits():
    # Nine cells of 48 x 64 pixels, the digit n in cell n - 1; white is
    # transparent.
    c = Canvas(48 * 9, 64, WHITE)
    scale = 7
    for n in range(1, 10):
        rows = DIGITS[str(n)].split()
        ox, oy = 48 * (n - 1) + (48 - 5 * scale) // 2, (64 - 7 * scale) // 2
        for r, bits in enumerate(rows):
            for k, bit in enumerate(bits):
                if bit == "1":
                    c.rect(ox + k * scale, oy + r * scale, ox + k * scale + scale - 2, oy + r * scale + scale - 2,
                           DIGIT)
    c.save(os.path.join(OUT, "bigdigit.bmp"))


def sheet_icon(c, x, y, colour):
    # A small table of collective rows.
    c.rect(x, y, x + 34, y + 24, WHITE)
    c.frame(x, y, x + 34, y + 24, BLACK)
    c.rect(x + 1, y + 1, x + 33, y + 5, colour)
    for k in range(3):
        c.line(x + 4, y + 10 + 5 * k, x + 30, y + 10 + 5 * k, DARK)


def generation_ways():
    # 150 x 100: the left part (0..79) shows the collectives created at
    # once, the part from x 70 to 149 the stored rule.
    c = Canvas(150, 100, SILVER)
    for k in range(3):
        sheet_icon(c, 8 + 8 * k, 12 + 22 * k, BLUE)
    # The rule: a page with a folded corner and a gear-like mark.
    x, y = 88, 14
    c.rect(x, y, x + 44, y + 62, WHITE)
    c.frame(x, y, x + 44, y + 62, BLACK)
    for k in range(5):
        c.line(x + 6, y + 10 + 8 * k, x + 38, y + 10 + 8 * k, DARK)
    cx, cy = x + 30, y + 52
    for dx in range(-6, 7):
        for dy in range(-6, 7):
            if dx * dx + dy * dy <= 36 and dx * dx + dy * dy >= 6:
                c.dot(cx + dx, cy + dy, GREEN)
    for dx, dy in ((0, -8), (0, 8), (-8, 0), (8, 0)):
        c.rect(cx + dx - 1, cy + dy - 1, cx + dx + 1, cy + dy + 1, GREEN)
    c.save(os.path.join(OUT, "nchwgene.bmp"))


def udef_backdrop():
    # 225 x 101 behind the reset button and the three buttons below it: a
    # frame around the button row, the rest transparent.
    c = Canvas(225, 101, SILVER)
    c.frame(0, 47, 176, 80, DARK)
    c.frame(1, 48, 175, 79, WHITE)
    c.save(os.path.join(OUT, "nchwexud.bmp"))


if __name__ == "__main__":
    big_digits()
    generation_ways()
    udef_backdrop()
