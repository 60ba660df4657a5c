#!/usr/bin/env python3
"""Draws each country's own pictures into assets/content: its tablecloth, its six decorations and its welcome scene.

The content folder is what the game downloads, so every picture here becomes a PNG at twice its size in units (the
same two pixels to a unit as the atlases) and is named in assets/config/MvCountryDecoration.json, which this script
writes too. Flags are taken from the flag-icons package by address (`flag:za`) and put in by the baker, never copied.
The chef who holds the flag on the welcome screen is drawn by chef_flag.py.

Run it from the repository's root after changing a drawing, and commit the files it writes. With `--preview <folder> [baker]`
it also draws contact sheets of them there, for a look.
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
    leaves = "".join(f'<path d="M{cx} {cy}q{fmt(r * .7)} {fmt(-r * .1)} {fmt(r * 1.5)} {fmt(r * .7)}" '
                     f'fill="none" stroke="{colour}" stroke-width="2.2" stroke-linecap="round" '
                     f'transform="rotate({a} {cx} {cy})"/>'
                     f'<ellipse cx="{fmt(cx + r * 1.05)}" cy="{fmt(cy + r * .05)}" rx="{fmt(r * .3)}" '
                     f'ry="{fmt(r * .14)}" fill="{colour}" transform="rotate({a + 20} {cx} {cy})"/>'
                     for a in (45, 165, 285))
    petals = "".join(f'<path d="M{cx} {cy}c{fmt(-r * .7)} {fmt(-r * .4)} {fmt(-r * .5)} {fmt(-r)} 0 {fmt(-r)}'
                     f'c{fmt(r * .5)} 0 {fmt(r * .7)} {fmt(r * .6)} 0 {fmt(r)}z" fill="{colour}" '
                     f'transform="rotate({a} {cx} {cy})"/>' for a in range(0, 360, 72))
    return leaves + petals + f'<circle cx="{cx}" cy="{cy}" r="{fmt(r * .25)}" fill="#FFFFFF"/>'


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
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        preview(sys.argv[at + 1], sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake")


if __name__ == "__main__":
    main()
