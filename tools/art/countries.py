#!/usr/bin/env python3
"""Draws each country's own pictures into assets/content: its tablecloth, its six decorations and its welcome scene.

The content folder is what the game downloads, so every picture here becomes a PNG at twice its size in units (the
same two pixels to a unit as the atlases) and is named in assets/config/MvCountryDecoration.json, which this script
writes too. Flags are taken from the flag-icons package by address (`flag:za`) and put in by the baker, never copied.
It also draws the mark that a decoration's letter wears on the board. The chef who holds the flag on the
welcome screen is drawn by chef_flag.py.

Run it from the repository's root after changing a drawing, and commit the files it writes. With
`--preview <folder> [baker]` it also draws contact sheets of them there, for a look.
"""
import json
import math
import os
import random
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CONTENT = os.path.join(ROOT, "assets", "content")
CONFIG = os.path.join(ROOT, "assets", "config", "MvCountryDecoration.json")
BASE_URL = "https://content.morvane.invalid"
TABLECLOTHS, DECORATIONS, WELCOME = "tablecloths", "decorations", "welcome"

# In the order of the countries of the world: the document's name, the flag's code.
COUNTRIES = [
    ("italy", "it"), ("south_africa", "za"), ("thailand", "th"), ("turkey", "tr"), ("spain", "es"),
    ("algeria", "dz"), ("australia", "au"), ("india", "in"), ("brazil", "br"), ("france", "fr"),
    ("germany", "de"), ("great_britain", "gb"), ("china", "cn"), ("russia", "ru"), ("usa", "us"),
]
INK = "#4A2511"
TILE = 160


def fmt(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
            f'height="{height}" viewBox="0 0 {width} {height}" data-scale="2">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(folder, name, text):
    path = os.path.join(CONTENT, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "w", encoding="utf-8") as out:
        out.write(text)


def grad(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x2="{x2}" y2="{y2}"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, cx=.5, cy=.5, r=.5, inner_opacity=1, outer_opacity=1):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop stop-color="{inner}" '
            f'stop-opacity="{inner_opacity}"/><stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>'
            f'</radialGradient>')


def shadow_filter(fid="sh", blur=2.5, dy=3, opacity=0.3):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + "Z"


def polygon(points):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points) + "Z"


def wrapped(draw, x, y, reach, size=TILE):
    """Draws a motif at (x, y) and again across every edge of the tile that it reaches over."""
    out = ""
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            if (dx == 0 or (x + dx > -reach and x + dx < size + reach)) and \
               (dy == 0 or (y + dy > -reach and y + dy < size + reach)):
                out += draw(x + dx, y + dy)
    return out


# --- Tablecloths: one tile each, repeated under the board. Soft enough for letters to read on top. ----------------

def weave(colour, opacity=.14, step=4):
    lines = "".join(f"M{p + 2} 0v{TILE}M0 {p + 2}h{TILE}" for p in range(0, TILE, step))
    return f'<path d="{lines}" stroke="{colour}" stroke-width=".6" opacity="{opacity}"/>'


def cloth_italy():
    # The trattoria's red check, the same as the game's own.
    body = '<rect width="160" height="160" fill="#FFF4E0"/>'
    for o in (0, 80):
        body += (f'<path d="M{o} 0h40v160H{o}z" fill="#E2543F" opacity=".3"/>'
                 f'<path d="M0 {o}h160v40H0z" fill="#E2543F" opacity=".3"/>')
    return body + weave("#FFF", .16)


def cloth_south_africa():
    colours = ["#007A4D", "#FFB612", "#DE3831", "#002395"]
    body = '<rect width="160" height="160" fill="#FFF3DC"/>'
    for row in range(4):
        y = row * 40
        body += f'<rect y="{y + 4}" width="160" height="32" fill="{colours[(row + 1) % 4]}" opacity=".16"/>'
        for i in range(4):
            x = i * 40 + (20 if row % 2 else 0)
            c = colours[(i + row) % 4]
            draw = lambda X, Y, c=c: (f'<path d="{polygon([(X, Y + 34), (X + 20, Y + 8), (X + 40, Y + 34)])}" '
                                      f'fill="{c}" opacity=".78" stroke="#2B2118" stroke-width="2" '
                                      f'stroke-linejoin="round"/>'
                                      f'<path d="{polygon([(X + 12, Y + 30), (X + 20, Y + 19), (X + 28, Y + 30)])}" '
                                      f'fill="#FFF3DC" opacity=".9"/>')
            body += wrapped(draw, x, y, 40)
        body += f'<path d="M0 {y + 1.5}h160" stroke="#2B2118" stroke-width="3" opacity=".7"/>'
    return body + weave("#FFF", .12)


def cloth_thailand():
    body = '<rect width="160" height="160" fill="#FBF1E4"/>'
    # A gold lattice of diamonds, a red lotus in each, and a band of the flag's blue.
    for i in range(-1, 5):
        body += (f'<path d="M{i * 40} 0l160 160M{i * 40 + 160} 0l-160 160" stroke="#D9A232" stroke-width="2.5" '
                 f'opacity=".55"/>')
    for cx, cy in [(20, 40), (60, 80), (100, 40), (140, 80), (20, 120), (100, 120), (60, 0), (140, 0), (60, 160),
                   (140, 160)]:
        petals = "".join(f'<ellipse cx="{cx}" cy="{cy - 7}" rx="4.5" ry="8" fill="#A51931" opacity=".72" '
                         f'transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 60))
        body += petals + f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="#F2C14E"/>'
    body += ('<rect y="-1" width="160" height="14" fill="#2D2A4A" opacity=".78"/>'
             '<rect y="13" width="160" height="3" fill="#A51931" opacity=".7"/>')
    body += "".join(f'<circle cx="{x}" cy="6" r="2.5" fill="#F2C14E"/>' for x in range(10, 160, 20))
    return body + weave("#FFF", .12)


def crescent(cx, cy, r, colour, ground):
    """The crescent and star: a disc with a disc of the ground's colour over its right side, and the star beside."""
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{colour}"/>'
            f'<circle cx="{fmt(cx + r * .25)}" cy="{fmt(cy)}" r="{fmt(r * .8)}" fill="{ground}"/>'
            f'<path d="{star(cx + r * .78, cy, r * .4, r * .16, 5, 180)}" fill="{colour}"/>')


def cloth_turkey():
    body = '<rect width="160" height="160" fill="#FCEAE6"/>'
    body += '<path d="M0 0h160v160H0z" fill="none"/>'
    for cx, cy in [(40, 40), (120, 120)]:
        body += (f'<circle cx="{cx}" cy="{cy}" r="26" fill="#E83A3F"/>'
                 + crescent(cx - 4, cy, 15, "#FFF", "#E83A3F"))
    for cx, cy in [(120, 40), (40, 120)]:
        # A tulip.
        body += (f'<path d="M{cx} {cy + 26}q-2-14 0-22" stroke="#5E8C3A" stroke-width="3" fill="none" opacity=".8"/>'
                 f'<path d="M{cx - 8} {cy + 14}q-8-6-4-16q6 6 10 14z M{cx + 8} {cy + 14}q8-6 4-16q-6 6-10 14z" '
                 f'fill="#6FA44A" opacity=".8"/>'
                 f'<path d="M{cx - 11} {cy - 14}q0 14 11 18q11-4 11-18l-6 6l-5-10l-5 10z" fill="#E30A17" '
                 f'opacity=".8"/>')
    for x, y in [(0, 0), (80, 80), (0, 160), (160, 0), (160, 160), (80, 0), (0, 80), (160, 80), (80, 160)]:
        body += f'<circle cx="{x}" cy="{y}" r="3" fill="#E30A17" opacity=".45"/>'
    return body + weave("#FFF", .14)


def cloth_spain():
    body = '<rect width="160" height="160" fill="#FFE7A3"/>'
    big = [(20, 20), (100, 20), (60, 60), (140, 60), (20, 100), (100, 100), (60, 140), (140, 140)]
    for x, y in big:
        body += wrapped(lambda X, Y: f'<circle cx="{X}" cy="{Y}" r="13" fill="#D8322B" opacity=".86"/>'
                        f'<circle cx="{X - 4}" cy="{Y - 5}" r="4" fill="#fff" opacity=".28"/>', x, y, 14)
    for x, y in [(60, 20), (140, 20), (20, 60), (100, 60), (60, 100), (140, 100), (20, 140), (100, 140)]:
        body += f'<circle cx="{x}" cy="{y}" r="4" fill="#D8322B" opacity=".55"/>'
    return body + weave("#FFF", .18)


def zellige_star(cx, cy, r, fill, opacity=1):
    square = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (0, 90, 180, 270)]
    turned = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (45, 135, 225, 315)]
    return (f'<path d="{polygon(square)}{polygon(turned)}" fill="{fill}" opacity="{opacity}"/>')


def cloth_algeria():
    body = '<rect width="160" height="160" fill="#F6FAF4"/>'
    body += '<rect x="0" width="80" height="160" fill="#006233" opacity=".08"/>'
    for x, y in [(40, 40), (120, 40), (40, 120), (120, 120)]:
        body += (zellige_star(x, y, 24, "#006233", .82) + zellige_star(x, y, 15, "#F6FAF4")
                 + crescent(x - 2, y, 8, "#D21034", "#F6FAF4"))
    for x, y in [(0, 0), (80, 0), (0, 80), (80, 80), (160, 0), (160, 80), (0, 160), (80, 160), (160, 160)]:
        body += (f'<path d="{polygon([(x, y - 10), (x + 10, y), (x, y + 10), (x - 10, y)])}" fill="#006233" '
                 f'opacity=".55"/><circle cx="{x}" cy="{y}" r="3" fill="#F6FAF4"/>')
    return body + weave("#006233", .05)


def cloth_australia():
    body = '<rect width="160" height="160" fill="#213F8C"/>'
    rnd = random.Random(6)
    for _ in range(70):
        x, y = rnd.uniform(0, 160), rnd.uniform(0, 160)
        body += wrapped(lambda X, Y: f'<circle cx="{fmt(X)}" cy="{fmt(Y)}" r="1.8" fill="#E9A74C" opacity=".35"/>',
                        x, y, 3)
    for x, y, r in [(30, 34, 13), (104, 22, 8), (130, 90, 13), (64, 104, 9), (22, 132, 7), (96, 146, 6),
                    (150, 150, 4), (74, 60, 4)]:
        body += wrapped(lambda X, Y, r=r: f'<path d="{star(X, Y, r, r * .45, 7)}" fill="#FFFFFF" opacity=".9"/>',
                        x, y, r)
    return body + weave("#FFF", .05)


