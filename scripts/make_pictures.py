#!/usr/bin/env python3
"""Draws the program's own BMP pictures (data/private). Run once after a change."""
import os
import struct

from bmp_pictures import HERE, OUT, write_bmp

KEY = (192, 192, 192)  # the transparent colour of the pictures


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


# ---- the module's pictures (data/private/bmp100) and the national-annex
# pictures (data/NAD)

def canvas(w, h, fill):
    return [[fill for _ in range(w)] for _ in range(h)]


def put(img, x, y, c):
    if 0 <= y < len(img) and 0 <= x < len(img[0]):
        img[y][x] = c


def line(img, x1, y1, x2, y2, c, width=1):
    n = max(abs(x2 - x1), abs(y2 - y1), 1)
    for i in range(n + 1):
        x = x1 + (x2 - x1) * i / n
        y = y1 + (y2 - y1) * i / n
        for d in range(width):
            put(img, int(round(x)) + (d if abs(y2 - y1) > abs(x2 - x1) else 0),
                int(round(y)) + (0 if abs(y2 - y1) > abs(x2 - x1) else d), c)


def rect(img, x1, y1, x2, y2, c):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            put(img, x, y, c)


def save(img, path):
    """An 8-bit BMP with a palette of the picture's colours."""
    h, w = len(img), len(img[0])
    palette = sorted({c for row in img for c in row})
    assert len(palette) <= 256, path
    index = {c: i for i, c in enumerate(palette)}
    stride = (w + 3) // 4 * 4
    rows = []
    for y in range(h - 1, -1, -1):
        rows.append(bytes(index[c] for c in img[y]) + b"\0" * (stride - w))
    data = b"".join(rows)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette) + b"\0" * 4 * (256 - len(palette))
    offset = 54 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table + data)


def arrow_down(img, x, y1, y2, c):
    line(img, x, y1, x, y2, c, 2)
    for k in range(7):
        line(img, x - k, y2 - 8 + k, x + k + 1, y2 - 8 + k, c)


def dimension(img, x1, y1, x2, y2, c):
    """A dimension line with ticks at both ends (horizontal or vertical)."""
    line(img, x1, y1, x2, y2, c)
    if y1 == y2:
        for x in (x1, x2):
            line(img, x, y1 - 6, x, y1 + 6, c)
            line(img, x - 4, y1 + 4, x + 4, y1 - 4, c)
    else:
        for y in (y1, y2):
            line(img, x1 - 6, y, x1 + 6, y, c)
            line(img, x1 - 4, y + 4, x1 + 4, y - 4, c)


BACK = (252, 250, 236)  # the main sheet's drawing background (transparent)
BRICK, JOINT = (196, 112, 76), (238, 226, 206)
SIDE, TOP = (158, 84, 56), (216, 150, 112)
INK, LOAD, SUPPORT = (40, 40, 40), (128, 64, 0), (90, 90, 90)


def brick_face(img, x1, y1, x2, y2):
    for y in range(y1, y2 + 1):
        row = (y - y1) // 12
        for x in range(x1, x2 + 1):
            joint = (y - y1) % 12 == 11 or (x - x1 + (12 if row % 2 else 0)) % 24 == 23
            put(img, x, y, JOINT if joint else BRICK)


def oblique(img, x1, y1, x2, y2, dx, dy):
    """The top and right faces of a block seen from above right."""
    for k in range(1, dx + 1):
        yy = int(round(k * dy / dx))
        line(img, x1 + k, y1 - yy, x2 + k, y1 - yy, TOP)
        line(img, x2 + k, y1 - yy, x2 + k, y2 - yy, SIDE)
    line(img, x1, y1, x1 + dx, y1 - dy, INK)
    line(img, x2, y1, x2 + dx, y1 - dy, INK)
    line(img, x2, y2, x2 + dx, y2 - dy, INK)
    line(img, x1 + dx, y1 - dy, x2 + dx, y1 - dy, INK)
    line(img, x2 + dx, y1 - dy, x2 + dx, y2 - dy, INK)
    for (a, b, c, d) in ((x1, y1, x2, y1), (x2, y1, x2, y2), (x1, y2, x2, y2), (x1, y1, x1, y2)):
        line(img, a, b, c, d, INK)


