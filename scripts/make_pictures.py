#!/usr/bin/env python3
"""Draws the program's own BMP pictures (data/private). Run once after a change."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "private")
KEY = (192, 192, 192)  # the transparent colour of the pictures


def write_bmp(path, w, h, pixel):
    stride = (w * 3 + 3) // 4 * 4
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (stride - w * 3)
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def mainbuts():
    # The strip behind the eight main buttons, from screen (7, 3) to (425, 43):
    # recessed frames around the button groups and a small brick wall between.
    w, h = 419, 41
    dark, light = (97, 76, 52), (229, 175, 113)
    brick, mortar = (168, 78, 48), (222, 210, 188)
    frames = [(0, 0, 180, 37), (212, 0, 392, 37)]

    def pixel(x, y):
        for (x1, y1, x2, y2) in frames:
            if x1 <= x <= x2 and y1 <= y <= y2:
                if y == y1 or x == x1:
                    return dark
                if y == y2 or x == x2:
                    return light
        if 184 <= x <= 207 and 10 <= y <= 27:
            yy, xx = y - 10, x - 184
            if yy % 6 == 5:
                return mortar
            offset = 0 if (yy // 6) % 2 == 0 else 4
            if (xx + offset) % 8 == 7:
                return mortar
            return brick
        return KEY

    write_bmp(os.path.join(OUT, "mainbuts.bmp"), w, h, pixel)


def sandclock():
    # Twelve frames of 31 by 62 pixels side by side: the sand runs from the
    # upper bulb into the lower one; key colour (192, 192, 192).
    glass, sand, frame = (90, 60, 30), (222, 184, 96), (120, 90, 50)

    def pixel(x, y):
        k, cx = x // 31, x % 31
        if y <= 2 or y >= 59:
            return frame if 2 <= cx <= 28 else KEY
        half = abs(y - 31)  # 0 at the waist, 28 at the ends
        width = 1 + half * 12 // 28
        if abs(cx - 15) > width:
            return KEY
        if abs(cx - 15) == width:
            return glass
        level = k * 28 // 11  # how much has run through
        if y < 31 and half <= 28 - level:
            return sand
        if y > 31 and half >= 28 - level:
            return sand
        if y > 31 and cx == 15 and k < 11:
            return sand  # the falling thread
        return KEY

    write_bmp(os.path.join(OUT, "animsandclock.bmp"), 31 * 12, 62, pixel)


def waiting_animation():
    # Twelve frames of 84 by 84 pixels at x = 1, 86, 171, ... (85 apart,
    # from y = 1): a ring of twelve dots with one bright dot going round.
    # Key colour (255, 255, 0).
    import math
    key, dim, bright = (255, 255, 0), (150, 170, 200), (32, 96, 192)
    dots = [(42 + 30 * math.sin(i * math.pi / 6), 42 - 30 * math.cos(i * math.pi / 6)) for i in range(12)]

    def pixel(x, y):
        k, fx, fy = (x - 1) // 85, (x - 1) % 85, y - 1
        if x < 1 or fx >= 84 or fy < 0 or fy >= 84 or k >= 12:
            return key
        for i, (dx, dy) in enumerate(dots):
            if (fx - dx) ** 2 + (fy - dy) ** 2 <= 36:
                return bright if i == k else dim
        return key

    write_bmp(os.path.join(OUT, "Anima2.bmp"), 1 + 85 * 12, 86, pixel)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    mainbuts()
    sandclock()
    waiting_animation()