def rosette(cx, cy, r, petal, heart, leaf=None):
    out = ""
    if leaf:
        out += "".join(f'<ellipse cx="{cx}" cy="{fmt(cy - r * 1.25)}" rx="{fmt(r * .28)}" ry="{fmt(r * .55)}" '
                       f'fill="{leaf}" opacity=".75" transform="rotate({a} {cx} {cy})"/>' for a in range(22, 360, 45))
    out += "".join(f'<ellipse cx="{cx}" cy="{fmt(cy - r * .6)}" rx="{fmt(r * .32)}" ry="{fmt(r * .55)}" '
                   f'fill="{petal}" opacity=".85" transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 45))
    return out + f'<circle cx="{cx}" cy="{cy}" r="{fmt(r * .32)}" fill="{heart}"/>'


def cloth_india():
    body = '<rect width="160" height="160" fill="#FFF1DC"/>'
    for x, y in [(40, 40), (120, 120)]:
        body += rosette(x, y, 20, "#FF9933", "#0B3D91", "#138808")
        body += f'<circle cx="{x}" cy="{y}" r="30" fill="none" stroke="#FF9933" stroke-width="1.5" ' \
                f'stroke-dasharray="2 4" opacity=".7"/>'
    for x, y in [(120, 40), (40, 120)]:
        spokes = "".join(f'<path d="M{x} {y}l{fmt(9 * math.cos(math.radians(a)))} '
                         f'{fmt(9 * math.sin(math.radians(a)))}"/>' for a in range(0, 360, 15))
        body += (f'<circle cx="{x}" cy="{y}" r="10" fill="none" stroke="#0B3D91" stroke-width="2" opacity=".7"/>'
                 f'<g stroke="#0B3D91" stroke-width=".8" opacity=".7">{spokes}</g>')
        body += "".join(f'<circle cx="{fmt(x + 20 * math.cos(math.radians(a)))}" '
                        f'cy="{fmt(y + 20 * math.sin(math.radians(a)))}" r="2.5" fill="#138808" opacity=".7"/>'
                        for a in range(0, 360, 45))
    return body + weave("#FFF", .15)


def cloth_brazil():
    body = '<rect width="160" height="160" fill="#2E9E50"/>'
    for x, y in [(40, 40), (120, 120)]:
        body += (f'<path d="{polygon([(x, y - 30), (x + 38, y), (x, y + 30), (x - 38, y)])}" fill="#FFD51E"/>'
                 f'<circle cx="{x}" cy="{y}" r="15" fill="#1F3F9A"/>'
                 f'<path d="M{x - 15} {y - 2}q15-7 30 3" stroke="#fff" stroke-width="3" fill="none"/>')
    for x, y in [(120, 40), (40, 120)]:
        body += "".join(f'<circle cx="{fmt(x + dx)}" cy="{fmt(y + dy)}" r="2.2" fill="#FFF" opacity=".75"/>'
                        for dx, dy in [(0, 0), (-10, 6), (9, 8), (4, -10), (-6, -8)])
    return body + weave("#FFF", .07)


def cloth_france():
    body = '<rect width="160" height="160" fill="#FBFAF6"/>'
    for i in range(8):
        colour = "#D6323A" if i % 4 == 3 else "#23408E"
        body += f'<rect y="{i * 20 + 6}" width="160" height="9" fill="{colour}" opacity=".82"/>'
    return body + weave("#FFF", .14, 3)


def cloth_germany():
    # Blue and white lozenges, as on a beer-garden cloth.
    body = '<rect width="160" height="160" fill="#FFFFFF"/>'
    w, h = 40, 160 / 3
    for row in range(-1, 5):
        for col in range(-1, 6):
            cx, cy = col * w, row * h
            body += (f'<path d="{polygon([(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)])}" '
                     f'fill="#3D9BE0" opacity=".85"/>')
    return body + weave("#1B5E9A", .06)


def cloth_great_britain():
    body = '<rect width="160" height="160" fill="#C8202F"/>'
    for o in (0, 80):
        body += (f'<rect x="{o + 8}" width="34" height="160" fill="#0E2466" opacity=".42"/>'
                 f'<rect y="{o + 8}" width="160" height="34" fill="#0E2466" opacity=".42"/>')
    for o in (56, 136):
        body += (f'<rect x="{o}" width="3" height="160" fill="#FFF" opacity=".55"/>'
                 f'<rect y="{o}" width="160" height="3" fill="#FFF" opacity=".55"/>')
    for o in (24, 104):
        body += (f'<rect x="{o}" width="2" height="160" fill="#F5C542" opacity=".6"/>'
                 f'<rect y="{o}" width="160" height="2" fill="#F5C542" opacity=".6"/>')
    return body + weave("#000", .08)


def coin(cx, cy, r, colour):
    s = r * .35
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/><circle cx="{cx}" cy="{cy}" r="{fmt(r * .78)}" '
            f'fill="none" stroke="#C8202A" stroke-width="1.2" opacity=".5"/>'
            f'<rect x="{fmt(cx - s / 2)}" y="{fmt(cy - s / 2)}" width="{fmt(s)}" height="{fmt(s)}" fill="#D7352F"/>')


def cloud_curl(cx, cy, colour):
    return (f'<path d="M{cx - 22} {cy + 6}a8 8 0 0 1 4-15a10 10 0 0 1 18-3a9 9 0 0 1 16 4a7 7 0 0 1 6 14z" '
            f'fill="none" stroke="{colour}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{cx - 8} {cy - 1}a5 5 0 1 1 6 2" fill="none" stroke="{colour}" stroke-width="2"/>')


def cloth_china():
    body = '<rect width="160" height="160" fill="#D7352F"/>'
    body += "".join(f'<path d="M0 {o}h160M{o} 0v160" stroke="#F6C445" stroke-width="1.5" opacity=".35"/>'
                    for o in (0, 80))
    for x, y in [(40, 40), (120, 120)]:
        body += coin(x, y, 16, "#F6C445")
    for x, y in [(120, 42), (40, 122)]:
        body += f'<g opacity=".75">{cloud_curl(x, y, "#F6C445")}</g>'
    return body + weave("#000", .06)


def gzhel_flower(cx, cy, r, colour):
    """A cobalt flower as painted on white china: two rings of petals round a white heart."""
    return (rosette(cx, cy, r, colour, "#FFFFFF", mix(colour, "#FFFFFF", .35))
            + f'<circle cx="{cx}" cy="{cy}" r="{fmt(r * .2)}" fill="{colour}"/>')


def cloth_russia():
    body = '<rect width="160" height="160" fill="#F7F9FE"/>'
    for x, y in [(40, 40), (120, 120)]:
        body += gzhel_flower(x, y, 18, "#1C4BB4")
    for x, y in [(120, 40), (40, 120)]:
        body += (f'<circle cx="{x}" cy="{y}" r="9" fill="#D52B1E" opacity=".8"/>'
                 + "".join(f'<circle cx="{fmt(x + 16 * math.cos(math.radians(a)))}" '
                           f'cy="{fmt(y + 16 * math.sin(math.radians(a)))}" r="2.4" fill="#1C4BB4" opacity=".8"/>'
                           for a in range(0, 360, 45)))
    body += "".join(f'<path d="M0 {o}h160" stroke="#1C4BB4" stroke-width="1.5" stroke-dasharray="3 5" '
                    f'opacity=".35"/>' for o in (80, 0, 160))
    return body + weave("#1C4BB4", .04)


def cloth_usa():
    body = '<rect width="160" height="160" fill="#FBF7F0"/>'
    for qx, qy in [(0, 0), (80, 80)]:
        body += f'<rect x="{qx}" y="{qy}" width="80" height="80" fill="#27407F"/>'
        body += f'<path d="{star(qx + 40, qy + 41, 22, 9)}" fill="#FFFFFF" opacity=".92"/>'
        body += "".join(f'<path d="{star(qx + x, qy + y, 4, 1.7)}" fill="#FFFFFF" opacity=".6"/>'
                        for x, y in [(12, 12), (68, 12), (12, 68), (68, 68)])
    for qx, qy in [(80, 0), (0, 80)]:
        body += "".join(f'<rect x="{qx}" y="{qy + i * 20 + 2}" width="80" height="10" fill="#C3283A" opacity=".85"/>'
                        for i in range(4))
    body += ('<path d="M80 0v160M0 80h160" stroke="#FBF7F0" stroke-width="2" stroke-dasharray="4 3" '
             'opacity=".6"/>')
    return body + weave("#FFF", .08)


CLOTHS = {
    "italy": cloth_italy, "south_africa": cloth_south_africa, "thailand": cloth_thailand, "turkey": cloth_turkey,
    "spain": cloth_spain, "algeria": cloth_algeria, "australia": cloth_australia, "india": cloth_india,
    "brazil": cloth_brazil, "france": cloth_france, "germany": cloth_germany, "great_britain": cloth_great_britain,
    "china": cloth_china, "russia": cloth_russia, "usa": cloth_usa,
}


def tablecloths():
    for name, _ in COUNTRIES:
        write(TABLECLOTHS, f"{name}.svg", svg(TILE, TILE, CLOTHS[name]()))


# --- Decorations: six flag markers of each country, 80 units square, for the frame on the game screen and the
# welcome scene (four along its top, two at its foot). ---------------------------------------------------------------

DECOR = 80
DECOR_KINDS = ["pennant", "badge", "heart", "star", "flag", "rosette"]
GLOSS = '<path d="{}" fill="#FFFFFF" opacity=".22"/>'


def flag_in(code, clip, x, y, w, h):
    """The country's flag stretched over the box, seen through the clip."""
    return (f'<g clip-path="url(#{clip})"><use href="flag:{code}" x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" '
            f'height="{fmt(h)}"/></g>')


def decoration(code, kind):
    defs = shadow_filter("sh", 2.2, 2.5, .32) + grad("gold", "#FFDB5E", "#E39A16") + grad("wood", "#C98B4E", "#8E5A2B")
    defs += ('<linearGradient id="folds" x2="1" y2=".15"><stop stop-color="#000" stop-opacity=".16"/>'
             '<stop offset=".3" stop-color="#FFF" stop-opacity=".22"/><stop offset=".6" stop-color="#000" '
             'stop-opacity=".14"/><stop offset="1" stop-color="#FFF" stop-opacity=".2"/></linearGradient>')
    if kind == "pennant":
        shape = "M10 16H70L40 74Z"
        body = (f'<path d="M4 12Q40 22 76 12" stroke="#8E5A2B" stroke-width="3" fill="none" stroke-linecap="round"/>'
                f'<path d="{shape}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
                + flag_in(code, "c", 1.33, 16, 77.33, 58) + '<path d="M10 16H70L40 74Z" fill="url(#folds)"/>'
                + GLOSS.format("M14 18H66L60 28H20Z"))
        defs += f'<clipPath id="c"><path d="{shape}"/></clipPath>'
    elif kind == "badge":
        shape = '<circle cx="40" cy="40" r="27"/>'
        body = ('<circle cx="40" cy="40" r="36" fill="url(#gold)"/><circle cx="40" cy="41.5" r="31" fill="#B86F0A" '
                'opacity=".5"/><circle cx="40" cy="40" r="30" fill="#FFFDF5"/>'
                + flag_in(code, "c", 4, 13, 72, 54) + GLOSS.format("M18 30a24 20 0 0 1 44 0q-22-8-44 0z"))
        defs += f'<clipPath id="c">{shape}</clipPath>'
    elif kind == "heart":
        shape = "M40 72C14 54 6 40 8 28C10 14 28 8 40 22C52 8 70 14 72 28C74 40 66 54 40 72Z"
        body = (f'<path d="{shape}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>'
                + flag_in(code, "c", -4, 10, 88, 66) + GLOSS.format("M16 24C20 16 30 16 36 24Q26 22 16 30Z"))
        defs += f'<clipPath id="c"><path d="{shape}"/></clipPath>'
    elif kind == "star":
        shape = star(40, 43, 36, 16)
        body = (f'<path d="{shape}" fill="url(#gold)" stroke="url(#gold)" stroke-width="8" stroke-linejoin="round"/>'
                f'<path d="{star(40, 43, 30, 13)}" fill="#FFFDF5"/>'
                + flag_in(code, "c", 4, 16, 72, 54) + GLOSS.format("M28 30L40 12L52 30Z"))
        defs += f'<clipPath id="c"><path d="{star(40, 43, 28, 12)}"/></clipPath>'
    elif kind == "flag":
        cloth = "M22 12Q38 6 50 12T76 12V50Q64 44 50 50T22 50Z"
        body = ('<rect x="16" y="8" width="6" height="70" rx="3" fill="url(#wood)"/>'
                '<circle cx="19" cy="8" r="5" fill="url(#gold)"/>'
                + flag_in(code, "c", 22, 6, 54, 48) + f'<path d="{cloth}" fill="url(#folds)"/>'
                f'<path d="{cloth}" fill="none" stroke="#4A2511" stroke-opacity=".25" stroke-width="1.5"/>')
        defs += f'<clipPath id="c"><path d="{cloth}"/></clipPath>'
    else:  # rosette
        scallops = "".join(f'<circle cx="{fmt(40 + 27 * math.cos(math.radians(a)))}" '
                           f'cy="{fmt(34 + 27 * math.sin(math.radians(a)))}" r="8"/>' for a in range(0, 360, 30))
        body = ('<path d="M26 46L14 76L24 70L30 78L38 50ZM54 46L66 76L56 70L50 78L42 50Z" fill="url(#gold)" '
                'stroke="#B86F0A" stroke-width="1.5" stroke-linejoin="round"/>'
                f'<g fill="url(#gold)">{scallops}<circle cx="40" cy="34" r="28"/></g>'
                '<circle cx="40" cy="34" r="22" fill="#FFFDF5"/>'
                + flag_in(code, "c", 16, 16, 48, 36) + GLOSS.format("M24 28a17 14 0 0 1 32 0q-16-6-32 0z"))
        defs += '<clipPath id="c"><circle cx="40" cy="34" r="19"/></clipPath>'
    return svg(DECOR, DECOR, f'<g filter="url(#sh)">{body}</g>', defs)


