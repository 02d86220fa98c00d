#!/usr/bin/env python3
"""Writes the draft SVG sources of every picture entry that still is a stand-in.

Authoring aid only: the build never runs it, it uses the committed SVG files. Run it from the
repository's top folder:  python3 content/tools/draft_pictures.py [--force]
A file that already exists is left alone unless --force is given, so final art that replaced a
draft is never overwritten.
"""
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures")
INK = "#1f130b"
FORCE = "--force" in sys.argv


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def text(x, y, s, size, fill="#fafaf6", anchor="middle", weight="bold", edge=INK, ew=3,
         family="IPAPGothic"):
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" stroke="{edge}" stroke-width="{ew}" '
            f'stroke-linejoin="round" paint-order="stroke" text-anchor="{anchor}">{s}</text>\n')


def badge(x, y, s, fill="#e8d2a0"):
    """A small number tag, legible on white and on black."""
    w = 8 + 8 * len(s)
    return (f'<rect x="{x - w}" y="{y - 16}" width="{w}" height="16" rx="3" fill="{fill}" '
            f'stroke="{INK}" stroke-width="2"/>\n'
            + text(x - w / 2, y - 3, s, 13, fill=INK, edge="none", ew=0))


def write(pack, name, content):
    folder = os.path.join(ROOT, pack)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    if os.path.exists(path) and not FORCE:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def st(fill, w=2):
    return f'fill="{fill}" stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"'


WOODS = [("#8a5a30", "#5e3a1e", "#c9a24a"), ("#6e4a2a", "#4a2e18", "#9a9aa0"),
         ("#a06a38", "#6a4220", "#e0b850"), ("#7a2a22", "#4e1812", "#d8b040"),
         ("#4a5a6a", "#2e3a46", "#c0c0c8"), ("#5a3a6a", "#382248", "#e0c060"),
         ("#3e5428", "#26361a", "#c8a848"), ("#9a8a70", "#6a5c48", "#a01818"),
         ("#2a2a30", "#141418", "#f2b84b"), ("#c8a048", "#8a6a20", "#fafaf6")]

# ---------------------------------------------------------------- treasure boxes (100 x 100)


def box(i):
    body, dark, band = WOODS[i % 10]
    big = i >= 10
    lid_h = 26 if i % 3 else 14
    top = 46
    s = ""
    if big:  # the rarer boxes stand on a pedestal and glow
        s += f'<path d="M22 88 L78 88 L84 96 L16 96 Z" {st("#7d7064")}/>\n'
        for a in range(0, 360, 45):
            x1 = 50 + 34 * math.cos(math.radians(a)); y1 = 52 + 34 * math.sin(math.radians(a))
            x2 = 50 + 46 * math.cos(math.radians(a)); y2 = 52 + 46 * math.sin(math.radians(a))
            s += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#f2b84b" stroke-width="4" stroke-linecap="round"/>\n'
    s += f'<rect x="16" y="{top}" width="68" height="40" {st(body)}/>\n'
    s += f'<rect x="60" y="{top}" width="24" height="40" fill="{dark}"/>\n'
    s += f'<rect x="16" y="{top}" width="68" height="40" fill="none" stroke="{INK}" stroke-width="2"/>\n'
    s += (f'<path d="M16 {top} L16 {top - lid_h + 8} Q50 {top - lid_h - 8} 84 {top - lid_h + 8} '
          f'L84 {top} Z" {st(body)}/>\n')
    s += f'<rect x="26" y="{top - 2}" width="8" height="42" {st(band)}/>\n'
    s += f'<rect x="66" y="{top - 2}" width="8" height="42" {st(band)}/>\n'
    s += f'<rect x="42" y="{top - 6}" width="16" height="18" rx="2" {st(band)}/>\n'
    s += f'<rect x="48" y="{top + 1}" width="4" height="7" fill="{INK}"/>\n'
    s += badge(98, 99, f"{i:02d}")
    return svg(100, 100, s)


# ---------------------------------------------------------------- traps (100 x 100)

TRAP_TINTS = [("#9a9aa0", "#5c5048"), ("#c8442c", "#640000"), ("#8a4fb0", "#3a2050")]


