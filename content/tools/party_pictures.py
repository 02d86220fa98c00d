#!/usr/bin/env python3
"""Writes the forty party portraits (pictures/pic_party/NN-party.svg, 220 x 100).

Authoring aid only: the build never runs it, it uses the committed SVG files. Run it from the
repository's top folder:  python3 content/tools/party_pictures.py
Each visitor of the visitor table has one figure below (drawn waist up, standing on the
picture's lower edge); a portrait is the party's backdrop with its members side by side, the
leader in front. Portraits are not keyed, so every picture fills its whole canvas.
"""
import os
import re

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "pic_party")
INK = "#1f130b"
W, H = 220, 100

# ---------------------------------------------------------------- drawing helpers
# A figure is drawn around its own origin: x = 0 is its middle, y = 0 the picture's lower edge,
# the head's middle at (0, -64). Shapes reach a little below 0 so no outline shows at the edge.


def p(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}"{extra}/>'


def flat(d, fill):
    """A shading shape: flat colour, no outline."""
    return f'<path d="{d}" fill="{fill}" stroke="none"/>'


def line(d, colour=INK, w=2):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{w}"/>'


def rod(d, colour, w=3):
    """A stick, strap or blade edge: an ink stroke with a colour stroke inside it."""
    return line(d, INK, w + 4) + line(d, colour, w)