def decorations():
    for name, code in COUNTRIES:
        for kind in DECOR_KINDS:
            write(DECORATIONS, f"{name}_{kind}.svg", decoration(code, kind))


# The mark that a decoration's letter wears on the board until it opens: the country's flag in a round gold frame,
# drawn as the board's other marks are, 96 units square. The cell marker's rig takes it as the skin "flag_<country>".
MARKS = os.path.join(ROOT, "assets", "art", "country_marks")


def mark(code):
    defs = (grad("gold", "#FFE887", "#F7A81B") + '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur stdDeviation="2"/></filter><clipPath id="c"><circle cx="48" cy="46" r="29"/></clipPath>')
    body = ('<circle cx="48" cy="51" r="40" fill="#4A2511" opacity=".3" filter="url(#soft)"/>'
            '<circle cx="48" cy="50" r="39" fill="#B86F0A"/><circle cx="48" cy="46" r="39" fill="url(#gold)"/>'
            '<circle cx="48" cy="46" r="32" fill="#FFFDF5"/>'
            + flag_in(code, "c", 8, 16, 80, 60)
            + '<circle cx="48" cy="46" r="29" fill="none" stroke="#4A2511" stroke-opacity=".18" stroke-width="2"/>'
            '<path d="M26 38a24 20 0 0 1 44 0q-22-9-44 0z" fill="#FFFFFF" opacity=".3"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')


def marks():
    os.makedirs(MARKS, exist_ok=True)
    for name, code in COUNTRIES:
        with open(os.path.join(MARKS, f"{name}.svg"), "w", encoding="utf-8") as out:
            out.write(mark(code))


# --- Welcome scenes: portrait, 640 wide. The landmark stands high, above where the chef's head comes on a phone, and
# all that matters is above 700, which a tablet still shows; a tall phone sees more foreground, and the band with the
# welcome covers the bottom. ------------------------------

W, H = 640, 1500
HORIZON = 760
# Everything but the sky is drawn this much higher, and the ground reaches below the foot to make up for it.
LIFT = 110
BOTTOM = H + LIFT


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


class Scene:
    """Collects gradients as it draws, so that every shape can ask for a lit face by its two colours."""

    def __init__(self, sky_top, sky_bottom, haze):
        self.defs = []
        self.body = []
        self.sky = []
        self.haze = haze
        self._grads = {}
        self.add(f'<rect width="{W}" height="{H}" fill="url(#{self.grad(sky_top, sky_bottom)})"/>')

    def grad(self, top, bottom, x2=0, y2=1):
        key = (top, bottom, x2, y2)
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self._grads[key] = gid
            self.defs.append(grad(gid, top, bottom, x2, y2))
        return self._grads[key]

    def fill(self, colour, depth=.12):
        """A face lit from above: the colour, a little darker at its foot."""
        return f"url(#{self.grad(mix(colour, '#FFFFFF', depth * .6), mix(colour, '#000000', depth))})"

    def far(self, colour, t):
        return mix(colour, self.haze, t)

    def add(self, text):
        self.body.append(text)

    def add_sky(self, text):
        """What hangs in the sky stays where it is drawn, above the lifted land."""
        self.sky.append(text)

    def svg(self):
        sky, rest = self.body[0] + "".join(self.sky), "".join(self.body[1:])
        return svg(W, H, f'{sky}<g transform="translate(0 -{LIFT})">{rest}</g>', "".join(self.defs))


def sun(sc, x, y, r, colour="#FFF3C4"):
    sc.defs.append(radial("sunglow", colour, colour, inner_opacity=.75, outer_opacity=0))
    sc.add_sky(f'<circle cx="{x}" cy="{y}" r="{r * 3.2}" fill="url(#sunglow)"/><circle cx="{x}" cy="{y}" r="{r}" '
           f'fill="{colour}"/>')


def cloud(sc, x, y, size, opacity=.9):
    s = size
    puffs = [(-1.0, -.15, .55), (-.35, -.55, .75), (.45, -.4, .65), (1.05, -.05, .45)]
    shapes = "".join(f'<circle cx="{fmt(x + dx * s)}" cy="{fmt(y + dy * s)}" r="{fmt(r * s)}"/>' for dx, dy, r in puffs)
    sc.add_sky(f'<g opacity="{opacity}"><g fill="#DCE9F4" transform="translate(0 {fmt(s * .12)})">{shapes}'
           f'<rect x="{fmt(x - 1.5 * s)}" y="{fmt(y - .3 * s)}" width="{fmt(3 * s)}" height="{fmt(.7 * s)}" '
           f'rx="{fmt(.35 * s)}"/></g><g fill="#FFFFFF">{shapes}<rect x="{fmt(x - 1.5 * s)}" y="{fmt(y - .3 * s)}" '
           f'width="{fmt(3 * s)}" height="{fmt(.7 * s)}" rx="{fmt(.35 * s)}"/></g></g>')


def ridge(sc, y, amplitude, colour, seed, points=7, top_light=True, width=W, bottom=BOTTOM):
    """A line of hills across the whole width, filled down to the bottom."""
    rnd = random.Random(seed)
    xs = [i * width / (points - 1) for i in range(points)]
    ys = [y - rnd.uniform(0, amplitude) for _ in xs]
    d = f"M-20 {bottom}L-20 {fmt(ys[0])}"
    for i in range(1, points):
        mx = (xs[i - 1] + xs[i]) / 2
        d += f"Q{fmt(xs[i - 1] + (xs[i] - xs[i - 1]) * .25)} {fmt(ys[i - 1])} {fmt(mx)} {fmt((ys[i - 1] + ys[i]) / 2)}"
        d += f"T{fmt(xs[i])} {fmt(ys[i])}"
    d += f"L{width + 20} {fmt(ys[-1])}L{width + 20} {bottom}Z"
    sc.add(f'<path d="{d}" fill="{sc.fill(colour, .1) if top_light else colour}"/>')


def water(sc, y, top, bottom):
    sc.add(f'<rect y="{y}" width="{W}" height="{BOTTOM - y}" fill="url(#{sc.grad(top, bottom)})"/>')
    rnd = random.Random(y)
    for i in range(14):
        wy = y + 14 + i * i * 2.2
        x = rnd.uniform(20, W - 120)
        sc.add(f'<path d="M{fmt(x)} {fmt(wy)}h{fmt(rnd.uniform(40, 110))}" stroke="#FFFFFF" '
               f'stroke-opacity="{fmt(.5 - i * .025)}" stroke-width="{fmt(2 + i * .35)}" stroke-linecap="round"/>')


def ground(sc, y, top, bottom):
    sc.add(f'<rect y="{y}" width="{W}" height="{BOTTOM - y}" fill="url(#{sc.grad(top, bottom)})"/>')


def windows(x, y, w, h, colour, cols, rows, opacity=.55, lit=None):
    out = ""
    gx, gy = w / cols, h / rows
    rnd = random.Random(int(x * 7 + y))
    for c in range(cols):
        for r in range(rows):
            fill = lit if lit and rnd.random() < .25 else colour
            out += (f'<rect x="{fmt(x + c * gx + gx * .25)}" y="{fmt(y + r * gy + gy * .2)}" width="{fmt(gx * .5)}" '
                    f'height="{fmt(gy * .55)}" rx="{fmt(gx * .12)}" fill="{fill}" opacity="{opacity}"/>')
    return out


def building(sc, x, w, h, base, colour, window="#FFFFFF", roof=None, cols=None, rows=None):
    y = base - h
    sc.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h + 4)}" fill="{sc.fill(colour)}"/>'
           f'<rect x="{fmt(x + w * .72)}" y="{fmt(y)}" width="{fmt(w * .28)}" height="{fmt(h + 4)}" fill="#000" '
           f'opacity=".08"/>')
    if roof:
        sc.add(f'<rect x="{fmt(x - 3)}" y="{fmt(y - 6)}" width="{fmt(w + 6)}" height="8" rx="2" fill="{roof}"/>')
    if cols:
        sc.add(windows(x + 4, y + 10, w - 8, h - 20, window, cols, rows or max(1, int(h / 26))))


def skyline(sc, base, colour, seed, count=12, low=50, high=150, window="#FFFFFF", span=(0, W)):
    rnd = random.Random(seed)
    x = span[0] - 10
    while x < span[1]:
        w = rnd.uniform(34, 64)
        h = rnd.uniform(low, high)
        c = mix(colour, "#FFFFFF", rnd.uniform(0, .18))
        building(sc, x, w, h, base, c, window, cols=max(2, int(w / 16)), rows=max(1, int(h / 24)))
        x += w - rnd.uniform(0, 8)


def cypress(sc, x, base, h, colour="#3E7A3A"):
    sc.add(f'<path d="M{fmt(x)} {fmt(base - h)}C{fmt(x + h * .2)} {fmt(base - h * .7)} {fmt(x + h * .2)} '
           f'{fmt(base - h * .15)} {fmt(x)} {fmt(base)}C{fmt(x - h * .2)} {fmt(base - h * .15)} {fmt(x - h * .2)} '
           f'{fmt(base - h * .7)} {fmt(x)} {fmt(base - h)}z" fill="{sc.fill(colour, .2)}"/>'
           f'<path d="M{fmt(x)} {fmt(base - h * .9)}C{fmt(x - h * .12)} {fmt(base - h * .6)} {fmt(x - h * .14)} '
           f'{fmt(base - h * .25)} {fmt(x - h * .05)} {fmt(base - h * .08)}" stroke="#FFFFFF" stroke-opacity=".18" '
           f'stroke-width="{fmt(h * .04)}" fill="none" stroke-linecap="round"/>')


def round_tree(sc, x, base, r, colour="#4C9A3F", trunk="#7A4B25"):
    sc.add(f'<rect x="{fmt(x - r * .12)}" y="{fmt(base - r * 1.2)}" width="{fmt(r * .24)}" height="{fmt(r * 1.2)}" '
           f'fill="{trunk}"/><circle cx="{fmt(x)}" cy="{fmt(base - r * 1.6)}" r="{fmt(r)}" '
           f'fill="{sc.fill(colour, .2)}"/><circle cx="{fmt(x - r * .3)}" cy="{fmt(base - r * 1.95)}" '
           f'r="{fmt(r * .35)}" fill="#FFFFFF" opacity=".16"/>')


