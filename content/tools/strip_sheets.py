#!/usr/bin/env python3
"""Writes the five animation sheets (pictures/pic3/16..20-strip-*.svg, 481 x 91).

Authoring aid only: the build never runs it, it uses the committed SVG files. Run it from the
repository's top folder:  python3 content/tools/strip_sheets.py [--preview FILE.svg]
A sheet holds eight 60 x 90 frames on a grid shifted one pixel right and down: frame c covers
x 1 + 60 c .. 61 + 60 c, y 1 .. 91. Each frame is clipped to its cell, so nothing reaches a
neighbour, and row and column 0 of the sheet stay empty. Sprites are keyed on white: the
canvas is transparent, every shape is flat and outlined, light colours stay below pure white.

Figures are posed from a small skeleton (hip, lean, two legs, two arms) so the walk, lunge and
recoil frames of one figure always agree. Visitors face west; the dungeon's monster is drawn
the same way and mirrored, so it faces east.
--preview writes a sheet of all five at three times the size with the grid drawn in red.
"""
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "pic3")
INK = "#1f130b"
FW, FH = 60, 90
GROUND = 87  # the feet's line inside a frame: figures stand on the raid panel's floor


# ---------------------------------------------------------------- drawing helpers
def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, w=2, stroke=INK):
    return (f'<polygon points="{pts(points)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{w}" stroke-linejoin="round"/>')


def flat(points, fill):
    return f'<polygon points="{pts(points)}" fill="{fill}" stroke="none"/>'


def path(d, fill, w=2, stroke=INK):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{w}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def circ(cx, cy, r, fill, w=2, stroke=INK):
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{w}"/>')


def ell(cx, cy, rx, ry, fill, w=2, stroke=INK, rot=0):
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{w}"{t}/>')


def seg(a, b, colour, w):
    """A limb or a stick: an ink stroke with the colour inside it, round ends."""
    d = f"M{f(a[0])} {f(a[1])} L{f(b[0])} {f(b[1])}"
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{w + 4}" stroke-linecap="round" '
            f'fill="none"/><path d="{d}" stroke="{colour}" stroke-width="{w}" '
            f'stroke-linecap="round" fill="none"/>')


def chain(points, colour, w):
    """A bent limb drawn as one stroke so its joint has no seam."""
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return (f'<path d="{d}" stroke="{INK}" stroke-width="{w + 4}" stroke-linecap="round" '
            f'stroke-linejoin="round" fill="none"/><path d="{d}" stroke="{colour}" '
            f'stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')