def trap(i):
    shape = i % 8
    metal, base = TRAP_TINTS[i // 8]
    s = ""
    if shape == 0:  # spikes
        s += f'<rect x="10" y="70" width="80" height="16" {st(base)}/>\n'
        for k in range(5):
            x = 14 + k * 15
            s += f'<path d="M{x} 70 L{x + 7} 22 L{x + 14} 70 Z" {st(metal)}/>\n'
    elif shape == 1:  # boulder
        s += f'<path d="M8 88 L92 88" stroke="{INK}" stroke-width="4"/>\n'
        s += f'<circle cx="50" cy="48" r="34" {st("#7d7064")}/>\n'
        s += f'<path d="M30 40 L44 52 L36 64 M58 28 L62 44 L74 50" fill="none" stroke="{INK}" stroke-width="3"/>\n'
        s += f'<path d="M72 14 L86 6 M80 22 L94 18" stroke="{metal}" stroke-width="4" stroke-linecap="round"/>\n'
    elif shape == 2:  # arrows
        for k in range(3):
            y = 26 + k * 24
            s += f'<line x1="12" y1="{y}" x2="78" y2="{y}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
            s += f'<line x1="12" y1="{y}" x2="78" y2="{y}" stroke="#c9a24a" stroke-width="3"/>\n'
            s += f'<path d="M76 {y - 8} L94 {y} L76 {y + 8} Z" {st(metal)}/>\n'
            s += f'<path d="M10 {y - 7} L22 {y} L10 {y + 7} Z" {st("#e9e0c8")}/>\n'
    elif shape == 3:  # pendulum blade
        s += f'<line x1="50" y1="4" x2="50" y2="52" stroke="{INK}" stroke-width="6"/>\n'
        s += f'<line x1="50" y1="4" x2="50" y2="52" stroke="#7d7064" stroke-width="3"/>\n'
        s += f'<path d="M14 50 Q50 100 86 50 Q50 70 14 50 Z" {st(metal)}/>\n'
    elif shape == 4:  # flame jet
        s += f'<rect x="30" y="78" width="40" height="14" {st(base)}/>\n'
        s += f'<path d="M50 8 C70 30 80 52 64 78 L36 78 C20 52 30 30 50 8 Z" {st("#c8442c")}/>\n'
        s += f'<path d="M50 34 C60 48 62 62 56 78 L44 78 C38 62 40 48 50 34 Z" {st("#f2b84b")}/>\n'
    elif shape == 5:  # net
        s += f'<path d="M10 20 Q50 4 90 20 L80 86 Q50 96 20 86 Z" {st("#8a5a30")}/>\n'
        for k in range(1, 5):
            s += f'<line x1="{10 + 16 * k}" y1="12" x2="{20 + 12 * k}" y2="90" stroke="{INK}" stroke-width="2"/>\n'
            s += f'<line x1="12" y1="{20 + 14 * k}" x2="88" y2="{20 + 14 * k}" stroke="{INK}" stroke-width="2"/>\n'
    elif shape == 6:  # poison gas
        for (x, y, r) in [(34, 56, 22), (62, 50, 24), (48, 34, 20), (50, 70, 18)]:
            s += f'<circle cx="{x}" cy="{y}" r="{r}" {st("#7a9448")}/>\n'
        s += f'<path d="M40 50 L46 56 M46 50 L40 56 M56 50 L62 56 M62 50 L56 56" stroke="{INK}" stroke-width="3"/>\n'
    else:  # magic circle
        s += f'<ellipse cx="50" cy="62" rx="42" ry="24" {st(metal)}/>\n'
        s += f'<ellipse cx="50" cy="62" rx="30" ry="16" fill="none" stroke="{INK}" stroke-width="2"/>\n'
        s += f'<path d="M50 46 L62 74 L34 56 L66 56 L38 74 Z" fill="none" stroke="#f2b84b" stroke-width="3"/>\n'
        s += f'<path d="M50 8 L54 30 L46 30 Z" {st("#f2b84b")}/>\n'
    s += badge(98, 99, f"{i:02d}")
    return svg(100, 100, s)


# ---------------------------------------------------------------- treasures (100 x 100)

GEMS = [("#c8442c", "#fafaf6"), ("#3f8f8a", "#c8ece8")]


def item(i):
    shape = i % 10
    c, hi = GEMS[i // 10]
    s = ""
    if i == 18:  # the stone of light: a pale stone that shines
        for a in range(0, 360, 30):
            x1 = 50 + 28 * math.cos(math.radians(a)); y1 = 52 + 28 * math.sin(math.radians(a))
            x2 = 50 + 44 * math.cos(math.radians(a)); y2 = 52 + 44 * math.sin(math.radians(a))
            s += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#f2b84b" stroke-width="4" stroke-linecap="round"/>\n'
        s += f'<path d="M50 22 L74 42 L66 78 L34 78 L26 42 Z" {st("#ffe9a8")}/>\n'
        s += f'<path d="M50 22 L58 44 L50 78 L42 44 Z" fill="#fafaf6"/>\n'
        s += f'<path d="M50 22 L74 42 L66 78 L34 78 L26 42 Z" fill="none" stroke="{INK}" stroke-width="2"/>\n'
    elif i == 13:  # the story treasure: a sealed chalice
        s += f'<path d="M26 18 L74 18 Q74 56 50 60 Q26 56 26 18 Z" {st("#e0b850")}/>\n'
        s += f'<rect x="46" y="58" width="8" height="20" {st("#c9a24a")}/>\n'
        s += f'<path d="M30 88 Q50 74 70 88 Z" {st("#e0b850")}/>\n'
        s += f'<circle cx="50" cy="34" r="8" {st("#8a4fb0")}/>\n'
    elif shape == 0:  # gem
        s += f'<path d="M24 38 L38 20 L62 20 L76 38 L50 84 Z" {st(c)}/>\n'
        s += f'<path d="M24 38 L76 38 M38 20 L44 38 L50 84 M62 20 L56 38 L50 84" fill="none" stroke="{INK}" stroke-width="2"/>\n'
        s += f'<path d="M40 24 L46 24 L42 34 Z" fill="{hi}"/>\n'
    elif shape == 1:  # ring
        s += f'<circle cx="50" cy="58" r="26" fill="none" stroke="{INK}" stroke-width="14"/>\n'
        s += f'<circle cx="50" cy="58" r="26" fill="none" stroke="#e0b850" stroke-width="9"/>\n'
        s += f'<path d="M38 30 L50 16 L62 30 L50 40 Z" {st(c)}/>\n'
    elif shape == 2:  # sword
        s += f'<path d="M46 70 L46 14 L50 6 L54 14 L54 70 Z" {st("#c4c4c8")}/>\n'
        s += f'<rect x="30" y="68" width="40" height="8" rx="3" {st("#e0b850")}/>\n'
        s += f'<rect x="46" y="76" width="8" height="14" {st("#5e3a1e")}/>\n'
        s += f'<circle cx="50" cy="94" r="4" {st(c)}/>\n'
    elif shape == 3:  # amulet
        s += f'<path d="M30 10 Q50 40 70 10" fill="none" stroke="{INK}" stroke-width="6"/>\n'
        s += f'<path d="M30 10 Q50 40 70 10" fill="none" stroke="#e0b850" stroke-width="3"/>\n'
        s += f'<circle cx="50" cy="60" r="26" {st("#e0b850")}/>\n'
        s += f'<circle cx="50" cy="60" r="14" {st(c)}/>\n'
    elif shape == 4:  # crown
        s += f'<path d="M16 78 L16 34 L32 52 L50 26 L68 52 L84 34 L84 78 Z" {st("#e0b850")}/>\n'
        s += f'<rect x="16" y="66" width="68" height="12" {st("#c9a24a")}/>\n'
        for x in (30, 50, 70):
            s += f'<circle cx="{x}" cy="72" r="4" {st(c, 1)}/>\n'
    elif shape == 5:  # potion
        s += f'<rect x="42" y="14" width="16" height="16" {st("#e9e0c8")}/>\n'
        s += f'<rect x="40" y="8" width="20" height="8" rx="2" {st("#8a5a30")}/>\n'
        s += f'<circle cx="50" cy="62" r="28" {st("#c4d8d8")}/>\n'
        s += f'<path d="M24 66 Q50 56 76 66 Q72 90 50 90 Q28 90 24 66 Z" {st(c)}/>\n'
    elif shape == 6:  # scroll
        s += f'<rect x="22" y="22" width="56" height="58" {st("#e8d2a0")}/>\n'
        s += f'<rect x="16" y="14" width="68" height="12" rx="6" {st("#c9a24a")}/>\n'
        s += f'<rect x="16" y="76" width="68" height="12" rx="6" {st("#c9a24a")}/>\n'
        for y in (38, 48, 58):
            s += f'<line x1="30" y1="{y}" x2="70" y2="{y}" stroke="{INK}" stroke-width="3"/>\n'
        s += f'<circle cx="62" cy="66" r="6" {st(c)}/>\n'
    elif shape == 7:  # shield
        s += f'<path d="M50 10 L84 22 Q82 70 50 92 Q18 70 16 22 Z" {st("#7d7064")}/>\n'
        s += f'<path d="M50 22 L72 30 Q70 64 50 80 Q30 64 28 30 Z" {st(c)}/>\n'
    elif shape == 8:  # orb
        s += f'<rect x="30" y="74" width="40" height="16" rx="3" {st("#5e3a1e")}/>\n'
        s += f'<circle cx="50" cy="46" r="32" {st(c)}/>\n'
        s += f'<circle cx="40" cy="34" r="8" fill="{hi}"/>\n'
    else:  # key
        s += f'<circle cx="34" cy="34" r="20" fill="none" stroke="{INK}" stroke-width="12"/>\n'
        s += f'<circle cx="34" cy="34" r="20" fill="none" stroke="#e0b850" stroke-width="7"/>\n'
        s += f'<path d="M46 46 L84 84 M70 70 L80 60 M78 78 L88 68" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>\n'
        s += f'<path d="M46 46 L84 84 M70 70 L80 60 M78 78 L88 68" stroke="#e0b850" stroke-width="5" stroke-linecap="round"/>\n'
        s += f'<circle cx="34" cy="34" r="6" {st(c)}/>\n'
    s += badge(98, 99, f"{i:02d}")
    return svg(100, 100, s)


# ---------------------------------------------------------------- monsters (150 x 200)

SKINS = [("#7a9448", "#4f6b34"), ("#8a4fb0", "#5a3072"), ("#c8442c", "#7e2418"),
         ("#3f8f8a", "#285e5a"), ("#a09080", "#6c5e50"), ("#c9a24a", "#8a6a20")]


def eyes(x, y, gap, r=6, colour="#f2b84b"):
    return (f'<circle cx="{x - gap}" cy="{y}" r="{r}" {st(colour)}/>\n'
            f'<circle cx="{x + gap}" cy="{y}" r="{r}" {st(colour)}/>\n'
            f'<circle cx="{x - gap}" cy="{y}" r="{r / 3:.1f}" fill="{INK}"/>\n'
            f'<circle cx="{x + gap}" cy="{y}" r="{r / 3:.1f}" fill="{INK}"/>\n')


def monster(i):
    kind = i % 10
    skin, dark = SKINS[(i * 7 + i // 10) % 6]
    s = ""
    if kind == 0:  # slime
        s += f'<path d="M20 180 Q10 120 75 70 Q140 120 130 180 Z" {st(skin)}/>\n'
        s += f'<path d="M100 180 Q120 140 100 110 Q130 140 130 180 Z" fill="{dark}"/>\n'
        s += eyes(75, 130, 18, 9)
        s += f'<path d="M55 155 Q75 168 95 155" fill="none" stroke="{INK}" stroke-width="3"/>\n'
    elif kind == 1:  # goblin
        s += f'<path d="M50 190 L56 140 L94 140 L100 190 Z" {st(dark)}/>\n'
        s += f'<rect x="45" y="96" width="60" height="56" rx="12" {st(skin)}/>\n'
        s += f'<path d="M40 70 L10 50 L42 86 Z M110 70 L140 50 L108 86 Z" {st(skin)}/>\n'
        s += f'<circle cx="75" cy="72" r="32" {st(skin)}/>\n'
        s += eyes(75, 68, 12, 6)
        s += f'<path d="M62 88 L70 82 L75 90 L80 82 L88 88" fill="none" stroke="{INK}" stroke-width="3"/>\n'
        s += f'<path d="M112 100 L132 170" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        s += f'<path d="M112 100 L132 170" stroke="#8a5a30" stroke-width="4" stroke-linecap="round"/>\n'
    elif kind == 2:  # bat
        s += f'<path d="M75 90 L20 60 L6 110 L30 100 L40 124 L60 108 L75 130 L90 108 L110 124 L120 100 L144 110 L130 60 Z" {st(dark)}/>\n'
        s += f'<ellipse cx="75" cy="100" rx="22" ry="30" {st(skin)}/>\n'
        s += f'<path d="M58 76 L60 56 L70 74 M92 76 L90 56 L80 74" {st(skin)}/>\n'
        s += eyes(75, 92, 9, 5, "#c8442c")
        s += f'<path d="M70 110 L72 118 L74 110 M76 110 L78 118 L80 110" fill="#fafaf6" stroke="{INK}" stroke-width="1"/>\n'
    elif kind == 3:  # wolf
        s += f'<path d="M20 190 L30 120 Q40 90 75 90 Q110 90 120 120 L130 190 Z" {st(skin)}/>\n'
        s += f'<path d="M40 70 L48 24 L66 60 Z M110 70 L102 24 L84 60 Z" {st(skin)}/>\n'
        s += f'<path d="M40 60 Q75 30 110 60 L104 110 Q75 140 46 110 Z" {st(skin)}/>\n'
        s += f'<path d="M60 100 Q75 130 90 100 Q75 108 60 100 Z" {st("#e9e0c8")}/>\n'
        s += f'<circle cx="75" cy="102" r="5" fill="{INK}"/>\n'
        s += eyes(75, 76, 16, 6, "#f2b84b")
    elif kind == 4:  # skeleton
        s += f'<rect x="70" y="96" width="10" height="60" {st("#e9e0c8")}/>\n'
        for k in range(4):
            y = 104 + k * 12
            s += f'<path d="M50 {y} Q75 {y - 6} 100 {y}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
            s += f'<path d="M50 {y} Q75 {y - 6} 100 {y}" fill="none" stroke="#e9e0c8" stroke-width="3" stroke-linecap="round"/>\n'
        s += f'<path d="M60 156 L52 196 M90 156 L98 196" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>\n'
        s += f'<path d="M60 156 L52 196 M90 156 L98 196" stroke="#e9e0c8" stroke-width="5" stroke-linecap="round"/>\n'
        s += f'<circle cx="75" cy="62" r="30" {st("#e9e0c8")}/>\n'
        s += f'<rect x="60" y="82" width="30" height="16" rx="4" {st("#e9e0c8")}/>\n'
        s += f'<circle cx="63" cy="62" r="8" fill="{INK}"/><circle cx="87" cy="62" r="8" fill="{INK}"/>\n'
        s += f'<circle cx="63" cy="62" r="3" fill="{skin}"/><circle cx="87" cy="62" r="3" fill="{skin}"/>\n'
    elif kind == 5:  # golem
        s += f'<rect x="30" y="80" width="90" height="80" rx="6" {st("#7d7064")}/>\n'
        s += f'<rect x="8" y="86" width="26" height="70" rx="6" {st("#5c5048")}/>\n'
        s += f'<rect x="116" y="86" width="26" height="70" rx="6" {st("#5c5048")}/>\n'
        s += f'<rect x="40" y="158" width="28" height="36" {st("#5c5048")}/><rect x="82" y="158" width="28" height="36" {st("#5c5048")}/>\n'
        s += f'<rect x="50" y="34" width="50" height="48" rx="4" {st("#a09080")}/>\n'
        s += f'<rect x="58" y="52" width="34" height="8" fill="{skin}" stroke="{INK}" stroke-width="2"/>\n'
        s += f'<path d="M50 110 L70 120 L64 140" fill="none" stroke="{INK}" stroke-width="3"/>\n'
    elif kind == 6:  # ghost
        s += f'<path d="M30 190 L30 80 Q30 30 75 30 Q120 30 120 80 L120 190 L105 174 L90 190 L75 174 L60 190 L45 174 Z" {st("#c4d8d8")}/>\n'
        s += f'<path d="M100 60 Q118 80 116 180 L120 190 L120 80 Q120 50 100 60 Z" fill="#8aa8a8"/>\n'
        s += f'<ellipse cx="60" cy="84" rx="9" ry="14" fill="{INK}"/><ellipse cx="90" cy="84" rx="9" ry="14" fill="{INK}"/>\n'
        s += f'<ellipse cx="75" cy="124" rx="10" ry="14" fill="{INK}"/>\n'
        s += f'<path d="M30 120 L6 100 M120 120 L144 100" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        s += f'<path d="M30 120 L6 100 M120 120 L144 100" stroke="#c4d8d8" stroke-width="4" stroke-linecap="round"/>\n'
    elif kind == 7:  # dragonling
        s += f'<path d="M100 150 Q146 150 140 100 Q134 130 104 132 Z" {st(dark)}/>\n'
        s += f'<path d="M50 110 L8 70 L20 120 L4 130 L48 140 Z M100 110 L142 60 L134 114 Z" {st(dark)}/>\n'
        s += f'<ellipse cx="75" cy="140" rx="36" ry="44" {st(skin)}/>\n'
        s += f'<ellipse cx="75" cy="150" rx="20" ry="28" {st("#e8d2a0")}/>\n'
        s += f'<path d="M55 50 L48 20 L64 44 M95 50 L102 20 L86 44" {st("#e9e0c8")}/>\n'
        s += f'<ellipse cx="75" cy="70" rx="30" ry="26" {st(skin)}/>\n'
        s += eyes(75, 64, 13, 6, "#f2b84b")
        s += f'<path d="M60 84 Q75 92 90 84" fill="none" stroke="{INK}" stroke-width="3"/>\n'
        s += f'<path d="M50 184 L56 196 M100 184 L94 196" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
    elif kind == 8:  # mushroom
        s += f'<path d="M55 120 L50 192 L100 192 L95 120 Z" {st("#e9e0c8")}/>\n'
        s += f'<path d="M10 120 Q20 40 75 36 Q130 40 140 120 Z" {st(skin)}/>\n'
        for (x, y, r) in [(45, 80, 10), (80, 58, 12), (110, 92, 9)]:
            s += f'<circle cx="{x}" cy="{y}" r="{r}" {st("#fafaf6")}/>\n'
        s += eyes(75, 150, 12, 5, INK)
        s += f'<path d="M64 170 Q75 178 86 170" fill="none" stroke="{INK}" stroke-width="3"/>\n'
    else:  # floating eye
        s += f'<path d="M40 140 Q30 180 44 196 M75 150 Q75 180 70 198 M110 140 Q122 178 108 196" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>\n'
        s += f'<path d="M40 140 Q30 180 44 196 M75 150 Q75 180 70 198 M110 140 Q122 178 108 196" fill="none" stroke="{dark}" stroke-width="4" stroke-linecap="round"/>\n'
        s += f'<circle cx="75" cy="92" r="56" {st(skin)}/>\n'
        s += f'<ellipse cx="75" cy="92" rx="36" ry="26" {st("#fafaf6")}/>\n'
        s += f'<circle cx="75" cy="92" r="18" {st("#c8442c")}/>\n'
        s += f'<circle cx="75" cy="92" r="8" fill="{INK}"/>\n'
    s += badge(148, 198, f"{i:02d}")
    return svg(150, 200, s)


# ---------------------------------------------------------------- places (400 x 300)

RUINS = ["森の神殿", "砂の墓所", "氷の回廊", "炎の祭壇", "沼の城跡",
         "風の塔", "水没都市", "古竜の巣", "星の書庫", "光の聖域"]
GROUNDS = ["はずれの草原", "暗い森", "湿地帯", "岩山", "地下洞窟",
           "霧の湖", "火山のふもと", "古い墓地", "砂漠", "雪原"]
SKIES = [("#43365e", "#2a2444"), ("#c9a24a", "#8a6a20"), ("#8ab0c8", "#4a6a8a"),
         ("#a04020", "#5a1a10"), ("#4a5a3a", "#2a3420"), ("#6a8ab8", "#3a5a88"),
         ("#2a5a6a", "#163440"), ("#5a3a2a", "#2e1c14"), ("#1c1830", "#0e0c1a"),
         ("#e8d2a0", "#c9a24a")]
GROUNDC = ["#3e5428", "#a08050", "#c4d8e0", "#5a2a1a", "#3a4a2a",
           "#7d7064", "#2a4a50", "#4a3628", "#2a2444", "#e9e0c8"]


def place_base(i, label, kind):
    sky, sky2 = SKIES[i]
    g = GROUNDC[i]
    s = f'<rect width="400" height="300" fill="{sky2}"/>\n'
    s += f'<rect y="0" width="400" height="90" fill="{sky}"/>\n'
    s += f'<path d="M0 150 L60 120 L130 146 L210 110 L290 140 L360 118 L400 132 L400 300 L0 300 Z" fill="{sky}" opacity="1"/>\n'
    s += f'<path d="M0 226 Q200 200 400 226 L400 300 L0 300 Z" {st(g)}/>\n'
    return s


def ruin(i):
    s = place_base(i, RUINS[i], "ruin")
    stone = "#7d7064" if i not in (2, 9) else "#c4c4c8"
    # two broken columns and an arch behind the place where the monster stands
    for x in (60, 300):
        h = 150 if x == 60 else 120
        s += f'<rect x="{x}" y="{226 - h}" width="40" height="{h}" {st(stone)}/>\n'
        s += f'<rect x="{x - 6}" y="{226 - h - 12}" width="52" height="14" {st(stone)}/>\n'
        s += f'<path d="M{x + 30} {226 - h} L{x + 30} 226" stroke="#5c5048" stroke-width="6"/>\n'
    s += f'<path d="M130 226 L130 120 Q200 50 270 120 L270 226 L246 226 L246 128 Q200 84 154 128 L154 226 Z" {st(stone)}/>\n'
    s += f'<path d="M154 226 L154 128 Q200 84 246 128 L246 226 Z" fill="#1f130b" opacity="1"/>\n'
    s += text(12, 28, RUINS[i], 20, anchor="start")
    s += badge(396, 296, f"{i:02d}")
    return svg(400, 300, s)


def ground(i):
    s = place_base(i, GROUNDS[i], "ground")
    if i in (1, 0, 6, 9):  # trees
        for (x, h) in [(30, 120), (90, 90), (320, 130), (370, 100)]:
            leaf = "#5f7a36" if i != 9 else "#e9e0c8"
            s += f'<rect x="{x - 6}" y="{226 - h // 3}" width="12" height="{h // 3}" {st("#5e3a1e")}/>\n'
            s += f'<path d="M{x - 30} {226 - h // 3} L{x} {226 - h} L{x + 30} {226 - h // 3} Z" {st(leaf)}/>\n'
    elif i in (2, 5):  # water
        s += f'<ellipse cx="200" cy="250" rx="150" ry="24" {st("#4a6a8a")}/>\n'
        for x in (60, 340):
            s += f'<path d="M{x} 226 L{x - 6} 170 M{x + 8} 226 L{x + 12} 160 M{x - 10} 226 L{x - 20} 180" stroke="{INK}" stroke-width="4"/>\n'
    elif i in (3, 8):  # rocks
        for (x, w, h) in [(20, 90, 90), (300, 90, 110), (110, 50, 40)]:
            s += f'<path d="M{x} 226 L{x + w // 4} {226 - h} L{x + w * 3 // 4} {226 - h + 16} L{x + w} 226 Z" {st("#7d7064")}/>\n'
    elif i == 4:  # cave
        s += f'<rect width="400" height="300" fill="#1e1a18"/>\n'
        s += f'<path d="M0 0 L400 0 L400 60 Q200 120 0 60 Z" {st("#5c5048")}/>\n'
        for x in (40, 120, 260, 350):
            s += f'<path d="M{x} 60 L{x + 12} 110 L{x + 24} 64 Z" {st("#5c5048")}/>\n'
        s += f'<path d="M0 226 Q200 200 400 226 L400 300 L0 300 Z" {st("#5c5048")}/>\n'
    else:  # graves
        for x in (40, 110, 290, 350):
            s += f'<path d="M{x} 226 L{x} 180 Q{x + 18} 160 {x + 36} 180 L{x + 36} 226 Z" {st("#a09080")}/>\n'
            s += f'<path d="M{x + 18} 186 L{x + 18} 208 M{x + 10} 194 L{x + 26} 194" stroke="{INK}" stroke-width="3"/>\n'
    s += text(12, 28, GROUNDS[i], 20, anchor="start")
    s += badge(396, 296, f"{i:02d}")
    return svg(400, 300, s)


# ---------------------------------------------------------------- party portraits (220 x 100)

PARTY_KINDS = [("盗賊", "#640000", "#c8442c"), ("魔物", "#26361a", "#5f7a36"),
               ("冒険者", "#163440", "#3f8f8a"), ("ゲスト", "#1c1830", "#c9a24a")]


def bust(x, y, colour, hood, kind):
    s = f'<path d="M{x - 26} {y + 40} Q{x - 24} {y + 6} {x} {y + 4} Q{x + 24} {y + 6} {x + 26} {y + 40} Z" {st(colour)}/>\n'
    s += f'<circle cx="{x}" cy="{y - 10}" r="16" {st("#e8c8a0" if kind != 1 else "#7a9448")}/>\n'
    if hood:
        s += f'<path d="M{x - 18} {y - 4} Q{x - 20} {y - 34} {x} {y - 32} Q{x + 20} {y - 34} {x + 18} {y - 4} L{x + 12} {y - 14} L{x - 12} {y - 14} Z" {st(colour)}/>\n'
    if kind == 1:
        s += f'<path d="M{x - 12} {y - 22} L{x - 16} {y - 38} L{x - 4} {y - 26} M{x + 12} {y - 22} L{x + 16} {y - 38} L{x + 4} {y - 26}" {st("#e9e0c8")}/>\n'
    s += f'<circle cx="{x - 6}" cy="{y - 10}" r="2.5" fill="{INK}"/><circle cx="{x + 6}" cy="{y - 10}" r="2.5" fill="{INK}"/>\n'
    return s


def party(i):
    kind = i // 10
    n = i % 10
    name, bg, fg = PARTY_KINDS[kind]
    s = f'<rect width="220" height="100" fill="{bg}"/>\n'
    s += f'<rect x="4" y="4" width="212" height="92" fill="none" stroke="{fg}" stroke-width="3"/>\n'
    count = 1 + (n % 3)
    xs = {1: [60], 2: [42, 86], 3: [30, 64, 98]}[count]
    for k, x in enumerate(xs):
        s += bust(x, 56, fg if k % 2 == 0 else "#5e3a1e", kind == 0 or (kind == 3 and k == 0), kind)
    s += text(166, 44, name, 20)
    s += text(166, 74, f"{i:02d}", 22, fill="#e8d2a0")
    return svg(220, 100, s)


# ---------------------------------------------------------------- raid banners (300 x 100)

BANNERS = [("侵入者あり", "#43365e"), ("罠が発動", "#a01818"), ("罠は不発", "#5c5048"),
           ("宝は無事", "#3e5428"), ("宝を奪われた", "#8a6a20"), ("魔物が迎撃", "#5a3072"),
           ("魔物が倒れた", "#4a4a52"), ("侵入者が倒れた", "#163440"), ("一行が去る", "#2a2444")]


def banner(i):
    words, colour = BANNERS[i]
    s = f'<path d="M8 6 L292 6 L282 50 L292 94 L8 94 L18 50 Z" {st(colour, 3)}/>\n'
    s += f'<path d="M14 12 L284 12 L276 50 L284 88 L14 88 L22 50 Z" fill="none" stroke="#e8d2a0" stroke-width="2"/>\n'
    s += f'<rect x="26" y="14" width="76" height="72" rx="6" {st("#1f130b", 2)}/>\n'
    s += f'<rect x="30" y="18" width="68" height="64" rx="4" fill="#3a2a1e"/>\n'
    s += text(196, 60, words, 24 if len(words) < 6 else 20, fill="#f2e4c0")
    return svg(300, 100, s)


# ---------------------------------------------------------------- figures

def figure(x, y, body, skin, facing, pose, scale=1.0, kind="human"):
    """A small standing figure with its feet at (x, y); facing -1 west, +1 east, 0 south, 2 north."""
    f = facing if facing in (-1, 1) else 0
    k = scale
    s = ""
    step = {"stand": 0, "walk1": 4, "walk2": -4, "lunge": 8, "recoil": -6}.get(pose, 0)
    lean = {"lunge": 8 * f, "recoil": -6 * f}.get(pose, 0)
    # legs
    s += (f'<path d="M{x - 6 * k + step * k * 0.5} {y} L{x - 3 * k} {y - 18 * k} '
          f'M{x + 6 * k - step * k * 0.5} {y} L{x + 3 * k} {y - 18 * k}" stroke="{INK}" '
          f'stroke-width="{5 * k:.1f}" stroke-linecap="round"/>\n')
    # body
    bx = x + lean * k * 0.5
    s += (f'<path d="M{bx - 11 * k} {y - 16 * k} L{bx - 8 * k} {y - 42 * k} L{bx + 8 * k} {y - 42 * k} '
          f'L{bx + 11 * k} {y - 16 * k} Z" {st(body, max(1, 2 * k))}/>\n')
    hx = x + lean * k
    if kind == "monster":
        s += f'<circle cx="{hx}" cy="{y - 52 * k}" r="{12 * k}" {st(skin, max(1, 2 * k))}/>\n'
        s += (f'<path d="M{hx - 9 * k} {y - 60 * k} L{hx - 13 * k} {y - 72 * k} L{hx - 3 * k} {y - 63 * k} '
              f'M{hx + 9 * k} {y - 60 * k} L{hx + 13 * k} {y - 72 * k} L{hx + 3 * k} {y - 63 * k}" '
              f'{st("#e9e0c8", max(1, k))}/>\n')
    else:
        s += f'<circle cx="{hx}" cy="{y - 52 * k}" r="{11 * k}" {st(skin, max(1, 2 * k))}/>\n'
    if facing == 2:  # from behind: no face
        s += f'<path d="M{hx - 11 * k} {y - 54 * k} Q{hx} {y - 68 * k} {hx + 11 * k} {y - 54 * k} Z" fill="{body}"/>\n'
    elif f == 0:
        s += f'<circle cx="{hx - 4 * k}" cy="{y - 53 * k}" r="{1.6 * k:.1f}" fill="{INK}"/><circle cx="{hx + 4 * k}" cy="{y - 53 * k}" r="{1.6 * k:.1f}" fill="{INK}"/>\n'
    else:
        s += f'<circle cx="{hx + 5 * k * f}" cy="{y - 53 * k}" r="{1.8 * k:.1f}" fill="{INK}"/>\n'
    # an arm with a weapon pointing the way the figure faces
    if f != 0 and pose != "fallen":
        reach = 16 if pose == "lunge" else 10
        s += (f'<path d="M{bx} {y - 36 * k} L{bx + reach * k * f} {y - 30 * k}" stroke="{INK}" '
              f'stroke-width="{4 * k:.1f}" stroke-linecap="round"/>\n')
        s += (f'<path d="M{bx + reach * k * f} {y - 30 * k} L{bx + (reach + 14) * k * f} {y - 44 * k}" '
              f'stroke="#c4c4c8" stroke-width="{3 * k:.1f}" stroke-linecap="round"/>\n')
    return s


def fallen(x, y, body, skin, scale=1.0):
    k = scale
    return (f'<rect x="{x - 24 * k}" y="{y - 14 * k}" width="{36 * k}" height="{12 * k}" rx="{4 * k}" {st(body)}/>\n'
            f'<circle cx="{x + 20 * k}" cy="{y - 9 * k}" r="{9 * k}" {st(skin)}/>\n'
            f'<path d="M{x + 16 * k} {y - 12 * k} L{x + 20 * k} {y - 8 * k} M{x + 20 * k} {y - 12 * k} L{x + 16 * k} {y - 8 * k}" stroke="{INK}" stroke-width="1.5"/>\n')


WALKERS = [("thief", "#7e2418", "#e8c8a0", "human"), ("monster", "#4f6b34", "#7a9448", "monster"),
           ("adventurer", "#285e5a", "#e8c8a0", "human"), ("guest", "#c9a24a", "#e8c8a0", "human")]


def walking_strip(w):
    _, body, skin, kind = WALKERS[w]
    s = ""
    facings = [0, 0, 1, 1, -1, -1, 2, 2]
    for fr in range(8):
        pose = "walk1" if fr % 2 == 0 else "walk2"
        s += figure(fr * 25 + 12.5, 39, body, skin, facings[fr], pose, 0.52, kind)
    return svg(200, 40, s)


SHEETS = {17: ("monster", "#5a3072", "#8a4fb0", "monster", 1),
          18: ("thief", "#7e2418", "#e8c8a0", "human", -1),
          19: ("adventurer", "#285e5a", "#e8c8a0", "human", -1),
          20: ("monster party", "#4f6b34", "#7a9448", "monster", -1)}


def frame_origin(c):
    return 1 + 60 * c, 1


def effect_sheet():
    s = ""
    # 0, 1: a burst in two beats
    for c, r in ((0, 18), (1, 26)):
        ox, oy = frame_origin(c)
        cx, cy = ox + 30, oy + 50
        pts = []
        for k in range(16):
            rr = r if k % 2 == 0 else r * 0.5
            a = math.radians(k * 22.5)
            pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
        s += f'<polygon points="{" ".join(pts)}" {st("#f2b84b")}/>\n'
        s += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.35:.1f}" {st("#c8442c")}/>\n'
    # 2, 3: a miss: dust, then rings
    ox, oy = frame_origin(2)
    for (x, y, r) in [(22, 70, 10), (36, 66, 12), (30, 56, 9)]:
        s += f'<circle cx="{ox + x}" cy="{oy + y}" r="{r}" {st("#a09080")}/>\n'
    ox, oy = frame_origin(3)
    s += f'<ellipse cx="{ox + 30}" cy="{oy + 70}" rx="22" ry="8" fill="none" stroke="{INK}" stroke-width="4"/>\n'
    s += f'<ellipse cx="{ox + 30}" cy="{oy + 70}" rx="22" ry="8" fill="none" stroke="#a09080" stroke-width="2"/>\n'
    # 4, 5: the box closed and open
    for c, open_ in ((4, False), (5, True)):
        ox, oy = frame_origin(c)
        s += f'<rect x="{ox + 8}" y="{oy + 56}" width="44" height="30" {st("#8a5a30")}/>\n'
        s += f'<rect x="{ox + 26}" y="{oy + 56}" width="8" height="12" {st("#c9a24a")}/>\n'
        if open_:
            s += f'<path d="M{ox + 8} {oy + 56} L{ox + 2} {oy + 32} L{ox + 46} {oy + 28} L{ox + 52} {oy + 56} Z" {st("#5e3a1e")}/>\n'
            s += f'<path d="M{ox + 14} {oy + 56} L{ox + 30} {oy + 40} L{ox + 46} {oy + 56} Z" {st("#f2b84b")}/>\n'
        else:
            s += f'<path d="M{ox + 8} {oy + 56} L{ox + 8} {oy + 46} Q{ox + 30} {oy + 34} {ox + 52} {oy + 46} L{ox + 52} {oy + 56} Z" {st("#8a5a30")}/>\n'
    return svg(481, 91, s)


def figure_sheet(n):
    _, body, skin, kind, face = SHEETS[n]
    s = ""
    poses = ["stand", "walk1", "walk2", "lunge", "recoil", "stand", "stand", "fallen"]
    for c, pose in enumerate(poses):
        ox, oy = frame_origin(c)
        if pose == "fallen":
            s += fallen(ox + 30, oy + 88, body, skin, 1.0)
        else:
            s += figure(ox + 30, oy + 86, body, skin, face, pose, 1.15, kind)
            if c == 5:  # a cheer: arms up
                s += f'<path d="M{ox + 22} {oy + 40} L{ox + 14} {oy + 20} M{ox + 38} {oy + 40} L{ox + 46} {oy + 20}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
            if c == 6:  # a guard: a shield
                s += f'<path d="M{ox + 30 + 10 * face} {oy + 32} l{10 * face} 4 l0 18 l{-10 * face} 8 Z" {st("#7d7064")}/>\n'
    return svg(481, 91, s)


def raid_panel():
    s = '<rect width="390" height="150" fill="#2e241c"/>\n'
    for k in range(6):
        s += f'<rect x="{k * 66 - 10}" y="0" width="64" height="26" {st("#4a3c30")}/>\n'
        s += f'<rect x="{k * 66 + 22}" y="26" width="64" height="26" {st("#4a3c30")}/>\n'
    s += f'<rect x="0" y="132" width="390" height="18" {st("#5c5048")}/>\n'
    s += f'<path d="M0 132 L390 132" stroke="{INK}" stroke-width="3"/>\n'
    for x in (40, 350):
        s += f'<rect x="{x - 3}" y="56" width="6" height="20" {st("#5e3a1e")}/>\n'
        s += f'<path d="M{x} 38 Q{x + 8} 50 {x} 58 Q{x - 8} 50 {x} 38 Z" {st("#f2b84b")}/>\n'
    return svg(390, 150, s)


SCENES = {2: ("ダンジョンの広間", "#2e241c", "#5c5048", "dungeon-hall"),
          3: ("遺跡への道", "#43365e", "#3e5428", "ruin-road"),
          4: ("魔王の間", "#1c1830", "#5a3072", "demon-hall"),
          5: ("夜の町", "#1c1830", "#5e3a1e", "town-night")}


def scene_bg(n):
    title, sky, land, _ = SCENES[n]
    s = f'<rect width="672" height="496" fill="{sky}"/>\n'
    s += f'<path d="M0 330 Q336 290 672 330 L672 496 L0 496 Z" {st(land, 3)}/>\n'
    if n == 4:
        s += f'<path d="M236 330 L236 120 L336 60 L436 120 L436 330 Z" {st("#2a2444", 3)}/>\n'
        s += f'<path d="M296 330 L296 200 Q336 160 376 200 L376 330 Z" fill="#8a4fb0" stroke="{INK}" stroke-width="3"/>\n'
    elif n == 5:
        for x in range(20, 672, 110):
            s += f'<path d="M{x} 330 L{x} 230 L{x + 40} 190 L{x + 80} 230 L{x + 80} 330 Z" {st("#4a2e18", 3)}/>\n'
            s += f'<rect x="{x + 28}" y="250" width="24" height="24" {st("#f2b84b")}/>\n'
        s += f'<circle cx="560" cy="80" r="34" {st("#e9e0c8", 3)}/>\n'
    elif n == 2:
        for x in (60, 240, 420, 600):
            s += f'<rect x="{x - 20}" y="100" width="40" height="230" {st("#5c5048", 3)}/>\n'
    else:
        s += f'<path d="M236 496 L322 318 L350 318 L436 496 Z" {st("#a09080", 3)}/>\n'
        s += f'<path d="M470 316 L470 220 L500 190 L530 220 L530 316 Z" {st("#7d7064", 3)}/>\n'
    s += text(336, 470, title + "（仮）", 28)
    return svg(672, 496, s)


def main():
    for i in range(20):
        write("pic_box", f"{i:02d}-box.svg", box(i))
        write("pic_trap", f"{i:02d}-trap.svg", trap(i))
        write("pic_item", f"{i:02d}-treasure.svg", item(i))
    for i in range(31):
        write("pic_mons", f"{i:02d}-monster.svg", monster(i))
    for i in range(10):
        write("pic_ip", f"{i:02d}-ruin.svg", ruin(i))
        write("pic_mp", f"{i:02d}-ground.svg", ground(i))
    for i in range(40):
        write("pic_party", f"{i:02d}-party.svg", party(i))
    names = ["arrive", "trap-hit", "trap-miss", "safe", "stolen", "monster", "monster-down",
             "visitor-down", "leave"]
    for i, n in enumerate(names):
        write("pic3", f"{i:02d}-raid-{n}.svg", banner(i))
    for w in range(4):
        write("pic3", f"{9 + w:02d}-walk-{WALKERS[w][0]}.svg", walking_strip(w))
    write("pic3", "15-raid-panel.svg", raid_panel())
    write("pic3", "16-strip-effects.svg", effect_sheet())
    for n in (17, 18, 19, 20):
        write("pic3", f"{n}-strip-{SHEETS[n][0].replace(' ', '-')}.svg", figure_sheet(n))
    for n in SCENES:
        write("pic2", f"{n:02d}-{SCENES[n][3]}.svg", scene_bg(n))


if __name__ == "__main__":
    main()