def palm(sc, x, base, h, lean=10, colour="#3F9A45", trunk="#A9743E"):
    top = (x + lean, base - h)
    sc.add(f'<path d="M{fmt(x - 5)} {fmt(base)}Q{fmt(x + lean * .2)} {fmt(base - h * .5)} {fmt(top[0] - 3)} '
           f'{fmt(top[1])}h6Q{fmt(x + lean * .2 + 8)} {fmt(base - h * .5)} {fmt(x + 5)} {fmt(base)}z" '
           f'fill="{trunk}"/>')
    for a in (-160, -125, -90, -55, -20, 200):
        ang = math.radians(a)
        ex, ey = top[0] + math.cos(ang) * h * .42, top[1] + math.sin(ang) * h * .28 + h * .1
        cx, cy = top[0] + math.cos(ang) * h * .22, top[1] - h * .1
        sc.add(f'<path d="M{fmt(top[0])} {fmt(top[1])}Q{fmt(cx)} {fmt(cy)} {fmt(ex)} {fmt(ey)}Q{fmt(cx)} '
               f'{fmt(cy + h * .1)} {fmt(top[0])} {fmt(top[1] + 4)}z" fill="{sc.fill(colour, .2)}"/>')


def bush_row(sc, y, colour, seed, r=26):
    rnd = random.Random(seed)
    x = -10
    while x < W + 20:
        rr = r * rnd.uniform(.7, 1.2)
        sc.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rr)}" fill="{sc.fill(colour, .22)}"/>')
        x += rr * 1.3
    sc.add(f'<rect y="{y}" width="{W}" height="{BOTTOM - y}" fill="{mix(colour, "#000000", .2)}"/>')


def flowers(sc, y0, y1, colours, seed, count=40):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        r = 3 + (y - y0) / (y1 - y0) * 4
        sc.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{rnd.choice(colours)}"/>'
               f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r * .35)}" fill="#FFF3C4"/>')


def path_lane(sc, colour, y0=HORIZON + 40):
    """A lane that runs from the horizon to the viewer, where the chef will stand."""
    sc.add(f'<path d="M300 {y0}Q280 {y0 + 200} 120 {BOTTOM}H520Q360 {y0 + 200} 340 {y0}z" '
           f'fill="{sc.fill(colour, .1)}"/>')


def corner_bushes(sc, y, leaf, blooms, seed):
    """Leafy clumps in both lower corners, with flowers: they frame whoever stands in the middle."""
    rnd = random.Random(seed)
    for side in (0, 1):
        for i in range(7):
            r = rnd.uniform(40, 70)
            x = (rnd.uniform(-30, 110) if side == 0 else W - rnd.uniform(-30, 110))
            cy = y + rnd.uniform(-40, 120) + i * 16
            shade = sc.fill(mix(leaf, "#000000", i * .03), .25)
            sc.add(f'<circle cx="{fmt(x)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{shade}"/>'
                   f'<path d="M{fmt(x - r * .55)} {fmt(cy - r * .45)}a{fmt(r * .7)} {fmt(r * .7)} 0 0 1 {fmt(r * .6)} '
                   f'-{fmt(r * .3)}" stroke="#FFFFFF" stroke-opacity=".2" stroke-width="{fmt(r * .1)}" fill="none" '
                   f'stroke-linecap="round"/>')
            for _ in range(3):
                fx, fy = x + rnd.uniform(-r * .7, r * .7), cy + rnd.uniform(-r * .7, r * .4)
                c = rnd.choice(blooms)
                sc.add("".join(f'<circle cx="{fmt(fx + 5 * math.cos(math.radians(k)))}" '
                               f'cy="{fmt(fy + 5 * math.sin(math.radians(k)))}" r="4.5" fill="{c}"/>'
                               for k in range(0, 360, 72)) + f'<circle cx="{fmt(fx)}" cy="{fmt(fy)}" r="3" '
                       f'fill="#FFE27A"/>')


def promenade(sc, y, stone="#E9DCC4", rail="#FFFFFF"):
    """A paved quay with a balustrade along the water, for the chef to stand on."""
    sc.add(f'<rect y="{y}" width="{W}" height="{BOTTOM - y}" '
           f'fill="url(#{sc.grad(stone, mix(stone, "#000000", .18))})"/>')
    for i in range(1, 9):
        yy = y + 30 + i * i * 7
        sc.add(f'<path d="M0 {fmt(yy)}H{W}" stroke="#000" stroke-opacity=".06" stroke-width="{fmt(1 + i * .4)}"/>')
    for i in range(-6, 7):
        sc.add(f'<path d="M{320 + i * 30} {y + 30}L{320 + i * 140} {BOTTOM}" stroke="#000" stroke-opacity=".05" '
               f'stroke-width="2"/>')
    sc.add(f'<rect y="{y - 54}" width="{W}" height="12" rx="4" fill="{sc.fill(rail, .12)}"/>'
           f'<rect y="{y - 6}" width="{W}" height="14" fill="{sc.fill(mix(rail, "#000000", .1), .1)}"/>'
           + "".join(f'<path d="M{x - 6} {y - 42}q-4 8 0 14q-4 8 0 22h12q4-14 0-22q4-6 0-14z" '
                     f'fill="{sc.fill(rail, .14)}"/>' for x in range(14, W, 28)))


def paving(sc, y, colour):
    sc.add(f'<rect y="{y}" width="{W}" height="{BOTTOM - y}" '
           f'fill="url(#{sc.grad(colour, mix(colour, "#000000", .15))})"/>')
    for i in range(1, 12):
        yy = y + i * i * 5.5
        sc.add(f'<path d="M0 {fmt(yy)}H{W}" stroke="#000" stroke-opacity=".07" stroke-width="{fmt(1 + i * .3)}"/>')
    for i in range(-8, 9):
        sc.add(f'<path d="M{320 + i * 24} {y}L{320 + i * 120} {BOTTOM}" stroke="#000" stroke-opacity=".06" '
               f'stroke-width="2"/>')


def lamp(sc, x, base, h, colour="#3E4B5E", glass="#FFF3C4"):
    """A street lamp: a post on a foot, an arm and a lantern, lit."""
    sc.add(f'<rect x="{fmt(x - 5)}" y="{fmt(base - h)}" width="10" height="{fmt(h)}" rx="4" '
           f'fill="{sc.fill(colour, .2)}"/>'
           f'<path d="M{fmt(x - 14)} {fmt(base)}l5-26h18l5 26z" fill="{colour}"/>'
           f'<circle cx="{fmt(x)}" cy="{fmt(base - h - 24)}" r="34" fill="{glass}" opacity=".28"/>'
           f'<path d="M{fmt(x - 16)} {fmt(base - h - 4)}h32l-6-34h-20z" fill="{glass}" stroke="{colour}" '
           f'stroke-width="4" stroke-linejoin="round"/>'
           f'<path d="M{fmt(x - 20)} {fmt(base - h - 38)}h40l-20-16z" fill="{colour}" stroke="{colour}" '
           f'stroke-width="3" stroke-linejoin="round"/><rect x="{fmt(x - 12)}" y="{fmt(base - h - 4)}" width="24" '
           f'height="8" rx="3" fill="{colour}"/>')


def vignette(sc):
    """The foot of the picture a little darker, so that the band and the chef stand out of it."""
    sc.defs.append('<linearGradient id="foot" x2="0" y2="1"><stop offset=".55" stop-color="#2A1206" stop-opacity="0"/>'
                   '<stop offset="1" stop-color="#2A1206" stop-opacity=".22"/></linearGradient>')
    sc.add(f'<rect y="0" width="{W}" height="{BOTTOM}" fill="url(#foot)"/>')


# One function a country. Heights are in units; the middle is x = 320.

def scene_italy():
    sc = Scene("#7EC8F2", "#FCE8C4", "#F7E3C3")
    sun(sc, 500, 200, 44)
    cloud(sc, 140, 190, 40)
    cloud(sc, 470, 330, 28, .8)
    ridge(sc, 690, 80, sc.far("#9DBB6A", .45), 1, 6)
    ridge(sc, 740, 50, sc.far("#86AE55", .25), 2, 8)
    # The amphitheatre: four storeys of arches, the top one a plain wall, the broken side lower.
    x0, x1, base = 110, 530, 780
    top = [base - 330, base - 330, base - 300]
    sc.add(f'<path d="M{x0} {base}V{base - 250}Q{x0} {base - 300} {x0 + 60} {base - 320}L{x1 - 120} '
           f'{base - 330}L{x1 - 60} {base - 300}L{x1} {base - 220}V{base}z" fill="{sc.fill("#E9C995", .16)}"/>')
    for storey, (y, h) in enumerate([(base - 80, 62), (base - 160, 62), (base - 240, 62)]):
        for i in range(9):
            ax = x0 + 18 + i * 46
            if storey == 2 and ax > x1 - 110:
                continue
            sc.add(f'<path d="M{ax} {y + h}V{y + 22}a14 14 0 0 1 28 0V{y + h}z" fill="#8E6A44" opacity=".7"/>')
        sc.add(f'<rect x="{x0}" y="{y + h}" width="{x1 - x0}" height="8" fill="#D2A86E" opacity=".8"/>')
    sc.add(f'<path d="M{x0} {base - 250}Q{x0} {base - 300} {x0 + 60} {base - 320}L{x1 - 120} {base - 330}" '
           f'fill="none" stroke="#FFF" stroke-opacity=".35" stroke-width="5"/>')
    for x, h in [(60, 200), (92, 150), (560, 210), (598, 160)]:
        cypress(sc, x, 800, h)
    ground(sc, 790, "#A7C86A", "#6E9E45")
    path_lane(sc, "#E8CFA0")
    flowers(sc, 830, 1150, ["#F4705A", "#FFDB5E", "#FFFFFF"], 3)
    corner_bushes(sc, 1010, "#5E9C45", ["#F4705A", "#FFFFFF", "#FFDB5E"], 40)
    vignette(sc)
    return sc


def scene_south_africa():
    sc = Scene("#F59E5B", "#FFE2A8", "#F8C88E")
    sun(sc, 430, 520, 60, "#FFF0B8")
    cloud(sc, 140, 200, 36, .7)
    # The flat-topped mountain behind the town.
    sc.add(f'<path d="M-20 {HORIZON}L40 520Q70 440 130 430L470 420Q530 424 560 470L660 640V{HORIZON}z" '
           f'fill="{sc.fill(sc.far("#8E6B7D", .35), .18)}"/>'
           f'<path d="M130 430L470 420Q500 421 520 440L140 446z" fill="#FFFFFF" opacity=".25"/>'
           f'<path d="M200 446l-20 120M300 446l-10 150M400 444l10 130" stroke="#6A4A5E" stroke-opacity=".25" '
           f'stroke-width="6" stroke-linecap="round"/>')
    ridge(sc, 700, 40, sc.far("#9B7A58", .3), 4, 6)
    skyline(sc, HORIZON + 10, "#F1E4CF", 5, low=30, high=110, window="#7A5A40")
    ground(sc, HORIZON + 10, "#D9B36A", "#B7863D")
    # Acacias on the savanna.
    for x, y, s in [(90, 860, 1), (560, 900, 1.2), (300, 1000, .7)]:
        sc.add(f'<path d="M{x} {y}l{fmt(4 * s)}-{fmt(70 * s)}l{fmt(-20 * s)}-{fmt(20 * s)}M{x + 4 * s} '
               f'{y - 70 * s}l{fmt(24 * s)}-{fmt(22 * s)}" stroke="#5A3A20" stroke-width="{fmt(7 * s)}" '
               f'stroke-linecap="round" fill="none"/><ellipse cx="{x}" cy="{y - 96 * s}" rx="{fmt(90 * s)}" '
               f'ry="{fmt(20 * s)}" fill="{sc.fill("#5E8A34", .25)}"/>')
    flowers(sc, 880, 1200, ["#FFB612", "#DE3831", "#FFFFFF"], 4, 30)
    corner_bushes(sc, 1020, "#6E8F3A", ["#E86A8A", "#FFB612", "#FFFFFF"], 41)
    vignette(sc)
    return sc