def rot(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def toward(p, deg, length):
    """The point `length` away from p in direction deg: 0 straight down, 90 forward (west),
    -90 backward (east), 180 straight up."""
    a = math.radians(deg)
    return (p[0] - math.sin(a) * length, p[1] + math.cos(a) * length)


# ---------------------------------------------------------------- the skeleton
class Pose:
    """hip: the hip joint; lean: the torso's tilt forward in degrees; legs and arms: for the
    far and the near limb, the upper and the lower segment's directions (see toward)."""

    def __init__(self, hip, lean, far_leg, near_leg, far_arm, near_arm, face="calm",
                 head_tilt=0, scale=1.0, weapon=None):
        self.hip, self.lean = hip, lean
        self.far_leg, self.near_leg = far_leg, near_leg
        self.far_arm, self.near_arm = far_arm, near_arm
        self.face, self.head_tilt, self.scale = face, head_tilt, scale
        self.weapon = weapon  # the held weapon's direction; None: along the forearm


THIGH, SHIN, TORSO, UPPER, FORE = 14, 14, 21, 11, 10


def joints(pose):
    j = {"hip": pose.hip}
    j["shoulder"] = toward(pose.hip, 180 - pose.lean, TORSO)
    j["neck"] = toward(pose.hip, 180 - pose.lean, TORSO + 5)
    j["head"] = toward(pose.hip, 180 - pose.lean - pose.head_tilt, TORSO + 13)
    for name, (a, b) in (("far_leg", pose.far_leg), ("near_leg", pose.near_leg)):
        knee = toward(pose.hip, a, THIGH)
        j[name] = (pose.hip, knee, toward(knee, b, SHIN))
    for name, (a, b) in (("far_arm", pose.far_arm), ("near_arm", pose.near_arm)):
        elbow = toward(j["shoulder"], a, UPPER)
        j[name] = (j["shoulder"], elbow, toward(elbow, b, FORE))
    return j


def torso_shape(j, lean, half_top, half_bottom, top_ext=2, bottom_ext=4):
    """A tapered body from shoulders to hips, turned with the lean."""
    h, s = j["hip"], j["shoulder"]
    up = toward((0, 0), 180 - lean, 1)
    side = (-up[1], up[0])  # perpendicular
    top = (s[0] + up[0] * top_ext, s[1] + up[1] * top_ext)
    bot = (h[0] - up[0] * bottom_ext, h[1] - up[1] * bottom_ext)
    return [(top[0] + side[0] * half_top, top[1] + side[1] * half_top),
            (top[0] - side[0] * half_top, top[1] - side[1] * half_top),
            (bot[0] - side[0] * half_bottom, bot[1] - side[1] * half_bottom),
            (bot[0] + side[0] * half_bottom, bot[1] + side[1] * half_bottom)]


def foot(p, colour, forward=True, size=5):
    """A boot pointing forward (west) from the ankle."""
    x, y = p
    d = -1 if forward else 1
    return path(f"M{f(x + 2 * -d)} {f(y - 3)} L{f(x + d * size)} {f(y - 1)} "
                f"L{f(x + d * size)} {f(y + 2)} L{f(x - 2 * d)} {f(y + 2)} Z", colour, 1.5)


def eyes(hx, hy, face, colour=INK, dx=-4):
    """Eyes for a head facing west; face: calm, fierce, hurt, out."""
    x, y = hx + dx, hy - 1
    if face == "hurt":
        return path(f"M{f(x - 2)} {f(y - 2)} L{f(x + 1)} {f(y)} L{f(x - 2)} {f(y + 2)}",
                    "none", 1.6, colour)
    if face == "out":
        return (path(f"M{f(x - 2)} {f(y - 2)} L{f(x + 2)} {f(y + 2)}", "none", 1.5, colour)
                + path(f"M{f(x + 2)} {f(y - 2)} L{f(x - 2)} {f(y + 2)}", "none", 1.5, colour))
    if face == "fierce":
        return (circ(x, y + 0.5, 1.4, colour, 0, "none")
                + path(f"M{f(x - 3)} {f(y - 3.5)} L{f(x + 2.5)} {f(y - 1.5)}", "none", 1.5, colour))
    return circ(x, y, 1.4, colour, 0, "none")


# ---------------------------------------------------------------- poses shared by the figures
def poses():
    """The eight frames: 0 stand, 1 and 2 walk, 3 lunge, 4 recoil, 5 cheer, 6 guard, 7 fallen."""
    hip = (31, GROUND - 28)
    return [
        Pose(hip, 4, (-4, -2), (6, 2), (-20, 20), (20, 115), weapon=150),
        Pose((30, GROUND - 27), 7, (-26, -8), (28, 4), (24, 40), (-5, 105), weapon=140),
        Pose((31, GROUND - 28.5), 6, (6, -20), (-4, 14), (-14, 20), (35, 125), weapon=155),
        Pose((38, GROUND - 24), 22, (-36, -48), (52, -6), (-40, -10), (135, 100),
             face="fierce", weapon=45),
        Pose((30, GROUND - 27), -16, (10, -10), (-14, 6), (-60, -20), (120, 150),
             face="hurt", head_tilt=-8, weapon=-150),
        Pose(hip, 0, (-10, 0), (10, 0), (160, 175), (-160, -178), face="fierce", weapon=180),
        Pose((31, GROUND - 25), 10, (-26, 4), (40, -4), (60, 120), (50, 130), face="fierce",
             weapon=160),
        Pose((40, GROUND - 11), 92, (-75, -160), (-95, -140), (10, 60), (30, 80),
             face="out", scale=0.78, weapon=-95),
    ]


# ---------------------------------------------------------------- the figures
class Look:
    """Colours and parts of one kind of figure."""

    def __init__(self, skin, body, body_shade, legs, boots, arm, hand=None):
        self.skin, self.body, self.body_shade = skin, body, body_shade
        self.legs, self.boots, self.arm = legs, boots, arm
        self.hand = hand or skin


def humanoid(pose, look, head_fn, weapon_fn, back_fn=None, front_fn=None, torso_w=(9, 7)):
    j = joints(pose)
    out = []
    if back_fn:
        out.append(back_fn(j, pose))
    # far limbs first, a little darker
    hip, knee, ankle = j["far_leg"]
    out.append(chain([hip, knee, ankle], look.body_shade if look.legs is None else shade(look.legs), 5))
    out.append(foot(ankle, shade(look.boots)))
    s, e, w = j["far_arm"]
    out.append(chain([s, e, w], shade(look.arm), 4))
    out.append(circ(w[0], w[1], 2.6, shade(look.hand), 1.5))
    # near leg, body, head, near arm and weapon
    hip, knee, ankle = j["near_leg"]
    out.append(chain([hip, knee, ankle], look.body if look.legs is None else look.legs, 5))
    out.append(foot(ankle, look.boots))
    body = torso_shape(j, pose.lean, torso_w[0], torso_w[1])
    out.append(poly(body, look.body))
    # the shadow side: the back half of the body (east), light comes from the upper left
    mid_top = ((body[0][0] + body[1][0]) / 2, (body[0][1] + body[1][1]) / 2)
    mid_bot = ((body[2][0] + body[3][0]) / 2, (body[2][1] + body[3][1]) / 2)
    back = [body[0], mid_top, mid_bot, body[3]] if body[0][0] > body[1][0] else \
        [body[1], mid_top, mid_bot, body[2]]
    out.append(flat(shrink(back, 1.2), look.body_shade))
    out.append(poly(body, "none"))
    if front_fn:
        out.append(front_fn(j, pose))
    out.append(head_fn(j, pose))
    s, e, w = j["near_arm"]
    out.append(weapon_fn(j, pose, behind=True))
    out.append(chain([s, e, w], look.arm, 4))
    out.append(circ(w[0], w[1], 2.8, look.hand, 1.5))
    out.append(weapon_fn(j, pose, behind=False))
    if pose.face == "hurt":  # the blow lands on the chest, from the front
        sx, sy = j["shoulder"]
        out.append(poly(star(sx - 9, sy + 8, 7, 2.8, 5, -90), "#ffd98a", 1.5))
    body_svg = "".join(o for o in out if o)
    if pose.scale != 1.0:
        c = (30, GROUND)
        body_svg = (f'<g transform="translate({f(c[0])} {f(c[1])}) scale({pose.scale}) '
                    f'translate({f(-c[0])} {f(-c[1])})">{body_svg}</g>')
    return body_svg


def shrink(points, by):
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy) or 1
        out.append((x - dx / d * by, y - dy / d * by))
    return out


