#!/usr/bin/env python3
"""Writes the four walking figures of the raid map (pictures/pic3/09..12-walk-*.svg, 200 x 40).

Authoring aid only: the build never runs it, it uses the committed SVG files. Run it from the
repository's top folder:  python3 content/tools/walk_figures.py [--preview FILE.svg]
A sheet holds eight 25 x 40 frames side by side: 0, 1 facing south, 2, 3 east, 4, 5 west,
6, 7 north; the two frames of a direction are the two beats of the walk. The figure stands on
the map cell that covers frame rows 15..38 and columns 0..23, with its feet on row 37.

At this size the figures are pixel drawings: every frame is built on a 25 x 40 grid from flat
parts, each part outlined in ink where it meets the canvas, and the result is written as
whole-pixel rectangles, so the white key cut has nothing to round. The four looks follow the
battle sheets (tools/strip_sheets.py): the thief's green hood, red scarf and loot sack; the
adventurer's steel helm with its red crest, blue tunic, sword and round shield; the guests'
escort, the same swordsman in a violet tabard with a gilt helm and a pale plume; the orc's
green skin, tusks, leather vest and spiked club.
--preview writes all four at six times the size, on the map's floor and corridor colours.
"""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "pic3")
INK = "#1f130b"
W, H = 25, 40


def shade(colour, k=0.7):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