def tiered_roof(sc, cx, base, w, h, tiers, roof, trim="#F2C14E"):
    out = ""
    for t in range(tiers):
        tw = w * (1 - t * .22)
        y = base - t * h * .55
        out += (f'<path d="M{fmt(cx - tw / 2)} {fmt(y)}Q{fmt(cx - tw * .25)} {fmt(y - h * .2)} {fmt(cx)} {fmt(y - h)}'
                f'Q{fmt(cx + tw * .25)} {fmt(y - h * .2)} {fmt(cx + tw / 2)} {fmt(y)}z" fill="{sc.fill(roof, .18)}" '
                f'stroke="{trim}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M{fmt(cx - tw / 2)} {fmt(y)}q-8-4-10-18M{fmt(cx + tw / 2)} {fmt(y)}q8-4 10-18" '
                f'stroke="{trim}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    sc.add(out)


def stupa(sc, cx, base, h, colour="#F2C14E"):
    w = h * .42
    sc.add(f'<path d="M{fmt(cx - w)} {fmt(base)}h{fmt(2 * w)}l-8-{fmt(h * .12)}h-{fmt(2 * w - 16)}z" '
           f'fill="{sc.fill(colour, .2)}"/>'
           f'<path d="M{fmt(cx - w * .8)} {fmt(base - h * .12)}Q{fmt(cx - w * .8)} {fmt(base - h * .5)} {fmt(cx)} '
           f'{fmt(base - h * .55)}Q{fmt(cx + w * .8)} {fmt(base - h * .5)} {fmt(cx + w * .8)} {fmt(base - h * .12)}z" '
           f'fill="{sc.fill(colour, .22)}"/>'
           f'<path d="M{fmt(cx - w * .18)} {fmt(base - h * .52)}L{fmt(cx)} {fmt(base - h)}L{fmt(cx + w * .18)} '
           f'{fmt(base - h * .52)}z" fill="{sc.fill(colour, .22)}"/>'
           + "".join(f'<path d="M{fmt(cx - w * (.18 - i * .03))} {fmt(base - h * (.6 + i * .07))}h'
                     f'{fmt(w * (.36 - i * .06))}" stroke="#B8860B" stroke-width="3"/>' for i in range(4)))


def scene_thailand():
    sc = Scene("#6EC6E8", "#FDE7C8", "#F3DCC4")
    sun(sc, 140, 240, 40)
    cloud(sc, 470, 220, 40)
    ridge(sc, 700, 60, sc.far("#5FA35A", .5), 7, 6)
    stupa(sc, 110, 780, 300)
    stupa(sc, 540, 780, 240)
    # The hall: white walls, red and green roofs in tiers, gold trim.
    sc.add(f'<rect x="200" y="640" width="240" height="140" fill="{sc.fill("#FBF4E8")}"/>'
           + "".join(f'<rect x="{x}" y="660" width="10" height="120" fill="#F2C14E"/>' for x in range(214, 440, 36))
           + '<path d="M296 780v-80a24 24 0 0 1 48 0v80z" fill="#A51931"/>')
    tiered_roof(sc, 320, 650, 300, 150, 3, "#C7372F")
    sc.add('<path d="M320 400v-40" stroke="#F2C14E" stroke-width="5" stroke-linecap="round"/>')
    ground(sc, 780, "#E8D2A8", "#D6B47C")
    water(sc, 860, "#5DB7D8", "#2F86B6")
    for x, h, lean in [(40, 300, 20), (600, 260, -25), (90, 200, -10)]:
        palm(sc, x, 900, h, lean)
    promenade(sc, 1000, "#EFE1C6")
    lamp(sc, 80, 1030, 220, "#8A2A20", "#FFD27A")
    lamp(sc, 560, 1030, 220, "#8A2A20", "#FFD27A")
    corner_bushes(sc, 1040, "#3F9A45", ["#B04FC8", "#FFFFFF", "#F2C14E"], 42)
    vignette(sc)
    return sc


def minaret(sc, x, base, h, colour="#E9EEF2"):
    sc.add(f'<rect x="{fmt(x - 7)}" y="{fmt(base - h)}" width="14" height="{fmt(h)}" fill="{sc.fill(colour, .15)}"/>'
           f'<rect x="{fmt(x - 11)}" y="{fmt(base - h * .62)}" width="22" height="6" rx="3" fill="{colour}"/>'
           f'<rect x="{fmt(x - 11)}" y="{fmt(base - h * .82)}" width="22" height="6" rx="3" fill="{colour}"/>'
           f'<path d="M{fmt(x - 8)} {fmt(base - h)}L{fmt(x)} {fmt(base - h - 46)}L{fmt(x + 8)} {fmt(base - h)}z" '
           f'fill="#5C7FA6"/>')


def dome(sc, cx, base, r, colour, finial=True, squash=1.0):
    sc.add(f'<path d="M{fmt(cx - r)} {fmt(base)}a{fmt(r)} {fmt(r * squash)} 0 0 1 {fmt(2 * r)} 0z" '
           f'fill="{sc.fill(colour, .2)}"/><path d="M{fmt(cx - r * .6)} {fmt(base - r * .55 * squash)}a{fmt(r * .8)} '
           f'{fmt(r * .8 * squash)} 0 0 1 {fmt(r * .5)} -{fmt(r * .3 * squash)}" stroke="#FFFFFF" stroke-opacity=".35" '
           f'stroke-width="{fmt(r * .09)}" fill="none" stroke-linecap="round"/>')
    if finial:
        sc.add(f'<path d="M{fmt(cx)} {fmt(base - r * squash)}v-{fmt(r * .45)}" stroke="#E0B44A" '
               f'stroke-width="{fmt(max(2, r * .06))}" stroke-linecap="round"/>')


def balloon(sc, x, y, r, colours):
    sc.add_sky(f'<path d="M{fmt(x - r)} {fmt(y)}a{fmt(r)} {fmt(r)} 0 1 1 {fmt(2 * r)} 0'
               f'q0 {fmt(r * .6)} -{fmt(r * .55)} '
           f'{fmt(r * 1.1)}h-{fmt(r * .9)}q-{fmt(r * .55)} -{fmt(r * .5)} -{fmt(r * .55)} -{fmt(r * 1.1)}z" '
           f'fill="{colours[0]}"/>'
           f'<path d="M{fmt(x - r * .35)} {fmt(y - r)}q-{fmt(r * .2)} {fmt(r * 1.3)} {fmt(r * .1)} {fmt(r * 2.1)}'
           f'h{fmt(r * .5)}q{fmt(r * .3)} -{fmt(r * .8)} {fmt(r * .1)} -{fmt(r * 2.1)}z" fill="{colours[1]}"/>'
           f'<rect x="{fmt(x - r * .25)}" y="{fmt(y + r * 1.3)}" width="{fmt(r * .5)}" height="{fmt(r * .35)}" '
           f'rx="2" fill="#8A5A2B"/>')


def scene_turkey():
    sc = Scene("#89CFF0", "#FFE3D2", "#F8DCCF")
    # The sun and the balloons keep below the row of flags that hangs across the top of the screen, on a phone and
    # on a tablet, where the picture rises, and between the minarets.
    sun(sc, 330, 312, 30)
    balloon(sc, 60, 360, 30, ["#E30A17", "#FFFFFF"])
    balloon(sc, 578, 340, 22, ["#F7A81B", "#E30A17"])
    balloon(sc, 232, 350, 16, ["#2A8FD4", "#FFDB5E"])
    ridge(sc, 720, 40, sc.far("#8FA7B8", .4), 9, 6)
    base = 770
    for x, h in [(120, 330), (520, 330), (170, 260), (470, 260)]:
        minaret(sc, x, base, h)
    sc.add(f'<rect x="180" y="{base - 130}" width="280" height="130" fill="{sc.fill("#E3E8EE")}"/>')
    dome(sc, 230, base - 120, 44, "#9FB4CB", False, .8)
    dome(sc, 410, base - 120, 44, "#9FB4CB", False, .8)
    sc.add(f'<rect x="240" y="{base - 190}" width="160" height="70" fill="{sc.fill("#E3E8EE")}"/>')
    dome(sc, 320, base - 186, 86, "#8EA8C4", True, .85)
    sc.add("".join(f'<path d="M{x} {base}v-40a10 10 0 0 1 20 0v40z" fill="#6F8096" opacity=".6"/>'
                   for x in range(196, 460, 36)))
    water(sc, base, "#4FA9D6", "#1F6FA8")
    sc.add(f'<path d="M0 {base + 130}Q320 {base + 90} 640 {base + 140}V{BOTTOM}H0z" fill="{sc.fill("#D9B07A", .12)}"/>')
    promenade(sc, 980, "#E8DCCB")
    lamp(sc, 70, 1010, 230, "#4A3A2A")
    lamp(sc, 570, 1010, 230, "#4A3A2A")
    corner_bushes(sc, 1040, "#4F8F3A", ["#E30A17", "#FFFFFF", "#F7A81B"], 43)
    vignette(sc)
    return sc


def windmill(sc, x, base, h, angle):
    w = h * .3
    sc.add(f'<path d="M{fmt(x - w / 2)} {fmt(base)}L{fmt(x - w * .35)} {fmt(base - h)}H{fmt(x + w * .35)}L'
           f'{fmt(x + w / 2)} {fmt(base)}z" fill="{sc.fill("#FFFFFF", .12)}"/>'
           f'<path d="M{fmt(x - w * .42)} {fmt(base - h)}L{fmt(x)} {fmt(base - h * 1.3)}L{fmt(x + w * .42)} '
           f'{fmt(base - h)}z" fill="{sc.fill("#3E4B5E", .2)}"/>'
           f'<path d="M{fmt(x - 5)} {fmt(base)}v-{fmt(h * .3)}a5 5 0 0 1 10 0v{fmt(h * .3)}z" fill="#3E4B5E"/>')
    hub = (x, base - h * 1.05)
    for k in range(4):
        a = math.radians(angle + k * 90)
        ex, ey = hub[0] + math.cos(a) * h * .85, hub[1] + math.sin(a) * h * .85
        nx, ny = -math.sin(a) * h * .13, math.cos(a) * h * .13
        sc.add(f'<path d="M{fmt(hub[0])} {fmt(hub[1])}L{fmt(ex)} {fmt(ey)}" stroke="#6E3E1A" stroke-width="4"/>'
               f'<path d="M{fmt(hub[0] + (ex - hub[0]) * .25)} {fmt(hub[1] + (ey - hub[1]) * .25)}L{fmt(ex)} '
               f'{fmt(ey)}l{fmt(nx)} {fmt(ny)}L{fmt(hub[0] + (ex - hub[0]) * .25 + nx)} '
               f'{fmt(hub[1] + (ey - hub[1]) * .25 + ny)}z" fill="#FFF6E6" stroke="#6E3E1A" stroke-width="2"/>')
    sc.add(f'<circle cx="{fmt(hub[0])}" cy="{fmt(hub[1])}" r="6" fill="#6E3E1A"/>')


def scene_spain():
    sc = Scene("#5FB8EE", "#FFE9B8", "#F9DDB0")
    sun(sc, 150, 190, 46)
    cloud(sc, 480, 230, 32)
    ridge(sc, 640, 50, sc.far("#C9A464", .45), 11, 6)
    ridge(sc, 700, 90, sc.far("#D7A850", .15), 12, 5)
    windmill(sc, 170, 650, 170, 20)
    windmill(sc, 420, 610, 200, 55)
    windmill(sc, 590, 680, 110, 10)
    # A white village with red roofs and a bell tower.
    rnd = random.Random(13)
    x = -10
    while x < W:
        w, h = rnd.uniform(50, 80), rnd.uniform(50, 90)
        building(sc, x, w, h, 800, "#FFFBF2", "#6E3E1A", roof="#D8532F", cols=2, rows=1)
        x += w - 6
    sc.add(f'<rect x="290" y="600" width="60" height="200" fill="{sc.fill("#F6E7C8")}"/>'
           '<path d="M284 600h72l-36-50z" fill="#D8532F"/><path d="M306 640v-20a14 14 0 0 1 28 0v20z" fill="#6E3E1A"/>')
    ground(sc, 800, "#E6B95C", "#C8913A")
    path_lane(sc, "#F3D9A0")
    flowers(sc, 840, 1200, ["#D8322B", "#FFD34D"], 14, 36)
    for x, y in [(70, 960), (575, 975)]:
        round_tree(sc, x, y, 46, "#7C9A4A", "#6E4B2A")
    corner_bushes(sc, 1020, "#6E9A3A", ["#D8322B", "#FFD34D"], 44)
    vignette(sc)
    return sc


def scene_algeria():
    sc = Scene("#79C4EC", "#FFF1D6", "#F7E6CC")
    sun(sc, 520, 200, 40)
    cloud(sc, 120, 260, 30, .8)
    ridge(sc, 720, 70, sc.far("#E2B873", .4), 15, 5)
    # The martyrs' monument: three tall palm leaves leaning together under a cap.
    cx, base, h = 330, 720, 470
    for side, shade in ((-1, "#EDE4D3"), (1, "#DCD0BA")):
        sc.add(f'<path d="M{cx + side * 90} {base}Q{cx + side * 70} {base - h * .5} {cx + side * 14} {base - h}'
               f'L{cx + side * 4} {base - h + 10}Q{cx + side * 40} {base - h * .45} {cx + side * 46} {base}z" '
               f'fill="{sc.fill(shade, .15)}"/>')
    sc.add(f'<path d="M{cx - 18} {base}Q{cx - 6} {base - h * .5} {cx} {base - h + 16}Q{cx + 6} {base - h * .5} '
           f'{cx + 18} {base}z" fill="{sc.fill("#D2C5AC", .15)}"/>'
           f'<path d="M{cx - 40} {base - h + 14}h80l-10-24h-60z" fill="{sc.fill("#C9B99A")}"/>'
           f'<rect x="{cx - 130}" y="{base}" width="260" height="24" fill="{sc.fill("#D9CDB6")}"/>')
    # The white town on its hill, stepped down to the sea.
    rnd = random.Random(16)
    for row, y in enumerate([790, 830, 870]):
        x = -20 + row * 14
        while x < W:
            w, hh = rnd.uniform(40, 70), rnd.uniform(40, 70)
            if not (row == 0 and 180 < x < 470):
                building(sc, x, w, hh, y, "#FFFFFF", "#2A8FD4", cols=2, rows=1)
            x += w + rnd.uniform(-4, 6)
    for x, h, lean in [(60, 280, 18), (590, 240, -20)]:
        palm(sc, x, 900, h, lean)
    water(sc, 900, "#3FA3D6", "#1B6AA8")
    promenade(sc, 1010, "#EADFCB")
    lamp(sc, 80, 1030, 220, "#2A5A3A")
    lamp(sc, 560, 1030, 220, "#2A5A3A")
    corner_bushes(sc, 1050, "#3F8A3A", ["#D8328A", "#FFFFFF"], 45)
    vignette(sc)
    return sc


def scene_australia():
    sc = Scene("#4FB3EC", "#FCE6C6", "#E9DDCB")
    sun(sc, 520, 210, 40)
    cloud(sc, 150, 230, 34)
    # The steel arch bridge behind, the shells of the opera house in front.
    sc.add('<path d="M-40 640Q140 420 340 640" stroke="#6F7A87" stroke-width="16" fill="none"/>'
           '<path d="M-40 640Q140 460 340 640" stroke="#6F7A87" stroke-width="6" fill="none"/>'
           + "".join(f'<path d="M{x} {640 - (220 * (1 - ((x - 150) / 190) ** 2)) * .85}V640" stroke="#6F7A87" '
                     f'stroke-width="3"/>' for x in range(-20, 330, 24))
           + '<rect x="-40" y="636" width="400" height="10" fill="#5B6572"/>'
           '<rect x="-10" y="600" width="28" height="60" fill="#C9B89A"/><rect x="300" y="600" width="28" '
           'height="60" fill="#C9B89A"/>')
    skyline(sc, 700, "#BFD3E3", 17, low=40, high=140, window="#FFFFFF", span=(0, 640))
    sc.add(f'<rect x="150" y="700" width="470" height="40" fill="{sc.fill("#E1C9A1")}"/>')
    for x, w, h, lean in [(200, 120, 170, 1), (290, 140, 210, 1), (380, 130, 180, 1), (460, 100, 130, 1),
                          (530, 90, 100, 1)]:
        sc.add(f'<path d="M{x} 700Q{x + w * .15} {700 - h * .8} {x + w * .85} {700 - h}Q{x + w * .7} {700 - h * .4} '
               f'{x + w} 700z" fill="{sc.fill("#FFFFFF", .12)}"/>'
               f'<path d="M{x + w * .25} 700Q{x + w * .35} {700 - h * .5} {x + w * .85} {700 - h}" stroke="#D8DEE5" '
               f'stroke-width="3" fill="none"/>')
    water(sc, 740, "#3AA0D8", "#1667A6")
    promenade(sc, 960, "#E3D6C0", "#F2F2F2")
    lamp(sc, 70, 990, 230)
    lamp(sc, 570, 990, 230)
    corner_bushes(sc, 1040, "#5A8F3E", ["#E2452A", "#FFD23F"], 46)
    vignette(sc)
    return sc


def scene_india():
    sc = Scene("#F7B07A", "#FFEBD0", "#FBE2C8")
    sun(sc, 320, 250, 54, "#FFF4D6")
    cloud(sc, 120, 360, 30, .7)
    cloud(sc, 520, 300, 26, .7)
    for x, h in [(40, 260), (600, 260)]:
        cypress(sc, x, 800, h, "#4A7F45")
    base = 700
    colour = "#FFF8EE"
    sc.add(f'<rect x="70" y="{base}" width="500" height="40" fill="{sc.fill("#EFE2CF")}"/>')
    for x in (110, 530):
        sc.add(f'<path d="M{x - 10} {base}l4-250h12l4 250z" fill="{sc.fill(colour, .1)}"/>')
        dome(sc, x, base - 250, 16, colour, True)
    sc.add(f'<rect x="190" y="{base - 170}" width="260" height="170" fill="{sc.fill(colour, .08)}"/>'
           f'<path d="M290 {base}v-110q30-50 60 0v110z" fill="#D7C3A6"/>'
           f'<path d="M210 {base - 20}v-60q16-26 32 0v60zM398 {base - 20}v-60q16-26 32 0v60z" fill="#D7C3A6"/>'
           f'<rect x="240" y="{base - 200}" width="160" height="32" fill="{sc.fill(colour, .08)}"/>')
    for x in (216, 424):
        dome(sc, x, base - 170, 26, colour, True)
    sc.add(f'<path d="M235 {base - 200}C215 {base - 260} 250 {base - 310} 320 {base - 340}C390 {base - 310} 425 '
           f'{base - 260} 405 {base - 200}z" fill="{sc.fill(colour, .14)}"/>'
           f'<path d="M320 {base - 340}v-50" stroke="#E0B44A" stroke-width="5" stroke-linecap="round"/>'
           f'<path d="M262 {base - 240}C262 {base - 280} 285 {base - 305} 315 {base - 322}" stroke="#FFFFFF" '
           f'stroke-opacity=".5" stroke-width="8" fill="none" stroke-linecap="round"/>')
    ground(sc, base + 40, "#9CC46A", "#5E9A42")
    sc.add(f'<path d="M280 {base + 40}L200 {BOTTOM}H440L360 {base + 40}z" fill="{sc.fill("#6FC1E3", .2)}"/>'
           f'<path d="M320 {base + 60}L300 {BOTTOM}" stroke="#FFFFFF" stroke-opacity=".35" stroke-width="10"/>')
    for x, y, h in [(230, 900, 120), (410, 900, 120), (150, 1060, 180), (490, 1060, 180)]:
        cypress(sc, x, y, h, "#3E7A3A")
    flowers(sc, 800, 1300, ["#FF9933", "#FFFFFF", "#E84C8B"], 18, 40)
    corner_bushes(sc, 1060, "#4E8F3A", ["#FF9933", "#FFC83D", "#FFFFFF"], 47)
    vignette(sc)
    return sc


def scene_brazil():
    sc = Scene("#3FB4EE", "#D9F2FF", "#D8EDF5")
    sun(sc, 110, 180, 40)
    cloud(sc, 420, 170, 34)
    # The mountain with the statue, and the sugar loaf across the bay.
    sc.add(f'<path d="M-20 {HORIZON}L60 560Q120 420 200 380Q240 370 260 400L380 600L470 {HORIZON}z" '
           f'fill="{sc.fill("#3E8A4A", .22)}"/>'
           f'<path d="M420 {HORIZON}Q440 560 520 520Q600 500 620 600L660 {HORIZON}z" '
           f'fill="{sc.fill(sc.far("#4C9A55", .2), .22)}"/>')
    sx, sy = 222, 376
    sc.add(f'<rect x="{sx - 9}" y="{sy - 70}" width="18" height="70" rx="6" fill="{sc.fill("#F2F4F4", .15)}"/>'
           f'<rect x="{sx - 46}" y="{sy - 64}" width="92" height="12" rx="6" fill="{sc.fill("#F2F4F4", .15)}"/>'
           f'<circle cx="{sx}" cy="{sy - 78}" r="9" fill="#F2F4F4"/>'
           f'<rect x="{sx - 14}" y="{sy}" width="28" height="10" fill="#D9DCDC"/>')
    skyline(sc, 800, "#F4EFE6", 19, low=40, high=120, window="#2A8FD4", span=(0, 420))
    water(sc, 800, "#36A7D9", "#176FA9")
    sc.add(f'<path d="M0 930Q300 880 640 950V{BOTTOM}H0z" fill="{sc.fill("#F6DFA8", .1)}"/>'
           '<path d="M0 944Q300 894 640 964" stroke="#FFFFFF" stroke-width="8" stroke-opacity=".7" fill="none"/>')
    for x, h, lean in [(60, 320, 22), (590, 300, -24), (520, 220, 12)]:
        palm(sc, x, 1000, h, lean)
    corner_bushes(sc, 1060, "#2F8A3E", ["#FF5E8A", "#FEDD00"], 48)
    vignette(sc)
    return sc


def scene_france():
    sc = Scene("#8CCBF2", "#FBE5EC", "#EEDFE4")
    sun(sc, 140, 220, 38)
    cloud(sc, 500, 200, 36)
    cloud(sc, 150, 380, 24, .8)
    # The iron tower: two curved legs, the platforms, the lattice, the needle.
    cx, base = 360, 780
    sc.add(f'<path d="M{cx - 130} {base}C{cx - 80} {base - 120} {cx - 40} {base - 300} {cx - 14} {base - 520}'
           f'H{cx + 14}C{cx + 40} {base - 300} {cx + 80} {base - 120} {cx + 130} {base}H{cx + 74}Q{cx} '
           f'{base - 170} {cx - 74} {base}z" fill="{sc.fill("#7A5E4A", .2)}"/>'
           f'<path d="M{cx - 14} {base - 520}L{cx} {base - 600}L{cx + 14} {base - 520}z" fill="#7A5E4A"/>'
           f'<rect x="{cx - 92}" y="{base - 172}" width="184" height="14" rx="3" fill="#5E4636"/>'
           f'<rect x="{cx - 52}" y="{base - 330}" width="104" height="11" rx="3" fill="#5E4636"/>'
           f'<rect x="{cx - 22}" y="{base - 500}" width="44" height="8" rx="3" fill="#5E4636"/>'
           + "".join(f'<path d="M{cx - 110 + i * 8} {base - 20 - i * 20}L{cx + 110 - i * 8} {base - 40 - i * 20}" '
                     f'stroke="#FFFFFF" stroke-opacity=".18" stroke-width="2"/>' for i in range(0, 24, 2)))
    # Stone houses with blue-grey roofs and dormers.
    rnd = random.Random(21)
    x = -10
    while x < W:
        w, h = rnd.uniform(70, 100), rnd.uniform(90, 140)
        building(sc, x, w, h, 860, "#F1E4CD", "#5B6E8C", cols=3, rows=3)
        sc.add(f'<path d="M{fmt(x - 4)} {fmt(860 - h)}L{fmt(x + 8)} {fmt(860 - h - 30)}H{fmt(x + w - 8)}L'
               f'{fmt(x + w + 4)} {fmt(860 - h)}z" fill="{sc.fill("#6F809C")}"/>'
               f'<rect x="{fmt(x + w * .4)}" y="{fmt(860 - h - 24)}" width="{fmt(w * .2)}" height="18" '
               f'fill="#F1E4CD"/>')
        x += w + 2
    paving(sc, 860, "#D8CBB5")
    for x in (60, 250, 450, 600):
        round_tree(sc, x, 960, 34, "#5CA24A")
    lamp(sc, 70, 1010, 250)
    lamp(sc, 570, 1010, 250)
    corner_bushes(sc, 1030, "#5C9A48", ["#9C7BD8", "#D6323A", "#FFFFFF"], 49)
    vignette(sc)
    return sc


def scene_germany():
    sc = Scene("#77C0EE", "#EAF6FF", "#E2EEF5")
    sun(sc, 520, 190, 38)
    cloud(sc, 140, 220, 36)
    # The television tower behind.
    sc.add('<path d="M510 740V360h14v380z" fill="#C7CDD4"/><circle cx="517" cy="380" r="30" fill="#B8C0CA"/>'
           '<path d="M517 350v-110" stroke="#C7CDD4" stroke-width="5"/><path d="M492 376h50" stroke="#7A8694" '
           'stroke-width="6"/>')
    skyline(sc, 760, "#D7D2C8", 23, low=40, high=110, window="#FFFFFF")
    # The gate: six columns under a heavy lintel, and the chariot on top.
    base, x0, x1 = 800, 130, 510
    sc.add(f'<rect x="{x0}" y="{base - 250}" width="{x1 - x0}" height="60" fill="{sc.fill("#E4D3AE")}"/>'
           f'<rect x="{x0 + 40}" y="{base - 290}" width="{x1 - x0 - 80}" height="42" fill="{sc.fill("#E4D3AE")}"/>'
           f'<rect x="{x0 - 10}" y="{base - 196}" width="{x1 - x0 + 20}" height="10" fill="#C8B48A"/>')
    for i in range(6):
        cx = x0 + 20 + i * (x1 - x0 - 40) / 5
        sc.add(f'<rect x="{fmt(cx - 14)}" y="{base - 186}" width="28" height="186" fill="{sc.fill("#EBDDBD", .14)}"/>'
               f'<path d="M{fmt(cx - 6)} {base - 180}v176M{fmt(cx + 6)} {base - 180}v176" stroke="#C8B48A" '
               f'stroke-width="2"/>')
    sc.add(f'<path d="M{W / 2 - 50} {base - 290}q10-40 40-44l10-20 10 20q30 4 40 44z" fill="#4D8A70"/>'
           f'<rect x="{x0 - 20}" y="{base}" width="{x1 - x0 + 40}" height="12" fill="#C8B48A"/>')
    paving(sc, base + 12, "#DDD3C2")
    for x in (50, 590):
        round_tree(sc, x, 880, 44, "#4F9A45")
    lamp(sc, 80, 1000, 240, "#2F3A44")
    lamp(sc, 560, 1000, 240, "#2F3A44")
    corner_bushes(sc, 1030, "#4F9A45", ["#FFCE00", "#DD0000", "#FFFFFF"], 50)
    vignette(sc)
    return sc


def scene_great_britain():
    sc = Scene("#9BCBEA", "#F3EEF0", "#E7E6EB")
    cloud(sc, 150, 200, 40)
    cloud(sc, 500, 280, 34)
    # The wheel by the river.
    cx, cy, r = 480, 520, 150
    sc.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#E8ECF0" stroke-width="6"/>'
           + "".join(f'<path d="M{cx} {cy}L{fmt(cx + r * math.cos(math.radians(a)))} '
                     f'{fmt(cy + r * math.sin(math.radians(a)))}" stroke="#E8ECF0" stroke-width="2"/>'
                     f'<circle cx="{fmt(cx + r * math.cos(math.radians(a)))}" '
                     f'cy="{fmt(cy + r * math.sin(math.radians(a)))}" r="7" fill="#FFFFFF"/>'
                     for a in range(0, 360, 20))
           + f'<path d="M{cx - 60} 760L{cx} {cy}L{cx + 60} 760" stroke="#D3D9E0" stroke-width="8" fill="none"/>')
    # The parliament with its clock tower.
    base = 760
    sc.add(f'<rect x="0" y="{base - 110}" width="400" height="110" fill="{sc.fill("#D9C18E")}"/>'
           + "".join(f'<path d="M{x} {base - 110}l8-22 8 22z" fill="#C4A978"/>' for x in range(0, 400, 22))
           + windows(6, base - 96, 388, 80, "#8A6E44", 18, 3, .5))
    tx = 300
    sc.add(f'<rect x="{tx - 30}" y="{base - 400}" width="60" height="400" fill="{sc.fill("#D9C18E", .16)}"/>'
           f'<rect x="{tx - 36}" y="{base - 410}" width="72" height="84" fill="{sc.fill("#D2B983")}"/>'
           f'<circle cx="{tx}" cy="{base - 368}" r="27" fill="#FFF8E6" stroke="#B89454" stroke-width="5"/>'
           f'<path d="M{tx} {base - 368}v-17M{tx} {base - 368}l12 6" stroke="{INK}" stroke-width="4" '
           f'stroke-linecap="round"/>'
           f'<path d="M{tx - 36} {base - 410}L{tx} {base - 500}L{tx + 36} {base - 410}z" fill="{sc.fill("#3F5A56")}"/>'
           f'<path d="M{tx} {base - 500}v-30" stroke="#E0B44A" stroke-width="4"/>'
           + windows(tx - 26, base - 320, 52, 300, "#8A6E44", 2, 10, .5))
    water(sc, base, "#7FA9C6", "#4C7796")
    # A red bus on the embankment.
    bx, by = 120, 880
    paving(sc, by - 10, "#C9C1B3")
    sc.add(f'<rect x="{bx}" y="{by - 130}" width="240" height="124" rx="16" fill="{sc.fill("#D8262F", .18)}"/>'
           + windows(bx + 10, by - 122, 220, 100, "#FFF3D9", 6, 2, .85)
           + f'<rect x="{bx}" y="{by - 64}" width="240" height="8" fill="#FFFFFF" opacity=".7"/>'
           f'<circle cx="{bx + 50}" cy="{by - 4}" r="18" fill="#2D2D2D"/><circle cx="{bx + 190}" cy="{by - 4}" '
           f'r="18" fill="#2D2D2D"/><circle cx="{bx + 50}" cy="{by - 4}" r="7" fill="#9A9A9A"/>'
           f'<circle cx="{bx + 190}" cy="{by - 4}" r="7" fill="#9A9A9A"/>')
    lamp(sc, 40, 1010, 260, "#1F2A36")
    lamp(sc, 600, 1010, 260, "#1F2A36")
    corner_bushes(sc, 1040, "#4F8F45", ["#D8262F", "#FFFFFF", "#F7B3C2"], 51)
    vignette(sc)
    return sc