def shade(colour):
    """The colour's shadow: about two thirds of its brightness."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * 0.68), int(g * 0.68), int(b * 0.68))


def hand_dir(j, pose=None, arm="near_arm"):
    s, e, w = j[arm]
    if pose is not None and pose.weapon is not None:
        return toward((0, 0), pose.weapon, 1), w
    d = math.hypot(w[0] - e[0], w[1] - e[1]) or 1
    return ((w[0] - e[0]) / d, (w[1] - e[1]) / d), w


# --- the thief (sheet 18): a green hood, a scarf over the face, a dagger, a loot sack
THIEF = Look("#d9a878", "#3e5428", "#2a3a1b", "#5e3a1e", "#3a2412", "#3e5428")


def thief_head(j, pose):
    hx, hy = j["head"]
    t = -(pose.head_tilt + pose.lean * 0.3)
    hood = [(hx - 8, hy + 6), (hx - 9, hy - 3), (hx - 3, hy - 10), (hx + 5, hy - 10),
            (hx + 10, hy - 4), (hx + 13, hy + 4), (hx + 9, hy + 8)]
    hood = [rot(p, (hx, hy), t) for p in hood]
    face = [rot(p, (hx, hy), t) for p in
            [(hx - 8, hy - 4), (hx - 2, hy - 6), (hx + 2, hy - 1), (hx + 1, hy + 6), (hx - 7, hy + 5)]]
    scarf = [rot(p, (hx, hy), t) for p in [(hx - 9, hy + 1), (hx + 2, hy + 1), (hx + 3, hy + 7),
                                            (hx - 8, hy + 7)]]
    out = poly(hood, "#4e6a32") + flat(shrink([hood[3], hood[4], hood[5], hood[6]], 1.5), "#34471f")
    out += poly(face, THIEF.skin, 1.5) + poly(scarf, "#7d2a1e", 1.5)
    ex, ey = rot((hx - 4, hy - 1.5), (hx, hy), t)
    out += eyes(ex + 4, ey + 1, pose.face)
    return out


def thief_weapon(j, pose, behind):
    (dx, dy), w = hand_dir(j, pose)
    if behind:
        return ""
    tip = (w[0] + dx * 13, w[1] + dy * 13)
    base = (w[0] + dx * 2, w[1] + dy * 2)
    nx, ny = -dy, dx
    blade = [(base[0] + nx * 2.2, base[1] + ny * 2.2), tip, (base[0] - nx * 2.2, base[1] - ny * 2.2)]
    guard = ((w[0] + nx * 4, w[1] + ny * 4), (w[0] - nx * 4, w[1] - ny * 4))
    return poly(blade, "#c4c4c8", 1.5) + seg(guard[0], guard[1], "#e0b850", 1.5)


def thief_sack(j, pose):
    s, h = j["shoulder"], j["hip"]
    up = toward((0, 0), 180 - pose.lean, 1)
    cx = (s[0] + h[0]) / 2 + 9 - up[0] * 2
    cy = (s[1] + h[1]) / 2 - 2
    return (ell(cx, cy, 7.5, 9, "#a08050", 2, INK, pose.lean)
            + seg((cx - 1, cy - 9), (cx + 3, cy - 12), "#8a6a3a", 2))


def thief_belt(j, pose):
    h = j["hip"]
    up = toward((0, 0), 180 - pose.lean, 1)
    a = (h[0] - up[1] * 8.5 + up[0] * 3, h[1] + up[0] * 8.5 + up[1] * 3)
    b = (h[0] + up[1] * 8.5 + up[0] * 3, h[1] - up[0] * 8.5 + up[1] * 3)
    return seg(a, b, "#5e3a1e", 2.5)


def thief(pose):
    return humanoid(pose, THIEF, thief_head, thief_weapon, thief_sack, thief_belt, (8, 7))


# --- the adventurer (sheet 19, also the guests): a steel helm, a blue tunic, sword and shield
KNIGHT = Look("#e0b088", "#35507a", "#243756", "#6e4c2a", "#3a2412", "#8a8a92", "#e0b088")


def knight_head(j, pose):
    hx, hy = j["head"]
    t = -(pose.head_tilt + pose.lean * 0.2)
    out = circ(hx, hy, 8.5, KNIGHT.skin)
    helm = [(hx - 9.5, hy - 1), (hx - 8, hy - 7), (hx - 2, hy - 10.5), (hx + 5, hy - 9.5),
            (hx + 9.5, hy - 4), (hx + 10, hy + 5), (hx + 5, hy + 7), (hx + 3, hy - 1)]
    helm = [rot(p, (hx, hy), t) for p in helm]
    out += poly(helm, "#a0a0a8") + flat(shrink([helm[3], helm[4], helm[5], helm[6], helm[7]], 1.5),
                                         "#6e6e78")
    crest = [rot(p, (hx, hy), t) for p in [(hx - 2, hy - 10), (hx + 3, hy - 15), (hx + 9, hy - 12),
                                            (hx + 5, hy - 9)]]
    out += poly(crest, "#c8442c", 1.5)
    ex, ey = rot((hx - 4, hy + 1), (hx, hy), t)
    out += eyes(ex + 4, ey + 1, pose.face)
    return out


def knight_weapon(j, pose, behind):
    (dx, dy), w = hand_dir(j, pose)
    if behind:
        return ""
    nx, ny = -dy, dx
    tip = (w[0] + dx * 25, w[1] + dy * 25)
    base = (w[0] + dx * 3, w[1] + dy * 3)
    blade = [(base[0] + nx * 2.4, base[1] + ny * 2.4), (tip[0] + nx * 1.2, tip[1] + ny * 1.2), tip,
             (tip[0] - nx * 1.2, tip[1] - ny * 1.2), (base[0] - nx * 2.4, base[1] - ny * 2.4)]
    guard = ((w[0] + dx * 2.5 + nx * 5, w[1] + dy * 2.5 + ny * 5),
             (w[0] + dx * 2.5 - nx * 5, w[1] + dy * 2.5 - ny * 5))
    return poly(blade, "#d8d8dc", 1.5) + seg(guard[0], guard[1], "#e0b850", 2)


def knight_shield(j, pose):
    s, e, w = j["far_arm"]
    cx, cy = (e[0] + w[0]) / 2 - 1, (e[1] + w[1]) / 2
    return (circ(cx, cy, 9, "#8a5a30") + flat(shrink([(cx, cy - 8), (cx + 8, cy - 3), (cx + 8, cy + 3),
                                                      (cx, cy + 8)], 1), "#5e3a1e")
            + circ(cx, cy, 9, "none", 2) + circ(cx, cy, 2.6, "#f2b84b", 1.5))


def knight(pose):
    return humanoid(pose, KNIGHT, knight_head, knight_weapon, knight_shield, knight_belt, (9, 8))


def knight_belt(j, pose):
    h = j["hip"]
    up = toward((0, 0), 180 - pose.lean, 1)
    a = (h[0] - up[1] * 9 + up[0] * 2, h[1] + up[0] * 9 + up[1] * 2)
    b = (h[0] + up[1] * 9 + up[0] * 2, h[1] - up[0] * 9 + up[1] * 2)
    return seg(a, b, "#8a5a30", 2.5) + circ((a[0] + b[0]) / 2 - up[1] * 3, (a[1] + b[1]) / 2, 1.8,
                                             "#e0b850", 1)


# --- the monster-party member (sheet 20): a green orc with tusks and a spiked club
ORC = Look("#8aa24c", "#7a5230", "#553820", "#5f7a36", "#3a2412", "#8aa24c")


def orc_head(j, pose):
    hx, hy = j["head"]
    t = -(pose.head_tilt + pose.lean * 0.2)
    skull = [(hx - 10, hy + 2), (hx - 9, hy - 5), (hx - 3, hy - 9.5), (hx + 5, hy - 9),
             (hx + 9, hy - 3), (hx + 8, hy + 6), (hx + 1, hy + 9), (hx - 7, hy + 8)]
    skull = [rot(p, (hx, hy), t) for p in skull]
    out = poly(skull, ORC.skin) + flat(shrink([skull[3], skull[4], skull[5], skull[6]], 1.5), "#5f7a36")
    ear = [rot(p, (hx, hy), t) for p in [(hx + 4, hy - 3), (hx + 13, hy - 7), (hx + 7, hy + 2)]]
    out += poly(ear, ORC.skin, 1.5)
    tusk = [rot(p, (hx, hy), t) for p in [(hx - 8, hy + 6), (hx - 9, hy + 1), (hx - 6, hy + 5)]]
    out += poly(tusk, "#e9e0c8", 1.2)
    brow = [rot(p, (hx, hy), t) for p in [(hx - 10, hy - 4), (hx - 1, hy - 5)]]
    out += seg(brow[0], brow[1], "#5f7a36", 1.5)
    ex, ey = rot((hx - 5, hy - 1), (hx, hy), t)
    out += eyes(ex + 4, ey + 1, pose.face, "#a01818" if pose.face != "out" else INK)
    return out


def orc_weapon(j, pose, behind):
    (dx, dy), w = hand_dir(j, pose)
    if behind:
        return ""
    nx, ny = -dy, dx
    handle_end = (w[0] - dx * 3, w[1] - dy * 3)
    head = (w[0] + dx * 17, w[1] + dy * 17)
    out = seg(handle_end, (w[0] + dx * 10, w[1] + dy * 10), "#5e3a1e", 3)
    club = [(w[0] + dx * 8 + nx * 2.5, w[1] + dy * 8 + ny * 2.5),
            (head[0] + nx * 5, head[1] + ny * 5), (head[0] + dx * 3, head[1] + dy * 3),
            (head[0] - nx * 5, head[1] - ny * 5),
            (w[0] + dx * 8 - nx * 2.5, w[1] + dy * 8 - ny * 2.5)]
    out += poly(club, "#8a5a30", 1.8)
    for k in (-1, 1):
        sp = (head[0] + nx * 5 * k, head[1] + ny * 5 * k)
        out += poly([(sp[0] - dx * 2, sp[1] - dy * 2), (sp[0] + nx * 3 * k, sp[1] + ny * 3 * k),
                     (sp[0] + dx * 2, sp[1] + dy * 2)], "#c4c4c8", 1.2)
    return out


def orc_pauldron(j, pose):
    s = j["shoulder"]
    return ell(s[0] + 1, s[1] + 2, 7, 5, "#6e6e78", 2, INK, pose.lean)


def orc(pose):
    return humanoid(pose, ORC, orc_head, orc_weapon, None, orc_pauldron, (10, 8))


# --- the dungeon's monster (sheet 17): a horned, hunched beast with claws; drawn west, mirrored
BEAST = Look("#b8583a", "#8a3a24", "#5e2414", None, "#4a1c10", "#b8583a", "#b8583a")


def beast_head(j, pose):
    hx, hy = j["head"]
    hx -= 2
    hy += 3
    t = -(pose.head_tilt + pose.lean * 0.1)
    horn_far = [rot(p, (hx, hy), t) for p in [(hx + 2, hy - 7), (hx + 9, hy - 15), (hx + 5, hy - 5)]]
    out = poly(horn_far, "#a09080", 1.5)
    skull = [(hx - 12, hy + 2), (hx - 10, hy - 5), (hx - 3, hy - 9), (hx + 6, hy - 8),
             (hx + 10, hy - 1), (hx + 7, hy + 7), (hx - 3, hy + 9), (hx - 11, hy + 7)]
    skull = [rot(p, (hx, hy), t) for p in skull]
    out += poly(skull, BEAST.skin) + flat(shrink([skull[3], skull[4], skull[5], skull[6]], 1.5), "#8a3a24")
    horn = [rot(p, (hx, hy), t) for p in [(hx - 4, hy - 8), (hx - 2, hy - 18), (hx + 5, hy - 22),
                                           (hx + 3, hy - 16), (hx + 2, hy - 8)]]
    out += poly(horn, "#e9e0c8", 1.5)
    jaw = [rot(p, (hx, hy), t) for p in [(hx - 12, hy + 3), (hx - 4, hy + 4)]]
    out += path(f"M{f(jaw[0][0])} {f(jaw[0][1])} L{f(jaw[1][0])} {f(jaw[1][1])}", "none", 1.5)
    fang = [rot(p, (hx, hy), t) for p in [(hx - 10, hy + 3), (hx - 9, hy + 7), (hx - 7.5, hy + 3)]]
    out += poly(fang, "#fafaf6", 1)
    ex, ey = rot((hx - 6, hy - 2), (hx, hy), t)
    if pose.face in ("hurt", "out"):
        out += eyes(ex + 4, ey + 1, pose.face)
    else:
        out += circ(ex, ey, 2.4, "#f2b84b", 1.2) + circ(ex - 0.6, ey, 0.9, INK, 0, "none")
        out += path(f"M{f(ex - 3.5)} {f(ey - 4)} L{f(ex + 3)} {f(ey - 2.5)}", "none", 1.8)
    return out


def beast_claws(j, pose, behind):
    if behind:
        return ""
    (dx, dy), w = hand_dir(j)
    nx, ny = -dy, dx
    out = ""
    for k in (-1, 0, 1):
        b = (w[0] + dx * 2 + nx * 2 * k, w[1] + dy * 2 + ny * 2 * k)
        tip = (b[0] + dx * 5 + nx * 1.5 * k, b[1] + dy * 5 + ny * 1.5 * k)
        out += poly([(b[0] + nx * 1, b[1] + ny * 1), tip, (b[0] - nx * 1, b[1] - ny * 1)],
                    "#e9e0c8", 1)
    return out


def beast_tail(j, pose):
    h = j["hip"]
    up = toward((0, 0), 180 - pose.lean, 1)
    a = (h[0] + 6, h[1] - 2)
    d = f"M{f(a[0])} {f(a[1])} Q{f(a[0] + 12)} {f(a[1] + 4)} {f(a[0] + 14)} {f(a[1] - 10)}"
    tip = (a[0] + 14, a[1] - 10)
    return (f'<path d="{d}" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="#8a3a24" stroke-width="3" fill="none" stroke-linecap="round"/>'
            + poly([(tip[0] - 3, tip[1] + 1), (tip[0] + 1, tip[1] - 6), (tip[0] + 4, tip[1] + 1)],
                   "#e9e0c8", 1.2) if up else "")


def beast_mane(j, pose):
    s = j["shoulder"]
    up = toward((0, 0), 180 - pose.lean, 1)
    c = (s[0] + 3, s[1] + 1)
    spikes = []
    for k in range(5):
        a = math.radians(-60 + k * 30 - pose.lean)
        spikes += [(c[0] + math.cos(a) * 7, c[1] + math.sin(a) * 6),
                   (c[0] + math.cos(a + 0.26) * 12, c[1] + math.sin(a + 0.26) * 11)]
    return poly(spikes[:-1] + [(c[0] - 4, c[1] + 6)], "#5e2414", 1.5) if up else ""


def beast(pose):
    return humanoid(pose, BEAST, beast_head, beast_claws, beast_tail, beast_mane, (11, 8))


# ---------------------------------------------------------------- the effects sheet (16)
def star(cx, cy, r_out, r_in, n, turn=0):
    out = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180 / n)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def burst(beat):
    """Frame 0 the first beat (a flash taking shape), frame 1 the second (full blast with
    flying shards). Centred on a figure's chest as it stands on the floor."""
    cx, cy = 30, 56
    if beat == 0:
        out = poly(star(cx, cy, 19, 9, 8, -11), "#f2b84b")
        out += poly(star(cx, cy, 11, 6, 7, 8), "#ffd98a", 1.5)
        out += circ(cx, cy, 4.5, "#fafaf6", 1.5)
        for a, d in ((-60, 24), (30, 24), (150, 22), (240, 23)):
            x, y = cx + math.cos(math.radians(a)) * d, cy + math.sin(math.radians(a)) * d
            out += poly(star(x, y, 3.5, 1.4, 4, a), "#ffd98a", 1.2)
        return out
    out = poly(star(cx, cy, 28, 14, 10, 4), "#c8442c")
    out += poly(star(cx, cy, 21, 11, 9, -8), "#f2b84b")
    out += poly(star(cx, cy, 12, 7, 7, 12), "#ffd98a", 1.5)
    out += circ(cx, cy, 5.5, "#fafaf6", 1.5)
    for a, d, r in ((-100, 36, 4), (-20, 34, 3.5), (60, 33, 3), (140, 31, 3.5), (200, 30, 3)):
        x, y = cx + math.cos(math.radians(a)) * d * 0.85, cy + math.sin(math.radians(a)) * d
        out += poly([(x - r, y), (x, y - r * 1.3), (x + r, y), (x, y + r * 1.3)], "#5c5048", 1.2)
    return out