def supports(img, x1, x2, y, up):
    line(img, x1 - 10, y, x2 + 10, y, SUPPORT, 2)
    for x in range(x1 - 8, x2 + 10, 10):
        line(img, x, y + (-2 if up else 2), x - 8, y + (-10 if up else 10), SUPPORT)


def loads(img, x1, x2, y1, y2):
    for x in range(x1, x2 + 1, (x2 - x1) // 3):
        arrow_down(img, x, y1, y2, LOAD)
    line(img, x1 - 6, y1, x2 + 6, y1, LOAD, 2)


def wall_picture():
    # Content (0, -10) to (710, 485) of the main sheet: the height field at
    # (40, 210), the length at (200, 400), the thickness at (540, 425) and
    # the loads (a click opens the design loads) at (530..655, 115..170).
    img = canvas(711, 496, BACK)
    o = 10  # picture row of content y 0
    x1, y1, x2, y2 = 150, 120 + o, 440, 350 + o
    brick_face(img, x1, y1, x2, y2)
    oblique(img, x1, y1, x2, y2, 40, 28)
    supports(img, x1, x2 + 40, y1 - 30, True)
    supports(img, x1, x2, y2 + 2, False)
    dimension(img, 120, y1, 120, y2, INK)
    dimension(img, x1, y2 + 30, x2, y2 + 30, INK)
    # The cross-section: the thickness.
    for x in range(520, 660):
        for y in range(380 + o, 398 + o):
            put(img, x, y, JOINT if (x + y) % 7 == 0 else BRICK)
    dimension(img, 520, 408 + o, 660, 408 + o, INK)
    loads(img, 540, 645, 120 + o, 165 + o)
    save(img, os.path.join(OUT, "bmp100", "klw0_100.bmp"))


def pillar_picture():
    # The height at (200, 210), the width at (200, 400), the thickness at
    # (460, 375), the loads at (565..645, 120..180).
    img = canvas(711, 496, BACK)
    o = 10
    x1, y1, x2, y2 = 300, 120 + o, 380, 350 + o
    brick_face(img, x1, y1, x2, y2)
    oblique(img, x1, y1, x2, y2, 50, 35)
    supports(img, x1, x2 + 50, y1 - 40, True)
    supports(img, x1, x2, y2 + 2, False)
    dimension(img, 280, y1, 280, y2, INK)
    dimension(img, x1, y2 + 30, x2, y2 + 30, INK)
    line(img, x2 + 8, y2 + 4, x2 + 58, y2 - 31, INK)
    loads(img, 575, 635, 125 + o, 175 + o)
    save(img, os.path.join(OUT, "bmp100", "klw0_101.bmp"))


def module_buttons():
    # The module's faces of the first four main buttons, drawn over the
    # start-up's strip from screen (7, 3) to (425, 43) and taken as the
    # buttons' look: each button is 44 x 36 pixels at screen (x, 4). Framed
    # and bevelled as the window library draws a button, in its default
    # colours; each face tells its sheet by a colour of its own: brick for
    # the material, brown load arrows, a green tick for the check parameters,
    # white paper for the print control. Everything else stays transparent.
    w, h = 419, 41
    img = canvas(w, h, KEY)
    frame, light, shadow, face = (46, 36, 24), (229, 175, 113), (97, 76, 52), (177, 139, 95)
    paper, printer, ruler = (255, 255, 255), (150, 150, 150), (0, 0, 160)
    tick = (0, 140, 0)

    def button(x, draw):
        x0, y0 = x - 7, 1  # the button's corner in the strip
        rect(img, x0, y0, x0 + 43, y0 + 35, face)
        line(img, x0, y0, x0 + 43, y0, frame)
        line(img, x0, y0 + 35, x0 + 43, y0 + 35, frame)
        line(img, x0, y0, x0, y0 + 35, frame)
        line(img, x0 + 43, y0, x0 + 43, y0 + 35, frame)
        line(img, x0 + 1, y0 + 1, x0 + 42, y0 + 1, light)
        line(img, x0 + 1, y0 + 1, x0 + 1, y0 + 34, light)
        line(img, x0 + 1, y0 + 34, x0 + 42, y0 + 34, shadow)
        line(img, x0 + 42, y0 + 1, x0 + 42, y0 + 34, shadow)
        draw(x0 + 2, y0 + 3)  # the 40 x 30 picture inside

    def material(px, py):
        # A piece of bonded masonry.
        for y in range(py + 3, py + 27):
            row = (y - py - 3) // 6
            for x in range(px + 3, px + 37):
                joint = (y - py - 3) % 6 == 5 or (x - px - 3 + (5 if row % 2 else 0)) % 10 == 9
                put(img, x, y, JOINT if joint else BRICK)
        for (a, b, c, d) in ((px + 2, py + 2, px + 37, py + 2), (px + 2, py + 27, px + 37, py + 27),
                             (px + 2, py + 2, px + 2, py + 27), (px + 37, py + 2, px + 37, py + 27)):
            line(img, a, b, c, d, INK)

    def loads(px, py):
        # Three load arrows onto the head of a wall.
        for x in (px + 9, px + 20, px + 31):
            rect(img, x - 1, py + 1, x, py + 12, LOAD)
            for k in range(6):
                line(img, x - 5 + k, py + 13 + k, x + 4 - k, py + 13 + k, LOAD)
        rect(img, px + 3, py + 20, px + 36, py + 28, SUPPORT)

    def check_parameters(px, py):
        # Three settings on rulers with their sliders, and a tick.
        for k in range(3):
            y = py + 5 + 8 * k
            line(img, px + 3, y, px + 22, y, ruler)
            rect(img, px + 6 + 6 * k, y - 2, px + 8 + 6 * k, y + 2, ruler)
        line(img, px + 24, py + 15, px + 29, py + 24, tick, 3)
        line(img, px + 29, py + 24, px + 37, py + 4, tick, 3)

    def print_control(px, py):
        # A printer with its page of lines.
        rect(img, px + 10, py + 1, px + 29, py + 14, paper)
        for y in (py + 4, py + 7, py + 10):
            line(img, px + 13, y, px + 26, y, INK)
        rect(img, px + 3, py + 13, px + 36, py + 24, printer)
        line(img, px + 3, py + 13, px + 36, py + 13, INK)
        line(img, px + 3, py + 24, px + 36, py + 24, INK)
        rect(img, px + 10, py + 22, px + 29, py + 28, paper)
        rect(img, px + 31, py + 16, px + 33, py + 17, (200, 0, 0))

    # Where the start-up puts the buttons: 2 material, 1 loads, 4 check
    # parameters, 3 print control.
    button(8, material)
    button(53, loads)
    button(98, check_parameters)
    button(143, print_control)
    save(img, os.path.join(OUT, "bmp100", "klw_100_buts.bmp"))


NAD_OUT = os.path.join(HERE, "..", "data", "NAD")


def euro_flags():
    # One flag per 19 pixel rows, 25 wide: 18 "Deutschland", 19 the
    # EC standard set; the others plain tricolours of our own.
    colours = [(200, 16, 46), (255, 255, 255), (0, 85, 164), (0, 146, 70), (255, 205, 0), (0, 0, 0),
               (237, 41, 57), (0, 56, 168), (255, 127, 0), (120, 30, 120)]
    img = canvas(25, 19 * 20, (255, 251, 240))
    for k in range(20):
        top = 19 * k + 1
        if k == 18:
            bands = [(0, 0, 0), (221, 0, 0), (255, 206, 0)]
            for i, c in enumerate(bands):
                rect(img, 1, top + 6 * i, 23, top + 6 * i + 5, c)
        elif k == 19:
            rect(img, 1, top, 23, top + 16, (0, 51, 153))
            for a in range(12):
                import math
                x = 12 + int(round(6 * math.cos(a * math.pi / 6)))
                y = top + 8 + int(round(6 * math.sin(a * math.pi / 6)))
                put(img, x, y, (255, 204, 0))
        else:
            a, b, c = colours[k % 10], colours[(k + 3) % 10], colours[(k + 7) % 10]
            for i, col in enumerate((a, b, c)):
                rect(img, 1 + 8 * i, top, 8 + 8 * i, top + 16, col)
        for x in range(0, 25):
            put(img, x, top - 1, (255, 251, 240))
    save(img, os.path.join(NAD_OUT, "EuroFlags.bmp"))


def nad_buttons():
    # Strip rows used by the selection and warning sheets: 577 (a 42 x 8
    # bar), 587 (the 9 x 7 edit button), 598 (the 40 x 41 button that opens
    # the selection); columns 0 disabled, 1 normal, 2 mouse over, 3 pressed.
    # Rows 435 and 458: the break (20 x 20) and OK (20 x 21) buttons of the
    # display options, on the view areas' background (255, 251, 240).
    face = [(180, 180, 180), (212, 208, 200), (232, 228, 220), (170, 166, 160)]
    ink = [(130, 130, 130), (40, 40, 40), (0, 0, 160), (0, 0, 0)]
    img = canvas(4 * 42, 640, (212, 208, 200))
    back = (255, 251, 240)
    for top, height, sign in ((435, 20, "break"), (458, 21, "ok")):
        for col in range(4):
            x0 = col * 20
            rect(img, x0, top, x0 + 19, top + height - 1, back)
            rect(img, x0 + 1, top + 1, x0 + 18, top + height - 2, face[col])
            for (a, b, c, d) in ((x0 + 1, top + 1, x0 + 18, top + 1), (x0 + 1, top + height - 2, x0 + 18, top + height - 2),
                                 (x0 + 1, top + 1, x0 + 1, top + height - 2), (x0 + 18, top + 1, x0 + 18, top + height - 2)):
                line(img, a, b, c, d, ink[col])
            if sign == "break":
                mark = (200, 0, 0) if col else ink[0]
                line(img, x0 + 6, top + 6, x0 + 13, top + 13, mark, 2)
                line(img, x0 + 6, top + 13, x0 + 13, top + 6, mark, 2)
            else:
                mark = (0, 140, 0) if col else ink[0]
                line(img, x0 + 5, top + 10, x0 + 8, top + 14, mark, 2)
                line(img, x0 + 8, top + 14, x0 + 14, top + 5, mark, 2)
    for col in range(4):
        x0 = col * 42
        rect(img, x0, 577, x0 + 41, 584, face[col])
        line(img, x0 + 2, 580, x0 + 39, 580, ink[col])
    for col in range(4):
        x0 = col * 9
        rect(img, x0, 587, x0 + 8, 593, face[col])
        line(img, x0 + 1, 592, x0 + 7, 588, ink[col])
        line(img, x0 + 1, 593, x0 + 3, 593, ink[col])
    for col in range(4):
        x0 = col * 40
        rect(img, x0, 598, x0 + 39, 638, face[col])
        for (a, b, c, d) in ((x0, 598, x0 + 39, 598), (x0, 638, x0 + 39, 638), (x0, 598, x0, 638),
                             (x0 + 39, 598, x0 + 39, 638)):
            line(img, a, b, c, d, ink[col])
        bands = [(0, 0, 0), (221, 0, 0), (255, 206, 0)] if col else [(150, 150, 150)] * 3
        for i, c in enumerate(bands):
            rect(img, x0 + 8, 606 + 6 * i, x0 + 31, 611 + 6 * i, c)
        line(img, x0 + 8, 630, x0 + 31, 630, ink[col], 2)
    save(img, os.path.join(NAD_OUT, "Buttons.bmp"))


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
    os.makedirs(os.path.join(OUT, "bmp100"), exist_ok=True)
    mainbuts()
    sandclock()
    waiting_animation()
    wall_picture()
    pillar_picture()
    module_buttons()
    euro_flags()
    nad_buttons()