def pagoda(sc, cx, base, h, colour="#C7372F"):
    storeys = 5
    for i in range(storeys):
        w = 110 - i * 16
        y = base - i * h / storeys
        sc.add(f'<rect x="{fmt(cx - w * .35)}" y="{fmt(y - h / storeys)}" width="{fmt(w * .7)}" '
               f'height="{fmt(h / storeys)}" fill="{sc.fill(colour, .15)}"/>'
               f'<path d="M{fmt(cx - w * .62)} {fmt(y - h / storeys + 6)}q{fmt(w * .12)} -6 {fmt(w * .22)} -18'
               f'h{fmt(w * .8)}q{fmt(w * .1)} 12 {fmt(w * .22)} 18z" fill="{sc.fill("#2F6B5E", .2)}"/>')
    sc.add(f'<path d="M{cx} {fmt(base - h - 10)}v-40" stroke="#E0B44A" stroke-width="5" stroke-linecap="round"/>')


def scene_china():
    sc = Scene("#8FD0EE", "#FFF0D8", "#EFE6D4")
    sun(sc, 500, 180, 40)
    cloud(sc, 140, 200, 30, .8)
    for y, amp, t, seed in [(560, 160, .55, 25), (640, 140, .35, 26), (720, 110, .15, 27)]:
        ridge(sc, y, amp, sc.far("#4F9A5A", t), seed, 6)
    # The wall riding the ridge, with its towers.
    pts = [(-20, 700), (90, 620), (200, 660), (320, 560), (430, 600), (540, 520), (660, 560)]
    d = "M" + " ".join(f"{x},{y}" for x, y in pts)
    sc.add(f'<path d="{d}" stroke="#B58B5A" stroke-width="26" fill="none" stroke-linejoin="round"/>'
           f'<path d="{d}" stroke="#D9B27E" stroke-width="12" fill="none" stroke-linejoin="round" '
           f'stroke-dasharray="8 6" transform="translate(0 -14)"/>')
    for x, y in pts[1::2]:
        sc.add(f'<rect x="{x - 22}" y="{y - 56}" width="44" height="50" fill="{sc.fill("#C9A06A")}"/>'
               f'<path d="M{x - 30} {y - 52}h60l-8-16h-44z" fill="#7A4A2A"/>'
               f'<path d="M{x - 6} {y - 6}v-20a6 6 0 0 1 12 0v20z" fill="#5A3A20"/>')
    ridge(sc, 800, 50, "#5EA64F", 28, 6)
    pagoda(sc, 130, 840, 260)
    for x, y in [(450, 900), (560, 880)]:
        sc.add(f'<path d="M{x} {y - 110}v-30" stroke="#5A3A20" stroke-width="3"/>'
               f'<ellipse cx="{x}" cy="{y - 90}" rx="22" ry="26" fill="{sc.fill("#E2342B", .2)}"/>'
               f'<rect x="{x - 10}" y="{y - 68}" width="20" height="6" fill="#F6C445"/>'
               f'<rect x="{x - 10}" y="{y - 118}" width="20" height="6" fill="#F6C445"/>')
    ground(sc, 960, "#7DB85A", "#4E8A3C")
    for x, y in [(60, 980), (585, 990)]:
        round_tree(sc, x, y, 44, "#3F8A3E", "#5A3A20")
    corner_bushes(sc, 1030, "#3F8A3E", ["#F48FB1", "#E2342B", "#FFFFFF"], 52)
    vignette(sc)
    return sc