def circ(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{extra}/>'


def ell(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{extra}/>'


def shaded(d, fill, shade_d, shade):
    return p(d, fill) + flat(shade_d, shade) + p(d, "none")


def torso(fill, shade, top=27, bottom=25, neck=None):
    """Shoulders and chest down past the lower edge; light from the upper left."""
    if HIDES.get(WHO) != fill:  # a monster's bare hide changes with its head
        fill, shade = garment(fill, shade)
    d = (f"M{-top} -36 Q{-top + 1} -48 -10 -50 L10 -50 Q{top - 1} -48 {top} -36 "
         f"L{bottom} 3 L{-bottom} 3 Z")
    s = f"M10 -50 Q{top - 1} -48 {top} -36 L{bottom} 3 L{bottom * 0.45:.1f} 3 Q{bottom * 0.55:.1f} -24 10 -50 Z"
    out = ""
    if neck:
        out += p("M-5 -56 L5 -56 L5 -47 L-5 -47 Z", neck)
    return out + shaded(d, fill, s, shade)


# ---------------------------------------------------------------- faces that differ
# The same kind of visitor walks in with many parties; each time it is another person of that
# kind. VARIANT is how many earlier portraits already showed this visitor (0: as drawn below);
# the helpers turn it into another skin tone or fur, another hair colour, a different set of
# the eyes and one mark of its own (freckles, a scar, heavy brows, a mole, a nicked ear).
VARIANT = 0

TONES = [("#e8c8a0", "#d0a880"), ("#c89870", "#a87a54"), ("#ead8c8", "#cdb8a6"),
         ("#a87250", "#86583a"), ("#dcb48a", "#bc946a")]
MONSTER_TONES = {
    "#6f8a3e": [("#6f8a3e", "#4e6628"), ("#7e8a34", "#5c6622"), ("#5a8a52", "#3e6638"), ("#8a8448", "#66602e")],
    "#6f7a4c": [("#6f7a4c", "#4c5634"), ("#7a6e4c", "#564c34"), ("#5e7a62", "#3e5642"), ("#84745a", "#5e523e")],
    "#8a5a30": [("#8a5a30", "#5e3a1e"), ("#6a5a4a", "#4a3e32"), ("#a07a50", "#7a5a38"), ("#5a4a3a", "#3e3228")],
}
HAIRS = ["#1f130b", "#3a2418", "#5a3a20", "#8a5a30", "#6a2a1a", "#c98a2a", "#e0b850", "#6a6a72"]
KEEP_HAIR = {"#e9e0c8", "#c4c4c8", "#fafaf6", "#1e1830"}  # the sage's white, the witch's and seer's black
MARKS = ["freckles", "scar", "brows", "mole", "nick"]
# What the person wears changes too: a garment (a torso, a hood) takes another pair of the same
# ring, everyday cloth for everyday cloth, dark for dark, bright for bright; a hat, headband,
# plume or feather takes another colour of the trim ring. Colours outside the rings (steel,
# gold, skin, a priest's cream, a mage's teal) stay, so each kind keeps what marks it out.
GARMENT_RINGS = [
    [("#6e5a3c", "#54442c"), ("#4a4a5a", "#36364a"), ("#4e5644", "#3a4032"), ("#7a5a3a", "#5e4428"),
     ("#5e3a1e", "#48290f"), ("#3e5428", "#2c3e1c"), ("#7a6644", "#5c4c32"), ("#5a6450", "#444c3a"),
     ("#8a6a46", "#6e5236"), ("#5f7a36", "#3e5428"), ("#8a5a30", "#5e3a1e"), ("#6a4a30", "#4a3220"),
     ("#5a3a4a", "#44283a"), ("#4a5a6a", "#36444f"), ("#8a4a2a", "#6a3420"), ("#7a7040", "#5c5430"),
     ("#2e5a56", "#1f3e3b"), ("#7a2a22", "#561c16"), ("#2e4a7a", "#22365c"), ("#7a2a44", "#5a1e32")],
    [("#26222e", "#18161e"), ("#2e2a38", "#1c1a24"), ("#2a3050", "#1e2440"), ("#2a2444", "#1e1830"),
     ("#3a2a2a", "#281c1c"), ("#2a3428", "#1c241a"), ("#1e1830", "#141020")],
    [("#c98a2a", "#9a6418"), ("#c8442c", "#9e2a1e"), ("#3f8f8a", "#2e6a66"), ("#8a4fb0", "#6a3a8a"),
     ("#b8924a", "#8a6c34")],
]
TRIMS = ["#a01818", "#3e5e8a", "#5f7a36", "#c98a2a", "#6a2a44", "#5e7a8a", "#e8d2a0", "#2a3a6a",
         "#8a5a30", "#e9e0c8", "#3f8f8a", "#3a3a48"]
# Grown men among the visitors, who may wear a moustache, a goatee, stubble or a short beard the
# next time they come (the women, the young and the faces already bearded or hidden do not).
BEARDED = {11, 12, 17, 26, 28, 30, 31, 39}
FACE_HAIR = ["moustache", "goatee", "stubble", "beard"]
WHO = -1  # the visitor being drawn


def garment(fill, shade):
    """The garment pair this person wears instead of (fill, shade)."""
    if not VARIANT:
        return fill, shade
    for ring in GARMENT_RINGS:
        if (fill, shade) in ring:
            i = ring.index((fill, shade))
            j = (i + VARIANT * 5 + WHO * 3) % len(ring)
            return ring[j if j != i else (j + 1) % len(ring)]
    return fill, shade


def trim(colour):
    """The colour of a hat, headband, plume or feather on this person."""
    if not VARIANT or colour not in TRIMS:
        return colour
    i = TRIMS.index(colour)
    j = (i + VARIANT * 4 + WHO) % len(TRIMS)
    return TRIMS[j if j != i else (j + 1) % len(TRIMS)]


# The hide of each monster that changes from one visit to the next (the goblins, the kobold
# and the orcs; the others keep theirs).
HIDES = {0: "#6f8a3e", 3: "#6f8a3e", 1: "#8a5a30", 2: "#6f7a4c", 4: "#6f7a4c"}


def reskin(markup, who):
    """The figure's markup with every skin or fur colour, also of its neck, hands and ears,
    turned into this person's, in one pass so that no colour is turned twice."""
    if not VARIANT:
        return markup
    swap = {}
    hide = HIDES.get(who)
    pairs = [(hide, MONSTER_TONES[hide][0][1])] if hide else TONES
    for skin, shade in pairs:
        new_skin, new_shade = tone(skin, shade)
        swap[skin], swap[shade] = new_skin, new_shade
    return re.sub(r"#[0-9a-f]{6}\b", lambda m: swap.get(m.group(0), m.group(0)), markup)


def tone(skin, shade):
    if not VARIANT:
        return skin, shade
    for i, t in enumerate(TONES):
        if t[0] == skin:
            return TONES[(i + VARIANT * 2) % len(TONES)]
    if skin in MONSTER_TONES:
        alts = MONSTER_TONES[skin]
        return alts[VARIANT % len(alts)]
    return skin, shade


def hair_colour(colour):
    if not VARIANT or colour in KEEP_HAIR:
        return colour
    i = HAIRS.index(colour) if colour in HAIRS else len(colour)
    return HAIRS[(i + VARIANT * 3) % len(HAIRS)]


def face_hair(cy):
    """A grown man's moustache, goatee, stubble or short beard, another each time he comes."""
    if not VARIANT or WHO not in BEARDED:
        return ""
    kind = FACE_HAIR[(VARIANT + WHO) % len(FACE_HAIR)]
    colour = "#3a2418"  # moustache() and beard() turn it into this person's hair colour
    y = cy + 6
    if kind == "moustache":
        return moustache(colour, y=y - 1)
    if kind == "goatee":
        return p(f"M-4 {y + 4} Q0 {y + 3} 4 {y + 4} L2 {y + 11} Q0 {y + 13} -2 {y + 11} Z", hair_colour(colour), ' stroke-width="1.5"')
    if kind == "stubble":
        return "".join(circ(x, y + 4 + (k % 3) * 2.2, 0.7, "#5a4a3a", ' stroke="none"')
                       for k, x in enumerate((-9, -7, -5, -3, 3, 5, 7, 9, -6, 6, -2, 2)))
    return beard(colour, y=y)


def mark(rx, cy):
    """The one mark this person has; drawn on the face right after the head."""
    if not VARIANT:
        return ""
    m = MARKS[(VARIANT - 1) % len(MARKS)]
    if m == "freckles":
        return "".join(circ(x, cy + 5 + (k % 2), 0.8, "#a0603a", ' stroke="none"')
                       for k, x in enumerate((-9, -7, -5, 5, 7, 9)))
    if m == "scar":
        return line(f"M{rx * 0.35:.1f} {cy - 4} L{rx * 0.65:.1f} {cy + 6} M{rx * 0.3:.1f} {cy + 1} L{rx * 0.7:.1f} {cy}", "#8a3a2a", 1.3)
    if m == "brows":
        return line(f"M-9 {cy - 6.5} L-2 {cy - 5} M2 {cy - 5} L9 {cy - 6.5}", INK, 2.6)
    if m == "mole":
        return circ(-7, cy + 6, 1.1, "#3a2418", ' stroke="none"')
    if m == "nick":
        return line(f"M{-rx * 0.6:.1f} {cy + 7} Q{-rx * 0.45:.1f} {cy + 9} {-rx * 0.2:.1f} {cy + 8}", "#8a3a2a", 1.2)
    return ""


def head(skin, shade, rx=13, ry=14.5, cy=-64, ears=True):
    out = ""
    if ears:
        out += ell(-rx, cy + 1, 3, 4, skin) + ell(rx, cy + 1, 3, 4, shade)
    d = f"M{-rx} {cy} A{rx} {ry} 0 1 0 {rx} {cy} A{rx} {ry} 0 1 0 {-rx} {cy} Z"
    sd = (f"M{rx * 0.35:.1f} {cy - ry + 1.5} Q{rx} {cy - ry * 0.6:.1f} {rx} {cy} "
          f"Q{rx} {cy + ry * 0.8:.1f} {rx * 0.2:.1f} {cy + ry} Q{rx * 0.8:.1f} {cy:.1f} {rx * 0.35:.1f} {cy - ry + 1.5} Z")
    return shaded(d, skin, sd, shade) + face_hair(cy) + mark(rx, cy)  # (the ears in out are left off, as they always were)


def eyes(kind="dot", y=-65, dx=5, colour=INK):
    if VARIANT and dx == 5:
        dx = (5, 4.2, 5.8, 4.6)[VARIANT % 4]
    if kind == "dot":
        return ell(-dx, y, 2, 2.6, colour, ' stroke="none"') + ell(dx, y, 2, 2.6, colour, ' stroke="none"')
    if kind == "narrow":  # sly, half-shut
        return line(f"M{-dx - 3} {y} L{-dx + 2.5} {y + 0.5} M{dx - 2.5} {y + 0.5} L{dx + 3} {y}", INK, 2.2)
    if kind == "closed":  # content, smiling
        return line(f"M{-dx - 3} {y + 1} Q{-dx} {y - 2.5} {-dx + 3} {y + 1} M{dx - 3} {y + 1} Q{dx} {y - 2.5} {dx + 3} {y + 1}", INK, 2)
    if kind == "wide":
        return (ell(-dx, y, 3, 3.4, "#fafaf6", f' stroke="{INK}" stroke-width="0.9"') + circ(-dx + 0.5, y + 0.5, 1.3, INK, ' stroke="none"')
                + ell(dx, y, 3, 3.4, "#fafaf6", f' stroke="{INK}" stroke-width="0.9"') + circ(dx - 0.5, y + 0.5, 1.3, INK, ' stroke="none"'))
    if kind == "angry":
        return (ell(-dx, y, 2, 2.4, colour, ' stroke="none"') + ell(dx, y, 2, 2.4, colour, ' stroke="none"')
                + line(f"M{-dx - 4} {y - 5} L{-dx + 3} {y - 3} M{dx + 4} {y - 5} L{dx - 3} {y - 3}", INK, 2.2))
    if kind == "glow":  # eyes that shine in a dark face
        return (ell(-dx, y, 2.4, 1.8, colour, f' stroke="{INK}" stroke-width="1"')
                + ell(dx, y, 2.4, 1.8, colour, f' stroke="{INK}" stroke-width="1"'))
    raise ValueError(kind)


def mouth(kind="smile", y=-56):
    if kind == "smile":
        return line(f"M-4 {y} Q0 {y + 3} 4 {y}", INK, 1.8)
    if kind == "grin":
        return p(f"M-6 {y - 1} Q0 {y + 5} 6 {y - 1} Z", "#f4efe6", f' stroke="{INK}" stroke-width="1.5"')
    if kind == "smirk":
        return line(f"M-4 {y + 1} Q1 {y + 2} 5 {y - 2}", INK, 1.8)
    if kind == "flat":
        return line(f"M-3.5 {y + 0.5} L3.5 {y + 0.5}", INK, 1.8)
    if kind == "frown":
        return line(f"M-4 {y + 2} Q0 {y - 1.5} 4 {y + 2}", INK, 1.8)
    if kind == "o":
        return ell(0, y + 0.5, 2.4, 3, "#6a1a14", f' stroke="{INK}" stroke-width="1.2"')
    if kind == "wavy":  # nervous
        return line(f"M-5 {y} Q-2.5 {y - 2} 0 {y} Q2.5 {y + 2} 5 {y}", INK, 1.6)
    raise ValueError(kind)


def hand(x, y, skin, r=4.5):
    return circ(x, y, r, skin)


def hood(colour, shade, rim=None, cy=-64, point=False):
    """A hood over the head: draw it after the head; its rim frames the face."""
    colour, shade = garment(colour, shade)
    top = -90 if point else -84
    outer = (f"M-18 {cy + 8} Q-21 {cy - 14} -8 {top + 4} Q0 {top - 2 if point else top} 8 {top + 4} "
             f"Q21 {cy - 14} 18 {cy + 8} L15 -46 L-15 -46 Z")
    inner = f"M-11 {cy} A11 12.5 0 1 0 11 {cy} A11 12.5 0 1 0 -11 {cy} Z"
    out = f'<path d="{outer} {inner}" fill="{colour}" fill-rule="evenodd"/>'
    out += flat(f"M6 {top + 5} Q21 {cy - 14} 18 {cy + 8} L15 -46 L10 -46 Q14 {cy} 11 {cy - 6} Q10 {cy - 14} 6 {top + 5} Z", shade)
    out += f'<path d="{outer} {inner}" fill="none" fill-rule="evenodd"/>'
    if rim:
        out += line(f"M-11 {cy} A11 12.5 0 1 1 11 {cy}", rim, 2)
    return out


def mask(colour, y=-60):
    """A cloth over the nose and mouth."""
    return p(f"M-13 {y - 3} Q0 {y - 6} 13 {y - 3} Q12 {y + 8} 0 {y + 12} Q-12 {y + 8} -13 {y - 3} Z", colour)


def hair(style, colour, cy=-64):
    colour = hair_colour(colour)
    if VARIANT % 2 and style in ("short", "messy"):
        style = "messy" if style == "short" else "short"
    if style == "short":
        return p(f"M-13.5 {cy - 1} Q-15 {cy - 18} 0 {cy - 17} Q15 {cy - 18} 13.5 {cy - 1} L11 {cy - 8} L6 {cy - 6} "
                 f"L2 {cy - 9} L-3 {cy - 6} L-8 {cy - 9} L-11 {cy - 6} Z", colour)
    if style == "messy":
        return p(f"M-14 {cy} Q-19 {cy - 14} -10 {cy - 18} L-8 {cy - 23} L-2 {cy - 18} L3 {cy - 23} L6 {cy - 17} "
                 f"L13 {cy - 20} Q18 {cy - 12} 14 {cy} L11 {cy - 8} L5 {cy - 6} L1 {cy - 10} L-4 {cy - 6} L-10 {cy - 9} Z", colour)
    if style == "long":  # behind the head and down to the shoulders; drawn before the head
        return p(f"M-15 {cy} Q-17 {cy - 19} 0 {cy - 18} Q17 {cy - 19} 15 {cy} L17 -42 L-17 -42 Z", colour)
    if style == "fringe":  # the front of long hair
        return p(f"M-13.5 {cy - 1} Q-14 {cy - 17} 0 {cy - 16} Q14 {cy - 17} 13.5 {cy - 1} Q8 {cy - 10} 0 {cy - 10} Q-8 {cy - 10} -13.5 {cy - 1} Z", colour)
    if style == "bald":
        return ""
    raise ValueError(style)


def beard(colour, long=False, y=-58):
    colour = hair_colour(colour)
    if long:
        return p(f"M-12 {y - 6} Q-12 {y + 10} 0 {y + 22} Q12 {y + 10} 12 {y - 6} Q8 {y + 2} 0 {y + 1} Q-8 {y + 2} -12 {y - 6} Z", colour)
    return p(f"M-12 {y - 6} Q-11 {y + 6} 0 {y + 8} Q11 {y + 6} 12 {y - 6} Q8 {y + 1} 0 {y} Q-8 {y + 1} -12 {y - 6} Z", colour)


def moustache(colour, y=-59):
    colour = hair_colour(colour)
    return p(f"M0 {y - 1} Q-6 {y - 3} -9 {y + 2} Q-4 {y + 1} 0 {y + 1} Q4 {y + 1} 9 {y + 2} Q6 {y - 3} 0 {y - 1} Z", colour)


def blush(skin_red="#e0907a", y=-59):
    return ell(-8, y, 2.5, 1.5, skin_red, ' stroke="none"') + ell(8, y, 2.5, 1.5, skin_red, ' stroke="none"')


def sweat(x=12, y=-72):
    return p(f"M{x} {y} Q{x + 4} {y + 6} {x} {y + 7} Q{x - 4} {y + 6} {x} {y} Z", "#9fd0e0", f' stroke="{INK}" stroke-width="1.2"')


def belt(colour, y=-14, buckle="#c9a24a", w=26):
    return p(f"M{-w} {y} L{w} {y} L{w} {y + 6} L{-w} {y + 6} Z", colour) + p(f"M-4 {y - 1} L4 {y - 1} L4 {y + 7} L-4 {y + 7} Z", buckle)


def sword(x0, y0, x1, y1, blade="#c4c4c8", hilt="#5e3a1e", guard="#c9a24a", w=4):
    """A blade from the hilt (x0, y0) to the point (x1, y1)."""
    import math
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    gx0, gy0 = x0 + px * 7, y0 + py * 7
    gx1, gy1 = x0 - px * 7, y0 - py * 7
    hx, hy = x0 - ux * 9, y0 - uy * 9
    return (rod(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", blade, w)
            + rod(f"M{x0:.1f} {y0:.1f} L{hx:.1f} {hy:.1f}", hilt, 2.5)
            + rod(f"M{gx0:.1f} {gy0:.1f} L{gx1:.1f} {gy1:.1f}", guard, 2.5))


def dagger(x, y, up=True, blade="#c4c4c8"):
    d = -1 if up else 1
    return (p(f"M{x - 2.5} {y + d * 2} L{x} {y + d * 18} L{x + 2.5} {y + d * 2} Z", blade)
            + rod(f"M{x - 5} {y + d * 2} L{x + 5} {y + d * 2}", "#c9a24a", 2)
            + rod(f"M{x} {y + d * 1} L{x} {y - d * 5}", "#5e3a1e", 2))


def spear(x, top, bottom=3, head="#a09080", shaft="#8a5a30"):
    return rod(f"M{x} {top + 10} L{x} {bottom}", shaft, 2.5) + p(f"M{x} {top} L{x + 4} {top + 10} L{x} {top + 13} L{x - 4} {top + 10} Z", head)


def figure(body, x, scale=1.0, flip=False):
    sx = -scale if flip else scale
    return (f'<g transform="translate({x} {H + 6}) scale({sx:.3f} {scale:.3f})" stroke="{INK}" stroke-width="2" '
            f'stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n')


SKIN, SKIN_S = "#e8c8a0", "#d0a880"
TAN, TAN_S = "#c89870", "#a87a54"
PALE, PALE_S = "#ead8c8", "#cdb8a6"

# ---------------------------------------------------------------- thieves


def f_kosodoro():  # こそ泥: a small street thief in a patched hood, grinning over a sack
    return (p("M14 -30 Q36 -40 36 -14 Q36 2 20 3 L10 3 Z", "#a08a60")
            + line("M24 -34 L30 -40 M28 -36 L34 -34", INK, 2)
            + torso("#6e5a3c", "#54442c", top=24, bottom=22)
            + p("M-8 -30 L-2 -30 L-2 -22 L-8 -22 Z", "#8a7a50")
            + head(SKIN, SKIN_S, rx=12.5, ry=13.5, cy=-62)
            + eyes("narrow", y=-63) + mouth("grin", y=-55)
            + hood("#7a6644", "#5c4c32", cy=-62)
            + p("M-6 -82 L0 -78 L-4 -72 Z", "#a08a60")
            + hand(18, -22, SKIN))


def f_suri():  # すり: a slim pickpocket, cap pulled low, a stolen purse dangling from two fingers
    return (torso("#4a4a5a", "#36364a", top=23, bottom=21, neck=SKIN_S)
            + rod("M-10 -48 L12 -6", "#6a2a22", 3)
            + head(SKIN, SKIN_S) + eyes("narrow") + mouth("smirk")
            + p("M-15 -68 Q-15 -84 0 -83 Q15 -84 15 -68 Z", trim("#3a3a48"))
            + p("M-17 -68 L20 -68 L26 -64 L-15 -64 Z", "#2a2a36")
            + hand(-20, -30, SKIN)
            + line("M-20 -30 L-22 -20", INK, 1.5)
            + p("M-28 -20 L-16 -20 L-14 -8 Q-22 -4 -30 -8 Z", "#c9a24a")
            + line("M-28 -18 L-16 -18", "#8a6a20", 1.5))


def f_hakaarashi():  # 墓荒らし: a grave robber in a mouldy cloak with a shovel and a lantern
    return (rod("M-22 -92 L-16 3", "#8a5a30", 3)
            + p("M-30 -96 L-16 -98 L-14 -84 Q-22 -80 -30 -84 Z", "#7d7064")
            + torso("#4e5644", "#3a4032", top=26, bottom=26)
            + head(PALE, PALE_S) + eyes("dot") + mouth("frown")
            + line("M-9 -70 L-2 -69 M9 -70 L2 -69", INK, 2)
            + hood("#5a6450", "#444c3a", point=True)
            + hand(-19, -40, PALE)
            + hand(20, -26, PALE)
            + line("M20 -22 L20 -16", INK, 1.5)
            + p("M13 -16 L27 -16 L25 2 L15 2 Z", "#f2b84b")
            + p("M12 -18 L28 -18 L26 -14 L14 -14 Z", "#5e3a1e"))


def f_minarai():  # 盗賊見習い: a nervous apprentice in a plain hood, a little knife held up
    return (torso("#7a5a3a", "#5e4428", top=24, bottom=22, neck=SKIN_S)
            + belt("#3e2612", y=-16, w=22)
            + head(SKIN, SKIN_S, cy=-63) + eyes("wide", y=-64) + mouth("wavy", y=-55)
            + hood("#8a6a46", "#6e5236", cy=-63)
            + sweat(14, -76)
            + hand(18, -30, SKIN) + dagger(18, -32))


def f_kagiake():  # 鍵開け師: a lock-picker with brass goggles pushed up and a ring of keys and picks
    return (torso("#5e3a1e", "#48290f", top=26, bottom=24, neck=SKIN_S)
            + p("M-26 -30 L26 -30 L26 -24 L-26 -24 Z", "#3e2612")
            + p("M-20 -26 L-14 -26 L-14 -14 L-20 -14 Z", "#8a8a92")
            + head(SKIN, SKIN_S) + hair("short", "#5a3a20")
            + eyes("narrow") + mouth("smirk") + moustache("#5a3a20")
            + p("M-14 -76 L14 -76 L14 -71 L-14 -71 Z", "#5e3a1e")
            + circ(-6, -75, 5, "#c9a24a") + circ(6, -75, 5, "#c9a24a")
            + circ(-6, -75, 2.5, "#9fd0e0", ' stroke-width="1.2"') + circ(6, -75, 2.5, "#9fd0e0", ' stroke-width="1.2"')
            + hand(20, -34, SKIN)
            + circ(26, -22, 8, "none", f' stroke="{INK}" stroke-width="5"') + circ(26, -22, 8, "none", ' stroke="#c9a24a" stroke-width="2"')
            + rod("M22 -15 L18 -4 L21 -4", "#c9a24a", 1.5) + rod("M30 -15 L33 -5", "#c4c4c8", 1.5))


def f_shikaku():  # 盗賊ギルドの刺客: the guild's assassin, black hood and mask, two daggers
    return (torso("#26222e", "#18161e", top=25, bottom=23)
            + rod("M-14 -48 L16 -10", "#4a4454", 2.5)
            + head(SKIN, SKIN_S) + mask("#26222e", y=-58)
            + eyes("angry", y=-66)
            + hood("#2e2a38", "#1c1a24", point=True)
            + hand(-22, -28, SKIN) + dagger(-22, -30) + hand(22, -28, SKIN) + dagger(22, -30))


def f_yato():  # 夜盗: a night robber in indigo with a face cloth and a curved blade over the shoulder
    return (p("M6 -40 Q28 -78 42 -86 Q34 -66 12 -34 Z", "#c4c4c8") + rod("M6 -40 L0 -30", "#5e3a1e", 2.5)
            + torso("#2a3050", "#1e2440", top=26, bottom=25, neck=SKIN_S)
            + p("M-26 -22 L26 -22 L26 -16 L-26 -16 Z", "#5e3a1e")
            + head(SKIN, SKIN_S) + eyes("narrow")
            + p("M-14 -64 Q-14 -84 0 -83 Q14 -84 14 -64 Q8 -72 0 -72 Q-8 -72 -14 -64 Z", "#2a3050")
            + mask("#3a4068", y=-58)
            + p("M12 -70 L22 -66 L16 -60 Z", "#3a4068")
            + hand(4, -38, SKIN))


def f_gizoku():  # 義賊: a gallant thief in a green hood with a feather, tossing a coin, bag of coins
    return (p("M-36 -20 Q-40 -2 -28 3 L-12 3 Q-8 -14 -20 -22 Z", "#a08a60")
            + p("M-24 -26 L-20 -22", "none") + circ(-24, -10, 3, "#f2b84b", ' stroke-width="1.2"')
            + torso("#3e5428", "#2c3e1c", top=25, bottom=24, neck=SKIN_S)
            + rod("M-16 -46 L14 -10", "#8a5a30", 2.5)
            + head(SKIN, SKIN_S) + eyes("dot") + mouth("smile")
            + line("M-9 -71 L-2 -70 M9 -71 L2 -70", INK, 1.8)
            + hood("#5f7a36", "#3e5428", point=True)
            + p("M12 -80 Q30 -96 26 -74 Z", trim("#a01818"))
            + hand(22, -34, SKIN) + circ(26, -46, 4, "#f2b84b", ' stroke-width="1.5"'))


def f_kashira():  # 盗賊団の頭: the burly bandit chief: bandana, eyepatch, black beard, a scimitar
    return (p("M20 -36 Q40 -60 34 -94 Q44 -64 28 -30 Z", "#c4c4c8") + rod("M20 -36 L14 -24", "#5e3a1e", 3)
            + torso("#7a2a22", "#561c16", top=32, bottom=30, neck=TAN_S)
            + p("M-8 -50 L8 -50 L4 -30 L-4 -30 Z", TAN)
            + p("M-30 -18 L30 -18 L30 -11 L-30 -11 Z", "#3e2612")
            + head(TAN, TAN_S, rx=14, ry=15) + beard("#2a1a10")
            + p("M-14 -68 Q-15 -84 0 -83 Q15 -84 14 -68 Z", trim("#a01818"))
            + p("M12 -74 L24 -78 L20 -68 Z", trim("#a01818"))
            + circ(-8, -78, 1.6, "#f2b84b", ' stroke="none"') + circ(2, -80, 1.6, "#f2b84b", ' stroke="none"')
            + ell(-5, -64, 1.8, 2.3, INK) + p("M2 -68 L9 -68 L9 -62 L2 -62 Z", INK) + line("M-13 -72 L14 -60", INK, 1.5)
            + mouth("flat", y=-54)
            + hand(16, -28, TAN, r=5))


def f_kaitou():  # 大怪盗: the great phantom thief: top hat, domino mask, high-collared cape, a calling card
    return (p("M-30 3 L-24 -44 L-10 -50 L10 -50 L24 -44 L30 3 Z", "#1e1830")
            + p("M-26 -40 L-16 -62 L-10 -48 Z M26 -40 L16 -62 L10 -48 Z", "#a01818")
            + torso("#2a2444", "#1e1830", top=22, bottom=20)
            + p("M-7 -50 L7 -50 L0 -34 Z", "#e9e0c8") + p("M-3 -44 L3 -44 L0 -38 Z", "#a01818")
            + head(SKIN, SKIN_S) + mouth("smirk")
            + p("M-14 -69 L14 -69 L13 -61 Q7 -58 0 -62 Q-7 -58 -13 -61 Z", "#1e1830")
            + ell(-6, -65, 2.5, 1.6, "#f2b84b", ' stroke-width="1"') + ell(6, -65, 2.5, 1.6, "#f2b84b", ' stroke-width="1"')
            + p("M-12 -76 L-10 -94 L10 -94 L12 -76 Z", "#1e1830")
            + p("M-11 -84 L11 -84 L11.5 -79 L-11.5 -79 Z", "#a01818")
            + p("M-20 -78 Q0 -72 20 -78 L20 -74 Q0 -68 -20 -74 Z", "#1e1830")
            + hand(22, -30, SKIN)
            + p("M20 -44 L34 -40 L30 -28 L16 -32 Z", "#e8d2a0", ' stroke-width="1.5"')
            + circ(25, -36, 2, "#a01818", ' stroke="none"'))


# ---------------------------------------------------------------- monster parties

GOB, GOB_S = "#6f8a3e", "#4e6628"
ORC, ORC_S = "#6f7a4c", "#4c5634"


def goblin_head(cy=-64):
    return (p(f"M-11 {cy - 4} L-30 {cy - 12} L-12 {cy + 6} Z", GOB) + p(f"M11 {cy - 4} L30 {cy - 12} L12 {cy + 6} Z", GOB_S)
            + flat(f"M-14 {cy - 3} L-24 {cy - 8} L-13 {cy + 2} Z", "#c88a80")
            + head(GOB, GOB_S, rx=12.5, ry=13, cy=cy, ears=False)
            + p(f"M-1 {cy - 2} Q-4 {cy + 6} 0 {cy + 7} L3 {cy + 6}", GOB_S, ' stroke-width="1.5"'))


def f_mayoi_goblin():  # 迷いゴブリン: a lost goblin, wide-eyed and scratching its head
    return (torso("#5e3a1e", "#48290f", top=22, bottom=20)
            + p("M-8 -50 L8 -50 L6 -26 L-6 -26 Z", GOB)
            + goblin_head() + eyes("wide", y=-66) + mouth("wavy", y=-55)
            + hand(-15, -80, GOB)
            + rod("M-20 -44 L-16 -76", GOB, 4)
            + p("M20 -92 Q20 -100 27 -100 Q34 -100 34 -93 Q34 -88 28 -86 L28 -82", "none", ' stroke-width="5"')
            + p("M20 -92 Q20 -100 27 -100 Q34 -100 34 -93 Q34 -88 28 -86 L28 -82", "none", ' stroke="#f2b84b" stroke-width="2.5"')
            + circ(28, -77, 2, "#f2b84b", ' stroke-width="1.2"'))


def f_nora_kobold():  # 野良コボルト: a stray dog-headed kobold with its pick on its shoulder
    return (rod("M18 -24 L26 -88", "#8a5a30", 3) + p("M12 -88 Q26 -96 40 -84 L38 -81 Q26 -88 14 -84 Z", "#8a8a92")
            + torso("#8a5a30", "#5e3a1e", top=23, bottom=21)
            + p("M-22 -20 L22 -20 L24 3 L-24 3 Z", "#5c5048")
            + p("M-12 -72 L-16 -94 L-2 -78 Z", "#5e3a1e") + p("M12 -72 L16 -94 L2 -78 Z", "#5e3a1e")
            + head("#8a5a30", "#5e3a1e", rx=12.5, ry=13, ears=False)
            + ell(0, -56, 8, 6, "#c9a06a") + ell(0, -60, 3.5, 2.5, INK)
            + line("M0 -57.5 L0 -53 M-4 -52 Q0 -50 4 -52", INK, 1.5)
            + ell(-6, -68, 2.6, 2.4, "#f2b84b", ' stroke-width="1"') + ell(6, -68, 2.6, 2.4, "#f2b84b", ' stroke-width="1"')
            + circ(-6, -68, 1, INK) + circ(6, -68, 1, INK)
            + hand(18, -28, "#8a5a30"))


def f_sanzoku_orc():  # 山賊オーク: an orc bandit in a red bandana, a butcher's cleaver in hand
    return (torso(ORC, ORC_S, top=31, bottom=29)
            + p("M-30 -32 L-10 -50 L-2 -50 L-24 -20 Z", "#5e3a1e")
            + head(ORC, ORC_S, rx=14, ry=14, ears=False)
            + p("M-14 -70 L-22 -76 L-14 -62 Z", ORC) + p("M14 -70 L22 -76 L14 -62 Z", ORC_S)
            + p("M-14 -68 Q-15 -82 0 -82 Q15 -82 14 -68 Z", trim("#a01818"))
            + p("M-12 -72 L-22 -78 L-20 -68 Z", trim("#a01818"))
            + eyes("angry", y=-65, colour="#c8442c")
            + p("M-3 -62 L3 -62 L4 -58 L-4 -58 Z", ORC_S, ' stroke-width="1.5"')
            + line("M-7 -53 Q0 -50 7 -53", INK, 2)
            + p("M-6 -53 L-7 -60 L-3 -54 Z M6 -53 L7 -60 L3 -54 Z", "#e9e0c8", ' stroke-width="1.2"')
            + hand(22, -28, ORC, r=5.5)
            + p("M18 -34 L18 -58 L36 -62 L38 -38 Z", "#a09080") + line("M20 -56 L34 -59", "#c4c4c8", 2))


def f_goblin_taicho():  # ゴブリン隊長: a goblin captain in a dented helmet with a plume, sword up
    return (sword(22, -30, 30, -92)
            + torso("#7a2a22", "#561c16", top=23, bottom=21)
            + rod("M-18 -46 L16 -8", "#c9a24a", 2.5)
            + circ(-10, -34, 3.5, "#f2b84b", ' stroke-width="1.5"')
            + goblin_head(cy=-62) + eyes("angry", y=-62) + mouth("grin", y=-53)
            + p("M-13 -66 Q-13 -82 0 -82 Q13 -82 13 -66 Z", "#8a8a92")
            + p("M-15 -66 L15 -66 L15 -63 L-15 -63 Z", "#6e6e78")
            + p("M0 -82 Q6 -98 18 -96 Q10 -90 4 -82 Z", trim("#a01818"))
            + hand(22, -30, GOB))


def f_orc_senshi():  # オークの戦士: an orc warrior in a horned helm and iron pauldrons, a great axe
    return (rod("M24 -20 L24 -98", "#5e3a1e", 3.5)
            + p("M24 -96 Q44 -92 42 -70 Q34 -78 24 -76 Z M24 -96 Q4 -92 6 -70 Q14 -78 24 -76 Z", "#a09080")
            + torso("#5c5048", "#443a34", top=32, bottom=30)
            + p("M-36 -40 Q-34 -56 -16 -52 L-14 -36 Q-26 -30 -36 -40 Z", "#7d7064")
            + p("M36 -40 Q34 -56 16 -52 L14 -36 Q26 -30 36 -40 Z", "#5c5048")
            + head(ORC, ORC_S, rx=14, ry=14, ears=False)
            + p("M-15 -66 Q-15 -82 0 -82 Q15 -82 15 -66 Z", "#6e6e78")
            + p("M-13 -76 Q-28 -80 -30 -94 Q-20 -86 -12 -82 Z", "#e9e0c8") + p("M13 -76 Q28 -80 30 -94 Q20 -86 12 -82 Z", "#c9bfa6")
            + p("M-2 -66 L2 -66 L2 -58 L-2 -58 Z", "#6e6e78")
            + eyes("angry", y=-62, colour="#c8442c", dx=6)
            + line("M-7 -52 Q0 -49 7 -52", INK, 2)
            + p("M-6 -52 L-7 -59 L-3 -53 Z M6 -52 L7 -59 L3 -53 Z", "#e9e0c8", ' stroke-width="1.2"')
            + hand(24, -24, ORC, r=5.5))


def f_troll_banpei():  # トロールの番兵: a troll sentry with an iron collar and a halberd
    return (rod("M-28 -8 L-28 -100", "#5e3a1e", 3.5)
            + p("M-28 -100 L-24 -86 L-28 -80 Z", "#a09080")
            + p("M-28 -90 Q-46 -90 -46 -74 Q-38 -80 -28 -78 Z", "#a09080")
            + torso("#6f8278", "#4a5a52", top=34, bottom=32)
            + p("M-20 -48 L20 -48 L22 -40 L-22 -40 Z", "#6e6e78")
            + circ(-12, -44, 1.5, INK) + circ(0, -44, 1.5, INK) + circ(12, -44, 1.5, INK)
            + p("M-14 -72 L-26 -80 L-14 -62 Z", "#6f8278") + p("M14 -72 L26 -80 L14 -62 Z", "#4a5a52")
            + head("#6f8278", "#4a5a52", rx=15, ry=15, cy=-66, ears=False)
            + p("M-6 -82 Q0 -90 6 -82 L4 -78 L-4 -78 Z", "#3e5428")
            + eyes("dot", y=-70, dx=6, colour=INK)
            + line("M-10 -74 L-3 -72 M10 -74 L3 -72", INK, 2.5)
            + p("M-2 -70 Q-8 -56 -2 -52 Q4 -52 5 -58 Q4 -64 2 -70 Z", "#93a69a")
            + line("M-9 -55 L9 -55", INK, 2)
            + p("M-8 -55 L-7 -60 L-5 -55 Z", "#e9e0c8", ' stroke-width="1.2"')
            + hand(-28, -30, "#6f8278", r=6))


def lizard_head(cy=-66):
    return (p(f"M-2 {cy - 14} L2 {cy - 28} L8 {cy - 14} L14 {cy - 24} L16 {cy - 8} Z", "#c98a2a")
            + p(f"M12 {cy - 12} Q16 {cy} 12 {cy + 12} L-4 {cy + 16} Q-12 {cy + 14} -14 {cy + 8} L-32 {cy + 6} "
                f"Q-38 {cy + 2} -36 {cy - 4} Q-32 {cy - 10} -20 {cy - 10} Q-6 {cy - 18} 12 {cy - 12} Z", "#5f7a36")
            + flat(f"M8 {cy - 12} Q16 {cy} 12 {cy + 12} L2 {cy + 15} Q12 {cy} 8 {cy - 12} Z", "#3e5428")
            + line(f"M-34 {cy + 3} Q-22 {cy + 6} -10 {cy + 8}", INK, 1.5)
            + circ(-33, cy - 3, 1.3, INK)
            + ell(-6, cy - 6, 3.4, 3, "#f2b84b", ' stroke-width="1.2"') + line(f"M-6 {cy - 8.5} L-6 {cy - 3.5}", INK, 1.5))


def f_lizard_sohei():  # リザードの槍兵: a lizard spearman of the marshes, spear upright
    return (spear(24, -100)
            + torso("#5f7a36", "#3e5428", top=25, bottom=23)
            + p("M-10 -48 L10 -48 L10 3 L-10 3 Z", "#c9b878")
            + line("M-10 -38 L10 -38 M-10 -28 L10 -28 M-10 -18 L10 -18 M-10 -8 L10 -8", INK, 1.2)
            + rod("M-22 -42 L20 -6", "#8a5a30", 3)
            + lizard_head()
            + hand(24, -34, "#5f7a36"))


def f_yama_kihei():  # 夜魔の騎兵: a rider of the night in black armour on a horse of violet fire
    horse = (p("M-40 3 Q-44 -30 -26 -52 L-10 -46 Q-22 -24 -18 3 Z", "#4a4058")
             + flat("M-38 0 Q-40 -28 -28 -46 L-24 -44 Q-34 -26 -32 0 Z", "#6a5a80")
             + p("M-30 -50 Q-40 -62 -48 -58 L-58 -40 Q-60 -34 -54 -32 L-44 -36 Q-38 -44 -26 -42 Z", "#4a4058")
             + flat("M-46 -56 Q-50 -50 -56 -40 L-53 -39 Q-48 -48 -43 -54 Z", "#6a5a80")
             + ell(-44, -50, 2.4, 1.8, "#e0302a", ' stroke-width="1"')
             + p("M-32 -56 L-30 -66 L-26 -54 Z", "#4a4058")
             + p("M-24 -56 Q-16 -64 -14 -56 Q-6 -56 -10 -46 Q-2 -42 -8 -34 Q0 -28 -10 -20 L-18 -28 Q-18 -42 -24 -56 Z", "#8a4fb0")
             + flat("M-20 -52 Q-16 -56 -14 -52 Q-10 -50 -12 -44 Q-8 -40 -12 -34 L-16 -36 Q-16 -44 -20 -52 Z", "#c08ae0"))
    rider = (rod("M20 -16 L36 -100", "#5e3a1e", 2.5) + p("M36 -100 L40 -86 L34 -84 Z", "#a09080")
             + torso("#2e2a36", "#1e1a26", top=25, bottom=23)
             + p("M-14 -44 L14 -44 L12 -30 L-12 -30 Z", "#43365e")
             + head("#2e2a36", "#1e1a26", rx=13, ry=14, ears=False)
             + p("M-12 -74 Q-20 -84 -22 -96 Q-12 -86 -6 -78 Z M12 -74 Q20 -84 22 -96 Q12 -86 6 -78 Z", "#2e2a36")
             + p("M-10 -68 L10 -68 L10 -62 L-10 -62 Z", INK)
             + eyes("glow", y=-65, colour="#c08ae0")
             + hand(20, -20, "#43365e"))
    return horse + rider


def f_makai_mosho():  # 魔界の猛将: a fierce warlord of the demon realm, horned, fanged, a great cleaver
    return (p("M-26 -20 L-34 -96 Q-18 -100 -12 -84 L-18 -20 Z", "#8a8a92")
            + flat("M-20 -90 Q-14 -92 -12 -84 L-18 -20 L-22 -20 Z", "#6e6e78")
            + p("M-26 -20 L-34 -96 Q-18 -100 -12 -84 L-18 -20 Z", "none")
            + torso("#7a2430", "#521820", top=33, bottom=31)
            + p("M-33 -30 L33 -30 L31 3 L-31 3 Z", "#2e2420")
            + p("M-33 -30 L33 -30 L33 -25 L-33 -25 Z", "#c9a24a")
            + p("M-38 -40 Q-36 -58 -14 -52 L-14 -36 Q-28 -30 -38 -40 Z", "#2e2420")
            + p("M38 -40 Q36 -58 14 -52 L14 -36 Q28 -30 38 -40 Z", "#2e2420")
            + p("M-12 -74 Q-30 -74 -34 -96 Q-22 -86 -8 -84 Z", "#2e2420") + p("M12 -74 Q30 -74 34 -96 Q22 -86 8 -84 Z", "#2e2420")
            + head("#7a2430", "#521820", rx=14, ry=14.5, ears=False)
            + p("M-11 -68 L-2 -64 L-10 -62 Z M11 -68 L2 -64 L10 -62 Z", "#f2b84b", ' stroke-width="1.2"')
            + line("M-7 -55 Q0 -52 7 -55", INK, 2)
            + p("M-6 -55 L-5 -50 L-3 -54.5 Z M6 -55 L5 -50 L3 -54.5 Z", "#f4efe6", ' stroke-width="1"')
            + hand(-22, -24, "#7a2430", r=5.5))


def f_maougun_shogun():  # 魔王軍の将軍: a general of the demon lord's army, crowned black helm, violet cloak
    return (p("M-36 3 L-30 -44 L30 -44 L36 3 Z", "#5a2a7a")
            + flat("M16 -44 L30 -44 L36 3 L20 3 Z", "#43205e")
            + torso("#2a2630", "#1a1820", top=30, bottom=28)
            + p("M-12 -46 L12 -46 L8 -20 L-8 -20 Z", "#43365e")
            + circ(0, -34, 5, "#8a4fb0", ' stroke-width="1.5"')
            + p("M-36 -42 Q-34 -58 -12 -52 L-12 -36 Q-26 -30 -36 -42 Z", "#3a3448")
            + p("M36 -42 Q34 -58 12 -52 L12 -36 Q26 -30 36 -42 Z", "#2a2630")
            + head("#3a3448", "#2a2630", rx=14, ry=15, ears=False)
            + p("M-14 -72 Q-28 -80 -26 -98 Q-18 -84 -8 -82 Z", "#1e1830") + p("M14 -72 Q28 -80 26 -98 Q18 -84 8 -82 Z", "#1e1830")
            + p("M-10 -78 L-8 -90 L-3 -82 L0 -94 L3 -82 L8 -90 L10 -78 Z", "#c9a24a")
            + p("M-11 -68 L11 -68 L11 -61 L-11 -61 Z", INK)
            + eyes("glow", y=-64.5, colour="#e0302a")
            + line("M0 -60 L0 -50 M-6 -56 L-6 -51 M6 -56 L6 -51", INK, 1.5)
            + hand(24, -26, "#2a2630", r=5)
            + rod("M24 -26 L24 -100", "#5e3a1e", 2)
            + p("M26 -100 L50 -96 L46 -84 L50 -72 L26 -76 Z", "#5a2a7a")
            + p("M32 -92 L40 -90 L36 -82 Z", "#c08ae0", ' stroke-width="1"'))


# ---------------------------------------------------------------- adventurers


def f_kakedashi():  # 駆け出し剣士: a young swordsman in leather, red headband, sword up and eager
    return (sword(22, -30, 30, -94)
            + torso("#8a5a30", "#5e3a1e", top=25, bottom=23, neck=SKIN_S)
            + p("M-8 -50 L8 -50 L4 -38 L-4 -38 Z", "#e9e0c8")
            + belt("#3e2612", y=-16, w=24)
            + head(SKIN, SKIN_S) + hair("messy", "#6a4020")
            + p("M-14 -77 L14 -77 L14 -72.5 L-14 -72.5 Z", trim("#a01818"))
            + p("M-14 -77 L-22 -73 L-20 -67 L-14 -72.5 Z", trim("#a01818"))
            + eyes("dot") + mouth("grin")
            + hand(22, -30, SKIN))


def f_sorya():  # 見習い僧侶: an apprentice priestess in a cream habit with a sun-topped staff
    return (rod("M-22 -20 L-22 -94", "#8a5a30", 2.5)
            + circ(-22, -96, 6, "none", f' stroke="{INK}" stroke-width="5"') + circ(-22, -96, 6, "none", ' stroke="#f2b84b" stroke-width="2.5"')
            + hair("long", "#8a5a30", cy=-64)
            + torso("#e9e0c8", "#c9bfa6", top=24, bottom=26)
            + p("M-8 -50 L8 -50 L4 3 L-4 3 Z", "#3e5e8a")
            + circ(0, -36, 4, "#f2b84b", ' stroke-width="1.5"')
            + head(SKIN, SKIN_S) + hair("fringe", "#8a5a30")
            + p("M-15 -70 Q-15 -86 0 -86 Q15 -86 15 -70 Q8 -76 0 -76 Q-8 -76 -15 -70 Z", "#e9e0c8")
            + line("M-14 -72 Q0 -80 14 -72", "#3e5e8a", 2)
            + eyes("dot") + mouth("smile") + blush()
            + hand(-22, -30, SKIN))


def f_yumi():  # 弓使い: an archer in a green cap with a feather, bow in hand, quiver on the back
    return (p("M12 -48 L24 -54 L30 -24 L18 -20 Z", "#8a5a30")
            + line("M20 -56 L18 -66 M24 -57 L24 -68 M28 -56 L30 -66", INK, 2.5)
            + hair("long", "#c9a24a")
            + torso("#3e5428", "#2c3e1c", top=24, bottom=22, neck=SKIN_S)
            + rod("M16 -48 L-14 -8", "#8a5a30", 2.5)
            + head(SKIN, SKIN_S) + hair("fringe", "#c9a24a")
            + p("M-15 -70 Q-14 -84 2 -84 Q16 -82 16 -70 Q0 -76 -15 -70 Z", trim("#5f7a36"))
            + p("M12 -78 Q24 -92 30 -88 Q22 -82 14 -74 Z", trim("#a01818"))
            + eyes("dot") + mouth("smile")
            + line("M-30 -96 Q-10 -60 -30 -4", "#8a5a30", 3) + line("M-30 -96 Q-10 -60 -30 -4", INK, 1) + line("M-30 -96 L-30 -4", "#e8d2a0", 1)
            + hand(-21, -52, SKIN))


def f_ono():  # 斧使いの戦士: a burly axeman with a red beard and a horned helm
    return (rod("M-24 -16 L-24 -98", "#5e3a1e", 3.5)
            + p("M-24 -98 Q-46 -94 -44 -68 Q-34 -76 -24 -74 Z", "#a09080")
            + torso("#6a4a30", "#4a3220", top=32, bottom=30, neck=SKIN_S)
            + p("M-30 -32 L30 -32 L30 -24 L-30 -24 Z", "#3e2612")
            + p("M-36 -40 Q-34 -56 -14 -52 L-14 -36 Q-26 -30 -36 -40 Z", "#8a8a92")
            + head(SKIN, SKIN_S, rx=14, ry=14.5) + beard("#a0441e", long=True)
            + moustache("#a0441e")
            + p("M-15 -66 Q-15 -82 0 -82 Q15 -82 15 -66 Z", "#8a8a92")
            + p("M-16 -66 L16 -66 L16 -62 L-16 -62 Z", "#6e6e78")
            + p("M-14 -74 Q-26 -78 -28 -92 Q-20 -86 -12 -82 Z", "#e9e0c8") + p("M14 -74 Q26 -78 28 -92 Q20 -86 12 -82 Z", "#c9bfa6")
            + eyes("dot", y=-67)
            + hand(-24, -22, SKIN, r=5.5))


def f_mahou():  # 魔法使い: a young mage in a teal hat and robe, staff with a teal stone
    return (rod("M24 -20 L24 -92", "#5e3a1e", 2.5)
            + circ(24, -96, 6, "#3f8f8a") + flat("M21 -98 Q22 -101 26 -101", "#9fe0d8")
            + hair("long", "#3a2418")
            + torso("#2e6a66", "#1f4e4b", top=24, bottom=27)
            + p("M-7 -50 L7 -50 L4 3 L-4 3 Z", "#c9a24a")
            + head(SKIN, SKIN_S) + hair("fringe", "#3a2418")
            + p("M-26 -70 Q0 -78 26 -70 Q16 -64 0 -66 Q-16 -64 -26 -70 Z", "#2e6a66")
            + p("M-14 -72 Q-10 -88 6 -96 Q2 -88 4 -76 Q-6 -76 -14 -72 Z M-14 -72 L14 -72 Q12 -84 6 -96 Q2 -86 -14 -72 Z", "#2e6a66")
            + line("M-15 -73 Q0 -77 15 -73", "#c9a24a", 2)
            + eyes("dot") + mouth("smile")
            + hand(24, -30, SKIN))


def f_seikishi():  # 聖騎士: a holy knight in steel with a blue tabard and a sun shield, visor up
    return (sword(24, -34, 28, -98)
            + torso("#a0a0aa", "#7a7a84", top=30, bottom=28)
            + p("M-16 -48 L16 -48 L14 3 L-14 3 Z", "#2e4a7a")
            + circ(0, -30, 6, "#f2b84b", ' stroke-width="1.5"')
            + p("M-36 -40 Q-34 -56 -14 -52 L-14 -36 Q-26 -30 -36 -40 Z", "#c4c4c8")
            + p("M36 -40 Q34 -56 14 -52 L14 -36 Q26 -30 36 -40 Z", "#a0a0aa")
            + head(SKIN, SKIN_S, ears=False) + eyes("dot") + mouth("flat")
            + p("M-15 -60 Q-17 -86 0 -86 Q17 -86 15 -60 L12 -60 L12 -72 L-12 -72 L-12 -60 Z", "#c4c4c8")
            + p("M0 -86 Q8 -98 18 -94 Q8 -90 4 -85 Z", "#2e4a7a")
            + hand(24, -34, SKIN)
            + p("M-40 -46 L-16 -46 L-16 -24 Q-18 -8 -28 2 Q-38 -8 -40 -24 Z", "#2e4a7a")
            + circ(-28, -28, 5, "#f2b84b", ' stroke-width="1.5"'))


def f_yari():  # 槍の達人: the spear master: topknot, headband, a long spear held across
    return (rod("M-36 -6 L40 -96", "#8a5a30", 2.5)
            + p("M40 -96 L38 -84 L44 -86 Z M40 -96 L48 -104 L44 -90 Z", "#a09080")
            + p("M38 -86 L32 -80 M36 -82 L30 -86", "none", ' stroke="#a01818" stroke-width="3"')
            + torso("#3e342e", "#2a221e", top=26, bottom=24, neck=TAN_S)
            + p("M-10 -50 L10 -50 L0 -26 Z", TAN)
            + p("M-26 -18 L26 -18 L26 -12 L-26 -12 Z", "#a01818")
            + head(TAN, TAN_S) + hair("short", "#1f130b")
            + p("M-4 -80 Q0 -92 4 -80 Z", "#1f130b") + circ(0, -84, 3.5, "#1f130b")
            + p("M-14 -72 L14 -72 L14 -68 L-14 -68 Z", trim("#e9e0c8"))
            + eyes("narrow") + mouth("flat")
            + hand(-10, -26, TAN) + hand(14, -56, TAN))


def f_kenja():  # 賢者: the old sage: long white beard, green robe, a book and a lamp on his staff
    return (rod("M-26 -10 L-26 -96", "#5e3a1e", 2.5)
            + p("M-32 -96 L-20 -96 L-22 -84 L-30 -84 Z", "#f2b84b") + p("M-33 -98 L-19 -98 L-22 -94 L-30 -94 Z", "#5e3a1e")
            + torso("#3e5428", "#2c3e1c", top=26, bottom=28)
            + p("M-8 -50 L8 -50 L6 3 L-6 3 Z", "#c9a24a")
            + head(SKIN, SKIN_S)
            + beard("#e9e0c8", long=True) + moustache("#e9e0c8")
            + p("M-15 -66 Q-15 -86 0 -88 Q15 -86 15 -66 Q8 -74 0 -74 Q-8 -74 -15 -66 Z", "#3e5428")
            + line("M-9 -70 L-2 -68 M9 -70 L2 -68", "#e9e0c8", 2.5)
            + eyes("closed", y=-65)
            + hand(-26, -30, SKIN)
            + p("M8 -30 L32 -34 L34 -14 L10 -10 Z", "#7a2a22") + line("M12 -28 L30 -31", "#e8d2a0", 2) + hand(22, -12, SKIN))


def f_yusha_kouho():  # 勇者候補: the hero hopeful: circlet, red cloak, blue tunic, sword held high
    return (p("M-34 3 L-28 -46 L28 -46 L34 3 Z", "#a01818")
            + sword(22, -36, 26, -100, blade="#e9e0c8")
            + torso("#2e4a7a", "#22365c", top=26, bottom=24, neck=SKIN_S)
            + p("M-26 -44 L-14 -50 L-10 -38 Z M26 -44 L14 -50 L10 -38 Z", "#c9a24a")
            + belt("#5e3a1e", y=-14)
            + head(SKIN, SKIN_S) + hair("messy", "#c98a2a")
            + p("M-13 -72 L13 -72 L13 -68 L-13 -68 Z", "#c9a24a") + p("M-3 -72 L0 -78 L3 -72 Z", "#3f8f8a", ' stroke-width="1.2"')
            + eyes("dot") + mouth("flat")
            + line("M-9 -70.5 L-2 -69 M9 -70.5 L2 -69", INK, 1.5)
            + hand(22, -34, SKIN))


def f_densetsu():  # 伝説の勇者: the 'legendary' hero: gleaming gold armour, flowing hair, a smug grin
    return (p("M-38 3 L-30 -46 L30 -46 L38 3 Z", "#2e4a7a")
            + hair("long", "#e0b850")
            + sword(26, -30, 34, -100, blade="#e9e0c8", guard="#f2b84b")
            + torso("#e0b850", "#b08a30", top=32, bottom=30)
            + p("M-38 -40 Q-36 -58 -14 -52 L-14 -36 Q-28 -30 -38 -40 Z", "#f2d070")
            + p("M38 -40 Q36 -58 14 -52 L14 -36 Q28 -30 38 -40 Z", "#e0b850")
            + circ(0, -30, 6, "#a01818", ' stroke-width="1.5"')
            + head(SKIN, SKIN_S, ry=15) + hair("fringe", "#e0b850")
            + p("M-14 -74 Q-24 -80 -28 -90 Q-18 -86 -12 -80 Z M14 -74 Q24 -80 28 -90 Q18 -86 12 -80 Z", "#fafaf0")
            + eyes("closed") + mouth("grin")
            + p("M-6 -50 Q0 -46 6 -50", "none", ' stroke-width="1.5"')
            + hand(26, -30, SKIN)
            + p("M-28 -78 L-26 -72 L-20 -70 L-26 -68 L-28 -62 L-30 -68 L-36 -70 L-30 -72 Z", "#fafaf0", ' stroke-width="1"')
            + p("M36 -54 L37.5 -50 L42 -49 L37.5 -48 L36 -44 L34.5 -48 L30 -49 L34.5 -50 Z", "#fafaf0", ' stroke-width="1"'))


# ---------------------------------------------------------------- guests


def f_chonin(prop="dumplings"):  # 見物の町人: a townsman out sightseeing: cap, apron, a skewer of dumplings
    held = (rod("M22 -30 L30 -82", "#c9a06a", 1.5)
            + circ(28, -68, 4.5, "#e9e0c8") + circ(29, -76, 4.5, "#c8a07a") + circ(27, -60, 4.5, "#a8c078"))
    if prop == "staff":
        held = pilgrim_staff(24)
    return (torso("#8a6a46", "#6e5236", top=26, bottom=24, neck=SKIN_S)
            + p("M-16 -36 L16 -36 L18 3 L-18 3 Z", "#e8d2a0")
            + line("M-16 -36 L-22 -48 M16 -36 L22 -48", "#e8d2a0", 2)
            + head(SKIN, SKIN_S) + hair("short", "#5a3a20")
            + p("M-14 -70 Q-14 -82 0 -82 Q14 -82 14 -70 Z", trim("#5e7a8a"))
            + p("M-14 -72 L-22 -70 L-14 -67 Z", trim("#5e7a8a"))
            + eyes("closed") + mouth("grin") + blush()
            + held + hand(22, -28, SKIN))


def pilgrim_staff(x):
    """A pilgrim's walking staff with a little bell and a gourd."""
    return (rod(f"M{x} 3 L{x + 2} -90", "#c9a06a", 2.5)
            + circ(x + 6, -84, 3, "#f2b84b", ' stroke-width="1.2"')
            + p(f"M{x - 6} -60 Q{x - 10} -54 {x - 6} -48 Q{x - 2} -54 {x - 6} -60 Z M{x - 6} -48 Q{x - 12} -40 {x - 6} -34 Q{x} -40 {x - 6} -48 Z", "#c98a2a", ' stroke-width="1.5"'))


def f_ginyu():  # 旅の吟遊詩人: a travelling bard in a plumed beret, playing a lute
    return (torso("#7a2a44", "#5a1e32", top=24, bottom=22, neck=SKIN_S)
            + p("M-24 -40 L24 -40 L22 -34 L-22 -34 Z", "#c9a24a")
            + head(SKIN, SKIN_S) + hair("short", "#8a5a30")
            + p("M-16 -70 Q-18 -82 0 -82 Q20 -82 18 -72 Z", trim("#3e5e8a"))
            + p("M10 -80 Q24 -98 32 -90 Q22 -86 14 -78 Z", trim("#e8d2a0"))
            + eyes("closed") + mouth("o")
            + p("M-14 -22 Q-30 -28 -22 -8 Q-12 6 4 -4 Q8 -16 -4 -20 Z", "#c98a2a")
            + flat("M-4 -20 Q8 -16 4 -4 Q0 0 -6 0 Q2 -10 -4 -20 Z", "#9a6418")
            + p("M-14 -22 Q-30 -28 -22 -8 Q-12 6 4 -4 Q8 -16 -4 -20 Z", "none")
            + circ(-10, -12, 3.5, INK)
            + rod("M-4 -18 L24 -48", "#5e3a1e", 3) + p("M22 -52 L30 -56 L30 -48 L26 -44 Z", "#5e3a1e")
            + hand(14, -34, SKIN) + hand(-2, -10, SKIN))


def f_zacho():  # 星詠みの座長: the troupe's master: tall star-hat, curled moustache, starry coat, a cane
    return (rod("M26 -24 L26 3", "#1f130b", 2) + circ(26, -28, 4, "#f2b84b")
            + torso("#2a3a6a", "#1e2a50", top=28, bottom=26)
            + p("M-8 -50 L8 -50 L6 3 L-6 3 Z", "#a01818")
            + star(-16, -30, 4) + star(16, -16, 3.5) + star(-18, -8, 3)
            + p("M-28 -44 L-18 -50 L-12 -36 Z M28 -44 L18 -50 L12 -36 Z", "#c9a24a")
            + head(SKIN, SKIN_S) + eyes("dot")
            + p("M0 -60 Q-8 -62 -12 -56 Q-14 -52 -10 -53 Q-6 -58 0 -57 Q6 -58 10 -53 Q14 -52 12 -56 Q8 -62 0 -60 Z", "#3a2418")
            + mouth("smile", y=-54)
            + p("M-12 -76 L-11 -98 L11 -98 L12 -76 Z", "#2a3a6a")
            + p("M-11 -84 L11 -84 L11.5 -80 L-11.5 -80 Z", "#c9a24a")
            + star(0, -90, 4.5)
            + p("M-20 -78 Q0 -72 20 -78 L20 -74 Q0 -68 -20 -74 Z", "#2a3a6a")
            + hand(26, -30, SKIN))


def star(x, y, r, fill="#f2d070"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{x + rr * math.cos(a):.1f} {y + rr * math.sin(a):.1f}")
    return p("M" + " L".join(pts) + " Z", fill, ' stroke-width="1"')


def f_miko():  # 星詠みの巫女: the seer: a star circlet and veil, long dark hair, a glowing orb in her hands
    return (p("M-20 -62 Q-22 -88 0 -90 Q22 -88 20 -62 L24 -36 L-24 -36 Z", "#43365e")
            + hair("long", "#1e1830")
            + torso("#2a3a6a", "#1e2a50", top=23, bottom=25)
            + p("M-6 -50 L6 -50 L4 3 L-4 3 Z", "#e8d2a0")
            + star(-14, -22, 3) + star(14, -36, 3)
            + head(PALE, PALE_S) + hair("fringe", "#1e1830")
            + line("M-13 -73 Q0 -80 13 -73", "#c9a24a", 2.5) + star(0, -78, 4.5)
            + eyes("closed") + mouth("smile")
            + circ(0, -22, 10, "#9fd0e0") + flat("M-6 -26 Q-4 -30 2 -30 Q-2 -26 -4 -22 Z", "#e4f4f8")
            + circ(0, -22, 10, "none")
            + hand(-10, -14, PALE) + hand(10, -14, PALE))


def f_odoriko():  # 一座の踊り子: the troupe's dancer: coin-fringed scarf, bright sash, tambourine raised
    return (hair("long", "#6a2a1a")
            + torso("#c8442c", "#9e2a1e", top=22, bottom=20, neck=TAN_S)
            + p("M-22 -44 Q0 -30 22 -44 L22 -38 Q0 -22 -22 -38 Z", "#f2b84b")
            + p("M-20 -14 L20 -14 L22 -6 L-22 -6 Z", "#3f8f8a")
            + head(TAN, TAN_S) + hair("fringe", "#6a2a1a")
            + p("M-15 -70 Q0 -80 15 -70 L15 -66 Q0 -74 -15 -66 Z", "#3f8f8a")
            + circ(-10, -65, 1.8, "#f2b84b", ' stroke-width="1"') + circ(-3, -68, 1.8, "#f2b84b", ' stroke-width="1"')
            + circ(4, -68, 1.8, "#f2b84b", ' stroke-width="1"') + circ(11, -65, 1.8, "#f2b84b", ' stroke-width="1"')
            + eyes("closed", y=-62) + mouth("grin", y=-54) + blush(y=-57)
            + rod("M18 -40 L26 -70", TAN, 3)
            + circ(28, -80, 10, "#c98a2a") + circ(28, -80, 6.5, "#e8d2a0")
            + circ(20, -86, 2, "#f2b84b", ' stroke-width="1"') + circ(36, -74, 2, "#f2b84b", ' stroke-width="1"'))


def f_kizoku():  # 王都の貴族: a bored nobleman of the capital: plumed hat, ruff, ermine collar, monocle
    return (torso("#2a3a7a", "#1e2a5a", top=28, bottom=26)
            + p("M-28 -38 Q-26 -50 -10 -50 L-6 -28 Q-20 -24 -28 -38 Z M28 -38 Q26 -50 10 -50 L6 -28 Q20 -24 28 -38 Z", "#f4efe6")
            + line("M-20 -40 L-20 -38 M-14 -34 L-14 -32 M20 -40 L20 -38 M14 -34 L14 -32", INK, 2)
            + p("M-8 -40 L8 -40 L6 3 L-6 3 Z", "#c9a24a")
            + p("M-14 -50 Q-10 -44 -6 -50 Q-2 -44 2 -50 Q6 -44 10 -50 Q14 -44 16 -52 Q0 -56 -16 -52 Z", "#f4efe6")
            + head(PALE, PALE_S)
            + p("M-14 -64 Q-20 -80 0 -80 Q20 -80 14 -64 Q18 -56 14 -50 Q12 -60 10 -66 Q0 -72 -10 -66 Q-12 -60 -14 -50 Q-18 -56 -14 -64 Z", "#e0b850")
            + line("M-8 -66 L-2 -64 M2 -64 L8 -66", INK, 2)
            + circ(5, -64, 4, "none", f' stroke="{INK}" stroke-width="1.5"') + line("M9 -63 L12 -52", "#c9a24a", 1)
            + mouth("flat", y=-56)
            + p("M-24 -76 Q0 -86 24 -76 Q14 -72 0 -74 Q-14 -72 -24 -76 Z", "#2a3a7a")
            + p("M-12 -78 Q0 -94 12 -78 Z", "#2a3a7a")
            + p("M8 -84 Q26 -100 38 -90 Q24 -88 12 -80 Z", "#e8d2a0")
            + circ(-4, -80, 2.5, "#a01818", ' stroke-width="1"'))


def f_goei(prop=None):  # 貴族の護衛: the nobleman's guard: plumed steel helm, blue tabard with a gold crest, halberd
    letter = ""
    if prop == "letter":  # sent ahead with his master's sealed letter
        letter = (p("M12 -42 L36 -46 L38 -28 L14 -24 Z", "#e8d2a0") + line("M14 -40 L26 -34 L36 -44", "#8a6a40", 1.5)
                  + circ(26, -34, 3.5, "#a01818", ' stroke-width="1.2"') + hand(18, -26, SKIN))
    return (rod("M-26 -10 L-26 -100", "#5e3a1e", 2.5)
            + p("M-26 -100 L-22 -88 L-26 -84 Z", "#a09080")
            + p("M-26 -94 Q-44 -94 -44 -78 Q-36 -84 -26 -82 Z", "#a09080")
            + torso("#a0a0aa", "#7a7a84", top=28, bottom=26)
            + p("M-14 -48 L14 -48 L12 3 L-12 3 Z", "#2a3a7a")
            + p("M-5 -36 L5 -36 L5 -28 Q0 -22 -5 -28 Z", "#c9a24a", ' stroke-width="1.5"')
            + head(SKIN, SKIN_S, ears=False) + eyes("dot") + mouth("flat") + moustache("#5a3a20")
            + p("M-15 -62 Q-17 -84 0 -84 Q17 -84 15 -62 L12 -62 L12 -72 L-12 -72 L-12 -62 Z", "#c4c4c8")
            + p("M-17 -70 L17 -70 L17 -66 L-17 -66 Z", "#a0a0aa")
            + p("M0 -84 Q4 -100 16 -98 Q8 -92 3 -84 Z", trim("#a01818"))
            + hand(-26, -30, SKIN) + letter)


def f_majo():  # 黒衣の魔女: the witch in black: wide pointed hat, pale face, violet eyes, a cold smile
    return (hair("long", "#1e1830")
            + torso("#1e1830", "#141020", top=24, bottom=26)
            + p("M-6 -50 L0 -40 L6 -50 Z", "#8a4fb0")
            + head(PALE, PALE_S) + hair("fringe", "#1e1830")
            + ell(-5, -64, 2.4, 1.7, "#c08ae0", ' stroke-width="1"') + ell(5, -64, 2.4, 1.7, "#c08ae0", ' stroke-width="1"')
            + line("M-9 -67 L-2 -66 M9 -67 L2 -66", INK, 1.5)
            + mouth("smirk") + p("M-2 -55 L2 -55", "none", ' stroke="#6a1a14" stroke-width="1"')
            + p("M-30 -72 Q0 -82 30 -72 Q18 -66 0 -68 Q-18 -66 -30 -72 Z", "#1e1830")
            + p("M-13 -74 Q-8 -90 4 -100 Q14 -104 20 -98 Q10 -96 12 -74 Z", "#1e1830")
            + line("M-13 -75 Q0 -78 12 -75", "#8a4fb0", 2.5)
            + hand(20, -30, PALE)
            + circ(22, -42, 6, "#8a4fb0") + flat("M19 -44 Q20 -47 24 -47", "#c08ae0"))


def f_kage():  # 影の従者: the witch's shadow servant: a hooded shape of smoke with glowing eyes
    return (p("M-28 3 Q-30 -30 -20 -50 Q-22 -80 0 -90 Q22 -80 20 -50 Q30 -30 28 3 Z", "#241e34")
            + flat("M6 -86 Q22 -78 20 -50 Q30 -30 28 3 L14 3 Q18 -40 6 -86 Z", "#1a1626")
            + p("M-28 3 Q-30 -30 -20 -50 Q-22 -80 0 -90 Q22 -80 20 -50 Q30 -30 28 3 Z", "none")
            + p("M-12 -70 Q-12 -80 0 -80 Q12 -80 12 -70 Q12 -56 0 -54 Q-12 -56 -12 -70 Z", "#0e0c16")
            + eyes("glow", y=-68, colour="#c08ae0")
            + p("M-28 -10 Q-40 -20 -34 -36 Q-30 -26 -24 -24 Z M28 -14 Q42 -24 36 -40 Q32 -30 24 -28 Z", "#43365e")
            + line("M-16 -30 Q-10 -20 -16 -8 M14 -34 Q8 -22 14 -10", "#43365e", 2))


def f_ikoku(prop=None):  # 異国の旅人: a traveller from far away: striped turban, patterned sash, a big pack
    held = (pilgrim_staff(22) + hand(22, -30, TAN)) if prop == "staff" else ""
    return (p("M-30 -56 L-14 -58 L-12 3 L-34 3 Z", "#8a5a30") + line("M-32 -30 L-12 -30", "#5e3a1e", 2)
            + torso("#c98a2a", "#9a6418", top=25, bottom=23, neck=TAN_S)
            + p("M-8 -50 L8 -50 L2 3 L-2 3 Z", "#e8d2a0")
            + p("M-25 -20 L25 -20 L25 -12 L-25 -12 Z", "#3f8f8a") + line("M-20 -16 L-14 -16 M-6 -16 L0 -16 M8 -16 L14 -16", "#f2b84b", 2)
            + rod("M-12 -48 L-18 -14", "#5e3a1e", 2.5)
            + head(TAN, TAN_S) + eyes("wide") + mouth("o")
            + p("M-16 -66 Q-20 -90 0 -90 Q20 -90 16 -66 Q0 -74 -16 -66 Z", trim("#e9e0c8"))
            + line("M-16 -72 Q0 -80 16 -72 M-14 -80 Q0 -88 14 -80", trim("#a01818"), 2.5)
            + circ(0, -80, 3, "#3f8f8a", ' stroke-width="1.2"') + held)


FIGURES = {
    10: f_kosodoro, 11: f_suri, 12: f_hakaarashi, 13: f_minarai, 14: f_kagiake,
    15: f_shikaku, 16: f_yato, 17: f_gizoku, 18: f_kashira, 19: f_kaitou,
    0: f_mayoi_goblin, 1: f_nora_kobold, 2: f_sanzoku_orc, 3: f_goblin_taicho, 4: f_orc_senshi,
    5: f_troll_banpei, 6: f_lizard_sohei, 7: f_yama_kihei, 8: f_makai_mosho, 9: f_maougun_shogun,
    20: f_kakedashi, 21: f_sorya, 22: f_yumi, 23: f_ono, 24: f_mahou,
    25: f_seikishi, 26: f_yari, 27: f_kenja, 28: f_yusha_kouho, 29: f_densetsu,
    30: f_chonin, 31: f_ginyu, 32: f_zacho, 33: f_miko, 34: f_odoriko,
    35: f_kizoku, 36: f_goei, 37: f_majo, 38: f_kage, 39: f_ikoku,
}

# ---------------------------------------------------------------- backdrops


def frame(accent):
    return (f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" fill="none" stroke="{INK}" stroke-width="2"/>\n'
            f'<rect x="3.5" y="3.5" width="{W - 7}" height="{H - 7}" fill="none" stroke="{accent}" stroke-width="1.5"/>\n')


def bg_thieves(motif):
    s = '<rect width="220" height="100" fill="#1c1830"/>\n<rect y="34" width="220" height="66" fill="#2a2444"/>\n'
    if motif in ("moon", "card"):
        s += f'<circle cx="186" cy="24" r="13" fill="#e9e0c8" stroke="{INK}" stroke-width="2"/>\n'
        s += '<circle cx="182" cy="20" r="3" fill="#cfc4a8"/><circle cx="190" cy="28" r="2" fill="#cfc4a8"/>\n'
    for x, y in ((20, 14), (64, 9), (120, 18), (150, 8), (206, 50), (100, 6)):
        s += f'<circle cx="{x}" cy="{y}" r="1.2" fill="#e8d2a0"/>\n'
    if motif == "grave":
        s += '<rect y="64" width="220" height="36" fill="#2e3a2a"/>\n'
        for x, h in ((14, 30), (58, 24), (168, 28), (204, 22)):
            s += (f'<path d="M{x - 10} 72 L{x - 10} {72 - h + 10} Q{x} {72 - h - 2} {x + 10} {72 - h + 10} L{x + 10} 72 Z" '
                  f'fill="#5c5048" stroke="{INK}" stroke-width="2"/>\n')
        s += f'<path d="M120 70 L120 38 M110 48 L130 48" stroke="{INK}" stroke-width="6"/><path d="M120 70 L120 38 M110 48 L130 48" stroke="#5c5048" stroke-width="3"/>\n'
    else:  # a town wall of the back streets
        s += '<rect y="44" width="220" height="56" fill="#3a3040"/>\n'
        for r, y in enumerate(range(44, 100, 11)):
            s += f'<path d="M0 {y} L220 {y}" stroke="#2a2232" stroke-width="1.5"/>\n'
            for x in range(-10 + (r % 2) * 12, 220, 24):
                s += f'<path d="M{x} {y} L{x} {y + 11}" stroke="#2a2232" stroke-width="1.5"/>\n'
        s += f'<path d="M0 44 L220 44" stroke="{INK}" stroke-width="2"/>\n'
    if motif == "lamp":
        s += (f'<path d="M200 44 L200 20 L186 20" fill="none" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M180 20 L192 20 L190 34 L182 34 Z" fill="#f2b84b" stroke="{INK}" stroke-width="2"/>\n')
    if motif == "door":
        s += (f'<path d="M168 100 L168 52 Q186 38 204 52 L204 100 Z" fill="#5e3a1e" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M172 70 L200 70 M172 86 L200 86" stroke="#3e2612" stroke-width="3"/>'
              f'<rect x="190" y="74" width="8" height="9" fill="#c9a24a" stroke="{INK}" stroke-width="1.5"/>\n')
    if motif == "guild":
        s += (f'<path d="M10 8 L40 8 L40 52 L25 44 L10 52 Z" fill="#640000" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M18 18 L32 40 M32 18 L18 40" stroke="{INK}" stroke-width="5"/><path d="M18 18 L32 40 M32 18 L18 40" stroke="#c4c4c8" stroke-width="2.5"/>\n')
    if motif == "coins":
        for x, y in ((14, 88), (26, 92), (200, 90), (190, 94), (206, 80)):
            s += f'<ellipse cx="{x}" cy="{y}" rx="6" ry="3.5" fill="#f2b84b" stroke="{INK}" stroke-width="1.5"/>\n'
    if motif == "chest":
        s += (f'<path d="M176 100 L176 74 L216 74 L216 100 Z" fill="#8a5a30" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M176 74 Q196 58 216 74 Z" fill="#c9a24a" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M182 70 L186 62 L190 70 M200 68 L204 60 L208 68" fill="#f2b84b" stroke="{INK}" stroke-width="1.5"/>\n')
    if motif == "card":
        s += (f'<path d="M12 14 L44 8 L48 30 L16 36 Z" fill="#e8d2a0" stroke="{INK}" stroke-width="2"/>'
              f'<path d="M18 18 L40 14 M19 24 L36 21 M20 30 L30 28" stroke="#5e3a1e" stroke-width="1.5"/>'
              f'<circle cx="40" cy="28" r="3.5" fill="#a01818" stroke="{INK}" stroke-width="1"/>\n')
    return s


def stroke(w=2):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def banner(x, y, cloth, emblem, w=22, h=34):
    """A war banner on a pole, cut in two tails."""
    return (f'<path d="M{x} {y + h + 30} L{x} {y - 4}" {stroke(5)} fill="none"/>'
            f'<path d="M{x} {y + h + 30} L{x} {y - 4}" stroke="#5e3a1e" stroke-width="2" fill="none"/>'
            f'<path d="M{x} {y} L{x + w} {y} L{x + w} {y + h} L{x + w / 2} {y + h - 8} L{x} {y + h} Z" fill="{cloth}" {stroke()}/>'
            + emblem(x + w / 2, y + h / 2 - 3) + "\n")


def horns_emblem(colour):
    return lambda cx, cy: (f'<path d="M{cx - 7} {cy - 6} Q{cx - 6} {cy + 4} {cx} {cy + 5} Q{cx + 6} {cy + 4} {cx + 7} {cy - 6} '
                           f'Q{cx + 3} {cy} {cx} {cy} Q{cx - 3} {cy} {cx - 7} {cy - 6} Z" fill="{colour}" {stroke(1.2)}/>')


def skull_emblem(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy}" r="5" fill="#e9e0c8" {stroke(1.2)}/>'
            f'<circle cx="{cx - 2}" cy="{cy}" r="1.3" fill="{INK}"/><circle cx="{cx + 2}" cy="{cy}" r="1.3" fill="{INK}"/>')


def hills(points, fill, w=2):
    d = "M0 100 L" + " L".join(f"{x} {y}" for x, y in points) + " L220 100 Z"
    return f'<path d="{d}" fill="{fill}" {stroke(w)}/>\n'


def fir(x, base, h, fill="#1e1410"):
    return f'<path d="M{x} {base - h} L{x + h * 0.32:.1f} {base} L{x - h * 0.32:.1f} {base} Z" fill="{fill}" {stroke(1.5)}/>\n'


def torch(x, y):
    return (f'<path d="M{x} {y + 22} L{x} {y}" {stroke(6)} fill="none"/><path d="M{x} {y + 22} L{x} {y}" stroke="#5e3a1e" stroke-width="3" fill="none"/>'
            f'<path d="M{x} {y - 14} Q{x + 7} {y - 4} {x + 4} {y + 1} L{x - 4} {y + 1} Q{x - 7} {y - 4} {x} {y - 14} Z" fill="#f2b84b" {stroke(1.5)}/>'
            f'<path d="M{x} {y - 7} Q{x + 3} {y - 2} {x + 1.5} {y} L{x - 1.5} {y} Q{x - 3} {y - 2} {x} {y - 7} Z" fill="#ffd98a"/>\n')


def bg_monsters(motif):
    s = '<rect width="220" height="100" fill="#4a2428"/>\n<rect y="30" width="220" height="70" fill="#7a3a2a"/>\n'
    if motif == "moon":
        s += f'<circle cx="182" cy="22" r="12" fill="#c8442c" {stroke()}/>\n'
    if motif == "fire":
        s += '<rect y="46" width="220" height="20" fill="#9e2a1e"/>\n'
        for x in range(0, 220, 18):
            s += f'<path d="M{x} 60 Q{x + 5} 40 {x + 9} 34 Q{x + 12} 46 {x + 18} 60 Z" fill="#c8442c" {stroke(1.5)}/>\n'
    if motif == "mountain":
        s += hills([(0, 44), (30, 20), (56, 40), (96, 10), (136, 42), (170, 18), (220, 46)], "#5a2a22")
    else:
        s += hills([(0, 56), (40, 44), (80, 54), (130, 40), (176, 52), (220, 42)], "#5a2a22")
    if motif in ("path", "night"):
        for x, h in ((12, 40), (30, 30), (194, 42), (210, 32)):
            s += fir(x, 70, h, "#2e1a14")
    if motif == "burrow":
        s += f'<path d="M160 100 L164 62 Q186 40 210 62 L214 100 Z" fill="#5c5048" {stroke()}/><path d="M170 100 L172 70 Q187 54 202 70 L204 100 Z" fill="#120a08" {stroke()}/>\n'
    if motif == "marsh":
        s += '<rect y="70" width="220" height="30" fill="#2e3a2a"/>\n'
        for x in (8, 16, 24, 196, 204, 212):
            s += f'<path d="M{x} 100 L{x + 2} 62" {stroke(4)} fill="none"/><path d="M{x} 100 L{x + 2} 62" stroke="#5f7a36" stroke-width="2" fill="none"/><ellipse cx="{x + 2}" cy="62" rx="2" ry="5" fill="#5e3a1e" {stroke(1)}/>\n'
    if motif == "camp":
        s += torch(16, 58) + torch(204, 58)
    s += '<rect y="84" width="220" height="16" fill="#3e2218"/>\n'
    if motif == "goblin":
        s += banner(8, 12, "#8a6a46", skull_emblem) + banner(190, 12, "#8a6a46", skull_emblem)
    if motif == "fort":
        s += f'<path d="M150 84 L150 30 L160 30 L160 24 L170 24 L170 30 L180 30 L180 24 L190 24 L190 30 L200 30 L200 24 L210 24 L210 30 L220 30 L220 84 Z" fill="#3e3036" {stroke()}/>\n'
        s += banner(10, 10, "#5a2a7a", horns_emblem("#c08ae0"))
    if motif == "army":
        s += banner(6, 8, "#5a2a7a", horns_emblem("#c08ae0")) + banner(192, 8, "#5a2a7a", horns_emblem("#c08ae0"))
    return s


def bg_adventurers(motif):
    s = ('<rect width="220" height="100" fill="#2e2640"/>\n<rect y="26" width="220" height="20" fill="#43365e"/>\n'
         '<rect y="46" width="220" height="12" fill="#c98a4a"/>\n')
    if motif == "sunrise":
        s += f'<circle cx="110" cy="58" r="22" fill="#f2b84b" {stroke()}/>\n'
        for a in range(-150, -20, 26):
            import math
            x0, y0 = 110 + 28 * math.cos(math.radians(a)), 58 + 28 * math.sin(math.radians(a))
            x1, y1 = 110 + 40 * math.cos(math.radians(a)), 58 + 40 * math.sin(math.radians(a))
            s += f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="#f2b84b" stroke-width="3" stroke-linecap="round"/>\n'
    s += hills([(0, 58), (50, 48), (100, 56), (150, 46), (220, 56)], "#3e2a30")
    if motif == "forest":
        for x, h in ((10, 44), (26, 34), (42, 40), (178, 42), (194, 34), (210, 46)):
            s += fir(x, 80, h, "#2e4020")
    if motif in ("road", "gate"):
        # the dungeon's door in the hill, where every raid begins
        s += (f'<path d="M168 100 L168 60 Q188 40 208 60 L208 100 Z" fill="#7d7064" {stroke()}/>'
              f'<path d="M176 100 L176 64 Q188 52 200 64 L200 100 Z" fill="#f2b84b" {stroke()}/>\n')
    if motif == "magic":
        s += f'<ellipse cx="110" cy="92" rx="96" ry="12" fill="none" stroke="{INK}" stroke-width="5"/><ellipse cx="110" cy="92" rx="96" ry="12" fill="none" stroke="#3f8f8a" stroke-width="2.5"/>\n'
        for x, y in ((20, 20), (200, 16), (180, 40), (36, 44)):
            s += f'<path d="M{x} {y - 5} L{x + 2} {y} L{x} {y + 5} L{x - 2} {y} Z" fill="#9fe0d8" {stroke(1)}/>\n'
    if motif == "chapel":
        s += (f'<path d="M10 100 L10 40 L28 22 L46 40 L46 100 Z" fill="#7d7064" {stroke()}/>'
              f'<path d="M22 62 Q28 52 34 62 L34 78 L22 78 Z" fill="#f2b84b" {stroke()}/>'
              f'<circle cx="28" cy="36" r="5" fill="#f2b84b" {stroke(1.5)}/>\n')
        s += banner(192, 14, "#2e4a7a", lambda cx, cy: f'<circle cx="{cx}" cy="{cy}" r="5" fill="#f2b84b" {stroke(1.2)}/>')
    if motif == "books":
        s += (f'<path d="M0 100 L0 52 L44 52 L44 100 Z" fill="#5e3a1e" {stroke()}/>'
              + "".join(f'<rect x="{4 + i * 8}" y="{56 + (i % 2) * 3}" width="7" height="{18 - (i % 2) * 3}" fill="{c}" {stroke(1.2)}/>'
                        for i, c in enumerate(("#7a2a22", "#3e5428", "#2e4a7a", "#c9a24a", "#7a2a22")))
              + f'<path d="M0 76 L44 76" {stroke()}/>\n')
    if motif in ("camp", "gate", "road", "books", "chapel", "magic", "forest", "sunrise"):
        s += '<rect y="86" width="220" height="14" fill="#4a3224"/>\n'
    if motif == "camp":
        s += (f'<path d="M10 100 L34 62 L58 100 Z" fill="#8a5a30" {stroke()}/><path d="M34 62 L34 100" {stroke(1.5)}/>\n'
              f'<path d="M194 100 L196 86 L212 86 L214 100 Z" fill="#5e3a1e" {stroke()}/>'
              f'<path d="M198 86 Q204 70 210 86 Z" fill="#f2b84b" {stroke(1.5)}/>\n')
    if motif == "gate":
        s += torch(156, 62)
    return s


def house(x, w, h, wall, roof, base=100):
    return (f'<path d="M{x} {base} L{x} {base - h} L{x + w} {base - h} L{x + w} {base} Z" fill="{wall}" {stroke()}/>'
            f'<path d="M{x - 4} {base - h} L{x + w / 2} {base - h - w * 0.45:.1f} L{x + w + 4} {base - h} Z" fill="{roof}" {stroke()}/>'
            f'<rect x="{x + w / 2 - 4}" y="{base - h + 8}" width="8" height="8" fill="#f2b84b" {stroke(1.5)}/>\n')


def pennants(y, colours, x0=0, x1=220):
    s = f'<path d="M{x0} {y} Q{(x0 + x1) / 2} {y + 10} {x1} {y}" fill="none" {stroke(1.5)}/>\n'
    n = (x1 - x0) // 16
    for i in range(1, n):
        x = x0 + i * 16
        t = (x - x0) / (x1 - x0)
        yy = y + 10 * 4 * t * (1 - t) / 2 * 2 / 2 + 0.0
        s += f'<path d="M{x - 5} {yy:.1f} L{x + 5} {yy:.1f} L{x} {yy + 10:.1f} Z" fill="{colours[i % len(colours)]}" {stroke(1.2)}/>\n'
    return s


def bg_guests(motif):
    night = motif in ("stars", "witch", "star_alone")
    if night:
        sky = "#43365e" if motif == "witch" else "#1c1830"
        s = f'<rect width="220" height="100" fill="{sky}"/>\n<rect y="40" width="220" height="60" fill="#2a2444"/>\n'
        for x, y in ((14, 12), (40, 30), (70, 8), (100, 20), (132, 10), (160, 32), (188, 14), (206, 36), (56, 44), (150, 50)):
            s += star(x, y, 2.6, "#ffd98a")
    elif motif == "desert":
        s = '<rect width="220" height="100" fill="#e8b870"/>\n<rect y="30" width="220" height="30" fill="#f2c88a"/>\n'
        s += f'<circle cx="186" cy="24" r="12" fill="#fafaf0" {stroke()}/>\n'
    else:
        s = '<rect width="220" height="100" fill="#e8d2a0"/>\n<rect y="36" width="220" height="64" fill="#d8bc86"/>\n'
    if motif in ("town", "festival"):
        s += house(2, 34, 40, "#8a5a30", "#5e3a1e") + house(44, 28, 30, "#a07040", "#7a2a22")
        s += house(150, 30, 34, "#a07040", "#5e3a1e") + house(188, 30, 44, "#8a5a30", "#7a2a22")
    if motif == "festival":
        s += pennants(10, ("#a01818", "#f2b84b", "#3e5e8a", "#5f7a36"))
        s += (f'<path d="M190 100 L190 30" {stroke(5)} fill="none"/><path d="M190 100 L190 30" stroke="#8a5a30" stroke-width="2.5" fill="none"/>'
              f'<path d="M190 32 L216 32 L216 76 L190 76 Z" fill="#fafaf0" {stroke()}/>'
              f'<text x="203" y="42" font-family="IPAPGothic" font-size="10" font-weight="bold" fill="#a01818" text-anchor="middle" writing-mode="tb">町内会</text>\n')
    if motif == "capital":
        s += (f'<path d="M20 100 L20 30 L14 30 L14 20 L20 20 L24 8 L28 20 L34 20 L34 30 L28 30 L28 100 Z" fill="#a09080" {stroke()}/>'
              f'<path d="M186 100 L186 30 L180 30 L180 20 L186 20 L194 6 L202 20 L208 20 L208 30 L202 30 L202 100 Z" fill="#a09080" {stroke()}/>\n')
        for x in (40, 160):
            s += f'<path d="M{x} 14 L{x + 16} 14 L{x + 16} 60 L{x + 8} 52 L{x} 60 Z" fill="#2a3a7a" {stroke()}/><circle cx="{x + 8}" cy="30" r="4" fill="#c9a24a" {stroke(1.2)}/>\n'
    if motif == "manor":
        s += (f'<path d="M140 100 L140 40 L180 22 L220 40 L220 100 Z" fill="#a09080" {stroke()}/>'
              + "".join(f'<rect x="{x}" y="50" width="10" height="14" fill="#f2b84b" {stroke(1.5)}/>' for x in (150, 170, 190, 206))
              + f'<path d="M0 100 L0 62 L60 62 L60 100" fill="none" {stroke(3)}/>'
              + "".join(f'<path d="M{x} 100 L{x} 62 M{x - 3} 66 L{x} 58 L{x + 3} 66" fill="none" {stroke(2)}/>' for x in range(6, 60, 10))
              + "\n")
    if motif == "stage":
        s = '<rect width="220" height="100" fill="#3a1c2a"/>\n'
        s += f'<path d="M0 0 L220 0 L220 14 Q200 22 180 14 Q160 22 140 14 Q120 22 100 14 Q80 22 60 14 Q40 22 20 14 Q10 20 0 14 Z" fill="#9e2a1e" {stroke()}/>\n'
        s += f'<path d="M0 0 L30 0 Q24 50 34 100 L0 100 Z M220 0 L190 0 Q196 50 186 100 L220 100 Z" fill="#7a2a22" {stroke()}/>\n'
        s += f'<rect y="86" width="220" height="14" fill="#8a5a30" {stroke()}/>\n'
    if motif == "road":
        s += hills([(0, 60), (60, 50), (120, 58), (170, 46), (220, 56)], "#8a9a5a")
        s += f'<path d="M80 100 Q110 70 120 58 L126 58 Q130 76 150 100 Z" fill="#c9a06a" {stroke()}/>\n'
        s += (f'<path d="M200 100 L200 54" {stroke(5)} fill="none"/><path d="M200 100 L200 54" stroke="#8a5a30" stroke-width="2.5" fill="none"/>'
              f'<path d="M178 58 L214 58 L218 64 L214 70 L178 70 Z" fill="#8a5a30" {stroke()}/>\n')
    if motif == "desert":
        s += hills([(0, 66), (50, 52), (110, 64), (160, 50), (220, 62)], "#d8a060")
        s += (f'<path d="M10 100 L10 56 Q26 40 42 56 L42 100 Z" fill="#e9e0c8" {stroke()}/>'
              f'<path d="M18 56 Q26 30 34 56 Z" fill="#3f8f8a" {stroke()}/>\n')
    if motif == "stars":
        s += (f'<path d="M150 100 L150 62 Q180 44 210 62 L210 100 Z" fill="#2a3a6a" {stroke()}/>'
              f'<path d="M146 62 L214 62" {stroke(3)}/>' + star(180, 76, 6, "#f2d070")
              + f'<circle cx="162" cy="98" r="8" fill="#5e3a1e" {stroke()}/><circle cx="198" cy="98" r="8" fill="#5e3a1e" {stroke()}/>\n')
    if motif == "witch":
        s += f'<path d="M196 8 A14 14 0 1 0 204 34 A11 11 0 1 1 196 8 Z" fill="#e9e0c8" {stroke()}/>\n'
        s += (f'<path d="M14 100 L18 50 Q8 40 4 30 M18 56 Q26 40 36 34 M16 46 Q12 30 18 20" fill="none" {stroke(5)}/>'
              f'<path d="M14 100 L18 50 Q8 40 4 30 M18 56 Q26 40 36 34 M16 46 Q12 30 18 20" fill="none" stroke="#2e2420" stroke-width="2.5"/>\n')
    if motif == "star_alone":
        s += f'<path d="M30 16 L70 34" stroke="#ffd98a" stroke-width="2" stroke-linecap="round"/>' + star(28, 15, 5, "#ffd98a")
        s += hills([(0, 80), (60, 72), (120, 78), (220, 70)], "#241e3a")
    if motif in ("town", "festival", "capital", "manor"):
        s += '<rect y="92" width="220" height="8" fill="#a09080"/>\n'
    return s


# ---------------------------------------------------------------- the parties

# party number: (backdrop, motif, members leader first, accent); members are visitor numbers
PARTIES = {
    0: ("thieves", "lamp", [10]),
    1: ("thieves", "plain", [11, 10]),
    2: ("thieves", "grave", [12, 11]),
    3: ("thieves", "plain", [13, 12, 11]),
    4: ("thieves", "door", [14, 13, 12]),
    5: ("thieves", "guild", [15, 14, 13]),
    6: ("thieves", "moon", [16, 15, 14]),
    7: ("thieves", "coins", [17, 16, 15]),
    8: ("thieves", "chest", [18, 17, 16]),
    9: ("thieves", "card", [19, 18, 17]),
    10: ("monsters", "path", [0]),
    11: ("monsters", "burrow", [1, 0]),
    12: ("monsters", "mountain", [2, 1]),
    13: ("monsters", "goblin", [3, 2, 1]),
    14: ("monsters", "camp", [4, 3, 2]),
    15: ("monsters", "fort", [5, 4, 3]),
    16: ("monsters", "marsh", [6, 5, 4]),
    17: ("monsters", "moon", [7, 6, 5]),
    18: ("monsters", "fire", [8, 7, 6]),
    19: ("monsters", "army", [9, 8, 7]),
    20: ("adventurers", "road", [20]),
    21: ("adventurers", "gate", [21, 20]),
    22: ("adventurers", "forest", [22, 21]),
    23: ("adventurers", "camp", [23, 22, 21]),
    24: ("adventurers", "magic", [24, 23, 22]),
    25: ("adventurers", "chapel", [25, 24, 23]),
    26: ("adventurers", "gate", [26, 25, 24]),
    27: ("adventurers", "books", [27, 26, 25]),
    28: ("adventurers", "sunrise", [28, 27, 26]),
    29: ("adventurers", "sunrise", [29, 28, 27]),
    30: ("guests", "town", [30, 31]),
    31: ("guests", "stars", [32, 33, 34]),
    32: ("guests", "capital", [35, 36]),
    33: ("guests", "witch", [37, 38]),
    34: ("guests", "desert", [39]),
    35: ("guests", "stage", [31, 39]),
    36: ("guests", "festival", [30, 31]),
    37: ("guests", "road", [(39, "staff"), (30, "staff")]),
    38: ("guests", "manor", [(36, "letter")]),
    39: ("guests", "star_alone", [33]),
}
# Visitors drawn smaller or bigger than the rest: the little street thief, the troll.
SIZE = {10: 0.86, 5: 1.06}
BACKDROPS = {"thieves": (bg_thieves, "#6a5a8a"), "monsters": (bg_monsters, "#a01818"),
             "adventurers": (bg_adventurers, "#c9a24a"), "guests": (bg_guests, "#8a5a30")}


def layout(members):
    """(visitor, x, scale) in drawing order: the leader last, in front."""
    if len(members) == 1:
        return [(members[0], 110, 1.14)]
    if len(members) == 2:
        return [(members[1], 148, 1.02), (members[0], 78, 1.1)]
    return [(members[1], 44, 0.98), (members[2], 176, 0.98), (members[0], 110, 1.08)]


def appearances(n, v):
    """How many portraits before party n already showed visitor v."""
    return sum(1 for m in range(n) for w in PARTIES[m][2] if (w[0] if isinstance(w, tuple) else w) == v)


def portrait(n):
    global VARIANT, WHO
    kind, motif, members = PARTIES[n]
    bg, accent = BACKDROPS[kind]
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
         f'<!-- Party portrait {n}: its members side by side, the leader in front. Written by tools/party_pictures.py. -->\n')
    s += bg(motif)
    for v, x, scale in layout(members):
        v, prop = v if isinstance(v, tuple) else (v, None)
        VARIANT, WHO = appearances(n, v), v
        body = reskin(FIGURES[v](prop) if prop else FIGURES[v](), v)
        s += figure(body, x, scale * SIZE.get(v, 1.0))
        VARIANT, WHO = 0, -1
    s += frame(accent)
    return s + "</svg>\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in sorted(PARTIES):
        with open(os.path.join(OUT, f"{n:02d}-party.svg"), "w", encoding="utf-8") as f:
            f.write(portrait(n))


if __name__ == "__main__":
    main()