def puff(cx, cy, r, fill, shade_fill):
    out = circ(cx, cy, r, fill)
    out += flat([(cx + r * 0.1, cy + r * 0.75), (cx + r * 0.75, cy + r * 0.1),
                 (cx + r * 0.55, cy + r * 0.55)], shade_fill)
    return out


def miss(beat):
    """A trap that failed: frame 2 a puff of dust with a fizzle spark, frame 3 its rings
    thinning out. Placed over the figure's middle (the strip is drawn 30 pixels higher)."""
    out = ""
    if beat == 0:
        for cx, cy, r in ((18, 70, 9), (42, 70, 9), (30, 64, 11), (22, 58, 7), (38, 57, 7.5)):
            out += puff(cx, cy, r, "#a09080", "#7d7064")
        out += poly(star(31, 47, 5, 2, 4, 20), "#ffd98a", 1.2)
        out += path("M24 44 Q27 38 31 40 Q35 42 34 36", "none", 1.8)
        return out
    out += ell(30, 72, 24, 7, "none", 4)
    out += ell(30, 72, 24, 7, "none", 1.6, "#a09080")
    out += ell(30, 60, 15, 4.5, "none", 3.6)
    out += ell(30, 60, 15, 4.5, "none", 1.4, "#c4bcb0")
    for cx, cy, r in ((9, 64, 3.5), (51, 63, 3.2), (20, 49, 2.6), (41, 47, 3), (30, 41, 2.2)):
        out += circ(cx, cy, r, "#a09080", 1.5)
    return out