def onion(sc, cx, base, r, colours, stripes=True):
    d = (f'M{fmt(cx - r)} {fmt(base)}C{fmt(cx - r * 1.3)} {fmt(base - r * 1.1)} {fmt(cx - r * .2)} '
         f'{fmt(base - r * 1.5)} '
         f'{fmt(cx)} {fmt(base - r * 2.2)}C{fmt(cx + r * .2)} {fmt(base - r * 1.5)} {fmt(cx + r * 1.3)} '
         f'{fmt(base - r * 1.1)} {fmt(cx + r)} {fmt(base)}z')
    sc.add(f'<path d="{d}" fill="{sc.fill(colours[0], .2)}"/>')
    if stripes:
        sc.add(f'<clipPath id="on{int(cx)}{int(base)}"><path d="{d}"/></clipPath>'
               f'<g clip-path="url(#on{int(cx)}{int(base)})">'
               + "".join(f'<path d="M{fmt(cx - r * 1.4 + i * r * .55)} {fmt(base)}q{fmt(r * .7)} {fmt(-r)} '
                         f'{fmt(r * 1.2)} {fmt(-r * 2.2)}" stroke="{colours[1]}" stroke-width="{fmt(r * .22)}" '
                         f'fill="none"/>' for i in range(6)) + '</g>')
    sc.add(f'<path d="M{fmt(cx)} {fmt(base - r * 2.2)}v-{fmt(r * .6)}M{fmt(cx - r * .2)} {fmt(base - r * 2.55)}'
           f'h{fmt(r * .4)}" stroke="#E0B44A" stroke-width="{fmt(max(2.5, r * .08))}" stroke-linecap="round"/>')