class Grid:
    def __init__(self):
        self.px = [[None] * W for _ in range(H)]

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < W and 0 <= y < H else None

    def put(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c


class Part:
    """A flat shape of one kind of cloth, skin or metal; outlined when laid on a frame."""

    def __init__(self):
        self.px = {}

    def put(self, x, y, c):
        self.px[(x, y)] = c
        return self

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px[(x, y)] = c
        return self

    def oval(self, cx, cy, rx, ry, c):
        """Pixels whose centres lie inside the ellipse (cx, cy are continuous coordinates)."""
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.px[(x, y)] = c
        return self

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px[(x0, y0)] = c
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy
        return self

    def recolour(self, pred, c):
        """Shade the part's own pixels that satisfy pred(x, y): the shadow side."""
        for (x, y) in list(self.px):
            if pred(x, y):
                self.px[(x, y)] = c
        return self


def lay(grid, part, outline=True):
    """Lays the part over the grid; its ink outline goes on the pixels around it (four
    neighbours), over whatever lies behind, so every part reads against its neighbours."""
    if outline:
        for (x, y) in part.px:
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if (nx, ny) not in part.px:
                    grid.put(nx, ny, INK)
    for (x, y), c in part.px.items():
        grid.put(x, y, c)


def detail(grid, points, c):
    for x, y in points:
        grid.put(x, y, c)


# ---------------------------------------------------------------- the looks
class Look:
    def __init__(self, **kw):
        self.__dict__.update(kw)


THIEF = Look(kind="thief", skin="#d9a878", hood="#4e6a32", tunic="#3e5428", legs="#5e3a1e",
             boots="#3a2412", arm="#3e5428", scarf="#9e2a1e", sack="#a08050", blade="#c4c4c8",
             belt="#8a5a30")
KNIGHT = Look(kind="knight", skin="#e0b088", helm="#a0a0a8", crest="#c8442c", tunic="#35507a",
              legs="#6e4c2a", boots="#3a2412", arm="#8a8a92", shield="#8a5a30",
              boss="#f2b84b", blade="#d8d8dc", belt="#8a5a30")
ESCORT = Look(kind="knight", skin="#e0b088", helm="#d0a848", crest="#e9e0c8", tunic="#6a3c8c",
              legs="#4a3a52", boots="#2a1c24", arm="#8a8a92", shield="#9e2a1e",
              boss="#ffd98a", blade="#d8d8dc", belt="#e0b850")
ORC = Look(kind="orc", skin="#8aa24c", vest="#7a5230", legs="#5f7a36", boots="#3a2412",
           pauldron="#6e6e78", club="#8a5a30", spike="#c4c4c8", eye="#a01818", tusk="#e9e0c8")


# ---------------------------------------------------------------- poses
# A walk has two beats per direction. Facing south or north, beat 0 lifts the figure's right
# leg (on screen: left when facing south) and swings the other arm forward; beat 1 the other.
# Facing east, beat 0 is the stride, beat 1 the passing step with the body a pixel higher.

def legs_front(g, look, beat, lift_left, lift_right, wide=False):
    """Two legs seen from the front or back: columns 9..11 and 13..15, feet on row 37."""
    lx0, rx0 = (8, 14) if wide else (9, 13)
    for x0, lift in ((lx0, lift_left), (rx0, lift_right)):
        leg = Part().rect(x0, 30, x0 + 2, 35 - lift, look.legs)
        leg.recolour(lambda x, y, x0=x0: x == x0 + 2, shade(look.legs))
        lay(g, leg)
        boot = Part().rect(x0, 36 - lift, x0 + 2, 37 - lift, look.boots)
        lay(g, boot)


def legs_side(g, look, beat, bob):
    """Two legs seen from the side, facing east (right)."""
    if beat == 0:  # stride: the far leg back, the near leg forward
        back = Part().line(11, 30 - bob, 9, 35, look.legs).line(12, 30 - bob, 10, 35, look.legs)
        back.recolour(lambda x, y: True, shade(look.legs))
        lay(g, back)
        lay(g, Part().rect(8, 36, 10, 37, shade(look.boots)))
        front = Part().line(12, 30 - bob, 14, 35, look.legs).line(13, 30 - bob, 15, 35, look.legs)
        lay(g, front)
        lay(g, Part().rect(14, 36, 17, 37, look.boots))
    else:  # passing: the legs together, the far one a little bent
        back = Part().rect(10, 29 - bob, 12, 34, shade(look.legs))
        lay(g, back)
        lay(g, Part().rect(9, 35, 12, 36, shade(look.boots)))
        front = Part().rect(12, 29 - bob, 14, 35, look.legs)
        lay(g, front)
        lay(g, Part().rect(12, 36, 16, 37, look.boots))


# ---------------------------------------------------------------- heads
def head_front(g, look, top, back=False):
    """The head facing south (or, back=True, north); top: its first row."""
    cy = top + 6.0
    if look.kind == "thief":
        hood = Part().oval(12.5, cy, 6.2, 6.3, look.hood)
        hood.put(12, top - 1, look.hood)  # the hood's point
        hood.recolour(lambda x, y: x >= 16, shade(look.hood))
        lay(g, hood)
        if not back:
            face = Part().rect(9, top + 4, 15, top + 9, look.skin)
            face.put(10, top + 3, look.skin).put(14, top + 3, look.skin)
            lay(g, face)
            scarf = Part().rect(8, top + 8, 16, top + 11, look.scarf)
            scarf.recolour(lambda x, y: x >= 15, shade(look.scarf))
            lay(g, scarf)
            detail(g, [(10, top + 6), (14, top + 6)], INK)
        else:
            detail(g, [(12, top + 2), (12, top + 3), (12, top + 4)], shade(look.hood))
    elif look.kind == "knight":
        crest = Part().rect(11, top - 3, 13, top + 1, look.crest)
        lay(g, crest)
        helm = Part().oval(12.5, cy, 6.2, 6.3, look.helm)
        helm.recolour(lambda x, y: x >= 16 or y >= top + 11, shade(look.helm))
        lay(g, helm)
        if not back:
            face = Part().rect(9, top + 5, 15, top + 10, look.skin)
            lay(g, face)
            detail(g, [(x, top + 4) for x in range(8, 17)], shade(look.helm))  # the brim
            detail(g, [(10, top + 7), (14, top + 7)], INK)
            detail(g, [(12, top + 5), (12, top + 6)], shade(look.helm))  # the nose guard
        else:
            detail(g, [(x, top + 10) for x in range(8, 17)], shade(look.helm))
    else:  # orc: a broad bald head with ears out to the sides
        for side in (-1, 1):
            ear = Part()
            x0 = 5 if side < 0 else 18
            ear.rect(x0, top + 4, x0 + 1, top + 6, look.skin)
            ear.put(x0 - 1 if side < 0 else x0 + 2, top + 3, look.skin)
            lay(g, ear)
        skull = Part().oval(12.5, cy + 0.5, 6.5, 6.2, look.skin)
        skull.recolour(lambda x, y: x >= 16, shade(look.skin))
        lay(g, skull)
        if not back:
            detail(g, [(x, top + 4) for x in range(8, 17)], shade(look.skin))  # the brow
            detail(g, [(10, top + 6), (14, top + 6)], look.eye)
            detail(g, [(9, top + 6), (15, top + 6)], INK)
            detail(g, [(x, top + 9) for x in range(10, 15)], INK)  # the mouth
            detail(g, [(10, top + 8), (14, top + 8)], look.tusk)
        else:
            detail(g, [(x, top + 3) for x in range(10, 15)], shade(look.skin))


def head_side(g, look, top):
    """The head facing east."""
    cy = top + 6.0
    if look.kind == "thief":
        hood = Part().oval(11.8, cy, 6.0, 6.3, look.hood)
        hood.put(7, top + 1, look.hood).put(6, top + 2, look.hood)  # the point behind
        hood.recolour(lambda x, y: x <= 9, shade(look.hood))
        lay(g, hood)
        face = Part().rect(13, top + 4, 17, top + 9, look.skin)
        face.put(14, top + 3, look.skin)
        lay(g, face)
        scarf = Part().rect(12, top + 8, 18, top + 11, look.scarf)
        scarf.put(8, top + 11, look.scarf).rect(9, top + 10, 11, top + 11, look.scarf)
        lay(g, scarf)
        detail(g, [(16, top + 6)], INK)
    elif look.kind == "knight":
        crest = Part().rect(9, top - 2, 12, top, look.crest).put(8, top, look.crest)
        lay(g, crest)
        helm = Part().oval(12.2, cy, 6.0, 6.3, look.helm)
        helm.recolour(lambda x, y: x <= 8 or y >= top + 11, shade(look.helm))
        lay(g, helm)
        face = Part().rect(14, top + 5, 18, top + 10, look.skin)
        lay(g, face)
        detail(g, [(x, top + 4) for x in range(13, 19)], shade(look.helm))
        detail(g, [(16, top + 7)], INK)
    else:
        skull = Part().oval(12.5, cy + 0.5, 6.3, 6.2, look.skin)
        skull.rect(17, top + 6, 19, top + 10, look.skin)  # the jaw thrust forward
        skull.recolour(lambda x, y: x <= 8, shade(look.skin))
        lay(g, skull)
        ear = Part().rect(8, top + 4, 9, top + 6, look.skin).put(7, top + 3, look.skin)
        ear.put(6, top + 2, look.skin)
        lay(g, ear)
        detail(g, [(x, top + 4) for x in range(13, 19)], shade(look.skin))
        detail(g, [(16, top + 6)], look.eye)
        detail(g, [(17, top + 6)], INK)
        detail(g, [(15, top + 9), (16, top + 9), (17, top + 9)], INK)
        detail(g, [(18, top + 8), (18, top + 9)], look.tusk)


# ---------------------------------------------------------------- bodies
def torso_front(g, look, top, beat, back=False):
    """Torso, arms and what the figure carries, facing south (or north with back=True)."""
    swing_l = 1 if beat == 0 else 0  # the arm that swings forward hangs a pixel lower
    swing_r = 1 - swing_l
    if look.kind == "orc":
        body = Part().rect(8, top, 16, top + 9, look.vest)
        body.recolour(lambda x, y: x >= 15, shade(look.vest))
        if not back:
            body.rect(11, top, 13, top + 5, look.skin)  # the open vest
        lay(g, body)
        detail(g, [(x, top + 8) for x in range(8, 17)], INK)  # the belt line
        for x0, sw in ((5, swing_l), (18, swing_r)):
            arm = Part().rect(x0, top + 1, x0 + 1, top + 7 + sw, look.skin)
            arm.rect(x0, top + 8 + sw, x0 + 1, top + 8 + sw, shade(look.skin))
            lay(g, arm)
        pad = Part().rect(6, top - 1, 8, top + 1, look.pauldron)
        lay(g, pad)
        # the club, held in the figure's right hand (screen left facing south)
        hx = 5 if not back else 19
        club = Part().rect(hx, top + 6, hx + 1, top + 10, look.club)
        club.rect(hx - 1, top + 10, hx + 2, top + 13, look.club)
        lay(g, club)
        detail(g, [(hx - 2, top + 11), (hx + 3, top + 12)], look.spike)
        return
    body = Part().rect(8, top, 16, top + 8, look.tunic)
    body.recolour(lambda x, y: x >= 15, shade(look.tunic))
    lay(g, body)
    lay(g, Part().rect(8, top + 6, 16, top + 6, look.belt), outline=False)
    if look.kind == "thief" and not back:
        detail(g, [(12, top + 6)], "#e0b850")
    for x0, sw in ((6, swing_l), (17, swing_r)):
        arm = Part().rect(x0, top + 1, x0 + 1, top + 6 + sw, look.arm)
        arm.rect(x0, top + 7 + sw, x0 + 1, top + 7 + sw, look.skin)
        lay(g, arm)
    if look.kind == "thief":
        if back:
            sack = Part().oval(12.5, top + 3.5, 4.6, 4.6, look.sack)
            sack.recolour(lambda x, y: x >= 15, shade(look.sack))
            lay(g, sack)
            detail(g, [(12, top - 1), (13, top - 1)], shade(look.sack))
            dx = 18
        else:
            sack = Part().rect(17, top - 2, 19, top, look.sack)  # peeking over a shoulder
            lay(g, sack)
            dx = 6
        dagger = Part().rect(dx, top + 8 + (swing_l if dx == 6 else swing_r),
                             dx, top + 11 + (swing_l if dx == 6 else swing_r), look.blade)
        lay(g, dagger)
    else:
        if back:
            shield = Part().oval(9.0, top + 4.0, 3.6, 4.2, look.shield)
            lay(g, shield)
            sx = 19
        else:
            shield = Part().oval(17.5, top + 4.5, 3.6, 4.2, look.shield)
            shield.recolour(lambda x, y: x >= 19, shade(look.shield))
            lay(g, shield)
            detail(g, [(17, top + 4)], look.boss)
            sx = 6
        sw = swing_l if sx == 6 else swing_r
        sword = Part().rect(sx, top - 2 + sw, sx, top + 6 + sw, look.blade)
        lay(g, sword)
        detail(g, [(sx - 1, top + 6 + sw), (sx + 1, top + 6 + sw)], "#e0b850")


def torso_side(g, look, top, beat):
    """Torso, arm and gear facing east."""
    swing = 1 if beat == 0 else -1
    if look.kind == "orc":
        body = Part().rect(9, top, 15, top + 9, look.vest)
        body.recolour(lambda x, y: x <= 10, shade(look.vest))
        body.rect(14, top + 1, 15, top + 5, look.skin)
        lay(g, body)
        detail(g, [(x, top + 8) for x in range(9, 16)], INK)
        arm = Part().line(12, top + 1, 12 + swing, top + 6, look.skin)
        arm.line(13, top + 1, 13 + swing, top + 6, look.skin)
        lay(g, arm)
        pad = Part().rect(10, top - 1, 13, top + 1, look.pauldron)
        lay(g, pad)
        hx = 13 + swing
        club = Part().line(hx, top + 7, hx + 5, top + 3, look.club)
        club.rect(hx + 5, top, hx + 7, top + 4, look.club)
        lay(g, club)
        detail(g, [(hx + 6, top - 2), (hx + 8, top + 1)], look.spike)
        return
    body = Part().rect(9, top, 15, top + 8, look.tunic)
    body.recolour(lambda x, y: x <= 10, shade(look.tunic))
    lay(g, body)
    lay(g, Part().rect(9, top + 6, 15, top + 6, look.belt), outline=False)
    if look.kind == "thief":
        sack = Part().oval(8.0, top + 3.5, 3.4, 4.4, look.sack)
        sack.recolour(lambda x, y: x <= 6, shade(look.sack))
        lay(g, sack)
    else:
        shield = Part().oval(16.5, top + 4.0, 2.2, 4.3, look.shield)
        shield.recolour(lambda x, y: x >= 17, shade(look.shield))
        lay(g, shield)
        detail(g, [(16, top + 4)], look.boss)
    arm = Part().line(12, top + 1, 12 + swing, top + 6, look.arm)
    arm.line(13, top + 1, 13 + swing, top + 6, look.arm)
    arm.put(12 + swing, top + 7, look.skin).put(13 + swing, top + 7, look.skin)
    lay(g, arm)
    hx = 13 + swing
    if look.kind == "thief":
        lay(g, Part().line(hx + 1, top + 7, hx + 4, top + 4, look.blade))
    else:
        lay(g, Part().line(hx + 1, top + 6, hx + 6, top + 1, look.blade))
        detail(g, [(hx + 1, top + 5), (hx, top + 6)], "#e0b850")


# ---------------------------------------------------------------- frames
def frame(look, direction, beat):
    g = Grid()
    if direction in ("south", "north"):
        back = direction == "north"
        lift_l, lift_r = (1, 0) if beat == 0 else (0, 1)
        if back:
            lift_l, lift_r = lift_r, lift_l
        legs_front(g, look, beat, lift_l, lift_r, wide=look.kind == "orc")
        if back:
            head_front(g, look, 8, back=True)
            torso_front(g, look, 21, beat, back=True)
        else:
            torso_front(g, look, 21, beat)
            head_front(g, look, 8)
    else:
        bob = 1 if beat == 1 else 0
        legs_side(g, look, beat, bob)
        torso_side(g, look, 21 - bob, beat)
        head_side(g, look, 8 - bob)
        if direction == "west":
            g.px = [list(reversed(row[:24])) + [row[24]] for row in g.px]
    return g


def sheet(look):
    frames = [frame(look, d, b) for d in ("south", "east", "west", "north") for b in (0, 1)]
    rects = []
    for k, g in enumerate(frames):
        for y in range(H):
            x = 0
            while x < W:
                c = g.px[y][x]
                if c is None:
                    x += 1
                    continue
                x1 = x
                while x1 + 1 < W and g.px[y][x1 + 1] == c:
                    x1 += 1
                rects.append(f'<rect x="{25 * k + x}" y="{y}" width="{x1 - x + 1}" height="1" '
                             f'fill="{c}"/>')
                x = x1 + 1
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="40" viewBox="0 0 200 40" '
            'shape-rendering="crispEdges">\n' + "\n".join(rects) + "\n</svg>\n")