def chest(open_):
    """The treasure box on the floor: frame 4 closed, frame 5 open with its gold glinting."""
    x0, x1, top, bot = 7, 53, 62, 88
    out = ""
    if open_:
        # the lid thrown back, seen from inside
        out += poly([(x0 + 1, top), (x0 - 1, top - 17), (x1 - 3, top - 21), (x1, top)], "#5e3a1e")
        out += flat(shrink([(x0 + 4, top - 2), (x0 + 3, top - 14), (x1 - 5, top - 17),
                            (x1 - 3, top - 2)], 1), "#3e2412")
        for k, a in enumerate((-70, -35, 0, 35, 70)):
            r = 14 if k % 2 else 19
            e = (30 + math.sin(math.radians(a)) * r, top - 2 - math.cos(math.radians(a)) * r)
            out += poly([(30 - 2.5, top - 1), e, (30 + 2.5, top - 1)], "#ffd98a", 1.2)
        out += path(f"M{x0 + 2} {top + 2} Q18 {top - 8} 30 {top - 6} Q42 {top - 9} {x1 - 2} {top + 2} Z",
                    "#f2b84b", 1.8)
        for cx, cy in ((19, top - 3), (30, top - 5), (41, top - 3), (25, top - 1), (36, top - 1)):
            out += ell(cx, cy, 3.5, 2, "#ffd98a", 1.2)
        out += poly(star(44, top - 13, 4.5, 1.5, 4, 0), "#fafaf6", 1.2)
        out += poly(star(14, top - 9, 3.5, 1.2, 4, 45), "#fafaf6", 1.2)
    else:
        out += path(f"M{x0} {top} C{x0} {top - 14} {x1} {top - 14} {x1} {top} Z", "#a06a38")
        out += flat([(x0 + 4, top - 4), (x0 + 10, top - 9), (x1 - 10, top - 9), (x1 - 16, top - 4)],
                    "#c8925a")
        out += path(f"M{x0} {top} C{x0} {top - 14} {x1} {top - 14} {x1} {top} Z", "none")
        out += poly([(x0 + 12, top - 9), (x0 + 17, top - 10), (x0 + 17, top), (x0 + 12, top)], "#4a4a52", 1.5)
        out += poly([(x1 - 17, top - 10), (x1 - 12, top - 9), (x1 - 12, top), (x1 - 17, top)], "#4a4a52", 1.5)
    out += poly([(x0, top), (x1, top), (x1, bot), (x0, bot)], "#a06a38")
    out += flat([(x1 - 12, top + 1), (x1 - 1, top + 1), (x1 - 1, bot - 1), (x1 - 12, bot - 1)], "#7a4c26")
    out += path(f"M{x0} {top + 9} L{x1} {top + 9} M{x0} {top + 18} L{x1} {top + 18}", "none", 1.5)
    out += poly([(x0 + 12, top), (x0 + 17, top), (x0 + 17, bot), (x0 + 12, bot)], "#4a4a52", 1.5)
    out += poly([(x1 - 17, top), (x1 - 12, top), (x1 - 12, bot), (x1 - 17, bot)], "#4a4a52", 1.5)
    if not open_:
        out += poly([(25, top - 4), (35, top - 4), (35, top + 8), (25, top + 8)], "#e0b850", 1.5)
        out += path(f"M30 {top} L30 {top + 4}", "none", 2)
    else:
        out += poly([(26, top + 1), (34, top + 1), (34, top + 7), (26, top + 7)], "#e0b850", 1.5)
    return out