def scene_russia():
    sc = Scene("#7FC2EC", "#FDEFE6", "#EEE3E0")
    sun(sc, 120, 200, 36)
    cloud(sc, 480, 180, 36)
    cloud(sc, 260, 320, 22, .7)
    # The red wall with its towers, and the cathedral of many domes.
    base = 800
    sc.add(f'<rect x="-10" y="{base - 70}" width="{W + 20}" height="70" fill="{sc.fill("#B8423A")}"/>'
           + "".join(f'<path d="M{x} {base - 70}v-14l6-6 6 6v14z" fill="#A53A33"/>' for x in range(-6, W, 20)))
    for tx in (40, 600):
        sc.add(f'<rect x="{tx - 26}" y="{base - 230}" width="52" height="230" fill="{sc.fill("#C24B42")}"/>'
               f'<path d="M{tx - 30} {base - 230}L{tx} {base - 330}L{tx + 30} {base - 230}z" '
               f'fill="{sc.fill("#3F7A5A")}"/><path d="{star(tx, base - 344, 14, 6)}" fill="#E2342B" '
               f'stroke="#E0B44A" stroke-width="2"/>')
    cx = 330
    sc.add(f'<rect x="{cx - 170}" y="{base - 180}" width="340" height="110" fill="{sc.fill("#D65A49")}"/>'
           + windows(cx - 160, base - 170, 320, 90, "#FFFFFF", 10, 2, .5)
           + f'<rect x="{cx - 28}" y="{base - 420}" width="56" height="240" fill="{sc.fill("#E7D6B8")}"/>'
           f'<path d="M{cx - 34} {base - 420}L{cx} {base - 560}L{cx + 34} {base - 420}z" fill="{sc.fill("#3F8A62")}"/>')
    onion(sc, cx, base - 555, 20, ["#E0B44A", "#C68F28"], False)
    for dx, h, r, colours in [(-120, 250, 38, ["#2E8B57", "#F5F1E6"]), (120, 250, 38, ["#2A6FB8", "#F5F1E6"]),
                              (-70, 320, 44, ["#E2342B", "#F6D36B"]), (70, 320, 44, ["#E8A21F", "#2E8B57"]),
                              (-160, 200, 26, ["#F6D36B", "#D65A49"]), (160, 200, 26, ["#E2342B", "#F5F1E6"])]:
        x = cx + dx
        sc.add(f'<rect x="{x - r * .7}" y="{base - h}" width="{r * 1.4}" height="{h - 170}" '
               f'fill="{sc.fill("#E7D6B8")}"/>')
        onion(sc, x, base - h, r, colours)
    paving(sc, base, "#E2DAD0")
    lamp(sc, 70, 1010, 250, "#2F3A44")
    lamp(sc, 570, 1010, 250, "#2F3A44")
    corner_bushes(sc, 1040, "#4F8F45", ["#D52B1E", "#FFFFFF", "#1C4BB4"], 53)
    vignette(sc)
    return sc


def scene_usa():
    sc = Scene("#5DB6EE", "#FFE4CC", "#E7DCD6")
    sun(sc, 140, 170, 36)
    cloud(sc, 300, 240, 30, .8)
    # The towers across the water; the statue on its island in front.
    skyline(sc, 720, "#AFC3D6", 31, low=80, high=260, window="#FFFFFF")
    ex = 470
    sc.add(f'<rect x="{ex - 40}" y="390" width="80" height="330" fill="{sc.fill("#C2CFDC")}"/>'
           f'<rect x="{ex - 26}" y="330" width="52" height="62" fill="{sc.fill("#C2CFDC")}"/>'
           f'<rect x="{ex - 14}" y="290" width="28" height="42" fill="{sc.fill("#C2CFDC")}"/>'
           f'<path d="M{ex} 290v-70" stroke="#C2CFDC" stroke-width="6"/>'
           + windows(ex - 36, 400, 72, 300, "#FFFFFF", 4, 12, .6))
    water(sc, 720, "#4AA6D8", "#1D6EA8")
    sx, base = 200, 860
    green = "#5FB39A"
    sc.add(f'<path d="M{sx - 110} {base}l20-60h180l20 60z" fill="{sc.fill("#C9B48E")}"/>'
           f'<rect x="{sx - 50}" y="{base - 200}" width="100" height="144" fill="{sc.fill("#D8C6A2")}"/>'
           f'<rect x="{sx - 60}" y="{base - 210}" width="120" height="16" fill="#C2AD86"/>'
           # The robe, the raised arm with the torch, the crown.
           f'<path d="M{sx - 40} {base - 210}L{sx - 26} {base - 400}Q{sx} {base - 420} {sx + 24} {base - 400}L'
           f'{sx + 40} {base - 210}z" fill="{sc.fill(green, .2)}"/>'
           f'<path d="M{sx + 14} {base - 390}L{sx + 34} {base - 500}" stroke="{green}" stroke-width="18" '
           f'stroke-linecap="round"/>'
           f'<path d="M{sx + 26} {base - 520}h18l-3 14h-12z" fill="{green}"/>'
           f'<path d="M{sx + 35} {base - 520}q-12-16 0-34q12 18 0 34z" fill="#FFC43D"/>'
           f'<circle cx="{sx}" cy="{base - 424}" r="17" fill="{sc.fill(green, .15)}"/>'
           + "".join(f'<path d="M{sx} {base - 434}L{fmt(sx + 30 * math.cos(math.radians(a)))} '
                     f'{fmt(base - 434 + 30 * math.sin(math.radians(a)))}" stroke="{green}" stroke-width="5" '
                     f'stroke-linecap="round"/>' for a in range(-160, -10, 30))
           + f'<path d="M{sx - 22} {base - 380}l-14 60 24-6z" fill="{mix(green, "#000000", .15)}"/>'
           f'<path d="M{sx - 10} {base - 395}q-6 90 8 180" stroke="#FFFFFF" stroke-opacity=".2" stroke-width="6" '
           f'fill="none"/>')
    sc.add(f'<path d="M0 {base + 20}Q200 {base - 30} 420 {base + 10}Q540 {base + 30} 640 {base + 10}V{BOTTOM}H0z" '
           f'fill="{sc.fill("#6FB456", .12)}"/>')
    paving(sc, 940, "#D9D2C6")
    lamp(sc, 70, 1010, 250, "#1F3A2E")
    lamp(sc, 570, 1010, 250, "#1F3A2E")
    corner_bushes(sc, 1040, "#4F9A45", ["#B22234", "#FFFFFF", "#3C5AA6"], 54)
    vignette(sc)
    return sc


SCENES = {
    "italy": scene_italy, "south_africa": scene_south_africa, "thailand": scene_thailand, "turkey": scene_turkey,
    "spain": scene_spain, "algeria": scene_algeria, "australia": scene_australia, "india": scene_india,
    "brazil": scene_brazil, "france": scene_france, "germany": scene_germany, "great_britain": scene_great_britain,
    "china": scene_china, "russia": scene_russia, "usa": scene_usa,
}


def welcome_scenes():
    for name, _ in COUNTRIES:
        write(WELCOME, f"{name}.svg", SCENES[name]().svg())


# --- The document that names them all. ------------------------------------------------------------------------------

# The colour of the band under the welcome, one of the flag's.
BAND = {
    "italy": "#2E9E4F", "south_africa": "#007A4D", "thailand": "#2D4FA0", "turkey": "#D8232F", "spain": "#C8102E",
    "algeria": "#0B7A3E", "australia": "#1F3F8F", "india": "#F08A1C", "brazil": "#129A45", "france": "#23408E",
    "germany": "#C62828", "great_britain": "#1A3A84", "china": "#D7262B", "russia": "#1C4BB4", "usa": "#B22234",
}
# The six slots of the game screen's frame: a row across the screen, from its middle, in units.
SLOT_STEP = 96


def document():
    countries = {}
    for name, _ in COUNTRIES:
        countries[name] = {
            "decoration_tablecloth": f"{name}.png",
            "decoration_word_interval": 3,
            "decoration_elements": [
                {"name": f"{name}_{kind}.png", "position": {"x": round((i - 2.5) * SLOT_STEP), "y": 0}}
                for i, kind in enumerate(DECOR_KINDS)
            ],
            "welcome_screen": {"background_name": f"{name}.png", "bottom_color": BAND[name]},
        }
    data = {
        "decoration_elements_start_lvl": 56,
        "base_url": f"{BASE_URL}/{TABLECLOTHS}",
        "base_url_elements": f"{BASE_URL}/{DECORATIONS}",
        "base_url_welcome_country_backgrounds": f"{BASE_URL}/{WELCOME}",
        "countries_params": countries,
    }
    with open(CONFIG, "w", encoding="utf-8") as out:
        text = json.dumps(data, indent=2)
        # One line for each element, so that a country reads at a glance.
        text = re.sub(r'\{\s+"name": ("[^"]+"),\s+"position": \{\s+"x": (-?\d+),\s+"y": (-?\d+)\s+\}\s+\}',
                      r'{"name": \1, "position": {"x": \2, "y": \3}}', text)
        text = re.sub(r'"welcome_screen": \{\s+("background_name": "[^"]+"),\s+("bottom_color": "[^"]+")\s+\}',
                      r'"welcome_screen": {\1, \2}', text)
        out.write(text + "\n")


# --- Preview: contact sheets drawn by the baker, which puts the flags in; a tablecloth shows three by three. ---------

def preview(folder, baker):
    os.makedirs(folder, exist_ok=True)
    for sub in (TABLECLOTHS, DECORATIONS, WELCOME):
        source = os.path.join(CONTENT, sub)
        if not os.path.isdir(source):
            continue
        files = []
        for name in sorted(os.listdir(source)):
            path = os.path.join(source, name)
            if sub == TABLECLOTHS:
                with open(path, encoding="utf-8") as file:
                    text = file.read()
                inner = text[text.index("</defs>") + 7:text.rindex("</svg>")]
                tiles = "".join(f'<g transform="translate({x * TILE} {y * TILE})">{inner}</g>'
                                for x in range(3) for y in range(3))
                path = os.path.join(folder, name)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(svg(TILE * 3, TILE * 3, tiles).replace('data-scale="2"', 'data-scale="1"'))
            files.append(os.path.abspath(path))
        subprocess.run([baker, "--preview", os.path.join(os.path.abspath(folder), f"{sub}.png")] + files,
                       check=True, cwd=ROOT)


def main():
    tablecloths()
    welcome_scenes()
    decorations()
    marks()
    document()
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        preview(sys.argv[at + 1], sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake")


if __name__ == "__main__":
    main()
