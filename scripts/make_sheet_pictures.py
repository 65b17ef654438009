#!/usr/bin/env python3
"""Draws the BMP pictures of the comment editor, the print-control sheet and
the design-loads sheet (data/private and data/private/bmp100). Run once
after a change."""
import os

from bmp_pictures import OUT, write_bmp

WHITE = (255, 255, 255)  # the sheets' transparent colour for these pictures
BLACK, BLUE, RED, GREY = (0, 0, 0), (4, 2, 252), (200, 30, 30), (128, 128, 128)
BRICK, MORTAR = (200, 120, 90), (235, 225, 205)

# A 5 x 7 font for the headings: each glyph is 7 rows of 5 bits.
FONT = {
    "N": "10001 11001 10101 10011 10001 10001 10001", "M": "10001 11011 10101 10101 10001 10001 10001",
    "V": "10001 10001 10001 10001 10001 01010 00100", "L": "10000 10000 10000 10000 10000 10000 11111",
    "E": "11111 10000 10000 11110 10000 10000 11111", "S": "01111 10000 10000 01110 00001 00001 11110",
    "P": "11110 10001 10001 11110 10000 10000 10000", "F": "11111 10000 10000 11110 10000 10000 10000",
    "a": "00000 00000 01110 00001 01111 10001 01111", "b": "10000 10000 10110 11001 10001 10001 11110",
    "c": "00000 00000 01110 10000 10000 10001 01110", "d": "00001 00001 01101 10011 10001 10001 01111",
    "e": "00000 00000 01110 10001 11111 10000 01110", "g": "00000 01111 10001 10001 01111 00001 01110",
    "h": "10000 10000 10110 11001 10001 10001 10001", "i": "00100 00000 01100 00100 00100 00100 01110",
    "k": "10000 10000 10010 10100 11000 10100 10010", "l": "01100 00100 00100 00100 00100 00100 01110",
    "m": "00000 00000 11010 10101 10101 10001 10001", "n": "00000 00000 10110 11001 10001 10001 10001",
    "t": "01000 01000 11100 01000 01000 01001 00110", "y": "00000 10001 10001 01111 00001 10001 01110",
    "z": "00000 00000 11111 00010 00100 01000 11111", "x": "00000 00000 10001 01010 00100 01010 10001",
    "u": "00000 00000 10001 10001 10001 10011 01101", "r": "00000 00000 10110 11001 10000 10000 10000",
    "/": "00001 00010 00010 00100 01000 01000 10000", ",": "00000 00000 00000 00000 00110 00100 01000",
    "1": "00100 01100 00100 00100 00100 00100 01110", " ": "00000 00000 00000 00000 00000 00000 00000",
}