SHEETS = {
    "09-walk-thief.svg": THIEF,
    "10-walk-monster.svg": ORC,
    "11-walk-adventurer.svg": KNIGHT,
    "12-walk-guest.svg": ESCORT,
}


def preview(out_file, made):
    """All four sheets at six times the size, each twice: on the room floor and on a corridor."""
    s = 6
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{200 * s}" height="{4 * 90 * s // 1}">']
    for k, name in enumerate(sorted(made)):
        inner = made[name].split(">", 1)[1].rsplit("</svg>", 1)[0]
        for j, bg in enumerate(("#8a7460", "#3d2e22")):
            y = (k * 2 + j) * 45 * s
            parts.append(f'<rect x="0" y="{y}" width="{200 * s}" height="{45 * s}" fill="{bg}"/>')
            parts.append(f'<g transform="translate(0 {y}) scale({s})">{inner}</g>')
    parts.append("</svg>")
    with open(out_file, "w", encoding="utf-8") as fh:
        fh.write("\n".join(parts))


def main():
    made = {name: sheet(look) for name, look in SHEETS.items()}
    if "--preview" in sys.argv:
        preview(sys.argv[sys.argv.index("--preview") + 1], made)
        return
    for name, text in made.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
            fh.write(text)
        print("wrote", name)


if __name__ == "__main__":
    main()