# ---------------------------------------------------------------- sheets
def sheet(frames, mirror=False):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="481" height="91" viewBox="0 0 481 91">',
             '<defs><clipPath id="cell"><rect x="0" y="0" width="60" height="90"/></clipPath></defs>']
    for c, body in enumerate(frames):
        if not body:
            continue
        inner = body
        if mirror:
            inner = f'<g transform="translate(60 0) scale(-1 1)">{body}</g>'
        parts.append(f'<g transform="translate({1 + 60 * c} 1)"><g clip-path="url(#cell)">'
                     f'{inner}</g></g>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def sheets():
    ps = poses()
    return {
        "16-strip-effects.svg": sheet([burst(0), burst(1), miss(0), miss(1), chest(False),
                                       chest(True), "", ""]),
        "17-strip-monster.svg": sheet([beast(p) for p in ps], mirror=True),
        "18-strip-thief.svg": sheet([thief(p) for p in ps]),
        "19-strip-adventurer.svg": sheet([knight(p) for p in ps]),
        "20-strip-monster-party.svg": sheet([orc(p) for p in ps]),
    }


def preview(out_file, made):
    body = ['<svg xmlns="http://www.w3.org/2000/svg" width="1443" height="%d">' % (5 * 285),
            '<rect width="100%" height="100%" fill="#fff"/>']
    for k, name in enumerate(sorted(made)):
        s = made[name]
        inner = s.split(">", 1)[1].rsplit("</svg>", 1)[0]
        inner = inner.replace('id="cell"', f'id="cell{k}"').replace("url(#cell)", f"url(#cell{k})")
        body.append(f'<g transform="translate(0 {k * 285}) scale(3)">'
                    f'<rect x="1" y="1" width="480" height="90" fill="#3a302a"/>{inner}')
        for c in range(9):
            body.append(f'<line x1="{1 + 60 * c}" y1="0" x2="{1 + 60 * c}" y2="91" '
                        f'stroke="#f00" stroke-width="0.3"/>')
        body.append("</g>")
    body.append("</svg>")
    with open(out_file, "w", encoding="utf-8") as fh:
        fh.write("\n".join(body))


def main():
    made = sheets()
    if "--preview" in sys.argv:
        preview(sys.argv[sys.argv.index("--preview") + 1], made)
        return
    for name, text in made.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
            fh.write(text)
        print("wrote", name)


if __name__ == "__main__":
    main()