class Canvas:
    def __init__(self, w, h, background=WHITE):
        self.w, self.h = w, h
        self.p = [[background] * w for _ in range(h)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def rect(self, x1, y1, x2, y2, c):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.dot(x, y, c)

    def frame(self, x1, y1, x2, y2, c):
        for x in range(x1, x2 + 1):
            self.dot(x, y1, c)
            self.dot(x, y2, c)
        for y in range(y1, y2 + 1):
            self.dot(x1, y, c)
            self.dot(x2, y, c)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.dot(round(x1 + (x2 - x1) * i / n), round(y1 + (y2 - y1) * i / n), c)

    def text(self, x, y, s, c=BLACK):
        """Top-left corner at (x, y); 6 pixels a character."""
        for ch in s:
            rows = FONT.get(ch, FONT[" "]).split()
            for ry, bits in enumerate(rows):
                for rx, bit in enumerate(bits):
                    if bit == "1":
                        self.dot(x + rx, y + ry, c)
            x += 6
        return x

    def symbol(self, x, y, letter, sub, c=BLACK):
        """A letter with its subscript lowered by 3 pixels."""
        x = self.text(x, y, letter, c)
        return self.text(x, y + 3, sub, c)

    def save(self, path):
        write_bmp(path, self.w, self.h, lambda x, y: self.p[y][x])


def masonry(c, x1, y1, x2, y2):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            yy, xx = y - y1, x - x1
            course = yy // 8
            joint = yy % 8 == 7 or (xx + (0 if course % 2 == 0 else 12)) % 24 == 23
            c.dot(x, y, MORTAR if joint else BRICK)
    c.frame(x1, y1, x2, y2, BLACK)


# ---- the table headings: column x in the picture = field x in the row - 20
COLUMNS = [55, 129, 203, 277, 351, 425]


def heading(name, sub, units, pillar=False):
    c = Canvas(477, 55)
    if pillar:
        letters = [("N", sub), ("M", "z"), ("V", "y"), ("M", "y"), ("V", "z")]
    else:
        letters = [("N", sub), ("M", sub), ("V", sub), ("M", sub), ("V", sub)]
        c.text(COLUMNS[1] + 20, 4, "Scheibe", BLUE)
        c.line(COLUMNS[1], 14, COLUMNS[2] + 56, 14, BLUE)
        c.text(COLUMNS[3] + 24, 4, "Platte", BLUE)
        c.line(COLUMNS[3], 14, COLUMNS[4] + 56, 14, BLUE)
    for i, (letter, s) in enumerate(letters):
        c.symbol(COLUMNS[i] + 18, 22, letter, s)
        c.text(COLUMNS[i] + 14, 38, units[i], GREY)
    c.text(COLUMNS[5] + 4, 22, "Lage")
    c.line(0, 53, 476, 53, GREY)
    c.save(os.path.join(OUT, "bmp100", name))


def wall_sketch(name, colour):
    # The wall from the side with its three decisive points at the heights
    # of the labels "oben -", "mittig -", "unten -" (picture y 50, 100, 150).
    c = Canvas(416, 161)
    masonry(c, 20, 40, 60, 158)
    c.rect(10, 34, 70, 39, GREY)  # the slab above
    for y in (46, 96, 146):
        c.rect(62, y, 70, y + 2, colour)
        c.line(70, y + 1, 100, y + 1, colour)
        for d in range(4):
            c.line(62 + d, y + 1 - d, 62 + d, y + 1 + d, colour)
    c.save(os.path.join(OUT, "bmp100", name))


def other_loads(name):
    c = Canvas(316, 101)
    masonry(c, 20, 30, 140, 96)
    c.rect(50, 22, 110, 29, GREY)  # the bearing plate
    for x in (62, 80, 98):
        c.line(x, 4, x, 20, BLUE)
        c.line(x - 3, 16, x, 20, BLUE)
        c.line(x + 3, 16, x, 20, BLUE)
    c.symbol(116, 6, "F", "1d", BLUE)
    masonry(c, 180, 30, 300, 96)
    c.line(240, 30, 240, 96, RED)  # the planes of failure
    c.line(180, 63, 300, 63, RED)
    c.symbol(244, 14, "m", "x", RED)
    c.symbol(272, 66, "m", "z", RED)
    c.save(os.path.join(OUT, "bmp100", name))


def comment_picture():
    # A sheet of paper with lines and a pencil, in (14, 5)-(75, 70).
    c = Canvas(62, 66)
    c.rect(8, 4, 44, 60, (250, 250, 235))
    c.frame(8, 4, 44, 60, GREY)
    for y in range(14, 56, 7):
        c.line(13, y, 39, y, (150, 170, 210))
    for i in range(26):
        x, y = 30 + i, 50 - i
        c.rect(x, y, x + 2, y + 2, (230, 170, 40))
    c.line(28, 54, 30, 50, BLACK)
    c.save(os.path.join(OUT, "UComment.bmp"))


def comment_buttons():
    # Three rows (abbrechen, Hilfe, bestaetigen) of four 36 x 36 columns:
    # disabled, normal, under the mouse, pressed.
    c = Canvas(144, 108)
    faces = [(200, 200, 200), (235, 228, 210), (250, 245, 225), (210, 200, 180)]
    inks = [RED, BLUE, (20, 140, 40)]
    for row in range(3):
        for col in range(4):
            x0, y0 = col * 36, row * 36
            shift = 1 if col == 3 else 0
            c.rect(x0 + 1, y0 + 1, x0 + 34, y0 + 34, faces[col])
            c.frame(x0 + 1, y0 + 1, x0 + 34, y0 + 34, GREY)
            ink = GREY if col == 0 else inks[row]
            cx, cy = x0 + 18 + shift, y0 + 18 + shift
            if row == 0:
                for d in range(-8, 9):
                    c.rect(cx + d - 1, cy + d - 1, cx + d + 1, cy + d + 1, ink)
                    c.rect(cx + d - 1, cy - d - 1, cx + d + 1, cy - d + 1, ink)
            elif row == 1:
                c.rect(cx - 6, cy - 10, cx + 6, cy - 8, ink)
                c.rect(cx + 4, cy - 8, cx + 6, cy - 2, ink)
                c.rect(cx - 1, cy - 3, cx + 5, cy - 1, ink)
                c.rect(cx - 1, cy - 1, cx + 1, cy + 3, ink)
                c.rect(cx - 1, cy + 6, cx + 1, cy + 8, ink)
            else:
                for d in range(0, 6):
                    c.rect(cx - 8 + d, cy + d - 1, cx - 6 + d, cy + d + 1, ink)
                for d in range(0, 12):
                    c.rect(cx - 3 + d, cy + 4 - d, cx - 1 + d, cy + 6 - d, ink)
    c.save(os.path.join(OUT, "Glory3.bmp"))


def remarks_button():
    # The small arrow of the remarks button, in (160, 41)-(173, 54).
    c = Canvas(14, 14, (255, 255, 196))
    for d in range(6):
        c.line(4 + d, 2 + d, 4 + d, 12 - d, BLUE)
    c.save(os.path.join(OUT, "act_but.bmp"))


if __name__ == "__main__":
    per_metre = ["kN/m", "kNm/m", "kN/m", "kNm/m", "kN/m"]
    totals = ["kN", "kNm", "kN", "kNm", "kN"]
    heading("klw_100_lst.bmp", "Ed", per_metre)
    heading("klw_104_lst.bmp", "Ed", totals)
    heading("klw_100k_lst.bmp", "k", per_metre)
    heading("klw_104k_lst.bmp", "k", totals)
    heading("klw_101_lst.bmp", "Ed", totals, pillar=True)
    heading("klw_101k_lst.bmp", "k", totals, pillar=True)
    wall_sketch("klw_102_lst.bmp", BLUE)
    wall_sketch("klw_102k_lst.bmp", (0, 128, 128))
    wall_sketch("klw_102d_lst.bmp", (128, 64, 0))
    other_loads("klw_103_lst.bmp")
    comment_picture()
    comment_buttons()
    remarks_button()
