#!/usr/bin/env python3
"""Draws the travel postcards and the pieces they are cut into.

Every country has four postcards, listed with what each shows in tools/art/postcards.json; each is a square of 512
units drawn into assets/content/postcards/<name>.svg, which the baker turns into the <name>.jpg that the game
downloads. A postcard is a close view: the dish on its table, the street, the landscape.

The pieces are sprites in assets/art/postcards/: piece_0 to piece_3 cover the top left, top right, bottom left and
bottom right quarters of the picture; each is drawn over the whole square, so that all four sit at the picture's own
place, and each one's tabs fill its neighbours' blanks. `closed` stands for a postcard that has no piece yet.

Run it from the repository's root after changing a drawing, and commit the files it writes. With
`--preview <folder> [baker]` it also draws contact sheets there: one a country at full size, and all of them small.
"""
import json
import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from countries import ROOT, fmt, grad, mix, polygon, radial, star, svg  # noqa: E402
import countries  # noqa: E402

LIST = os.path.join(ROOT, "tools", "art", "postcards.json")
CONTENT = os.path.join(ROOT, "assets", "content", "postcards")
ART = os.path.join(ROOT, "assets", "art", "postcards")
S = 512


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        out.write(text)


# --- The pieces. ------------------------------------------------------------------------------------------------------

PIECE = 256
# One knob on an edge running from (0, 0) to (1, 0), bulging towards +y: neck, head, neck.
KNOB = [((.37, 0), (.42, 0), (.44, .03), (.41, .08)), ((.41, .08), (.36, .16), (.40, .25), (.5, .25)),
        ((.5, .25), (.60, .25), (.64, .16), (.59, .08)), ((.59, .08), (.56, .03), (.58, 0), (.63, 0))]


def knob_edge(a, b, bulge):
    """Points along the edge from a to b with a knob to the right of its direction (bulge 1) or the left (-1)."""
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    nx, ny = -dy * bulge, dx * bulge

    def at(u, v):
        return ax + dx * u + nx * v, ay + dy * u + ny * v

    points = [at(0, 0)]
    for p0, p1, p2, p3 in KNOB:
        for k in range(1, 13):
            t = k / 12
            u = (1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0] + 3 * (1 - t) * t * t * p2[0] + t ** 3 * p3[0]
            v = (1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1] + 3 * (1 - t) * t * t * p2[1] + t ** 3 * p3[1]
            points.append(at(u, v))
    points.append(at(1, 0))
    return points


def piece_outline(index):
    """The outline of a quarter, clockwise. The knobs turn like a pinwheel: every piece has one tab and one blank."""
    h, f = PIECE / 2, PIECE
    centre = (h, h)
    # The four inner edges, each from the rim to the centre, with the side its knob bulges to.
    top = knob_edge((h, 0), centre, -1)       # between 0 and 1: a tab of piece 0 into piece 1
    right = knob_edge((f, h), centre, -1)     # between 1 and 3: a tab of piece 1 into piece 3
    bottom = knob_edge((h, f), centre, -1)    # between 3 and 2: a tab of piece 3 into piece 2
    left = knob_edge((0, h), centre, -1)      # between 2 and 0: a tab of piece 2 into piece 0
    def rev(points):
        return list(reversed(points))
    if index == 0:
        return [(0, 0)] + top + rev(left)
    if index == 1:
        return [(f, 0)] + right + rev(top)
    if index == 3:
        return [(f, f)] + bottom + rev(right)
    return [(0, f)] + left + rev(bottom)


def piece(index):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in piece_outline(index)) + "Z"
    defs = (grad("p", "#FFF8EA", "#F1DFC0", 1, 1) + f'<clipPath id="c"><path d="{d}"/></clipPath>')
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="2.2"/>' for x in range(8, PIECE, 16) for y in range(8, PIECE, 16))
    body = (f'<path d="{d}" fill="url(#p)"/><g clip-path="url(#c)"><g fill="#D9BE93" opacity=".35">{dots}</g>'
            f'<path d="{d}" fill="none" stroke="#C9A574" stroke-width="5" stroke-opacity=".75"/>'
            f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-opacity=".8" '
            f'transform="translate(1.5 1.5)"/></g>')
    return svg(PIECE, PIECE, body, defs).replace(' data-scale="2"', "")


def closed():
    """The back of a postcard: a stamp, a postmark and the lines of an address, and a piece still to come."""
    w = PIECE
    defs = grad("b", "#FFF7E6", "#EED9B6", 1, 1) + grad("s", "#F48A5C", "#D9503A")
    piece_d = ("M0 0h30a14 14 0 1 1 22 0h30v30a14 14 0 1 0 0 22v30h-30a14 14 0 1 1 -22 0h-30v-30"
               "a14 14 0 1 0 0 -22z")
    body = (f'<rect x="10" y="16" width="{w - 20}" height="{w - 26}" rx="22" fill="#7A4A2A" opacity=".25"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{w - 22}" rx="22" fill="url(#b)" stroke="#C9A574" '
            f'stroke-width="4"/>'
            f'<rect x="{w - 84}" y="26" width="56" height="66" rx="4" fill="url(#s)" stroke="#FFFFFF" '
            f'stroke-width="5" stroke-dasharray="6 4"/>'
            f'<path d="M{w - 70} 74l12-16 9 10 7-8 10 14z" fill="#FFF1D6" opacity=".85"/>'
            f'<circle cx="{w - 48}" cy="44" r="6" fill="#FFF1D6" opacity=".85"/>'
            + "".join(f'<path d="M{w - 150} {54 + i * 9}q10-6 20 0t20 0t20 0" stroke="#B08A5E" stroke-width="2.5" '
                      f'fill="none" opacity=".6"/>' for i in range(3))
            + f'<path d="M{w / 2 + 10} 110v{w - 150}" stroke="#D9BE93" stroke-width="3"/>'
            + "".join(f'<path d="M{w / 2 + 30} {150 + i * 26}h{w / 2 - 62}" stroke="#D9BE93" stroke-width="3" '
                      f'stroke-linecap="round"/>' for i in range(4))
            + f'<g transform="translate(34 118) scale(1.05)"><path d="{piece_d}" fill="#E7CDA2" stroke="#C9A574" '
            f'stroke-width="4" stroke-linejoin="round"/><path d="M31 34a10 10 0 1 1 14 9q-4 2-4 8v3" '
            f'stroke="#B08A5E" stroke-width="7" fill="none" stroke-linecap="round"/><circle cx="41" cy="66" r="4.5" '
            f'fill="#B08A5E"/></g>')
    return svg(w, w, body, defs).replace(' data-scale="2"', "")


def pieces():
    for i in range(4):
        write(ART, f"piece_{i}.svg", piece(i))
    write(ART, "closed.svg", closed())


# --- What the postcards are drawn with. -------------------------------------------------------------------------------

class Card(countries.Scene):
    """One postcard. It gathers the gradients its shapes ask for as the welcome scenes do, so the country's helpers
    draw on it as well; what it hangs in the sky lies with the rest, since a postcard lifts nothing."""

    def __init__(self, top, bottom, haze="#F6E2C8"):
        self.defs, self.body, self.sky, self.haze, self._grads, self._ids = [], [], [], haze, {}, 0
        self.add(f'<rect width="{S}" height="{S}" fill="url(#{self.grad(top, bottom)})"/>')

    def uid(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def radial(self, inner, outer, io=1, oo=1, cx=.5, cy=.5, r=.5):
        gid = self.uid("r")
        self.defs.append(radial(gid, inner, outer, cx, cy, r, io, oo))
        return f"url(#{gid})"

    add_sky = countries.Scene.add

    def svg(self):
        # A soft darkening towards the corners, as a print would have, and a thin white border.
        self.add(f'<rect width="{S}" height="{S}" fill="{self.radial("#000000", "#2A1206", 0, .2, r=.75)}"/>')
        return svg(S, S, "".join(self.body), "".join(self.defs)).replace('data-scale="2"', 'data-scale="1"')


def path(points, close=True):
    return polygon(points) if close else "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def sun(c, x, y, r, colour="#FFF3C4", glow=3.2):
    c.add(f'<circle cx="{x}" cy="{y}" r="{r * glow}" fill="{c.radial(colour, colour, .7, 0)}"/>'
          f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>')


cloud = countries.cloud


def hills(c, y, amp, colour, seed, points=6, light=True, bottom=S):
    countries.ridge(c, y, amp, colour, seed, points, light, width=S, bottom=bottom)


def sea(c, y, top, bottom, seed=1, waves=12, bottom_y=S):
    c.add(f'<rect y="{y}" width="{S}" height="{bottom_y - y}" fill="url(#{c.grad(top, bottom)})"/>')
    rnd = random.Random(seed)
    for i in range(waves):
        wy = y + 6 + (i / waves) ** 1.6 * (bottom_y - y - 10)
        x = rnd.uniform(-20, S - 80)
        c.add(f'<path d="M{fmt(x)} {fmt(wy)}h{fmt(rnd.uniform(30, 90) * (1 + i / waves))}" stroke="#FFFFFF" '
              f'stroke-opacity="{fmt(.45 - i * .02)}" stroke-width="{fmt(1.5 + i * .3)}" stroke-linecap="round"/>')


def rect(c, x, y, w, h, colour, depth=.12, rx=0, extra=""):
    c.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" '
          f'fill="{c.fill(colour, depth)}"{extra}/>')


def shade(c, d, opacity=.12, colour="#000000"):
    c.add(f'<path d="{d}" fill="{colour}" opacity="{opacity}"/>')


def ellipse(c, cx, cy, rx, ry, colour, depth=.12, extra=""):
    c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{c.fill(colour, depth)}"'
          f'{extra}/>')


def soft_shadow(c, cx, cy, rx, ry, opacity=.3):
    c.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
          f'fill="{c.radial("#3A1A08", "#3A1A08", opacity, 0)}"/>')


def wood_table(c, y, colour="#B97A45"):
    """A table top from y down, its planks running away from the viewer."""
    c.add(f'<rect y="{y}" width="{S}" height="{S - y}" '
          f'fill="url(#{c.grad(mix(colour, "#FFFFFF", .12), mix(colour, "#000000", .2))})"/>')
    for i in range(-5, 7):
        c.add(f'<path d="M{256 + i * 60} {y}L{256 + i * 130} {S}" stroke="#5A3012" stroke-opacity=".18" '
              f'stroke-width="2.5"/>')
    rnd = random.Random(y)
    for _ in range(14):
        x, yy = rnd.uniform(0, S), rnd.uniform(y + 10, S)
        c.add(f'<path d="M{fmt(x)} {fmt(yy)}q14 -3 28 0" stroke="#5A3012" stroke-opacity=".12" stroke-width="2" '
              f'fill="none"/>')


def gingham(c, y, colour, ground="#FFF6EA"):
    """A checked cloth from y down, in perspective."""
    c.add(f'<rect y="{y}" width="{S}" height="{S - y}" fill="{ground}"/>')
    lines = ""
    for i in range(-12, 13):
        lines += (f'<path d="M{256 + i * 26} {y}L{256 + i * 62} {S}" stroke="{colour}" '
                  f'stroke-width="{fmt(10 + abs(i) * .2)}" stroke-opacity=".45"/>')
    rows, yy, step = "", y, 8
    while yy < S:
        rows += f'<rect y="{fmt(yy)}" width="{S}" height="{fmt(step * .55)}" fill="{colour}" opacity=".45"/>'
        yy += step
        step *= 1.16
    c.add(lines + rows)
    c.add(f'<rect y="{y}" width="{S}" height="{S - y}" fill="url(#{c.grad("#FFFFFF", "#000000")})" opacity=".12"/>')


def plate(c, cx, cy, rx, ry, rim="#FFFFFF", well=.72):
    soft_shadow(c, cx, cy + ry * .22, rx * 1.12, ry * 1.15, .35)
    ellipse(c, cx, cy, rx, ry, rim, .1)
    ellipse(c, cx, cy + ry * .04, rx * well, ry * well, mix(rim, "#D8C8B0", .35), .05)
    ellipse(c, cx, cy + ry * .06, rx * (well - .04), ry * (well - .04), rim, .04)


def steam(c, x, y, h=60, count=3, gap=16):
    for i in range(count):
        sx = x + (i - (count - 1) / 2) * gap
        c.add(f'<path d="M{fmt(sx)} {fmt(y)}c-10 -{fmt(h * .2)} 10 -{fmt(h * .35)} 0 -{fmt(h * .55)}s10 '
              f'-{fmt(h * .3)} 0 '
              f'-{fmt(h * .45)}" stroke="#FFFFFF" stroke-opacity=".55" stroke-width="5" fill="none" '
              f'stroke-linecap="round"/>')


def bokeh(c, seed, colours, count=14, y0=0, y1=200, rmin=10, rmax=34):
    rnd = random.Random(seed)
    for _ in range(count):
        col = rnd.choice(colours)
        c.add(f'<circle cx="{fmt(rnd.uniform(0, S))}" cy="{fmt(rnd.uniform(y0, y1))}" '
              f'r="{fmt(rnd.uniform(rmin, rmax))}" '
              f'fill="{col}" opacity="{fmt(rnd.uniform(.18, .4))}"/>')


def leaf(c, x, y, size, angle, colour="#3E9A3A"):
    c.add(f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})"><path d="M0 0C{fmt(size * .3)} '
          f'-{fmt(size * .45)} {fmt(size * .8)} -{fmt(size * .4)} {fmt(size)} 0C{fmt(size * .8)} {fmt(size * .4)} '
          f'{fmt(size * .3)} {fmt(size * .45)} 0 0z" fill="{c.fill(colour, .2)}"/><path d="M{fmt(size * .1)} 0H'
          f'{fmt(size * .85)}" stroke="#FFFFFF" stroke-opacity=".35" stroke-width="{fmt(max(1, size * .06))}"/></g>')


def arches(c, x, y, w, h, count, colour, opacity=.7):
    step = w / count
    for i in range(count):
        ax = x + i * step + step * .18
        aw = step * .64
        c.add(f'<path d="M{fmt(ax)} {fmt(y + h)}V{fmt(y + aw / 2)}a{fmt(aw / 2)} {fmt(aw / 2)} 0 0 1 {fmt(aw)} 0V'
              f'{fmt(y + h)}z" fill="{colour}" opacity="{opacity}"/>')


def person(c, x, base, h, body, head="#C98A5E", hat=None):
    """A small figure seen from afar."""
    c.add(f'<path d="M{fmt(x - h * .2)} {fmt(base)}L{fmt(x - h * .15)} {fmt(base - h * .72)}Q{fmt(x)} '
          f'{fmt(base - h * .8)} {fmt(x + h * .15)} {fmt(base - h * .72)}L{fmt(x + h * .2)} {fmt(base)}z" '
          f'fill="{c.fill(body, .2)}"/><circle cx="{fmt(x)}" cy="{fmt(base - h * .86)}" r="{fmt(h * .13)}" '
          f'fill="{head}"/>')
    if hat:
        c.add(f'<path d="M{fmt(x - h * .3)} {fmt(base - h * .88)}L{fmt(x)} {fmt(base - h * 1.12)}L{fmt(x + h * .3)} '
              f'{fmt(base - h * .88)}z" fill="{hat}"/>')


cypress = countries.cypress
round_tree = countries.round_tree
palm = countries.palm
windows = countries.windows
onion = countries.onion
dome = countries.dome
minaret = countries.minaret


# --- Italy. -----------------------------------------------------------------------------------------------------------

def venice_grand_canal():
    c = Card("#8ED3F5", "#FFE9C9")
    cloud(c, 390, 70, 26)
    # The Rialto's arch far down the canal.
    bx, by = 256, 250
    c.add(f'<path d="M{bx - 120} {by}Q{bx} {by - 90} {bx + 120} {by}v16H{bx - 120}z" fill="{c.fill("#F1E2C6", .15)}"/>'
          f'<path d="M{bx - 70} {by + 16}Q{bx} {by - 50} {bx + 70} {by + 16}z" fill="#6FA9C4"/>'
          f'<rect x="{bx - 40}" y="{by - 82}" width="80" height="30" fill="{c.fill("#EBD8B6")}"/>'
          f'<path d="M{bx - 46} {by - 82}h92l-12-14h-68z" fill="#C2603F"/>'
          + "".join(f'<rect x="{bx - 34 + i * 20}" y="{by - 76}" width="8" height="16" rx="4" fill="#9B7A55"/>'
                    for i in range(4)))
    # The palaces on both banks, tall and close, in the warm colours of the city.
    rnd = random.Random(7)
    for side in (0, 1):
        x = -6
        for i, colour in enumerate(["#E58D6B", "#F2C46D", "#E9B8A0", "#D9745A", "#F0D9A8"]):
            w = 62 - i * 8
            h = 250 - i * 34
            base = 300 + (4 - i) * 30 + 14
            left = x if side == 0 else S - x - w
            rect(c, left, base - h, w, h + 4, colour)
            c.add(f'<rect x="{fmt(left - 3)}" y="{fmt(base - h - 8)}" width="{fmt(w + 6)}" height="9" fill="#B5523A"/>')
            cols = 3 if w > 40 else 2
            for r in range(int(h / 34)):
                for k in range(cols):
                    wx = left + 6 + k * (w - 12) / cols + (w - 12) / cols * .2
                    wy = base - h + 16 + r * 34
                    c.add(f'<path d="M{fmt(wx)} {fmt(wy + 20)}v-12a{fmt((w - 12) / cols * .3)} 7 0 0 1 '
                          f'{fmt((w - 12) / cols * .6)} 0v12z" fill="#FFFFFF" opacity=".7"/>')
            x += w - rnd.uniform(2, 6)
    sea(c, 266, "#5FB7CF", "#2C7FA3", 3, 14)
    # Reflections of the banks, and the mooring posts.
    for x, colour in [(20, "#3A6FA8"), (44, "#E5E5E5"), (470, "#D9534F"), (494, "#E5E5E5")]:
        c.add(f'<rect x="{x}" y="360" width="9" height="90" rx="3" fill="{colour}"/>'
              f'<rect x="{x}" y="375" width="9" height="10" fill="#FFFFFF" opacity=".8"/>')
    # A water bus down the middle and a gondola at the front.
    c.add('<path d="M186 330h120l-10 18h-104z" fill="#F4F1EA"/><rect x="200" y="312" width="96" height="18" rx="4" '
          'fill="#F7D66B"/>' + "".join(f'<rect x="{206 + i * 16}" y="316" width="10" height="9" fill="#5D8CA8"/>'
                                        for i in range(6)))
    c.add(f'<path d="M70 432Q250 470 452 412Q470 406 478 392Q470 420 440 436Q260 486 84 446Q64 440 70 432z" '
          f'fill="#1E1B22"/><path d="M96 444Q250 474 420 432" stroke="#E9B949" stroke-width="3" fill="none"/>'
          f'<path d="M470 392l10-18M474 384l10 4M476 376l10 4" stroke="#D9D9D9" stroke-width="4" '
          f'stroke-linecap="round"/>'
          f'<rect x="210" y="420" width="60" height="18" rx="6" fill="#B5303A"/>')
    person(c, 400, 424, 72, "#2E2B38")
    c.add('<path d="M374 346l-4 4M372 360q-2 30 30 64" stroke="#6B4526" stroke-width="4" fill="none"/>'
          '<rect x="384" y="362" width="32" height="8" fill="#FFFFFF"/><rect x="384" y="374" width="32" height="8" '
          'fill="#FFFFFF"/><path d="M380 341h40" stroke="#E9C75A" stroke-width="6" stroke-linecap="round"/>'
          '<path d="M388 341l2-10h20l2 10" fill="#F4E4B0"/><path d="M380 340h40" stroke="#B5303A" stroke-width="3"/>')
    c.add('<path d="M400 376L428 500" stroke="#6B4526" stroke-width="4"/>')
    return c


def naples_pizza():
    c = Card("#5A2E1A", "#2E150A")
    # The oven's mouth behind, glowing.
    c.add(f'<path d="M96 230V150a160 120 0 0 1 320 0V230z" fill="#3B1C0E"/>'
          f'<path d="M150 230V168a106 84 0 0 1 212 0V230z" fill="{c.radial("#FFB347", "#C2401A", 1, 1, .5, .9, .8)}"/>'
          f'<path d="M180 230q20 -50 40 -20q10 -60 40 -10q20 -50 40 0q20 -30 30 30z" fill="#FFE08A" opacity=".8"/>')
    for i in range(9):
        a = math.pi * (i / 8)
        x, y = 256 - math.cos(a) * 170, 170 - math.sin(a) * 130
        c.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="22" fill="#8A4A2A" stroke="#5A2E1A" stroke-width="3"/>')
    c.add(f'<rect y="226" width="{S}" height="20" fill="#7A4526"/>')
    wood_table(c, 244, "#A8683A")
    # The pizza on its peel: a puffed, blistered rim round the sauce.
    c.add(f'<rect x="228" y="440" width="56" height="90" rx="10" fill="{c.fill("#C88A50")}"/>')
    soft_shadow(c, 256, 376, 230, 110, .5)
    ellipse(c, 256, 362, 220, 120, "#D9A266", .1)
    ellipse(c, 256, 350, 190, 100, "#F2C27A", .18)
    ellipse(c, 256, 352, 158, 80, "#D8342A", .15)
    rnd = random.Random(11)
    for _ in range(22):
        a = rnd.uniform(0, math.tau)
        x, y = 256 + math.cos(a) * 176, 350 + math.sin(a) * 91
        c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rnd.uniform(5, 11))}" ry="{fmt(rnd.uniform(3, 6))}" '
              f'fill="#4A2410" opacity="{fmt(rnd.uniform(.5, .85))}"/>')
    for x, y, r in [(196, 330, 34), (300, 320, 30), (250, 372, 36), (330, 374, 26), (170, 376, 24)]:
        c.add(f'<path d="M{x - r} {y}q{r * .3} -{r * .7} {r} -{r * .55}q{r * .9} -{r * .1} {r} {r * .45}'
              f'q-{r * .3} {r * .6} -{r} {r * .5}q-{r * .8} {r * .1} -{r} -{r * .4}z" fill="#FFF8E8"/>'
              f'<ellipse cx="{x - r * .1}" cy="{y - r * .2}" rx="{r * .4}" ry="{r * .18}" fill="#FFFFFF"/>')
    for x, y, a in [(230, 338, -30), (272, 352, 20), (210, 362, 160), (312, 344, -120), (286, 384, 60)]:
        leaf(c, x, y, 30, a, "#2F8A2C")
    c.add('<path d="M120 330q30 -40 80 -54" stroke="#FFFFFF" stroke-opacity=".35" stroke-width="8" fill="none" '
          'stroke-linecap="round"/>')
    steam(c, 256, 260, 70, 3, 40)
    # Basil and tomatoes beside it.
    for x, y in [(56, 470), (90, 488)]:
        ellipse(c, x, y, 22, 20, "#E2392D", .25)
        c.add(f'<path d="M{x - 6} {y - 18}l6 4 6-4" stroke="#3E8A2F" stroke-width="4" fill="none"/>')
    for x, y, a in [(446, 470, -20), (470, 490, 30), (430, 496, 120)]:
        leaf(c, x, y, 34, a, "#2F8A2C")
    return c


def rome_colosseum():
    c = Card("#F7A86A", "#FFE6B8", "#F9D2A3")
    sun(c, 420, 120, 36, "#FFF1C2")
    cloud(c, 110, 90, 22, .7)
    hills(c, 330, 30, c.far("#C7A56A", .4), 4, 5)
    # Four storeys of arches on a wall that curves away; the broken side lower.
    x0, x1, base = 40, 472, 410
    body = (f'M{x0} {base}V{base - 220}Q{x0 + 30} {base - 262} {x0 + 120} {base - 272}L{x1 - 120} {base - 280}'
            f'L{x1 - 60} {base - 250}L{x1 - 30} {base - 200}L{x1} {base - 170}V{base}z')
    c.add(f'<path d="{body}" fill="{c.fill("#EDB070", .2)}"/>')
    cid = c.uid("col")
    c.defs.append(f'<clipPath id="{cid}"><path d="{body}"/></clipPath>')
    c.add(f'<g clip-path="url(#{cid})">')
    for storey in range(4):
        y = base - 60 - storey * 62
        h = 52 if storey < 3 else 40
        if storey < 3:
            arches(c, x0, y, x1 - x0, h, 9, "#9A5E34", .75)
            arches(c, x0 + 3, y + 3, x1 - x0, h, 9, "#6E3B1E", .3)
        else:
            for i in range(18):
                c.add(f'<rect x="{x0 + 14 + i * 24}" y="{y + 10}" width="8" height="14" fill="#9A5E34" opacity=".6"/>')
        c.add(f'<rect x="{x0}" y="{y + h}" width="{x1 - x0}" height="8" fill="#D29B5E"/>'
              f'<rect x="{x0}" y="{y + h}" width="{x1 - x0}" height="3" fill="#FFE2B0" opacity=".7"/>')
    c.add(f'<rect x="{x0}" y="{base - 300}" width="{(x1 - x0) * .35}" height="300" fill="#FFFFFF" opacity=".1"/>'
          f'<rect x="{x1 - 120}" y="{base - 300}" width="120" height="300" fill="#5A2E10" opacity=".14"/></g>')
    c.add(f'<rect y="{base}" width="{S}" height="{S - base}" fill="url(#{c.grad("#B7B06A", "#7E8A45")})"/>')
    for x, h in [(30, 150), (480, 170)]:
        cypress(c, x, 470, h, "#3E6E32")
    # Umbrella pines in front.
    for x, y, r in [(140, 455, 70), (360, 470, 84)]:
        c.add(f'<path d="M{x - 6} {y + 60}q4 -40 6 -70h4q2 30 8 70z" fill="#6B4526"/>'
              f'<path d="M{x - r} {y - 2}q0 -{r * .6} {r} -{r * .6}q{r} 0 {r} {r * .6}q-{r} {r * .25} -{r * 2} 0z" '
              f'fill="{c.fill("#4E7A36", .25)}"/><path d="M{x - r * .6} {y - r * .35}q{r * .4} -{r * .25} {r} -'
              f'{r * .2}" stroke="#FFFFFF" stroke-opacity=".25" stroke-width="6" fill="none" stroke-linecap="round"/>')
    c.add(f'<rect y="496" width="{S}" height="16" fill="#6E7A3A"/>')
    return c


def tuscany_hills():
    c = Card("#86CDF2", "#FFF0CF", "#F4E6C6")
    sun(c, 110, 96, 30)
    cloud(c, 380, 80, 24)
    hills(c, 250, 40, c.far("#9BB06A", .5), 2, 5)
    # Rolling fields, green and gold, in bands down to the viewer.
    for i, (y, colour) in enumerate([(290, "#B9C46A"), (330, "#E2B75A"), (372, "#8DB255"), (420, "#D7A84A"),
                                     (470, "#7BA64A")]):
        hills(c, y, 40, colour, 10 + i, 4)
        for k in range(6):
            c.add(f'<path d="M{-20 + k * 30} {y + 40}Q{200 + k * 30} {y - 10} {540} {y + 30 + k * 6}" '
                  f'stroke="#FFFFFF" stroke-opacity=".08" stroke-width="6" fill="none"/>')
    # The farmhouse on the crest, and its road of cypresses winding down.
    fx, fy = 300, 292
    c.add(f'<rect x="{fx - 50}" y="{fy - 40}" width="100" height="40" fill="{c.fill("#EBC996")}"/>'
          f'<rect x="{fx + 6}" y="{fy - 70}" width="34" height="70" fill="{c.fill("#E3BC86")}"/>'
          f'<path d="M{fx - 56} {fy - 38}l10-14h62v14z" fill="#C0603E"/><path d="M{fx + 2} {fy - 68}l8-10h26l8 10z" '
          f'fill="#C0603E"/>' + windows(fx - 46, fy - 34, 50, 26, "#6B4526", 3, 1, .7)
          + windows(fx + 8, fy - 64, 30, 40, "#6B4526", 1, 2, .7))
    road = (f"M{fx - 10} {fy}C{fx - 80} {fy + 40} {fx + 120} {fy + 90} {fx - 20} {fy + 140}"
            f"S{fx + 40} {fy + 200} {fx + 60} {S + 10}")
    c.add(f'<path d="{road}" stroke="#F1DDB0" stroke-width="18" fill="none"/><path d="{road}" stroke="#D9BD86" '
          f'stroke-width="4" fill="none" stroke-dasharray="2 10"/>')
    for x, y in [(250, 318), (330, 350), (262, 392), (330, 440), (292, 500)]:
        h = (y - 250) * .7
        cypress(c, x - 20 - (y - 300) * .06, y, h, "#2F5E2C")
        cypress(c, x + 24 + (y - 300) * .06, y + 4, h, "#386B32")
    for x, y in [(60, 360), (110, 400), (440, 430), (400, 330)]:
        round_tree(c, x, y, 14, "#5C8A3C")
    return c


# --- South Africa. ----------------------------------------------------------------------------------------------------

def table_mountain(c, y, colour, width=1.0):
    """The long flat top with steep ends, from one side of the card to the other."""
    c.add(f'<path d="M-10 {y + 60}L40 {y + 30}L96 {y - 70}Q110 {y - 84} 140 {y - 84}L380 {y - 88}Q404 {y - 88} 414 '
          f'{y - 72}L470 {y + 10}L522 {y + 40}V{y + 120}H-10z" fill="{c.fill(colour, .18)}"/>'
          + "".join(f'<path d="M{x} {y - 80}q{6 + (x % 7)} 50 -4 {110 + x % 40}" stroke="#000" stroke-opacity=".1" '
                    f'stroke-width="6" fill="none"/>' for x in range(130, 400, 34)))


def cape_town_bay():
    c = Card("#6EC1EE", "#E6F4FA", "#DDEAF0")
    cloud(c, 90, 70, 22, .8)
    table_mountain(c, 230, "#7C8FA0")
    # The tablecloth: a thin white cloud lying on the top and spilling over the edge.
    c.add('<path d="M100 150Q150 126 250 132Q350 124 404 140Q420 150 416 168Q400 190 404 216Q380 180 370 156'
          'Q300 160 240 156Q160 160 120 164Q98 164 100 150z" fill="#FFFFFF" opacity=".92"/>'
          '<path d="M380 150q30 20 26 70" stroke="#FFFFFF" stroke-width="12" stroke-opacity=".7" fill="none" '
          'stroke-linecap="round"/>')
    hills(c, 300, 20, "#6D9A5A", 5, 5)
    # The city along the shore.
    rnd = random.Random(4)
    x = -4
    while x < S:
        w, h = rnd.uniform(16, 34), rnd.uniform(14, 70)
        rect(c, x, 330 - h, w, h + 4, mix("#F4EFE6", rnd.choice(["#F2C46D", "#9CC3E0", "#FFFFFF"]), .3))
        c.add(windows(x + 2, 334 - h, w - 4, h - 6, "#7FA6C2", max(1, int(w / 10)), max(1, int(h / 12)), .6))
        x += w + rnd.uniform(0, 4)
    sea(c, 332, "#3FA7D6", "#1C6A9E", 6, 14)
    c.add('<path d="M150 430l140 0l-18 20h-110z" fill="#FFFFFF"/><path d="M222 428V330l60 90z" fill="#FFFFFF"/>'
          '<path d="M218 428V344l-46 76z" fill="#F4E9D6"/><path d="M220 330v100" stroke="#6B4526" stroke-width="3"/>')
    c.add('<path d="M0 470Q160 450 300 476T512 466V512H0z" fill="#F0D9A4"/>')
    return c


def elephant(c, x, base, size, flip=False, colour="#8E8A86"):
    k = -1 if flip else 1
    t = f'translate({fmt(x)} {fmt(base)}) scale({fmt(k * size / 100)} {fmt(size / 100)})'
    body = c.fill(colour, .2)
    dark = mix(colour, "#000000", .22)
    c.add(f'<g transform="{t}"><rect x="-44" y="-52" width="18" height="52" rx="6" fill="{dark}"/>'
          f'<rect x="10" y="-52" width="18" height="52" rx="6" fill="{dark}"/>'
          f'<path d="M-60 -40Q-66 -96 -10 -102Q40 -106 52 -70Q58 -40 40 -30H-50z" fill="{body}"/>'
          f'<rect x="-32" y="-50" width="18" height="50" rx="6" fill="{colour}"/>'
          f'<rect x="24" y="-50" width="18" height="50" rx="6" fill="{colour}"/>'
          f'<path d="M-58 -70q-12 10 -10 34" stroke="{dark}" stroke-width="4" fill="none"/>'
          f'<path d="M40 -84Q60 -110 84 -92Q96 -70 88 -44Q84 -14 96 2Q100 8 92 8Q74 -6 74 -40Q72 -58 56 -54z" '
          f'fill="{body}"/><path d="M36 -90Q24 -112 48 -108Q64 -104 62 -80Q60 -56 44 -58Q34 -64 36 -90z" '
          f'fill="{mix(colour, "#000000", .12)}"/><circle cx="74" cy="-80" r="3.5" fill="#2A2420"/>'
          f'<path d="M78 -58q10 4 18 -4" stroke="#FFF6E0" stroke-width="5" fill="none" stroke-linecap="round"/>'
          f'<path d="M-40 -92q30 -14 60 -6" stroke="#FFFFFF" stroke-opacity=".2" stroke-width="8" fill="none" '
          f'stroke-linecap="round"/></g>')


def acacia(c, x, base, h, colour="#5E7A3A"):
    c.add(f'<path d="M{x - 3} {base}L{x - 2} {base - h * .6}L{x - h * .3} {base - h * .9}M{x} {base - h * .6}'
          f'L{x + h * .35} {base - h * .92}" stroke="#4A3020" stroke-width="{fmt(h * .05)}" fill="none" '
          f'stroke-linecap="round"/><path d="M{x - h * .6} {base - h * .9}Q{x - h * .4} {base - h * 1.1} {x} '
          f'{base - h * 1.08}Q{x + h * .5} {base - h * 1.1} {x + h * .66} {base - h * .9}Q{x} {base - h * .8} '
          f'{x - h * .6} {base - h * .9}z" fill="{c.fill(colour, .2)}"/>')


def kruger_elephants():
    c = Card("#F59A52", "#FFE0A6", "#F6C98E")
    sun(c, 330, 220, 40, "#FFF1B8")
    hills(c, 250, 20, c.far("#B9895A", .45), 8, 5)
    for x, h in [(60, 100), (420, 130), (250, 70)]:
        acacia(c, x, 270, h, c.far("#5E6A3A", .2))
    c.add(f'<rect y="268" width="{S}" height="{S - 268}" fill="url(#{c.grad("#E2B560", "#B98A3E")})"/>')
    # The waterhole, and the family coming to drink: a grown pair and a calf.
    c.add('<ellipse cx="256" cy="410" rx="260" ry="56" fill="#6FA6B8"/><ellipse cx="256" cy="404" rx="220" ry="38" '
          'fill="#8FC3CF"/><path d="M120 400h80M290 414h90" stroke="#FFFFFF" stroke-opacity=".5" stroke-width="4" '
          'stroke-linecap="round"/>')
    elephant(c, 150, 392, 120)
    elephant(c, 380, 386, 110, True, "#9A9590")
    elephant(c, 262, 398, 62, False, "#A29C96")
    for x in range(-10, S, 14):
        y = 470 + (x * 37) % 30
        c.add(f'<path d="M{x} {S}q4 -30 {8 + x % 6} -{40 + x % 20}M{x + 6} {S}q-2 -26 -10 -{30 + x % 16}" '
              f'stroke="#C89444" stroke-width="4" fill="none"/>')
    return c


def bobotie():
    c = Card("#E9C9A0", "#C99C6A")
    bokeh(c, 21, ["#FFF1D0", "#F2B66A"], 10, 0, 160)
    gingham(c, 170, "#2E8B62")
    # The dish, golden on top, with bay leaves; yellow rice beside.
    soft_shadow(c, 220, 350, 210, 110, .45)
    ellipse(c, 220, 330, 196, 104, "#F4EEE4", .12)
    ellipse(c, 220, 318, 170, 82, "#E7B04A", .15)
    rnd = random.Random(5)
    for _ in range(40):
        a, r = rnd.uniform(0, math.tau), rnd.uniform(0, 1) ** .5
        c.add(f'<ellipse cx="{fmt(220 + math.cos(a) * r * 150)}" cy="{fmt(318 + math.sin(a) * r * 70)}" '
              f'rx="{fmt(rnd.uniform(6, 16))}" ry="{fmt(rnd.uniform(4, 9))}" fill="#B86A22" '
              f'opacity="{fmt(rnd.uniform(.25, .55))}"/>')
    c.add('<path d="M110 290q60 -30 140 -30" stroke="#FFF4C8" stroke-opacity=".5" stroke-width="10" fill="none" '
          'stroke-linecap="round"/>')
    for x, y, a in [(180, 300, -20), (240, 320, 10), (280, 296, -40)]:
        leaf(c, x, y, 54, a, "#4E7A2E")
    # The bowl of rice.
    soft_shadow(c, 420, 460, 100, 44, .45)
    c.add(f'<path d="M330 420Q340 500 420 500Q500 500 510 420z" fill="{c.fill("#2E8B62", .2)}"/>')
    ellipse(c, 420, 420, 90, 30, "#F2C53D", .1)
    for _ in range(60):
        x, y = rnd.uniform(350, 490), rnd.uniform(404, 436)
        c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="4" ry="1.8" fill="#FFE27A" '
              f'transform="rotate({rnd.randint(0, 180)} {fmt(x)} {fmt(y)})"/>')
    for x, y in [(400, 416), (440, 424), (420, 408)]:
        c.add(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="3.5" fill="#5A2A1A"/>')
    steam(c, 220, 230, 60, 3, 40)
    return c


def bo_kaap_houses():
    c = Card("#7CCBF2", "#E9F6FB")
    table_mountain(c, 170, c.far("#7C8FA0", .3))
    # The street climbs to the left; each house stands a step higher than the one below it.
    colours = ["#F28DB2", "#B6D957", "#5DB8E8", "#F7D254", "#F08A5D", "#9C7CE0"]
    for i, colour in enumerate(colours):
        x = 512 - (i + 1) * 88
        base = 360 - i * 34
        h = 150
        rect(c, x, base - h, 90, h + 200, colour, .12)
        c.add(f'<rect x="{x - 2}" y="{base - h - 10}" width="94" height="12" fill="{mix(colour, "#FFFFFF", .5)}"/>'
              f'<path d="M{x + 6} {base - h - 10}v-10h78v10" fill="none" stroke="{mix(colour, "#FFFFFF", .5)}" '
              f'stroke-width="5"/>'
              f'<rect x="{x + 30}" y="{base - 66}" width="30" height="66" rx="3" fill="{mix(colour, "#000000", .35)}"/>'
              f'<rect x="{x + 10}" y="{base - 128}" width="22" height="36" fill="#FFFFFF"/>'
              f'<rect x="{x + 58}" y="{base - 128}" width="22" height="36" fill="#FFFFFF"/>'
              f'<rect x="{x + 13}" y="{base - 125}" width="16" height="30" fill="#6FA1C4"/>'
              f'<rect x="{x + 61}" y="{base - 125}" width="16" height="30" fill="#6FA1C4"/>'
              f'<rect x="{x + 26}" y="{base - 4}" width="38" height="8" fill="#D8CFC4"/>')
    # The cobbled lane in front, rising with the houses.
    c.add(f'<path d="M-10 220L522 378V512H-10z" fill="url(#{c.grad("#B8AEA2", "#8C8176")})"/>')
    rnd = random.Random(9)
    for row in range(14):
        y0 = 236 + row * 22
        for k in range(12):
            x = k * 46 + (row % 2) * 23
            y = y0 + x * .3 - 20
            c.add(f'<ellipse cx="{x}" cy="{fmt(y + 20)}" rx="{fmt(18 + row)}" ry="{fmt(6 + row * .5)}" '
                  f'fill="#FFFFFF" opacity="{fmt(rnd.uniform(.06, .16))}"/>')
    c.add('<path d="M-10 220L522 378" stroke="#E6DED2" stroke-width="8"/>')
    return c


# --- Thailand. -------------------------------------------------------------------------------------------------------

def pad_thai():
    c = Card("#F4C98A", "#D9985A")
    bokeh(c, 31, ["#FFE6A8", "#F28A5A", "#FFFFFF"], 14, 0, 170)
    wood_table(c, 160, "#8A5A34")
    plate(c, 256, 330, 230, 130, "#FFFFFF")
    # A heap of noodles, shrimp, egg, sprouts and peanuts, lime at the side.
    rnd = random.Random(3)
    c.add('<ellipse cx="256" cy="320" rx="150" ry="74" fill="#D99A4E"/>')
    for _ in range(70):
        x, y = rnd.uniform(120, 380), rnd.uniform(270, 370)
        if ((x - 256) / 150) ** 2 + ((y - 320) / 72) ** 2 > 1:
            continue
        c.add(f'<path d="M{fmt(x)} {fmt(y)}q{fmt(rnd.uniform(10, 30))} {fmt(rnd.uniform(-16, 16))} '
              f'{fmt(rnd.uniform(30, 60))} {fmt(rnd.uniform(-6, 6))}" '
              f'stroke="{rnd.choice(["#F2C27A", "#E8AE60", "#FFD88E"])}" '
              f'stroke-width="5" fill="none" stroke-linecap="round"/>')
    for x, y, a in [(190, 300, -20), (300, 290, 30), (250, 340, 0), (330, 338, -40), (170, 340, 40)]:
        c.add(f'<g transform="translate({x} {y}) rotate({a})"><path d="M-22 0a22 22 0 1 1 22 22q-12 0 -12 -10'
              f'a10 10 0 1 0 -10 -12z" fill="#F26A3A"/><path d="M-18 -6a18 18 0 0 1 30 -10" stroke="#FFC2A0" '
              f'stroke-width="4" fill="none"/></g>')
    for x, y in [(220, 318), (280, 310), (232, 288), (300, 356)]:
        c.add(f'<path d="M{x} {y}q10 -10 22 -2q6 12 -8 14q-14 2 -14 -12z" fill="#FFE36E"/>'
              f'<path d="M{x + 4} {y - 2}q6 -4 12 0" stroke="#FFFFFF" stroke-width="3" fill="none"/>')
    for _ in range(14):
        x, y = rnd.uniform(170, 340), rnd.uniform(270, 300)
        c.add(f'<path d="M{fmt(x)} {fmt(y)}q8 -14 24 -16" stroke="#FFFBEA" stroke-width="4" fill="none" '
              f'stroke-linecap="round"/>')
    for _ in range(30):
        x, y = rnd.uniform(180, 330), rnd.uniform(280, 350)
        c.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rnd.uniform(2.5, 4.5))}" fill="#C98A4A"/>')
    for x, y, a in [(210, 280, -30), (320, 278, 20), (260, 272, 80)]:
        leaf(c, x, y, 22, a, "#3E9A3A")
    c.add('<path d="M380 380a50 50 0 0 1 90 -10z" fill="#8CCB3A"/><path d="M388 378a42 42 0 0 1 76 -8z" '
          'fill="#D7F08A"/>' + "".join(f'<path d="M426 372l{fmt(40 * math.cos(math.radians(a)))} '
                                       f'{fmt(-36 * math.sin(math.radians(a)))}" stroke="#B9E060" stroke-width="2"/>'
                                       for a in (20, 60, 100, 140)))
    steam(c, 256, 250, 60, 3, 40)
    return c


def straw_hat(c, x, y, r):
    c.add(f'<path d="M{fmt(x - r)} {fmt(y)}L{fmt(x)} {fmt(y - r * .6)}L{fmt(x + r)} {fmt(y)}'
          f'Q{fmt(x)} {fmt(y + r * .2)} '
          f'{fmt(x - r)} {fmt(y)}z" fill="{c.fill("#E9C77A", .2)}"/><path d="M{fmt(x - r * .5)} {fmt(y - r * .3)}'
          f'L{fmt(x)} {fmt(y - r * .6)}" stroke="#FFFFFF" stroke-opacity=".4" stroke-width="2"/>')


def boat(c, x, y, w, colour="#7A4A2A", load=()):
    """A long low wooden boat seen from the side, its load heaped in it."""
    for lx, ly, r, col in load:
        c.add(f'<circle cx="{fmt(x + lx)}" cy="{fmt(y + ly)}" r="{fmt(r)}" fill="{c.fill(col, .25)}"/>')
    c.add(f'<path d="M{fmt(x - w / 2)} {fmt(y - 10)}Q{fmt(x)} {fmt(y + 26)} {fmt(x + w / 2)} {fmt(y - 10)}L'
          f'{fmt(x + w / 2 - 16)} {fmt(y + 14)}H{fmt(x - w / 2 + 16)}z" fill="{c.fill(colour, .25)}"/>'
          f'<path d="M{fmt(x - w / 2 + 6)} {fmt(y - 4)}Q{fmt(x)} {fmt(y + 22)} {fmt(x + w / 2 - 6)} {fmt(y - 4)}" '
          f'stroke="#E9B96A" stroke-width="3" fill="none"/>')


def floating_market():
    c = Card("#9ED8F0", "#FFF3D6")
    # Stilt houses and palms along the far bank.
    for x in range(-10, S, 90):
        rect(c, x, 140, 80, 70, "#B8865A")
        c.add(f'<path d="M{x - 10} 144L{x + 40} 104L{x + 90} 144z" fill="{c.fill("#9A4A2A")}"/>'
              f'<rect x="{x + 14}" y="160" width="20" height="24" fill="#5A3A20" opacity=".6"/>')
    for x in (60, 250, 440):
        palm(c, x, 200, 120, 10, "#3F9A45")
    sea(c, 206, "#7FA36A", "#4E7A52", 4, 10)
    # Boats heaped with fruit and flowers; vendors in straw hats.
    fruit = [("#F2C53D"), ("#E2392D"), ("#F28A2E"), ("#7DBA3A"), ("#E86AA8")]
    rnd = random.Random(5)
    for bx, by, w in [(150, 270, 200), (390, 300, 180), (230, 420, 300)]:
        load = [(rnd.uniform(-w * .35, w * .35), rnd.uniform(-22, -6), rnd.uniform(8, 14), rnd.choice(fruit))
                for _ in range(int(w / 8))]
        boat(c, bx, by, w, "#6B4526", load)
        px = bx + w * .3
        person(c, px, by - 4, w * .3, rnd.choice(["#3A6FB8", "#D9534F", "#4E9A5A"]), "#C98A5E")
        straw_hat(c, px, by - 4 - w * .3 * .88, w * .13)
    # A steaming pot in the front boat.
    c.add('<rect x="150" y="372" width="56" height="34" rx="6" fill="#8A8A8A"/><ellipse cx="178" cy="372" rx="30" '
          'ry="8" fill="#B0B0B0"/>')
    steam(c, 178, 360, 50, 2, 16)
    return c


def longtail(c, x, y, w, ribbons=("#E2392D", "#F2C53D", "#3AB0E0")):
    c.add(f'<path d="M{fmt(x - w / 2)} {fmt(y)}H{fmt(x + w * .3)}Q{fmt(x + w * .5)} {fmt(y - 4)} {fmt(x + w * .56)} '
          f'{fmt(y - w * .3)}Q{fmt(x + w * .46)} {fmt(y + w * .1)} {fmt(x + w * .2)} {fmt(y + w * .1)}'
          f'H{fmt(x - w * .44)}z" '
          f'fill="{c.fill("#8A5A34", .25)}"/><path d="M{fmt(x - w / 2)} {fmt(y + 3)}H{fmt(x + w * .34)}" '
          f'stroke="#F2E2B8" stroke-width="3"/><path d="M{fmt(x - w * .3)} {fmt(y)}v-{fmt(w * .12)}h{fmt(w * .5)}'
          f'v{fmt(w * .12)}" fill="#3AB0E0" opacity=".8"/>'
          + "".join(f'<path d="M{fmt(x + w * .55)} {fmt(y - w * .3)}q{fmt(4 + i * 3)} {fmt(8 + i * 4)} '
                    f'0 {fmt(w * .1)}" '
                    f'stroke="{col}" stroke-width="3" fill="none"/>' for i, col in enumerate(ribbons)))


def phi_phi_islands():
    c = Card("#5FC1F0", "#DDF4FB")
    cloud(c, 380, 70, 24)
    # Steep limestone cliffs on both sides, green on top.
    for pts, colour in [([(-10, 330), (-10, 100), (40, 70), (120, 90), (150, 180), (190, 260), (210, 330)], "#8FB36A"),
                        ([(300, 330), (320, 200), (350, 120), (420, 80), (470, 110), (522, 90), (522, 330)],
                         "#7CA65A"),
                        ([(180, 330), (210, 230), (250, 200), (290, 230), (310, 330)], c.far("#8FB36A", .4))]:
        c.add(f'<path d="{path(pts)}" fill="{c.fill(colour, .25)}"/>')
    rnd = random.Random(2)
    for x0, y0, x1, y1 in [(-10, 90, 140, 110), (330, 140, 522, 90), (220, 210, 280, 205)]:
        for _ in range(16):
            x = rnd.uniform(x0, x1)
            y = y0 + (y1 - y0) * (x - x0) / (x1 - x0) + rnd.uniform(-8, 14)
            c.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rnd.uniform(7, 13))}" fill="#4E8A3A" opacity=".8"/>')
    for x, y, h in [(150, 180, 150), (330, 200, 130)]:
        c.add(f'<path d="M{x} {y}l-6 {h}" stroke="#D9C9A4" stroke-width="14" stroke-opacity=".45" '
              f'stroke-linecap="round"/>')
    sea(c, 322, "#3ED6D0", "#1A8FC2", 8, 14)
    c.add('<path d="M0 322H512V340Q256 350 0 338z" fill="#FFFFFF" opacity=".15"/>')
    longtail(c, 170, 400, 190)
    longtail(c, 380, 360, 120, ("#F28DB2", "#FFFFFF", "#7DBA3A"))
    c.add('<path d="M0 470Q200 450 512 480V512H0z" fill="#F5E6C0"/><path d="M0 470Q200 450 512 480" '
          'stroke="#FFFFFF" stroke-width="5" stroke-opacity=".8" fill="none"/>')
    return c


def parasol(c, x, y, h, colour="#F2C14E"):
    c.add(f'<path d="M{x} {y}v-{h}" stroke="#B8860B" stroke-width="3"/>'
          + "".join(f'<path d="M{fmt(x - 16 + t * 3)} {fmt(y - h * (.45 + t * .18))}h{fmt(32 - t * 6)}l-4 -8h-'
                    f'{fmt(24 - t * 6)}z" fill="{c.fill(colour, .2)}"/>' for t in range(3)))


def chiang_mai_temple():
    c = Card("#7CC6F0", "#FCEFD6")
    cloud(c, 90, 80, 20, .8)
    hills(c, 330, 20, c.far("#5E9A50", .5), 3, 5)
    # The golden stupa on its terrace, small umbrellas at the corners.
    c.add(f'<rect x="60" y="360" width="392" height="40" fill="{c.fill("#F2E4C4")}"/>'
          f'<rect x="40" y="396" width="432" height="20" fill="{c.fill("#E2D0A8")}"/>')
    countries.stupa(c, 256, 362, 330, "#F2B92E")
    c.add('<path d="M200 350Q200 250 256 240" stroke="#FFF4C8" stroke-opacity=".45" stroke-width="10" fill="none" '
          'stroke-linecap="round"/>')
    for x, h in [(90, 120), (150, 100), (362, 100), (422, 120)]:
        parasol(c, x, 362, h)
    for x in range(76, 440, 26):
        c.add(f'<path d="M{x} 360v-24" stroke="#B8860B" stroke-width="2"/><path d="M{x - 5} 336h10l-2 10h-6z" '
              f'fill="#F2C14E"/>')
    c.add(f'<rect y="414" width="{S}" height="{S - 414}" fill="url(#{c.grad("#D8C8A8", "#B8A488")})"/>')
    for x in range(-20, S, 64):
        c.add(f'<path d="M{x} 414L{x - 60} 512" stroke="#FFFFFF" stroke-opacity=".25" stroke-width="3"/>')
    for x in (30, 480):
        countries.tiered_roof(c, x, 330, 90, 80, 3, "#C0392B")
        rect(c, x - 36, 330, 72, 90, "#F4E6C8")
    return c


# --- Turkey. ---------------------------------------------------------------------------------------------------------

def gulls(c, points, colour="#FFFFFF", size=10):
    c.add("".join(f'<path d="M{fmt(x - size)} {fmt(y)}q{fmt(size * .5)} -{fmt(size * .6)} {fmt(size)} '
                  f'0q{fmt(size * .5)} '
                  f'-{fmt(size * .6)} {fmt(size)} 0" stroke="{colour}" stroke-width="3" fill="none" '
                  f'stroke-linecap="round"/>' for x, y in points))


def istanbul_bosphorus():
    c = Card("#F7A07A", "#FFE0A0", "#F4B890")
    sun(c, 330, 250, 44, "#FFF2B0")
    ink = "#6A3E5E"
    # The skyline: a mosque's domes with its minarets, and a tower.
    c.add(f'<rect y="250" width="{S}" height="30" fill="{ink}"/>')
    for cx, r, mins in [(140, 58, (60, 220)), (400, 44, (340, 460))]:
        c.add(f'<rect x="{cx - r * 1.4}" y="{250 - r * .6}" width="{r * 2.8}" height="{r * .6 + 2}" fill="{ink}"/>'
              f'<path d="M{cx - r} {250 - r * .6}a{r} {r} 0 0 1 {2 * r} 0z" fill="{ink}"/>'
              f'<path d="M{cx - r * 1.6} {250 - r * .2}a{r * .5} {r * .5} 0 0 1 {r} 0zM{cx + r * .6} {250 - r * .2}'
              f'a{r * .5} {r * .5} 0 0 1 {r} 0z" fill="{ink}"/><path d="M{cx} {250 - r * 1.6}v-16" stroke="{ink}" '
              f'stroke-width="3"/>')
        for mx in mins:
            c.add(f'<rect x="{mx - 4}" y="{250 - r * 2.4}" width="8" height="{r * 2.4}" fill="{ink}"/>'
                  f'<path d="M{mx - 5} {250 - r * 2.4}l5 -22 5 22z" fill="{ink}"/>'
                  f'<rect x="{mx - 7}" y="{250 - r * 1.7}" width="14" height="4" fill="{ink}"/>')
    c.add(f'<rect x="262" y="150" width="16" height="100" fill="{ink}"/>'
          f'<path d="M258 150l12 -30 12 30z" fill="{ink}"/>')
    sea(c, 278, "#E99A8A", "#3E5F8A", 12, 16)
    c.add('<path d="M300 284h60M290 300h80M300 320h60" stroke="#FFF2B0" stroke-width="5" stroke-opacity=".6" '
          'stroke-linecap="round"/>')
    # The ferry, white with its funnel, coming across.
    c.add(f'<path d="M90 410H400L380 446H120z" fill="{c.fill("#FFFFFF", .1)}"/><rect x="120" y="380" width="240" '
          f'height="32" fill="#F4F1EA"/><rect x="160" y="356" width="150" height="26" fill="#ECE6DA"/>'
          f'<rect x="220" y="328" width="22" height="30" fill="#E2392D"/><rect x="220" y="328" width="22" height="8" '
          f'fill="#1E1B22"/><rect x="90" y="420" width="310" height="6" fill="#E2392D"/>'
          + windows(124, 384, 232, 24, "#3E5F8A", 12, 1, .8) + windows(164, 358, 142, 20, "#3E5F8A", 8, 1, .8))
    c.add('<path d="M100 452q150 16 300 0" stroke="#FFFFFF" stroke-width="6" stroke-opacity=".6" fill="none"/>')
    gulls(c, [(80, 110), (120, 80), (440, 120), (400, 160), (190, 140)])
    return c


def fairy_chimney(c, x, base, h, w, colour="#E9C8A0"):
    c.add(f'<path d="M{fmt(x - w)} {fmt(base)}Q{fmt(x - w * .4)} {fmt(base - h * .5)} {fmt(x - w * .22)} '
          f'{fmt(base - h)}Q{fmt(x)} {fmt(base - h * 1.08)} {fmt(x + w * .22)} {fmt(base - h)}Q{fmt(x + w * .4)} '
          f'{fmt(base - h * .5)} {fmt(x + w)} {fmt(base)}z" fill="{c.fill(colour, .2)}"/>'
          f'<ellipse cx="{fmt(x)}" cy="{fmt(base - h)}" rx="{fmt(w * .36)}" ry="{fmt(w * .14)}" '
          f'fill="{mix(colour, "#5A3A20", .4)}"/>'
          f'<path d="M{fmt(x - w * .1)} {fmt(base - h * .5)}a5 7 0 0 1 10 0v8h-10z" fill="#6A4A30" opacity=".6"/>')


def cappadocia_balloons():
    c = Card("#F6B6A0", "#FFE9C2", "#F8D8C0")
    sun(c, 256, 330, 40, "#FFF4C8")
    hills(c, 300, 40, c.far("#D9A884", .4), 2, 6)
    for x, h, w in [(40, 110, 30), (90, 80, 24), (300, 90, 28), (470, 130, 34), (420, 80, 22)]:
        fairy_chimney(c, x, 350, h, w, c.far("#E2B88C", .2))
    hills(c, 360, 30, "#D9A070", 4, 6)
    for x, h, w in [(60, 150, 46), (170, 110, 36), (360, 160, 50), (470, 100, 34)]:
        fairy_chimney(c, x, 470, h, w)
    c.add(f'<path d="M-10 512V460Q256 430 522 470V512z" fill="{c.fill("#C98A5A", .1)}"/>')
    palette = [("#E2392D", "#F2C53D"), ("#3AB0E0", "#FFFFFF"), ("#F28A2E", "#7DBA3A"), ("#9C5CE0", "#F2C53D"),
               ("#E86AA8", "#FFFFFF"), ("#2E8B62", "#F2C53D")]
    for i, (x, y, r) in enumerate([(90, 90, 24), (200, 60, 16), (300, 120, 30), (420, 70, 20), (470, 180, 14),
                                   (150, 190, 20), (380, 230, 12), (40, 240, 12), (250, 230, 10), (330, 30, 10)]):
        countries.balloon(c, x, y, r, palette[i % len(palette)])
    return c


def gaziantep_baklava():
    c = Card("#6A3A22", "#3A1E10")
    bokeh(c, 8, ["#F2B66A", "#FFE0A0"], 10, 0, 150)
    wood_table(c, 150, "#7A4A2A")
    # The round copper tray, cut in diamonds, pistachio green showing in each.
    soft_shadow(c, 256, 350, 250, 130, .55)
    ellipse(c, 256, 330, 240, 130, "#C8783A", .2)
    ellipse(c, 256, 324, 220, 114, "#E0A060", .1)
    tid = c.uid("tray")
    c.defs.append(f'<clipPath id="{tid}"><ellipse cx="256" cy="324" rx="210" ry="106"/></clipPath>')
    tiles = ""
    for row in range(-1, 7):
        for col in range(-1, 7):
            x = 40 + col * 80 + (row % 2) * 40
            y = 214 + row * 36
            top = f"M{x} {y - 18}L{x + 40} {y}L{x} {y + 18}L{x - 40} {y}z"
            tiles += (f'<path d="M{x - 40} {y}L{x} {y + 18}L{x + 40} {y}v8L{x} {y + 26}L{x - 40} {y + 8}z" '
                      f'fill="#C8782A"/>'
                      + "".join(f'<path d="M{x - 40} {y + k}L{x} {y + 18 + k}L{x + 40} {y + k}" stroke="#FFD88A" '
                                f'stroke-width="1.2" fill="none"/>' for k in (2, 4.5, 7))
                      + f'<path d="{top}" fill="#EEB04A" stroke="#A8621E" stroke-width="2"/>'
                      f'<path d="M{x - 24} {y}L{x} {y - 11}L{x + 24} {y}L{x} {y + 11}z" fill="#6FB83A"/>'
                      f'<path d="M{x - 14} {y - 2}L{x} {y - 8}" stroke="#C8F07A" stroke-width="3"/>')
    c.add(f'<g clip-path="url(#{tid})">{tiles}<rect width="{S}" height="{S}" '
          f'fill="url(#{c.grad("#FFFFFF", "#000000")})" opacity=".12"/></g>')
    c.add('<path d="M90 270q80 -50 180 -56" stroke="#FFF4C8" stroke-opacity=".35" stroke-width="10" fill="none" '
          'stroke-linecap="round"/>')
    # A tulip glass of tea at the side.
    c.add(f'<path d="M430 400q-16 30 0 56h30q16 -26 0 -56z" fill="#C8402A" opacity=".85"/>'
          f'<ellipse cx="445" cy="470" rx="36" ry="10" fill="#E0E0E0"/>')
    return c


def glass_lamp(c, x, y, r, colour):
    c.add(f'<path d="M{x} 0V{y - r}" stroke="#B8862E" stroke-width="2"/>'
          f'<circle cx="{x}" cy="{y}" r="{fmt(r * 2.2)}" fill="{c.radial(colour, colour, .45, 0)}"/>'
          f'<path d="M{fmt(x - r)} {y}a{r} {r} 0 0 1 {2 * r} 0q0 {fmt(r * .9)} -{r} {fmt(r * 1.2)}q-{r} '
          f'-{fmt(r * .3)} -{r} '
          f'-{fmt(r * 1.2)}z" fill="{colour}"/><path d="M{fmt(x - r * .5)} {fmt(y - r * .5)}l{fmt(r * .3)} '
          f'{fmt(r * .6)}M{fmt(x + r * .3)} {fmt(y - r * .6)}l-{fmt(r * .1)} {fmt(r * .9)}" stroke="#FFFFFF" '
          f'stroke-width="2" stroke-opacity=".6"/>'
          f'<path d="M{fmt(x - r * .5)} {fmt(y - r)}h{r}l-{fmt(r * .2)} -{fmt(r * .3)}h-{fmt(r * .6)}z" '
          'fill="#B8862E"/>')


def grand_bazaar():
    c = Card("#E8C89A", "#B88A5A")
    # The vaulted lane, its arches getting smaller into the distance.
    for i in range(6):
        k = 1 - i * .15
        w, top = 520 * k, 60 + i * 30
        x = 256 - w / 2
        colour = ["#F2E2C4", "#E34A3A"][i % 2]
        c.add(f'<path d="M{fmt(x)} {fmt(top + w * .5)}a{fmt(w / 2)} {fmt(w * .5)} 0 0 1 {fmt(w)} 0" '
              f'stroke="{colour}" stroke-width="{fmt(22 * k)}" fill="none"/>')
    c.add('<path d="M200 420V280a56 56 0 0 1 112 0V420z" fill="#FFF2D6"/>')
    # Carpets hung on both walls.
    for side in (0, 1):
        for i, col in enumerate(["#B8302A", "#2E5A8A", "#C8782A"]):
            w, h = 90 - i * 22, 200 - i * 46
            x = (10 + i * 62) if side == 0 else (S - 10 - i * 62 - w)
            y = 200 + i * 20
            c.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{col}"/>'
                  f'<rect x="{x + 6}" y="{y + 6}" width="{w - 12}" height="{h - 12}" fill="none" stroke="#F2D27A" '
                  f'stroke-width="3"/><path d="{star(x + w / 2, y + h / 2, w * .28, w * .12, 8)}" fill="#F2D27A" '
                  f'opacity=".85"/>')
    # Copper pots on the floor, glass lamps overhead.
    for x, r in [(150, 26), (190, 20), (330, 24), (370, 30)]:
        c.add(f'<ellipse cx="{x}" cy="{430 - r}" rx="{r}" ry="{r * .9}" fill="{c.fill("#C8682A", .25)}"/>'
              f'<rect x="{x - r * .4}" y="{430 - r * 2}" width="{r * .8}" height="{r * .4}" fill="#A8521E"/>')
    c.add(f'<rect y="430" width="{S}" height="82" fill="url(#{c.grad("#A87A4A", "#6A4A2A")})"/>')
    for i, (x, y, r, col) in enumerate([(70, 110, 22, "#E2392D"), (150, 150, 18, "#3AB0E0"), (256, 120, 24, "#F2C53D"),
                                        (360, 150, 18, "#7DBA3A"), (440, 110, 22, "#9C5CE0"), (110, 60, 14, "#F28A2E"),
                                        (400, 60, 14, "#E86AA8"), (256, 60, 12, "#3AB0E0")]):
        glass_lamp(c, x, y, r, col)
    return c


# --- Spain. ----------------------------------------------------------------------------------------------------------

def valencian_paella():
    c = Card("#F2D3A2", "#D9A36A")
    bokeh(c, 14, ["#FFFFFF", "#F2B66A"], 10, 0, 140)
    gingham(c, 140, "#C8402A")
    # The wide pan with its two handles, saffron rice to the rim.
    soft_shadow(c, 256, 340, 260, 130, .5)
    for x in (22, 490):
        c.add(f'<ellipse cx="{x}" cy="320" rx="22" ry="14" fill="none" stroke="#3A3A40" stroke-width="8"/>')
    ellipse(c, 256, 320, 232, 120, "#44444C", .2)
    ellipse(c, 256, 314, 214, 106, "#E8A62A", .14)
    rnd = random.Random(12)
    for _ in range(140):
        a, r = rnd.uniform(0, math.tau), rnd.uniform(0, 1) ** .5
        x, y = 256 + math.cos(a) * r * 200, 314 + math.sin(a) * r * 98
        c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="3.5" ry="2" fill="{rnd.choice(["#F7C84A", "#D98A1E"])}"/>')
    for x, y in [(170, 290), (290, 270), (340, 340), (200, 350), (250, 310)]:
        c.add(f'<path d="M{x - 22} {y}q4 -22 26 -20q22 4 18 22q-8 16 -26 14q-20 -2 -18 -16z" '
              f'fill="{c.fill("#C8803A", .25)}"/>'
              f'<path d="M{x - 12} {y - 10}q10 -8 22 -2" stroke="#F2C27A" stroke-width="3" fill="none"/>')
    for x, y in [(140, 330), (310, 300), (380, 300), (230, 270), (280, 360)]:
        c.add(f'<path d="M{x - 14} {y - 8}q14 6 30 -2" stroke="#7DBA3A" stroke-width="7" fill="none" '
              f'stroke-linecap="round"/>')
    for x, y in [(360, 260), (130, 280)]:
        c.add(f'<path d="M{x} {y}a26 26 0 0 1 52 0z" fill="#F7E04A"/><path d="M{x + 5} {y}a21 21 0 0 1 42 0z" '
              f'fill="#FFF6A8"/>')
    c.add('<path d="M80 260q80 -50 180 -50" stroke="#FFFFFF" stroke-opacity=".3" stroke-width="8" fill="none" '
          'stroke-linecap="round"/>')
    steam(c, 256, 220, 60, 3, 44)
    return c


def sagrada_familia():
    c = Card("#3E9BE0", "#BFE6FA", "#CFE4F0")
    cloud(c, 420, 440, 30, .8)
    stone = "#D9B98A"
    # A crane beside the towers, for the church is still being built.
    c.add('<path d="M470 430V120M470 130H330M470 130l-40 -30M330 130v60" stroke="#E8A22F" stroke-width="5" '
          'fill="none"/><path d="M470 170l-24 -40M470 210l-24 -40" stroke="#E8A22F" stroke-width="2"/>')
    # Hazy towers behind, then the spires in front: each a tall bulging cone, ribbed, pierced, crowned in colour.
    for x, base, h, w, col in [(140, 420, 300, 24, c.far(stone, .45)), (370, 420, 330, 24, c.far(stone, .45)),
                               (80, 420, 300, 30, stone), (430, 420, 320, 30, stone), (190, 440, 400, 36, stone),
                               (320, 440, 420, 36, stone), (256, 420, 460, 28, stone)]:
        d = (f"M{x - w} {base}Q{x - w * .9} {base - h * .6} {x} {base - h}Q{x + w * .9} {base - h * .6} {x + w} "
             f"{base}z")
        c.add(f'<path d="{d}" fill="{c.fill(col, .2)}"/>')
        cid = c.uid("sp")
        c.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        c.add(f'<g clip-path="url(#{cid})">'
              + "".join(f'<path d="M{x + dx} {base}V{base - h}" stroke="#FFF4DC" stroke-opacity=".25" '
                        f'stroke-width="2"/>' for dx in range(-w, w, 8))
              + f'<rect x="{x}" y="{base - h}" width="{w}" height="{h}" fill="#6A4A2A" opacity=".12"/></g>'
              + "".join(f'<ellipse cx="{fmt(x + (t * 40 % 1 - .5) * w * (1 - t) * .8)}" cy="{fmt(base - h * t)}" '
                        f'rx="{fmt(w * (1 - t) * .22)}" ry="4" fill="#6A4A2A" opacity=".6"/>'
                        for t in (.15, .22, .29, .36, .43, .5, .57, .64))
              + f'<circle cx="{x}" cy="{base - h - 6}" r="9" fill="#E2392D"/><circle cx="{x}" cy="{base - h - 6}" '
              f'r="4" fill="#F2C53D"/><circle cx="{x - 7}" cy="{base - h + 2}" r="4" fill="#3AB0E0"/>'
              f'<circle cx="{x + 7}" cy="{base - h + 2}" r="4" fill="#7DBA3A"/>')
    # The carved front below, its stone grown like a forest round three doors.
    c.add(f'<rect x="20" y="400" width="472" height="120" fill="{c.fill(stone, .15)}"/>')
    rnd = random.Random(5)
    for _ in range(60):
        x, y = rnd.uniform(24, 488), rnd.uniform(404, 470)
        c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="6" ry="9" fill="#9A7A52" opacity=".45" '
              f'transform="rotate({rnd.randint(-40, 40)} {fmt(x)} {fmt(y)})"/>')
    for x, w in [(120, 60), (256, 80), (392, 60)]:
        c.add(f'<path d="M{x - w / 2} 512V470a{w / 2} {w / 2} 0 0 1 {w} 0V512z" fill="#6A4A30"/>'
              f'<path d="M{x - w / 2 - 8} 470a{w / 2 + 8} {w / 2 + 8} 0 0 1 {w + 16} 0" stroke="#B89868" '
              f'stroke-width="6" fill="none"/><path d="M{x} 420l-10 30h20z" fill="#8AA85A"/>')
    return c


def alhambra():
    c = Card("#6CC0F0", "#E8F6FB", "#E8EEF0")
    # The snowy range behind.
    c.add(f'<path d="M-10 230L80 130L150 180L250 90L340 170L420 110L522 200V300H-10z" '
          f'fill="{c.fill(c.far("#8A98B8", .3))}"/>'
          f'<path d="M62 150L80 130L100 150L90 160zM220 118L250 90L282 120L260 130L250 122zM400 128L420 110L444 132'
          f'L430 140z" fill="#FFFFFF"/>')
    hills(c, 300, 30, "#6E9A4A", 3, 5)
    # The red fortress along the crest.
    red = "#C8674A"
    c.add(f'<path d="M40 300V250H470V300z" fill="{c.fill(red)}"/>')
    for x, w, h in [(40, 50, 110), (140, 40, 80), (230, 70, 140), (350, 46, 90), (430, 50, 120)]:
        rect(c, x, 300 - h, w, h, red)
        c.add("".join(f'<rect x="{x + k * 12}" y="{300 - h - 8}" width="7" height="10" fill="{red}"/>'
                      for k in range(int(w / 12) + 1))
              + f'<rect x="{x + w * .35}" y="{300 - h + 20}" width="{w * .3}" height="16" rx="6" fill="#6A3020" '
              f'opacity=".6"/>')
    c.add("".join(f'<rect x="{x}" y="242" width="7" height="10" fill="{red}"/>' for x in range(40, 470, 14)))
    hills(c, 340, 20, "#4E7A3A", 5, 5)
    for x in range(10, S, 36):
        cypress(c, x, 360 + (x % 3) * 4, 50, "#2F5E2C")
    # White houses of the town below.
    rnd = random.Random(3)
    for row in range(5):
        x = -20 + rnd.uniform(0, 20)
        while x < S:
            w, h, y = rnd.uniform(34, 56), rnd.uniform(24, 34), 384 + row * 28 + rnd.uniform(-4, 4)
            if rnd.random() < .15:
                round_tree(c, x + w / 2, y + 20, 12, "#4E7A3A")
            else:
                rect(c, x, y, w, h + 20, rnd.choice(["#F8F2E8", "#F2EADC", "#FFFFFF"]), .1)
                c.add(f'<path d="M{fmt(x - 3)} {fmt(y)}l{fmt(w / 2 + 3)} -12 {fmt(w / 2 + 3)} 12z" '
                      f'fill="{rnd.choice(["#D9744A", "#C8643A", "#E08A5A"])}"/>'
                      f'<rect x="{fmt(x + w * .4)}" y="{fmt(y + 10)}" width="8" height="10" fill="#6A7A8A" '
                      f'opacity=".6"/>')
            x += w + rnd.uniform(0, 6)
    return c


def seville_plaza():
    c = Card("#6CC0F0", "#FDF0DA")
    brick = "#D9825A"
    # The curved palace wrapping round the square, two storeys of arches, and its two towers.
    sag = lambda x: 24 * math.sin(x / S * math.pi)
    top = "".join(f"L{x} {fmt(210 + sag(x))}" for x in range(0, S + 1, 32))
    c.add(f'<path d="M-10 340L-10 210{top}L522 210V340z" fill="{c.fill(brick)}"/>')
    for row, (y, h) in enumerate([(232, 34), (284, 44)]):
        for x in range(8, S, 32):
            yy = y + sag(x)
            c.add(f'<path d="M{x} {fmt(yy + h)}v-{h - 8}a9 9 0 0 1 18 0v{h - 8}z" fill="#FFF1D8" opacity=".9"/>'
                  f'<path d="M{x + 3} {fmt(yy + h)}v-{h - 10}a6 6 0 0 1 12 0v{h - 10}z" fill="#8A4A2A" opacity=".5"/>')
        c.add(f'<path d="M-10 {y + h + 4}' + "".join(f"L{x} {fmt(y + h + 4 + sag(x))}" for x in range(0, S + 1, 32))
              + f'" stroke="#F2C8A0" stroke-width="5" fill="none"/>')
    for x in (60, 452):
        rect(c, x - 22, 110, 44, 230, brick)
        c.add(f'<rect x="{x - 16}" y="80" width="32" height="34" fill="{c.fill("#E8A07A")}"/>'
              f'<path d="M{x - 16} 80l16 -34 16 34z" fill="#B8D2E0"/><rect x="{x - 8}" y="130" width="16" height="28" '
              f'rx="8" fill="#FFF1D8"/>')
    c.add(f'<rect x="226" y="170" width="60" height="66" fill="{c.fill("#E8A07A")}"/><path d="M226 170l30 -30 30 30z" '
          f'fill="#B8D2E0"/>')
    # The canal, its boats, and a bridge of painted tiles.
    c.add(f'<rect y="340" width="{S}" height="30" fill="#F2E2C4"/>')
    sea(c, 370, "#4AA8D8", "#2A7AB0", 3, 8, 450)
    for x, col in [(120, "#E2392D"), (380, "#2E8B62")]:
        c.add(f'<path d="M{x - 34} 400h68l-10 14h-48z" fill="{col}"/>')
        person(c, x, 402, 28, "#3A6FB8")
    c.add(f'<path d="M170 450V400Q256 330 342 400V450z" fill="#FFFFFF"/><path d="M200 450V420Q256 372 312 420V450z" '
          f'fill="#3A8AC8"/>' + "".join(f'<rect x="{x}" y="{386 - abs(x - 250) * .3}" width="14" height="14" '
                                        f'fill="{col}"/>'
                                        for x, col in zip(range(180, 330, 16), ["#2A6FB8", "#F2C53D"] * 5)))
    c.add(f'<rect y="450" width="{S}" height="62" fill="url(#{c.grad("#E8D2A8", "#C8AA7A")})"/>')
    for x in range(0, S, 32):
        c.add(f'<rect x="{x + 4}" y="456" width="24" height="24" '
              f'fill="{["#2A6FB8", "#F2C53D", "#FFFFFF"][x // 32 % 3]}"/>'
              f'<path d="{star(x + 16, 468, 9, 4, 4)}" fill="{["#F2C53D", "#2A6FB8", "#2A6FB8"][x // 32 % 3]}"/>')
    return c


# --- Algeria. --------------------------------------------------------------------------------------------------------

def cube_houses(c, seed, rows, colours, x0=-20, x1=S + 20, w=(34, 56), shade_side=True):
    """Rows of flat-roofed houses stacked up a slope; each row is (base, lean) with lean the hill's rise per unit x."""
    rnd = random.Random(seed)
    for base, left, right in rows:
        x = x0
        while x < x1:
            ww = rnd.uniform(*w)
            t = (x - x0) / (x1 - x0)
            y = base + (right - left) * t + left
            h = rnd.uniform(26, 44)
            col = rnd.choice(colours)
            rect(c, x, y - h, ww, h + 60, col, .08)
            if shade_side:
                c.add(f'<rect x="{fmt(x + ww * .7)}" y="{fmt(y - h)}" width="{fmt(ww * .3)}" height="{fmt(h + 60)}" '
                      f'fill="#6A5A8A" opacity=".12"/>')
            for _ in range(rnd.randint(1, 2)):
                c.add(f'<rect x="{fmt(x + rnd.uniform(4, ww - 12))}" y="{fmt(y - h + rnd.uniform(8, h - 14))}" '
                      f'width="7" height="9" fill="#4A5A7A" opacity=".55"/>')
            x += ww - 2


def algiers_casbah():
    c = Card("#69BDF0", "#E7F5FB")
    sea(c, 220, "#3A9AD8", "#1E6AA8", 2, 10)
    # The town climbs from the shore on the left up to the top right.
    for k in range(8, -1, -1):
        cube_houses(c, 5 + k, [(470 - k * 36, 0, -60)], ["#FFFFFF", "#F6F2EA", "#EAF2F8", "#F8EFE0"],
                    -20 + k * 20, 300 + k * 26)
    minaret(c, 420, 170, 90, "#FFFFFF")
    # A stepped alley running down through the houses.
    for k in range(12):
        y = 260 + k * 22
        c.add(f'<rect x="{180 - k * 6}" y="{y}" width="{40 + k * 4}" height="10" fill="#E2D6C0"/>'
              f'<rect x="{180 - k * 6}" y="{y + 10}" width="{40 + k * 4}" height="6" fill="#B8A888"/>')
    c.add('<path d="M0 512V470Q100 450 200 480V512z" fill="#4E8A3A"/>')
    palm(c, 40, 512, 140, 10)
    return c


def couscous():
    c = Card("#E8B07A", "#B86A3A")
    bokeh(c, 4, ["#FFE0A0", "#F28A5A"], 10, 0, 150)
    wood_table(c, 150, "#8A5A34")
    # The wide glazed dish with its mound of grain, the stew on top.
    soft_shadow(c, 230, 350, 230, 120, .5)
    ellipse(c, 230, 330, 220, 116, "#2E6A9A", .2)
    c.add('<path d="M40 330a190 94 0 0 0 380 0" stroke="#F2D27A" stroke-width="6" fill="none" opacity=".7"/>')
    ellipse(c, 230, 318, 186, 90, "#F2D48A", .05)
    c.add(f'<path d="M60 330Q90 210 230 200Q370 210 400 330Q230 370 60 330z" fill="{c.fill("#F2CC7A", .18)}"/>')
    rnd = random.Random(8)
    for _ in range(160):
        x, y = rnd.uniform(70, 390), rnd.uniform(210, 350)
        c.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="1.6" fill="{rnd.choice(["#FFF0B0", "#D9A84A"])}" opacity=".7"/>')
    for x, y in [(200, 230), (260, 240), (160, 270), (300, 270)]:
        c.add(f'<path d="M{x - 26} {y}q6 -22 30 -18q22 4 20 22q-6 16 -28 14q-24 -2 -22 -18z" '
              f'fill="{c.fill("#8A4A2A", .25)}"/>')
    for x, y, a, col in [(140, 250, 60, "#F28A2E"), (330, 250, -50, "#F28A2E"), (230, 204, 90, "#F28A2E"),
                         (180, 300, 20, "#7DBA3A"), (290, 300, -20, "#7DBA3A")]:
        c.add(f'<rect x="-40" y="-8" width="80" height="16" rx="8" fill="{c.fill(col, .2)}" '
              f'transform="translate({x} {y}) rotate({a})"/>')
    for x, y in [(120, 300), (350, 300), (240, 280)]:
        c.add(f'<path d="M{x - 20} {y}l10 -22h22l10 22z" fill="{c.fill("#F2A03A", .25)}"/>')
    for _ in range(14):
        c.add(f'<circle cx="{fmt(rnd.uniform(140, 330))}" cy="{fmt(rnd.uniform(220, 320))}" r="7" '
              f'fill="{c.fill("#E8C07A", .25)}"/>')
    # A bowl of broth beside.
    soft_shadow(c, 430, 470, 90, 36, .5)
    c.add(f'<path d="M350 430Q356 496 430 496Q504 496 510 430z" fill="{c.fill("#C8502A", .2)}"/>')
    ellipse(c, 430, 430, 80, 24, "#D9782A", .1)
    steam(c, 430, 410, 50, 2, 20)
    steam(c, 230, 190, 50, 3, 40)
    return c


def ghardaia_valley():
    c = Card("#7CC8F0", "#FCEBD0", "#F6E2C8")
    hills(c, 300, 30, c.far("#D9A070", .45), 1, 5)
    # A round hill of pastel houses, the minaret at its top.
    rows = []
    for k in range(10):
        base = 230 + k * 32
        spread = 60 + k * 42
        rows.append((base, 256 - spread, 256 + spread))
    rnd = random.Random(6)
    for base, x0, x1 in rows:
        x = x0
        while x < x1:
            ww = rnd.uniform(26, 40)
            h = rnd.uniform(22, 34)
            col = rnd.choice(["#F2D2B0", "#B8D8E8", "#F6E2A8", "#E8C0C8", "#FFFFFF", "#D8E8C0"])
            rect(c, x, base - h, ww, h + 40, col, .08)
            c.add(f'<rect x="{fmt(x + 6)}" y="{fmt(base - h + 8)}" width="6" height="8" fill="#5A4A6A" opacity=".5"/>')
            x += ww - 2
    c.add(f'<path d="M240 230L244 120H268L272 230z" fill="{c.fill("#F2D2B0", .2)}"/>'
          f'<path d="M244 120l-4 -10h32l-4 10z" fill="#E8B890"/><path d="M248 110l4 -16h8l4 16z" fill="#F2D2B0"/>'
          + "".join(f'<rect x="{250 + k * 6}" y="140" width="3" height="14" fill="#5A4A6A" opacity=".5"/>'
                    for k in range(3)))
    for x in (30, 80, 440, 490):
        palm(c, x, 512, 130, -8 if x > 256 else 8, "#3F8A45")
    return c


def constantine_bridges():
    c = Card("#86C8EE", "#F6EEDC", "#E8E0D0")
    # Two cliffs and the gorge between them, far down.
    c.add(f'<path d="M-10 512V180L60 170L120 190L170 200L200 260L190 340L215 512z" fill="{c.fill("#C8A070", .2)}"/>'
          f'<path d="M522 512V200L460 190L400 210L340 220L320 280L330 380L300 512z" fill="{c.fill("#B8905E", .2)}"/>'
          f'<path d="M200 260L190 340L215 512H300L330 380L320 280z" fill="url(#{c.grad("#9A7A5A", "#3A2A22")})"/>'
          f'<path d="M226 512L236 420Q256 400 276 420L290 512z" fill="#4A8AB8"/>'
          f'<path d="M240 512L246 430M272 512L266 430" stroke="#FFFFFF" stroke-opacity=".4" stroke-width="3"/>')
    for x0, x1, y in [(-10, 200, 260), (320, 522, 280), (-10, 190, 340), (330, 522, 360), (-10, 196, 420),
                      (320, 522, 440), (-10, 205, 480), (310, 522, 490)]:
        c.add(f'<path d="M{x0} {y}H{x1}" stroke="#5A3A20" stroke-opacity=".18" stroke-width="5"/>')
    for x, y in [(40, 300), (120, 380), (420, 330), (470, 420), (90, 460)]:
        c.add(f'<circle cx="{x}" cy="{y}" r="14" fill="#6A8A4A"/><circle cx="{x + 14}" cy="{y + 4}" r="10" '
              f'fill="#5A7A3A"/>')
    # The old town along the cliff tops.
    cube_houses(c, 3, [(180, 0, 10)], ["#F2E8D8", "#E8D2B0", "#F8F0E4"], -20, 180)
    cube_houses(c, 4, [(200, 0, -10)], ["#F2E8D8", "#E8D2B0", "#F8F0E4"], 340, 540)
    # The suspension bridge across: two tall gates, the cables, the deck.
    deck = 250
    for x in (150, 370):
        c.add(f'<rect x="{x - 10}" y="{deck - 80}" width="20" height="86" fill="{c.fill("#E8DCC8")}"/>'
              f'<rect x="{x - 14}" y="{deck - 86}" width="28" height="10" fill="#D8C8AE"/>')
    c.add(f'<path d="M0 {deck - 10}L150 {deck - 80}Q260 {deck - 6} 370 {deck - 80}L512 {deck - 10}" stroke="#4A4A52" '
          f'stroke-width="4" fill="none"/>'
          + "".join(f'<path d="M{x} {fmt(deck - 80 + 74 * (1 - ((x - 260) / 110) ** 2))}V{deck}" stroke="#4A4A52" '
                    f'stroke-width="2"/>' for x in range(160, 370, 14))
          + f'<rect x="-10" y="{deck}" width="532" height="10" fill="#6A6A72"/>')
    return c


# --- Australia. ------------------------------------------------------------------------------------------------------

def sydney_opera_house():
    c = Card("#4FAEEB", "#D6F0FB")
    cloud(c, 100, 80, 22, .8)
    # The bridge's arch behind, across the harbour.
    c.add('<path d="M220 250Q370 90 520 250" stroke="#5A6A7A" stroke-width="14" fill="none"/>'
          '<path d="M220 250Q370 120 520 250" stroke="#5A6A7A" stroke-width="6" fill="none"/>'
          + "".join(f'<path d="M{x} {fmt(250 - 80 * (1 - ((x - 370) / 150) ** 2))}V250" stroke="#5A6A7A" '
                    f'stroke-width="3"/>' for x in range(240, 510, 20))
          + '<rect x="180" y="246" width="340" height="8" fill="#4A5A6A"/><rect x="196" y="200" width="30" height="56" '
          'fill="#B8A890"/><rect x="500" y="200" width="30" height="56" fill="#B8A890"/>')
    sea(c, 256, "#2E8AC8", "#1A5A98", 4, 14)
    # The shells on their platform.
    c.add(f'<rect x="40" y="320" width="360" height="40" fill="{c.fill("#E8C8A0")}"/>')
    for x, w, h in [(70, 120, 150), (150, 110, 130), (230, 100, 110), (300, 70, 80)]:
        c.add(f'<path d="M{x} 322Q{x + w * .2} {322 - h} {x + w} {322 - h * 1.05}Q{x + w * .75} {322 - h * .4} '
              f'{x + w * .8} 322z" fill="{c.fill("#FFFFFF", .1)}"/>'
              f'<path d="M{x + w * .1} 322Q{x + w * .3} {322 - h * .7} '
              f'{x + w * .9} {322 - h}" stroke="#D8E0E8" stroke-width="3" fill="none"/>')
        c.add(f'<path d="M{x + w * .8} 322Q{x + w * .72} {322 - h * .5} {x + w} {322 - h * 1.05}L{x + w * 1.02} 322z" '
              f'fill="#C8B090" opacity=".8"/>')
    # A green and gold ferry passing.
    c.add('<path d="M300 440H480L466 462H316z" fill="#2E7A4A"/><rect x="320" y="414" width="140" height="28" '
          'fill="#F2C53D"/><rect x="350" y="398" width="80" height="18" fill="#FFFFFF"/>'
          + windows(322, 418, 136, 20, "#2E5A7A", 8, 1, .8)
          + '<path d="M290 466q100 12 190 0" stroke="#FFFFFF" stroke-width="5" stroke-opacity=".6" fill="none"/>')
    return c


def uluru():
    c = Card("#F2804A", "#FFD49A", "#F8B07A")
    sun(c, 420, 300, 30, "#FFF0B0")
    # The rock, long and round-topped, glowing red with its ribs.
    rock = "M30 360Q40 240 130 220Q260 200 380 214Q460 226 486 360z"
    c.add(f'<path d="{rock}" fill="{c.fill("#D9542A", .25)}"/>')
    cid = c.uid("rock")
    c.defs.append(f'<clipPath id="{cid}"><path d="{rock}"/></clipPath>')
    c.add(f'<g clip-path="url(#{cid})">' + "".join(
        f'<path d="M{x} 214Q{x + 10} 290 {x - 6} 360" stroke="#8A2A10" stroke-opacity=".25" stroke-width="6" '
        f'fill="none"/>' for x in range(70, 480, 30))
        + '<path d="M60 250Q200 200 400 220" stroke="#FFB07A" stroke-opacity=".6" stroke-width="14" fill="none"/></g>')
    c.add(f'<rect y="356" width="{S}" height="{S - 356}" fill="url(#{c.grad("#E0703A", "#A8401E")})"/>')
    rnd = random.Random(2)
    for _ in range(26):
        x, y = rnd.uniform(0, S), rnd.uniform(370, 512)
        r = 6 + (y - 360) * .1
        c.add(f'<path d="M{fmt(x - r)} {fmt(y)}q{fmt(r * .5)} -{fmt(r * 1.4)} {fmt(r)} -{fmt(r * .3)}q{fmt(r * .3)} '
              f'-{fmt(r * 1.2)} {fmt(r)} {fmt(r * .3)}" fill="#C8A84A" stroke="#B8983A" stroke-width="2"/>')
    for x, base, h in [(80, 420, 90), (430, 440, 120), (260, 400, 60)]:
        c.add(f'<path d="M{x} {base}V{base - h}" stroke="#4A2A1A" stroke-width="5"/>'
              + "".join(f'<path d="M{x} {base - h * t}l{s * h * .25} -{h * .2}" stroke="#4A5A3A" stroke-width="6" '
                        f'stroke-linecap="round"/>' for t in (.5, .7, .9) for s in (-1, 1)))
    return c


def coral(c, x, base, h, colour, seed):
    rnd = random.Random(seed)
    d = ""
    for _ in range(7):
        a = rnd.uniform(-60, 60)
        ex, ey = x + math.sin(math.radians(a)) * h, base - math.cos(math.radians(a)) * h * rnd.uniform(.6, 1)
        d += f"M{fmt(x)} {fmt(base)}Q{fmt(x + (ex - x) * .2)} {fmt(base - h * .5)} {fmt(ex)} {fmt(ey)}"
    c.add(f'<path d="{d}" stroke="{colour}" stroke-width="{fmt(h * .12)}" fill="none" stroke-linecap="round"/>')


def clownfish(c, x, y, size, flip=False):
    k = -1 if flip else 1
    c.add(f'<g transform="translate({x} {y}) scale({k * size / 40} {size / 40})"><path d="M-30 0Q-10 -22 20 -10'
          f'Q30 -4 30 0Q30 4 20 10Q-10 22 -30 0z" fill="#F27A1E"/><path d="M-30 0l-14 -12v24z" fill="#F27A1E"/>'
          f'<path d="M-4 -16q6 16 0 32M14 -12q4 12 0 24" stroke="#FFFFFF" stroke-width="6" fill="none"/>'
          f'<circle cx="22" cy="-3" r="3" fill="#1E1B22"/></g>')


def great_barrier_reef():
    c = Card("#3EC8E8", "#1A5AA0")
    for i in range(5):
        c.add(f'<path d="M{60 + i * 100} 0L{20 + i * 100} 300L{110 + i * 100} 300L{100 + i * 100} 0z" fill="#FFFFFF" '
              f'opacity=".07"/>')
    c.add(f'<path d="M-10 512V420Q120 380 256 410Q400 440 522 400V512z" fill="{c.fill("#E8D2A0", .2)}"/>')
    for x, h, col, seed in [(60, 120, "#F27AA8", 1), (150, 80, "#F2C53D", 2), (420, 130, "#9C5CE0", 3),
                            (480, 90, "#F2603A", 4), (330, 70, "#3EC8A0", 5)]:
        coral(c, x, 450, h, col, seed)
    for x, r, col in [(240, 40, "#E8A05A"), (300, 28, "#F27AA8"), (110, 30, "#7DBA3A")]:
        ellipse(c, x, 440, r, r * .7, col, .25)
        c.add(f'<path d="M{x - r * .7} 436q{r * .35} -{r * .3} {r * .7} 0t{r * .7} 0" stroke="#000" '
              'stroke-opacity=".15" '
              f'stroke-width="3" fill="none"/>')
    # The turtle swimming across, and the clownfish.
    def scute(x, y):
        return polygon([(x + 18 * math.cos(math.radians(t)), y + 14 * math.sin(math.radians(t)))
                        for t in range(0, 360, 60)])

    c.add(f'<g transform="translate(270 220) rotate(-12)">'
          '<path d="M-80 -10q-50 -40 -70 -10q30 10 60 30z" fill="#8AA85A"/>'
          f'<path d="M60 20q50 30 60 10q-30 -20 -50 -30z" fill="#8AA85A"/>'
          '<path d="M-60 30q-30 30 -20 40q20 -10 40 -30z" '
          f'fill="#8AA85A"/><ellipse cx="0" cy="0" rx="90" ry="54" fill="{c.fill("#8A6A3A", .25)}"/>'
          + "".join(f'<path d="{scute(x, y)}" fill="#B8944A" stroke="#6A4A2A" stroke-width="2"/>'
                    for x, y in [(0, 0), (-40, -14), (40, -14), (-36, 20), (36, 20)])
          + f'<ellipse cx="112" cy="-10" rx="30" ry="20" fill="#9AB86A"/>'
            '<circle cx="124" cy="-16" r="4" fill="#1E1B22"/></g>')
    clownfish(c, 120, 340, 40)
    clownfish(c, 400, 330, 30, True)
    clownfish(c, 180, 120, 24)
    for x, y, r in [(90, 80, 6), (100, 60, 4), (420, 140, 5), (430, 118, 3)]:
        c.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#FFFFFF" stroke-width="2" opacity=".6"/>')
    return c


def lamingtons():
    c = Card("#F2D8B8", "#D8A87A")
    bokeh(c, 9, ["#FFFFFF", "#F2C08A"], 10, 0, 150)
    gingham(c, 150, "#2E7AB8")
    plate(c, 220, 340, 200, 110, "#FFFFFF")
    # Sponge squares dipped in chocolate and rolled in coconut, one cut to show the inside.
    rnd = random.Random(3)
    for x, y in [(150, 300), (250, 290), (180, 370), (290, 360)]:
        w, h, d = 70, 50, 26
        c.add(f'<path d="M{x} {y}h{w}v{h}h-{w}z" fill="#5A2E1A"/><path d="M{x} {y}l{d} -{d * .6}h{w}l-{d} {d * .6}z" '
              f'fill="#7A4A2A"/><path d="M{x + w} {y}l{d} -{d * .6}v{h}l-{d} {d * .6}z" fill="#3E1E10"/>')
        for _ in range(50):
            px, py = rnd.uniform(x, x + w + d), rnd.uniform(y - d * .6, y + h)
            c.add(f'<rect x="{fmt(px)}" y="{fmt(py)}" width="4" height="2" fill="#FFF8EE" '
                  f'transform="rotate({rnd.randint(0, 180)} {fmt(px)} {fmt(py)})"/>')
    c.add('<path d="M290 360h70v50h-70z" fill="#F8E0A0"/>'
          '<path d="M290 360h70v8h-70zM290 402h70v8h-70z" fill="#5A2E1A"/>'
          '<path d="M290 380h70" stroke="#E2392D" stroke-width="4"/>')
    # A cup of tea.
    soft_shadow(c, 440, 470, 70, 24, .45)
    c.add(f'<path d="M390 420q0 60 50 60q50 0 50 -60z" fill="{c.fill("#FFFFFF", .12)}"/>'
          f'<path d="M488 432q24 0 20 20q-4 16 -24 14" stroke="#FFFFFF" stroke-width="8" fill="none"/>')
    ellipse(c, 440, 420, 50, 14, "#A8602A", .1)
    steam(c, 440, 400, 50, 2, 18)
    return c


# --- India. ----------------------------------------------------------------------------------------------------------

def taj(c, cx, base, scale, colour="#FFFFFF", mirror=False):
    k = -scale if mirror else scale
    g = f'<g transform="translate({cx} {base}) scale({scale} {k})">'
    fill = colour if mirror else c.fill(colour, .1)
    g += (f'<rect x="-90" y="-90" width="180" height="90" fill="{fill}"/>'
          f'<path d="M-28 0V-60a28 28 0 0 1 56 0V0z" fill="#D8D0E0"/>'
          f'<path d="M-80 -20V-60a14 14 0 0 1 28 0V-20zM52 -20V-60a14 14 0 0 1 28 0V-20z" fill="#D8D0E0"/>'
          f'<rect x="-30" y="-110" width="60" height="20" fill="{fill}"/>'
          f'<path d="M-52 -108Q-60 -160 0 -190Q60 -160 52 -108z" fill="{fill}"/><path d="M0 -190v-20" stroke="#E0B44A" '
          f'stroke-width="3"/>'
          + "".join(f'<path d="M{x - 16} -92Q{x - 18} -120 {x} -128Q{x + 18} -120 {x + 16} -92z" fill="{fill}"/>'
                    for x in (-68, 68))
          + "".join(f'<rect x="{x - 5}" y="-150" width="10" height="150" fill="{fill}"/>'
                    f'<path d="M{x - 8} -150Q{x} -170 '
                    f'{x + 8} -150z" fill="{fill}"/>' for x in (-140, 140))
          + f'<rect x="-160" y="0" width="320" height="10" fill="{fill}"/></g>')
    c.add(g)


def taj_mahal():
    c = Card("#F6B8B0", "#FFE9C8", "#F8D8C8")
    sun(c, 120, 190, 24, "#FFF4D0")
    taj(c, 256, 280, 1.1, "#FFFFFF")
    # The long pool mirroring it, the rows of trees on both sides.
    c.add(f'<rect y="280" width="{S}" height="{S - 280}" fill="url(#{c.grad("#C8D89A", "#7AA05A")})"/>')
    c.add(f'<path d="M200 292H312L360 512H152z" fill="#F2E8D8"/><path d="M220 300H292L326 512H186z" '
          f'fill="url(#{c.grad("#B8D0E8", "#6A9AC8")})"/>')
    cid = c.uid("pool")
    c.defs.append(f'<clipPath id="{cid}"><path d="M220 300H292L326 512H186z"/></clipPath>')
    c.add(f'<g clip-path="url(#{cid})" opacity=".5">')
    taj(c, 256, 300, .7, "#FFFFFF", True)
    c.add('</g>')
    for side in (-1, 1):
        for k in range(6):
            x = 256 + side * (80 + k * 34)
            y = 300 + k * 36
            cypress(c, x, y, 50 + k * 16, "#2F6E3A")
    return c


def indian_thali():
    c = Card("#D9783A", "#8A3A1E")
    bokeh(c, 7, ["#F2C53D", "#FFE0A0"], 10, 0, 120)
    wood_table(c, 110, "#6A3A22")
    # The round steel tray, its bowls and rice, bread and pickle.
    soft_shadow(c, 256, 330, 250, 150, .5)
    ellipse(c, 256, 312, 240, 150, "#C8D0D8", .15)
    ellipse(c, 256, 316, 220, 134, "#E0E6EC", .08)
    c.add('<path d="M70 260q80 -70 200 -70" stroke="#FFFFFF" stroke-width="8" stroke-opacity=".6" fill="none" '
          'stroke-linecap="round"/>')
    for x, y, col in [(140, 250, "#F2B62A"), (230, 214, "#C8502A"), (330, 224, "#7A9A3A"), (400, 290, "#F2F0E8"),
                      (120, 340, "#A8421E"), (370, 380, "#E88A2A")]:
        ellipse(c, x, y + 8, 46, 22, "#8A949E", .1)
        ellipse(c, x, y, 46, 22, "#D8DEE4", .1)
        ellipse(c, x, y + 2, 38, 16, col, .15)
    c.add(f'<path d="M190 340Q200 290 250 290Q300 290 310 340Q250 360 190 340z" fill="{c.fill("#FFFFFF", .08)}"/>')
    leaf(c, 246, 300, 20, -30, "#3E9A3A")
    for k in range(2):
        ellipse(c, 250 + k * 16, 410 - k * 8, 62, 30, "#E8C07A", .12)
        c.add(f'<circle cx="{236 + k * 16}" cy="{404 - k * 8}" r="6" fill="#B8782A" opacity=".5"/>'
              f'<circle cx="{270 + k * 16}" cy="{414 - k * 8}" r="5" fill="#B8782A" opacity=".5"/>')
    return c


def varanasi_ghats():
    c = Card("#F6A8A0", "#FFE0B0", "#F8C8B0")
    sun(c, 400, 150, 30, "#FFF0B8")
    # Temples and houses at the top of the steps.
    rnd = random.Random(4)
    x = -10
    while x < S:
        w = rnd.uniform(40, 70)
        h = rnd.uniform(70, 140)
        col = rnd.choice(["#F2C08A", "#E8A07A", "#F6D8B0", "#D8907A"])
        rect(c, x, 240 - h, w, h + 20, col)
        c.add(windows(x + 4, 250 - h, w - 8, h - 30, "#7A4A3A", 2, int(h / 30), .5))
        if rnd.random() < .4:
            c.add(f'<path d="M{fmt(x + w * .2)} {fmt(240 - h)}Q{fmt(x + w / 2)} {fmt(240 - h - 50)} {fmt(x + w * .8)} '
                  f'{fmt(240 - h)}z" fill="{c.fill("#E88A4A", .2)}"/>')
        x += w
    # The broad steps running down to the river.
    for k in range(9):
        y = 240 + k * 12
        c.add(f'<rect y="{y}" width="{S}" height="12" fill="{mix("#E8C8A0", "#B8906A", k / 9)}"/>'
              f'<rect y="{y + 10}" width="{S}" height="2" fill="#8A6A4A" opacity=".4"/>')
    for x in (80, 190, 330, 430):
        person(c, x, 290 + (x % 3) * 12, 26, rnd.choice(["#E2392D", "#F28A2E", "#F2C53D"]))
    sea(c, 348, "#E8A890", "#7A6A8A", 5, 12)
    for x, y, w in [(150, 420, 160), (400, 390, 110)]:
        boat(c, x, y, w, "#6A4A2A")
    for k in range(9):
        x, y = 60 + k * 48, 470 + (k % 2) * 14
        c.add(f'<circle cx="{x}" cy="{y - 8}" r="14" fill="{c.radial("#FFE08A", "#FFB040", .8, 0)}"/>'
              f'<path d="M{x - 8} {y}h16l-3 5h-10z" fill="#F2A03A"/><path d="M{x} {y - 2}q-4 -8 0 -14q4 6 0 14z" '
              f'fill="#FFE27A"/>')
    return c


def udaipur_lake_palace():
    c = Card("#5CB4EC", "#FCE2C0", "#F0E4D8")
    hills(c, 230, 50, c.far("#6A8A4A", .3), 3, 6)
    # The City Palace along the far shore.
    rect(c, 280, 160, 220, 90, "#F2E4CC")
    c.add(windows(286, 170, 208, 70, "#8A7A6A", 10, 3, .5)
          + "".join(f'<path d="M{x - 12} 160a12 12 0 0 1 24 0z" fill="#F8F0E0"/>' for x in range(300, 500, 40)))
    sea(c, 250, "#7AB8D8", "#3A88B8", 6, 12)
    # The white palace floating on the lake, and its reflection.
    for k, sgn in ((0, -1), (1, 1)):
        op = 1 if k == 0 else .35
        y0 = 360
        c.add(f'<g opacity="{op}" transform="translate(0 {y0}) scale(1 {sgn * -1 if k else 1}) translate(0 -{y0})">'
              f'<rect x="70" y="290" width="360" height="70" fill="{c.fill("#FFF6E8", .12)}"/>'
              f'<rect x="120" y="250" width="260" height="40" fill="{c.fill("#FFF6E8", .12)}"/>'
              f'<rect x="340" y="250" width="90" height="110" fill="#C89A6A" opacity=".18"/>'
              + "".join(f'<path d="M{x} 360v-30a10 10 0 0 1 20 0v30z" fill="#9AA8B8"/>' for x in range(84, 420, 30))
              + "".join(f'<path d="M{x} 290v-20a8 8 0 0 1 16 0v20z" fill="#9AA8B8"/>' for x in range(130, 370, 26))
              + "".join(f'<rect x="{x - 14}" y="220" width="28" height="30" fill="#FFFFFF"/><path d="M{x - 18} 222'
                        f'Q{x} 196 {x + 18} 222z" fill="#F8F0E4"/>' for x in (150, 256, 350))
              + '</g>')
    c.add('<path d="M60 362h380" stroke="#FFFFFF" stroke-width="3" stroke-opacity=".6"/>')
    return c


# --- Brazil. ---------------------------------------------------------------------------------------------------------

def rio_sugarloaf():
    c = Card("#5CB8F0", "#E0F4FB")
    cloud(c, 400, 70, 22, .8)
    # The tall round rock over the bay, the lower hill beside it, the cable car's wire between.
    c.add(f'<path d="M250 330Q262 150 330 110Q400 100 420 190Q440 270 470 330z" fill="{c.fill("#6A7A6A", .25)}"/>'
          f'<path d="M280 300Q300 200 330 160" stroke="#FFFFFF" stroke-opacity=".15" stroke-width="12" fill="none"/>'
          f'<path d="M100 330Q140 230 200 230Q250 240 270 330z" fill="{c.fill("#4E8A4A", .2)}"/>'
          f'<path d="M330 112Q300 150 200 234" stroke="#3A3A42" stroke-width="2" fill="none"/>'
          f'<rect x="262" y="162" width="22" height="16" rx="3" fill="#E2392D"/><path d="M273 162v-8" stroke="#3A3A42" '
          f'stroke-width="2"/>')
    for x, y in [(340, 260), (370, 300), (210, 280), (160, 300)]:
        c.add(f'<circle cx="{x}" cy="{y}" r="16" fill="#5A9A4A" opacity=".8"/>')
    sea(c, 326, "#2E9AD8", "#1A6AA8", 5, 12)
    # The beach and the city along it, palms in front.
    c.add(f'<path d="M-10 512V420Q150 390 300 430Q420 460 522 440V512z" fill="#F6E2B0"/>'
          f'<path d="M-10 420Q150 390 300 430Q420 460 522 440" stroke="#FFFFFF" stroke-width="6" fill="none"/>')
    for x in range(0, 180, 30):
        rect(c, x, 340 - (x * 7) % 40, 26, 70, "#F4F0E8")
    palm(c, 60, 512, 170, 14)
    palm(c, 450, 512, 150, -12)
    return c


def feijoada():
    c = Card("#E8A86A", "#A85A2A")
    bokeh(c, 5, ["#FFE0A0", "#F2C53D"], 10, 0, 130)
    wood_table(c, 130, "#7A4A2A")
    # The clay pot of black beans and pork, the plates round it.
    soft_shadow(c, 230, 330, 180, 90, .5)
    c.add(f'<path d="M70 290Q76 400 230 404Q384 400 390 290z" fill="{c.fill("#A8522A", .25)}"/>')
    for x in (60, 400):
        c.add(f'<rect x="{x - 16}" y="292" width="32" height="16" rx="8" fill="#8A3A1E"/>')
    ellipse(c, 230, 290, 162, 56, "#2A1A1E", .05)
    rnd = random.Random(2)
    for _ in range(80):
        a, r = rnd.uniform(0, math.tau), rnd.uniform(0, 1) ** .5
        c.add(f'<ellipse cx="{fmt(230 + math.cos(a) * r * 140)}" cy="{fmt(290 + math.sin(a) * r * 46)}" rx="6" ry="4" '
              f'fill="#4A2E34"/>')
    for x, y in [(180, 280), (270, 296), (230, 270), (300, 276)]:
        c.add(f'<path d="M{x - 24} {y}q4 -18 26 -16q22 2 20 18q-6 12 -24 10q-24 -2 -22 -12z" '
              f'fill="{c.fill("#B8643A", .2)}"/>'
              f'<path d="M{x - 14} {y - 8}q12 -6 24 0" stroke="#F2C08A" stroke-width="3" fill="none"/>')
    c.add('<path d="M100 270q60 -20 120 -22" stroke="#FFFFFF" stroke-opacity=".25" stroke-width="6" fill="none"/>')
    steam(c, 230, 230, 60, 3, 40)
    # Rice, orange, greens and farofa.
    for x, y, what in [(90, 450, "rice"), (250, 470, "greens"), (420, 440, "orange")]:
        plate(c, x, y, 90, 40, "#FFFFFF")
        if what == "rice":
            c.add(f'<path d="M{x - 50} {y}Q{x} {y - 50} {x + 50} {y}z" fill="{c.fill("#FFFCF2", .14)}" '
                  f'stroke="#E0D8C8" stroke-width="2"/>')
            rr = random.Random(x)
            for _ in range(30):
                gx, gy = rr.uniform(x - 36, x + 36), rr.uniform(y - 22, y - 4)
                c.add(f'<ellipse cx="{fmt(gx)}" cy="{fmt(gy)}" rx="3" ry="1.5" fill="#E8DCC4"/>')
        elif what == "greens":
            for k in range(8):
                leaf(c, x - 50 + k * 12, y - 4 + (k % 2) * 6, 26, -60 + k * 15, "#2E7A2A")
        else:
            for k, dx in enumerate((-36, 0, 36)):
                c.add(f'<circle cx="{x + dx}" cy="{y - 4}" r="22" fill="#F28A1E"/><circle cx="{x + dx}" cy="{y - 4}" '
                      f'r="17" fill="#FFB84A"/>' + "".join(
                          f'<path d="M{x + dx} {y - 4}l{fmt(17 * math.cos(math.radians(a)))} '
                          f'{fmt(17 * math.sin(math.radians(a)))}" stroke="#FFE0A0" stroke-width="2"/>'
                          for a in range(0, 360, 45)))
    ellipse(c, 470, 360, 40, 16, "#F4F0E8", .1)
    ellipse(c, 470, 356, 30, 10, "#E8C07A", .15)
    return c


def iguazu_falls():
    c = Card("#7CC8F0", "#F0F8FA")
    hills(c, 120, 30, c.far("#4E8A4A", .35), 2, 5)
    # The horseshoe: a rim of forest curving round, the falls pouring down from it into the spray.
    rim = lambda t: 170 + math.sin(t * math.pi) * 70
    rnd = random.Random(3)
    c.add(f'<path d="M-10 512V160' + "".join(f"L{fmt(t * 532 - 10)} {fmt(rim(t))}" for t in [k / 16 for k in range(17)])
          + f'V512z" fill="{c.fill("#5A5A4A", .2)}"/>')
    k = 0
    x = -10
    while x < S:
        w = rnd.uniform(30, 64)
        t = (x + w / 2 + 10) / 532
        top = rim(t) + 4
        c.add(f'<path d="M{fmt(x)} {fmt(top)}h{fmt(w)}l4 {fmt(420 - top)}h-{fmt(w + 8)}z" '
              f'fill="url(#{c.grad("#FFFFFF", "#CDEAF4")})"/>'
              + "".join(f'<path d="M{fmt(x + 4 + j * 7)} {fmt(top + 8)}V420" stroke="#A8D4E8" stroke-width="2" '
                        f'opacity=".7"/>' for j in range(int(w / 7))))
        x += w + rnd.uniform(8, 22)
        k += 1
    for _ in range(60):
        t = rnd.uniform(0, 1)
        c.add(f'<circle cx="{fmt(t * 532 - 10)}" cy="{fmt(rim(t) - rnd.uniform(0, 20))}" '
              f'r="{fmt(rnd.uniform(10, 18))}" '
              f'fill="{rnd.choice(["#3E8A3A", "#4E9A3A", "#2E6A2E"])}"/>')
    c.add(f'<rect y="360" width="{S}" height="152" fill="{c.radial("#FFFFFF", "#FFFFFF", .95, .2, .5, .3, .8)}"/>')
    c.add(f'<path d="M-10 512V450Q256 430 522 450V512z" fill="#7AA8B8"/>')
    for i, col in enumerate(["#E2392D", "#F28A2E", "#F2C53D", "#7DBA3A", "#3AB0E0", "#6A5AC8"]):
        r = 150 - i * 7
        c.add(f'<path d="M{256 - r} 460A{r} {r * .8} 0 0 1 {256 + r} 460" stroke="{col}" stroke-width="7" fill="none" '
              f'opacity=".5"/>')
    return c


def manaus_meeting_waters():
    c = Card("#3E7A3A", "#2E6A2E")
    rnd = random.Random(7)
    for _ in range(70):
        c.add(f'<circle cx="{fmt(rnd.uniform(-20, S + 20))}" cy="{fmt(rnd.uniform(-20, S + 20))}" '
              f'r="{fmt(rnd.uniform(14, 30))}" fill="{rnd.choice(["#3E8A3A", "#4E9A3A", "#2E6A2E", "#5AA84A"])}"/>')
    # Seen from above: the wide river crossing the card, dark on one side and sandy on the other.
    river = "M-20 150Q200 120 300 200Q400 280 532 250V420Q400 450 280 380Q160 310 -20 340z"
    c.add(f'<path d="{river}" fill="#C8945A"/>')
    cid = c.uid("river")
    c.defs.append(f'<clipPath id="{cid}"><path d="{river}"/></clipPath>')
    border = "".join(f"Q{x - 20} {fmt(250 + x * .08 + (12 if (x // 40) % 2 else -12))} {x} {fmt(250 + x * .08)}"
                     for x in range(40, 600, 40))
    c.add(f'<g clip-path="url(#{cid})"><path d="M-20 100L-20 250{border}L600 0z" fill="#2A1E18"/>'
          f'<path d="M-20 250{border}" stroke="#8A5A3A" stroke-width="10" fill="none" opacity=".6"/>'
          + "".join(f'<path d="M{x} {y}q30 -6 60 0" stroke="#FFFFFF" stroke-opacity=".12" stroke-width="4" '
                    'fill="none"/>'
                    for x, y in [(40, 200), (160, 190), (320, 260), (420, 300), (80, 320), (260, 350), (400, 380)])
          + '</g>')
    c.add(f'<path d="{river}" fill="none" stroke="#E8D2A0" stroke-width="6" opacity=".6"/>')
    c.add('<g transform="translate(300 290) rotate(20)"><path d="M-30 -8h50l12 8-12 8h-50z" fill="#FFFFFF"/>'
          '<rect x="-22" y="-5" width="30" height="10" fill="#3A6FB8"/></g>'
          '<path d="M268 280l-40 -14M268 300l-40 14" stroke="#FFFFFF" stroke-width="3" stroke-opacity=".6"/>')
    return c


# --- France. ---------------------------------------------------------------------------------------------------------

def eiffel(c, cx, base, h, colour="#8A5A3A"):
    w = h * .32
    legs = (f"M{cx - w} {base}Q{cx - w * .45} {base - h * .35} {cx - w * .12} {base - h * .72}L{cx - 3} "
            f"{base - h}h6L{cx + w * .12} {base - h * .72}Q{cx + w * .45} {base - h * .35} {cx + w} {base}h-{w * .28}"
            f"Q{cx} {base - h * .28} {cx - w * .72} {base}z")
    c.add(f'<path d="{legs}" fill="{c.fill(colour, .25)}"/>')
    cid = c.uid("tw")
    c.defs.append(f'<clipPath id="{cid}"><path d="{legs}"/></clipPath>')
    c.add(f'<g clip-path="url(#{cid})" stroke="#F2D2A8" stroke-width="1.5" opacity=".55">'
          + "".join(f'<path d="M{cx - w} {base - k * 12}L{cx + w} {base - k * 12 - 12}M{cx - w} {base - k * 12 - 12}'
                    f'L{cx + w} {base - k * 12}"/>' for k in range(int(h / 12)))
          + '</g>')
    for t, ww in [(.28, .78), (.55, .4), (.72, .2)]:
        c.add(f'<rect x="{fmt(cx - w * ww)}" y="{fmt(base - h * t)}" width="{fmt(2 * w * ww)}" '
              f'height="{fmt(h * .025)}" '
              f'fill="{mix(colour, "#000000", .25)}"/>')
    c.add(f'<path d="M{cx} {base - h}v-{h * .06}" stroke="{colour}" stroke-width="3"/>')


def eiffel_tower():
    c = Card("#5CB8F0", "#E4F4FB")
    cloud(c, 100, 100, 26)
    cloud(c, 420, 170, 18, .8)
    eiffel(c, 256, 380, 360)
    # The long lawn of the Champ-de-Mars, its paths, and trees in blossom on both sides.
    c.add(f'<rect y="370" width="{S}" height="142" fill="url(#{c.grad("#8CC85A", "#5A9A3A")})"/>'
          f'<path d="M220 372H292L380 512H132z" fill="#F2E4C4"/><path d="M232 372H280L330 512H182z" fill="#9AD068"/>')
    for side in (-1, 1):
        for k in range(5):
            x, y, r = 256 + side * (110 + k * 38), 390 + k * 26, 22 + k * 8
            round_tree(c, x, y, r, "#F2A8C0", "#6A4A2A")
    return c


def croissant(c, x, y, k, turn):
    """A crescent of rolled dough: a fat middle, thinner rolls to the two curled tips."""
    soft_shadow(c, x, y + 22 * k, 96 * k, 26 * k, .4)
    g = f'<g transform="translate({x} {y}) rotate({turn}) scale({k})">'
    for i in (-3, 3, -2, 2, -1, 1, 0):
        a = math.radians(90 + i * 24)
        cx, cy = math.cos(a) * 60, -math.sin(a) * 34 + 30
        rx, ry = 30 - abs(i) * 5, 26 - abs(i) * 4
        g += (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{c.fill("#E09A3A", .3)}" '
              f'stroke="#A8602A" stroke-width="2.5" transform="rotate({fmt(-i * 24)} {fmt(cx)} {fmt(cy)})"/>'
              f'<path d="M{fmt(cx - rx * .5)} {fmt(cy - ry * .55)}q{fmt(rx * .5)} -{fmt(ry * .3)} {fmt(rx)} 0" '
              f'stroke="#FFE0A0" stroke-width="4" fill="none" opacity=".7" stroke-linecap="round" '
              f'transform="rotate({fmt(-i * 24)} {fmt(cx)} {fmt(cy)})"/>')
    c.add(g + '</g>')


def paris_croissants():
    c = Card("#E8D8C8", "#C8B098")
    # The street behind: a cream facade with its balconies, an awning.
    rect(c, -10, 0, 532, 190, "#EDE0CC")
    c.add(windows(0, 10, 512, 150, "#7A8A9A", 6, 2, .55)
          + "".join(f'<path d="M{x} 70h60M{x} 150h60" stroke="#3A3A42" stroke-width="4"/>' for x in range(16, 512, 85)))
    c.add("".join(f'<path d="M{x} 170h40l-4 26h-32z" fill="{["#C8302A", "#FFFFFF"][(x // 40) % 2]}"/>'
                  for x in range(-10, S, 40)))
    # The round marble table in front, breakfast on it.
    c.add(f'<path d="M-30 512V290Q256 220 542 290V512z" fill="url(#{c.grad("#FAF6F0", "#D8D0C8")})"/>'
          f'<path d="M-30 290Q256 220 542 290" stroke="#B8A890" stroke-width="6" fill="none"/>')
    for x, y, k, turn in [(150, 370, 1.25, -8), (290, 425, 1.05, 10)]:
        croissant(c, x, y, k, turn)
    soft_shadow(c, 400, 350, 70, 22, .4)
    ellipse(c, 400, 340, 70, 22, "#FFFFFF", .1)
    c.add(f'<path d="M356 290q0 50 44 50q44 0 44 -50z" fill="{c.fill("#FFFFFF", .12)}"/>'
          f'<path d="M442 300q22 0 18 18q-4 14 -22 10" stroke="#FFFFFF" stroke-width="7" fill="none"/>')
    ellipse(c, 400, 290, 44, 12, "#D8B088", .1)
    c.add('<path d="M386 290q14 -8 28 0" stroke="#FFFFFF" stroke-width="3" fill="none"/>')
    steam(c, 400, 270, 50, 2, 18)
    c.add(f'<rect x="60" y="260" width="50" height="56" rx="10" fill="{c.fill("#C8302A", .2)}" opacity=".9"/>'
          f'<rect x="56" y="248" width="58" height="16" rx="4" fill="#FFFFFF"/><path d="M56 256h58" stroke="#C8302A" '
          f'stroke-width="4" stroke-dasharray="6 6"/>')
    return c


def provence_lavender():
    c = Card("#6CC0F0", "#FDEBD0", "#F0E0E0")
    sun(c, 400, 90, 30)
    hills(c, 220, 30, c.far("#9AA8B8", .4), 1, 5)
    # The stone farmhouse at the end of the rows.
    rect(c, 170, 160, 150, 80, "#E8D2B0")
    c.add(f'<path d="M160 164L245 124L330 164z" fill="#D0704A"/>'
          + windows(178, 176, 134, 50, "#6A8AA8", 4, 1, .8) + '<rect x="230" y="200" width="24" height="40" '
                                                              'fill="#8A5A3A"/>')
    round_tree(c, 360, 242, 24, "#4E8A3A")
    c.add(f'<rect y="236" width="{S}" height="{S - 236}" fill="#7A9A4A"/>')
    # Rows of lavender running to the viewer.
    for i in range(-9, 10):
        x0, x1 = 256 + i * 26, 256 + i * 120
        c.add(f'<path d="M{x0 - 8} 240L{x1 - 40} 520L{x1 + 40} 520L{x0 + 8} 240z" '
              f'fill="url(#{c.grad("#B89AE0", "#6A3AA8")})"/>')
        for k in range(9):
            t = (k / 8) ** 1.3
            x, y = x0 + (x1 - x0) * t, 240 + 280 * t
            r = 3 + 26 * t
            c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r * 1.4)}" ry="{fmt(r * .8)}" fill="#8A5AC8" '
                  f'opacity=".6"/>')
    return c


def mont_saint_michel():
    c = Card("#8AC8F0", "#FDEFE0", "#F0E4DC")
    cloud(c, 90, 80, 24)
    cloud(c, 420, 120, 18, .8)
    sea(c, 330, "#6AAAD0", "#2E7AB0", 2, 14)
    # The rock, the village on its flanks, the abbey and its spire on top.
    c.add(f'<path d="M90 340Q150 260 220 240L250 170H270L300 240Q370 260 430 340z" fill="{c.fill("#9A8A7A", .2)}"/>')
    for row, (y, x0, x1) in enumerate([(320, 120, 400), (290, 150, 370), (262, 185, 335)]):
        for x in range(x0, x1, 24):
            rect(c, x, y - 20, 20, 24, ["#D8C8B0", "#C8B8A0", "#E8D8C0"][(x + row) % 3])
            c.add(f'<path d="M{x - 2} {y - 20}l12 -10 12 10z" fill="#5A5A6A"/>')
    rect(c, 200, 170, 120, 80, "#C8B8A8")
    c.add(windows(204, 180, 112, 60, "#6A6A7A", 6, 2, .6)
          + f'<path d="M230 170L260 130L290 170z" fill="#5A5A6A"/><rect x="252" y="80" width="16" height="60" '
          f'fill="{c.fill("#C8B8A8")}"/><path d="M250 82L260 10L270 82z" fill="#5A5A6A"/>'
          f'<path d="M260 10v-10" stroke="#E0B44A" stroke-width="3"/>')
    c.add(f'<path d="M60 344Q260 330 460 344" stroke="#FFFFFF" stroke-width="5" stroke-opacity=".7" fill="none"/>')
    c.add(f'<path d="M-10 512V470Q200 450 522 470V512z" fill="#E8D8B8"/>')
    return c


# --- Germany. --------------------------------------------------------------------------------------------------------

def castle_tower(c, x, base, h, w, roof="#3A6AA8", colour="#F4F2EE"):
    rect(c, x - w / 2, base - h, w, h, colour, .1)
    c.add(f'<path d="M{fmt(x - w / 2 - 4)} {fmt(base - h)}L{fmt(x)} {fmt(base - h - w * 1.6)}L{fmt(x + w / 2 + 4)} '
          f'{fmt(base - h)}z" fill="{c.fill(roof, .2)}"/>'
          + windows(x - w / 2 + 2, base - h + 10, w - 4, h * .6, "#5A6A8A", 1, max(1, int(h / 40)), .6))


def neuschwanstein():
    c = Card("#7CC4F0", "#F0F6FA", "#E4ECF0")
    c.add(f'<path d="M-10 300L90 140L150 200L240 100L330 190L420 120L522 260V400H-10z" '
          f'fill="{c.fill(c.far("#8A9AB8", .3))}"/>'
          f'<path d="M70 172L90 140L110 170L94 180zM220 130L240 100L262 128L240 138zM400 150L420 120L440 146L424 156z" '
          f'fill="#FFFFFF"/>')
    hills(c, 360, 30, "#3E6A3A", 2, 6)
    # The rocky ridge and the white castle along it.
    c.add(f'<path d="M60 420Q120 330 200 320L400 330Q450 360 470 420z" fill="{c.fill("#8A8A7A", .2)}"/>')
    rect(c, 150, 230, 220, 100, "#F4F2EE", .1)
    c.add(windows(156, 240, 208, 80, "#5A6A8A", 8, 3, .6)
          + f'<path d="M146 232L170 200H350L374 232z" fill="{c.fill("#3A6AA8", .2)}"/>')
    castle_tower(c, 390, 330, 220, 36)
    castle_tower(c, 140, 330, 140, 30)
    castle_tower(c, 260, 230, 60, 24)
    castle_tower(c, 330, 230, 80, 22)
    # The forest below.
    for k in range(26):
        x = -10 + k * 21
        y = 440 + (k * 37) % 40
        c.add(f'<path d="M{x} {y}l18 -70 18 70z" fill="{c.fill(["#2E5A2E", "#3E6A3A", "#2A4E2A"][k % 3], .2)}"/>')
    c.add(f'<rect y="470" width="{S}" height="42" fill="#2A4E2A"/>')
    return c


def brandenburg_gate():
    c = Card("#1E3A78", "#7A8AC8")
    bokeh(c, 6, ["#FFE08A", "#FFFFFF"], 16, 300, 420, 4, 10)
    stone = "#E8D8B8"
    # The six columns under the attic, the chariot on top, lit warm against the blue hour.
    c.add(f'<rect x="60" y="180" width="392" height="50" fill="{c.fill(stone, .12)}"/>'
          f'<rect x="50" y="226" width="412" height="14" fill="{c.fill(stone)}"/>'
          f'<rect x="180" y="150" width="152" height="34" fill="{c.fill(stone)}"/>')
    for k in range(6):
        x = 76 + k * 70
        c.add(f'<rect x="{x}" y="240" width="24" height="180" fill="{c.fill(stone, .18)}"/>'
              + "".join(f'<path d="M{x + 6 + j * 6} 244v172" stroke="#B8A888" stroke-width="1.5"/>' for j in range(3)))
    c.add(f'<rect x="50" y="416" width="412" height="20" fill="{c.fill(stone)}"/>')
    # The quadriga: four horses abreast and the goddess with her staff.
    g = "#4E7A6A"
    for k in range(4):
        x = 200 + k * 28
        c.add(f'<path d="M{x} 150v-22q4 -16 18 -18l6 -8 2 10q4 10 -4 14v24z" fill="{g}"/>')
    c.add(f'<path d="M248 120v-36q8 -10 16 0v36z" fill="{g}"/><circle cx="256" cy="78" r="7" fill="{g}"/>'
          f'<path d="M266 96l18 -40" stroke="{g}" stroke-width="4"/><path d="{star(286, 52, 8, 3)}" fill="{g}"/>')
    c.add(f'<rect y="436" width="{S}" height="76" fill="url(#{c.grad("#3A3A5A", "#1E1E3A")})"/>'
          f'<rect x="40" y="436" width="432" height="20" fill="#FFE08A" opacity=".12"/>')
    for x in (30, 482):
        countries.lamp(c, x, 500, 120, "#2A2A3A")
    return c


def christmas_market():
    c = Card("#1A1E4A", "#3A2A5A")
    rnd = random.Random(5)
    for _ in range(40):
        c.add(f'<circle cx="{fmt(rnd.uniform(0, S))}" cy="{fmt(rnd.uniform(0, 200))}" r="{fmt(rnd.uniform(1, 3))}" '
              f'fill="#FFFFFF" opacity="{fmt(rnd.uniform(.4, .9))}"/>')
    # Two wooden stalls with their lights, gingerbread hearts hung along the front.
    for x, w in [(-20, 270), (262, 270)]:
        rect(c, x, 200, w, 200, "#9A6A3A", .15)
        c.add(f'<path d="M{x - 14} 206L{x + w / 2} 130L{x + w + 14} 206z" fill="#FFFFFF"/>'
              f'<path d="M{x - 14} 206L{x + w / 2} 140L{x + w + 14} 206" stroke="#C8C8D8" stroke-width="4" '
              'fill="none"/>'
              f'<rect x="{x + 16}" y="226" width="{w - 32}" height="110" fill="#FFD88A" opacity=".85"/>'
              f'<rect x="{x}" y="330" width="{w}" height="20" fill="#7A4A2A"/>')
        for k in range(10):
            lx = x + 10 + k * (w - 20) / 9
            c.add(f'<circle cx="{fmt(lx)}" cy="{fmt(214 + abs(k - 4.5) * 2)}" r="5" fill="#FFE27A"/>'
                  f'<circle cx="{fmt(lx)}" cy="{fmt(214 + abs(k - 4.5) * 2)}" r="12" fill="#FFE27A" opacity=".25"/>')
        for k in range(4):
            hx = x + 40 + k * 60
            c.add(f'<path d="M{hx} 236v14" stroke="#E2392D" stroke-width="2"/>'
                  f'<path d="M{hx} 290c-30 -20 -24 -44 -10 -42'
                  f'c6 0 10 6 10 10c0 -4 4 -10 10 -10c14 -2 20 22 -10 42z" fill="{c.fill("#B8702A", .2)}" '
                  f'stroke="#FFFFFF" stroke-width="2.5"/>')
    # Mugs of mulled wine on the counter in front.
    c.add(f'<rect y="400" width="{S}" height="112" fill="url(#{c.grad("#6A4A2A", "#3A2A1A")})"/>')
    for x in (130, 250, 370):
        c.add(f'<path d="M{x - 34} 400v56q0 18 18 18h32q18 0 18 -18v-56z" fill="{c.fill("#C8302A", .2)}"/>'
              f'<path d="M{x + 34} 414q24 0 22 22q-2 18 -22 16" stroke="#C8302A" stroke-width="8" fill="none"/>'
              f'<ellipse cx="{x}" cy="400" rx="34" ry="8" fill="#6A1A2A"/><path d="M{x - 20} 430h40" '
              f'stroke="#FFFFFF" stroke-width="4" stroke-dasharray="6 5"/>')
        steam(c, x, 386, 40, 2, 16)
    return c


def black_forest_cake():
    c = Card("#F2D8C0", "#C89A7A")
    bokeh(c, 3, ["#FFFFFF", "#F2A8A0"], 10, 0, 160)
    wood_table(c, 190, "#8A5A3A")
    plate(c, 256, 400, 210, 80, "#FFFFFF")
    # The slice from the front: chocolate sponge, cream and cherries in layers, cream and shavings on top.
    x0, x1, top, base = 140, 372, 220, 400
    layers = [("#4A2616", 44), ("#FFF8F0", 20), ("#4A2616", 40), ("#FFF8F0", 20), ("#4A2616", 40)]
    y = base
    for col, h in layers:
        y -= h
        c.add(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="{h}" fill="{c.fill(col, .1)}"/>')
        if col == "#FFF8F0":
            for k in range(6):
                c.add(f'<circle cx="{x0 + 20 + k * 38}" cy="{y + h / 2}" r="8" fill="#9A1A2A"/>')
    # The slice's tip is at the left; the cake's round outside shows at the right, covered in cream.
    c.add(f'<path d="M{x0} {y}L{x1} {y}L{x1 + 70} {y - 44}z" fill="#FFFBF4"/>'
          f'<path d="M{x1} {y}L{x1 + 70} {y - 44}V{base - 44}L{x1} {base}z" fill="{c.fill("#F4EDE4", .12)}"/>')
    rnd = random.Random(4)
    for _ in range(40):
        px, py = rnd.uniform(x1 + 4, x1 + 66), rnd.uniform(y - 30, base - 20)
        c.add(f'<path d="M{fmt(px)} {fmt(py)}q4 -4 8 0" stroke="#3A1E12" stroke-width="3" fill="none"/>')
    for _ in range(14):
        t = rnd.uniform(.3, 1)
        px, py = x0 + (x1 + 60 - x0) * t, y - 40 * t * rnd.uniform(.2, .9)
        c.add(f'<path d="M{fmt(px)} {fmt(py)}q4 -4 8 0" stroke="#3A1E12" stroke-width="3" fill="none"/>')
    for px in (250, 310, 370):
        c.add(f'<ellipse cx="{px + 20}" cy="{y - 26}" rx="22" ry="12" fill="#FFFFFF"/>'
              f'<circle cx="{px + 20}" cy="{y - 40}" r="12" fill="{c.fill("#B8142A", .25)}"/>'
              f'<circle cx="{px + 16}" cy="{y - 44}" r="3" fill="#FFFFFF" opacity=".7"/>'
              f'<path d="M{px + 20} {y - 50}q4 -14 14 -18" stroke="#4E7A2A" stroke-width="2.5" fill="none"/>')
    c.add(f'<path d="M420 440l40 -80" stroke="#C8C8D0" stroke-width="8" stroke-linecap="round"/>')
    return c


# --- Great Britain. --------------------------------------------------------------------------------------------------

def bus(c, x, y, w):
    h = w * .62
    c.add(f'<rect x="{fmt(x)}" y="{fmt(y - h)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(w * .08)}" '
          f'fill="{c.fill("#D8262A", .2)}"/>'
          + windows(x + 4, y - h + 4, w - 8, h * .7, "#CFE4F0", 5, 2, .9)
          + f'<rect x="{fmt(x)}" y="{fmt(y - h * .5)}" width="{fmt(w)}" height="{fmt(h * .06)}" fill="#F2C53D"/>'
          + "".join(f'<circle cx="{fmt(x + w * t)}" cy="{fmt(y)}" r="{fmt(w * .08)}" fill="#2A2A30"/>'
                    for t in (.2, .8)))


def london_big_ben():
    c = Card("#7CC0EC", "#F6EEE2", "#E8E4E0")
    cloud(c, 90, 70, 22)
    cloud(c, 400, 120, 16, .8)
    stone = "#D8B880"
    # The Houses of Parliament along the river and their clock tower.
    rect(c, 180, 250, 340, 90, stone)
    c.add(windows(184, 258, 330, 70, "#8A7050", 16, 3, .6)
          + "".join(f'<path d="M{x} 250v-16l5 -8 5 8v16z" fill="{stone}"/>' for x in range(186, 512, 22)))
    tx, w = 130, 52
    rect(c, tx - w / 2, 120, w, 230, stone)
    c.add(windows(tx - w / 2 + 4, 200, w - 8, 140, "#8A7050", 2, 6, .6))
    rect(c, tx - w / 2 - 6, 70, w + 12, 54, stone)
    c.add(f'<circle cx="{tx}" cy="97" r="20" fill="#FFF8E4" stroke="#3A3A30" stroke-width="3"/>'
          f'<path d="M{tx} 97v-13M{tx} 97l9 5" stroke="#2A2A24" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="M{tx - w / 2 - 6} 70L{tx} 10L{tx + w / 2 + 6} 70z" fill="{c.fill("#4A5A6A", .2)}"/>'
          f'<path d="M{tx} 10v-12" stroke="#E0B44A" stroke-width="3"/>')
    sea(c, 340, "#6A9AB8", "#3A6A8A", 9, 12)
    # The bridge in front with its red bus.
    c.add(f'<rect y="410" width="{S}" height="22" fill="{c.fill("#5A7A5A")}"/>'
          + "".join(f'<path d="M{x} 432a30 24 0 0 1 60 0" fill="#3A5A7A"/>' for x in range(10, S, 90))
          + f'<rect y="400" width="{S}" height="12" fill="#2E5A3A"/>'
          + "".join(f'<rect x="{x}" y="384" width="5" height="18" fill="#2E5A3A"/>' for x in range(0, S, 20)))
    bus(c, 250, 404, 130)
    c.add(f'<rect y="432" width="{S}" height="80" fill="url(#{c.grad("#4A7A9A", "#2A5A7A")})"/>')
    return c


def fish_and_chips():
    c = Card("#8AD0F0", "#E8F6FB")
    sea(c, 150, "#4AAAD8", "#2A7AB0", 4, 8, 230)
    c.add(f'<rect y="230" width="{S}" height="282" fill="url(#{c.grad("#C8B8A0", "#8A7A6A")})"/>')
    # The paper with its fish, chips and peas.
    soft_shadow(c, 256, 400, 230, 90, .5)
    c.add(f'<path d="M30 360L120 240L480 270L470 440L60 470z" fill="{c.fill("#FFFFFF", .1)}"/>'
          f'<path d="M30 360L120 240L150 262L70 420z" fill="#E8E4DC"/>')
    c.add(f'<path d="M120 320Q160 270 300 280Q400 290 420 330Q390 360 300 360Q180 370 120 320z" '
          f'fill="{c.fill("#E8A640", .25)}"/><path d="M150 300Q250 270 380 300" stroke="#FFE0A0" stroke-width="8" '
          f'stroke-opacity=".5" fill="none" stroke-linecap="round"/>')
    rnd = random.Random(6)
    for _ in range(30):
        c.add(f'<circle cx="{fmt(rnd.uniform(150, 400))}" cy="{fmt(rnd.uniform(290, 345))}" '
              f'r="{fmt(rnd.uniform(3, 7))}" '
              f'fill="#F6C86A" opacity=".8"/>')
    for k in range(16):
        x, y = 140 + k * 18 + rnd.uniform(-6, 6), 390 + rnd.uniform(-14, 20)
        a = rnd.uniform(-40, 40)
        c.add(f'<rect x="-8" y="-34" width="16" height="68" rx="5" fill="{c.fill("#F6D27A", .2)}" stroke="#D8A04A" '
              f'stroke-width="2" transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(a)})"/>')
    c.add(f'<ellipse cx="400" cy="420" rx="50" ry="26" fill="{c.fill("#7AB83A", .2)}"/>')
    for _ in range(14):
        c.add(f'<circle cx="{fmt(rnd.uniform(366, 434))}" cy="{fmt(rnd.uniform(408, 432))}" r="5" fill="#9AD05A"/>')
    c.add('<path d="M90 300a30 30 0 0 1 56 -18z" fill="#F7E04A"/>'
          '<path d="M96 298a24 24 0 0 1 44 -14z" fill="#FFF6A8"/>')
    return c


def edinburgh_castle():
    c = Card("#9ACCEC", "#F0F2EE", "#E0E4E4")
    cloud(c, 120, 70, 24)
    cloud(c, 420, 110, 18, .8)
    # The black volcanic rock and the castle along its top.
    c.add(f'<path d="M40 340Q60 250 120 230L170 180L360 170L420 200Q470 250 480 340z" fill="{c.fill("#3A3A40", .25)}"/>'
          f'<path d="M120 240L140 330M200 200L190 330M300 190L320 330M400 210L390 330" stroke="#5A5A62" '
          f'stroke-width="6" opacity=".5"/>')
    stone = "#B8A890"
    rect(c, 150, 130, 230, 56, stone)
    c.add("".join(f'<rect x="{x}" y="122" width="10" height="10" fill="{stone}"/>' for x in range(150, 380, 18))
          + windows(156, 138, 220, 40, "#5A5040", 9, 2, .6))
    for x, w, h in [(170, 50, 90), (310, 60, 110), (360, 30, 70)]:
        rect(c, x, 186 - h, w, h, stone)
        c.add("".join(f'<rect x="{x + k * 12}" y="{178 - h}" width="8" height="10" fill="{stone}"/>'
                      for k in range(int(w / 12) + 1)))
    c.add('<path d="M330 76v-34" stroke="#4A4A50" stroke-width="3"/><path d="M330 42h26v16h-26z" fill="#2A5AB0"/>'
          '<path d="M330 42l26 16M356 42l-26 16" stroke="#FFFFFF" stroke-width="3"/>')
    # The green gardens below, and old roofs of the town.
    c.add(f'<rect y="330" width="{S}" height="182" fill="url(#{c.grad("#7AB05A", "#4E8A3A")})"/>')
    for x, y in [(60, 370), (160, 360), (260, 372), (360, 362), (460, 370)]:
        round_tree(c, x, y, 20, "#3E7A3A")
    cube_houses(c, 9, [(450, 0, 0), (500, 0, 0)], ["#C8B8A0", "#B8A890", "#D8C8B0"])
    for x in range(-10, S, 44):
        c.add(f'<path d="M{x} {406 + (x % 3) * 4}l22 -16 22 16z" fill="#6A5A5A"/>')
    return c


def stonehenge():
    c = Card("#F4A878", "#FFE8C0", "#F8D8B8")
    sun(c, 256, 300, 40, "#FFF2C0")
    hills(c, 310, 10, c.far("#8AA05A", .4), 1, 5)
    c.add(f'<rect y="320" width="{S}" height="192" fill="url(#{c.grad("#9AB85A", "#5A8A3A")})"/>')
    stone = "#8A8A86"
    # The ring: uprights paired under their lintels, some fallen.
    for x, base, w, h, lintel in [(20, 360, 40, 100, True), (110, 380, 46, 140, True), (330, 380, 46, 150, True),
                                  (430, 362, 40, 110, False), (200, 350, 34, 80, False)]:
        for dx in (0, w + 14):
            c.add(f'<path d="M{x + dx} {base}l4 -{h}h{w - 8}l4 {h}z" fill="{c.fill(stone, .25)}"/>'
                  f'<path d="M{x + dx + w * .3} {base - h + 10}v{h - 20}" stroke="#5A5A58" stroke-width="3" '
                  'opacity=".4"/>')
        if lintel:
            c.add(f'<rect x="{x - 6}" y="{base - h - 22}" width="{2 * w + 26}" height="24" rx="4" '
                  f'fill="{c.fill(stone, .2)}"/>')
    c.add(f'<path d="M230 420l120 -10 6 24 -122 12z" fill="{c.fill(stone, .25)}"/>')
    for x in (60, 180, 300, 420):
        soft_shadow(c, x + 30, 384, 60, 10, .3)
    return c


# --- China. ----------------------------------------------------------------------------------------------------------

def great_wall():
    c = Card("#8AC8F0", "#FBEEDC", "#F0E0D0")
    hills(c, 200, 60, c.far("#6A8A6A", .5), 1, 6)
    hills(c, 280, 60, c.far("#5A8A4A", .3), 2, 6)
    # The wall winds along the ridges, watchtowers at its bends.
    ridge_pts = [(-20, 250), (60, 220), (130, 260), (200, 230), (250, 300), (330, 280), (400, 340), (460, 320),
                 (540, 380)]
    c.add(f'<path d="M-20 512V250' + "".join(f"L{x} {y}" for x, y in ridge_pts[1:]) + 'V512z" '
          f'fill="{c.fill("#5A8A3A", .2)}"/>')
    wall = "M" + " L".join(f"{x} {y}" for x, y in ridge_pts)
    c.add(f'<path d="{wall}" stroke="#8A7A60" stroke-width="40" fill="none" stroke-linejoin="round"/>'
          f'<path d="{wall}" stroke="#D8C49A" stroke-width="24" fill="none" stroke-linejoin="round" '
          f'transform="translate(0 -10)"/><path d="{wall}" stroke="#A8946A" stroke-width="10" fill="none" '
          f'stroke-dasharray="8 8" transform="translate(0 -24)"/>')
    for x, y in ridge_pts[1:-1:2]:
        c.add(f'<rect x="{x - 26}" y="{y - 64}" width="52" height="60" fill="{c.fill("#D8C49A")}"/>'
              f'<rect x="{x - 8}" y="{y - 50}" width="16" height="20" rx="8" fill="#5A4A3A"/>'
              + "".join(f'<rect x="{x - 26 + k * 12}" y="{y - 74}" width="8" height="10" fill="#D8C49A"/>'
                        for k in range(5)))
    # Autumn trees on the slopes in front.
    rnd = random.Random(8)
    for _ in range(30):
        x, y = rnd.uniform(-10, S), rnd.uniform(360, 520)
        round_tree(c, x, y, rnd.uniform(14, 26), rnd.choice(["#E88A2A", "#D8502A", "#F2C53D", "#7A9A3A"]), "#5A3A20")
    return c


def peking_duck():
    c = Card("#7A2A1E", "#3A120E")
    bokeh(c, 3, ["#F2B66A", "#E2392D"], 10, 0, 140)
    wood_table(c, 140, "#5A2E1A")
    # The glossy duck on its board, slices fanned out beside it.
    c.add(f'<rect x="60" y="190" width="290" height="190" rx="20" fill="{c.fill("#C8904A", .2)}"/>')
    soft_shadow(c, 200, 320, 120, 30, .5)
    c.add(f'<path d="M100 300Q110 220 200 214Q290 210 310 280Q312 320 260 330H140Q100 326 100 300z" '
          f'fill="{c.fill("#B8501E", .3)}"/><path d="M130 250Q180 220 250 226" stroke="#FFD08A" stroke-width="10" '
          f'stroke-opacity=".55" fill="none" stroke-linecap="round"/>'
          f'<path d="M300 270q30 -20 44 -6q-6 20 -40 22z" fill="{c.fill("#A8401E", .3)}"/>')
    # Slices fanned out in front: crisp skin on top, pale meat under it.
    for k in range(6):
        c.add(f'<g transform="translate({110 + k * 36} 356) rotate({-24 + k * 10})"><path d="M-14 -18q14 -8 28 0v28'
              f'q-14 8 -28 0z" fill="#F6E2C8"/><path d="M-14 -18q14 -8 28 0v8q-14 -8 -28 0z" fill="#A8401E"/>'
              f'<path d="M-10 -18q10 -5 20 0" stroke="#FFC08A" stroke-width="2" fill="none"/></g>')
    # Pancakes, spring onion and the sauce.
    for k in range(3):
        ellipse(c, 420, 260 - k * 6, 70, 26, "#F8F0E0", .1)
    for k in range(4):
        c.add(f'<path d="M{370 + k * 10} 340l80 -20" stroke="{["#7DBA3A", "#E8F4D0"][k % 2]}" stroke-width="6" '
              f'stroke-linecap="round"/>')
    soft_shadow(c, 420, 430, 60, 20, .5)
    ellipse(c, 420, 420, 56, 22, "#FFFFFF", .1)
    ellipse(c, 420, 418, 44, 16, "#4A1E12", .1)
    return c


def panda(c, x, base, size, flip=False):
    k = -1 if flip else 1
    t = f'translate({x} {base}) scale({k * size / 100} {size / 100})'
    c.add(f'<g transform="{t}"><ellipse cx="0" cy="-50" rx="56" ry="50" fill="{c.fill("#FFFFFF", .1)}"/>'
          f'<ellipse cx="-34" cy="-10" rx="22" ry="16" fill="#2A2A2E"/><ellipse cx="34" cy="-10" rx="22" ry="16" '
          f'fill="#2A2A2E"/><path d="M-50 -70q-20 30 6 50" stroke="#2A2A2E" stroke-width="22" stroke-linecap="round" '
          f'fill="none"/><path d="M40 -76q30 -10 40 -50" stroke="#2A2A2E" stroke-width="22" stroke-linecap="round" '
          f'fill="none"/><circle cx="0" cy="-120" r="40" fill="{c.fill("#FFFFFF", .08)}"/>'
          f'<circle cx="-30" cy="-152" r="13" fill="#2A2A2E"/><circle cx="30" cy="-152" r="13" fill="#2A2A2E"/>'
          f'<ellipse cx="-15" cy="-124" rx="10" ry="13" fill="#2A2A2E" transform="rotate(20 -15 -124)"/>'
          f'<ellipse cx="15" cy="-124" rx="10" ry="13" fill="#2A2A2E" transform="rotate(-20 15 -124)"/>'
          f'<circle cx="-14" cy="-124" r="3.5" fill="#FFFFFF"/><circle cx="14" cy="-124" r="3.5" fill="#FFFFFF"/>'
          f'<ellipse cx="0" cy="-106" rx="7" ry="5" fill="#2A2A2E"/>'
          f'<path d="M70 -130l30 -60M84 -150l20 -6M92 -170l-16 -10" stroke="#7DBA3A" stroke-width="7" '
          f'stroke-linecap="round"/></g>')


def chengdu_pandas():
    c = Card("#B8E0C8", "#E8F4E0")
    for x, col in [(40, "#7AB86A"), (120, "#8AC87A"), (400, "#7AB86A"), (480, "#6AA85A")]:
        c.add(f'<path d="M{x} 0V512" stroke="{col}" stroke-width="12"/>'
              + "".join(f'<path d="M{x} {y}h12" stroke="#5A8A4A" stroke-width="4"/>' for y in range(30, 512, 70)))
        for y in range(20, 400, 60):
            leaf(c, x, y, 36, -30 if (y // 60) % 2 else 210, "#5AA84A")
    # The wooden platform and two pandas at their bamboo.
    c.add(f'<rect y="380" width="{S}" height="132" fill="url(#{c.grad("#B8844A", "#7A5030")})"/>'
          + "".join(f'<path d="M0 {y}H512" stroke="#5A3A20" stroke-width="3" opacity=".4"/>'
                    for y in range(400, 512, 24)))
    panda(c, 170, 410, 130)
    panda(c, 370, 420, 100, True)
    for k in range(6):
        c.add(f'<path d="M{230 + k * 10} 470l60 -20" stroke="#7DBA3A" stroke-width="6" stroke-linecap="round"/>')
    return c


def warrior(c, x, base, h):
    clay = "#D0A070"
    c.add(f'<path d="M{fmt(x - h * .2)} {fmt(base)}V{fmt(base - h * .5)}L{fmt(x - h * .24)} {fmt(base - h * .78)}'
          f'Q{fmt(x)} {fmt(base - h * .86)} {fmt(x + h * .24)} {fmt(base - h * .78)}L{fmt(x + h * .2)} '
          f'{fmt(base - h * .5)}V{fmt(base)}z" fill="{c.fill(clay, .25)}"/>'
          f'<path d="M{fmt(x - h * .22)} {fmt(base - h * .5)}h{fmt(h * .44)}" stroke="#8A6040" '
          f'stroke-width="{fmt(h * .05)}"/>'
          + "".join(f'<path d="M{fmt(x - h * .18)} {fmt(base - h * (.58 + k * .06))}h{fmt(h * .36)}" stroke="#9A7048" '
                    f'stroke-width="{fmt(h * .02)}"/>' for k in range(3))
          + f'<path d="M{fmt(x - h * .27)} {fmt(base - h * .76)}l-{fmt(h * .03)} {fmt(h * .3)}h{fmt(h * .08)}l'
          f'{fmt(h * .02)} -{fmt(h * .28)}zM{fmt(x + h * .27)} {fmt(base - h * .76)}l{fmt(h * .03)} {fmt(h * .3)}'
          f'h-{fmt(h * .08)}l-{fmt(h * .02)} -{fmt(h * .28)}z" fill="#A87A50"/>'
          f'<rect x="{fmt(x - h * .05)}" y="{fmt(base - h * .84)}" width="{fmt(h * .1)}" height="{fmt(h * .06)}" '
          f'fill="#A87A50"/>'
          f'<ellipse cx="{fmt(x)}" cy="{fmt(base - h * .93)}" rx="{fmt(h * .1)}" ry="{fmt(h * .12)}" '
          f'fill="{c.fill(clay, .2)}"/>'
          f'<path d="M{fmt(x - h * .05)} {fmt(base - h * .92)}h{fmt(h * .03)}M{fmt(x + h * .02)} '
          f'{fmt(base - h * .92)}h{fmt(h * .03)}" stroke="#6A4A30" stroke-width="{fmt(h * .015)}"/>'
          f'<circle cx="{fmt(x + h * .05)}" cy="{fmt(base - h * 1.05)}" r="{fmt(h * .045)}" fill="#9A7048"/>')


def xian_terracotta_army():
    c = Card("#8A6040", "#6A4A30")
    c.add(f'<rect width="{S}" height="90" fill="url(#{c.grad("#4A3020", "#8A6040")})"/>'
          + "".join(f'<path d="M{x} 0V90" stroke="#3A2414" stroke-width="8"/>' for x in range(20, S, 60)))
    # Row behind row in the pit, each standing in its trench behind an earth wall that hides its feet.
    for row in range(5, -1, -1):
        k = 1 - row * .14
        base = 520 - row * 70
        h = 170 * k
        step = 84 * k
        x = (row % 2) * step / 2 - step / 2
        while x < S + step:
            warrior(c, x, base, h)
            x += step
        c.add(f'<rect y="{fmt(base - h * .2)}" width="{S}" height="{fmt(h * .22)}" '
              f'fill="url(#{c.grad("#B0805A", "#7A5234")})"/>'
              f'<rect y="{fmt(base - h * .2)}" width="{S}" height="3" fill="#D8A878" opacity=".7"/>')
    return c


# --- Russia. ---------------------------------------------------------------------------------------------------------

def red_square():
    c = Card("#7CC2EC", "#FDEFE6", "#EEE3E0")
    cloud(c, 420, 70, 22)
    base = 380
    # The red wall at the side, the cathedral of many coloured domes.
    c.add(f'<rect x="-10" y="{base - 80}" width="180" height="80" fill="{c.fill("#B8423A")}"/>'
          + "".join(f'<path d="M{x} {base - 80}v-12l6 -6 6 6v12z" fill="#A53A33"/>' for x in range(-6, 170, 18))
          + f'<rect x="20" y="{base - 200}" width="50" height="200" fill="{c.fill("#C24B42")}"/>'
          f'<path d="M16 {base - 200}L45 {base - 290}L74 {base - 200}z" fill="{c.fill("#3F7A5A")}"/>'
          f'<path d="{star(45, base - 302, 12, 5)}" fill="#E2342B" stroke="#E0B44A" stroke-width="2"/>')
    cx = 320
    rect(c, cx - 150, base - 120, 300, 120, "#D65A49")
    c.add(windows(cx - 140, base - 110, 280, 90, "#FFFFFF", 9, 2, .5))
    rect(c, cx - 24, base - 330, 48, 220, "#E7D6B8")
    c.add(f'<path d="M{cx - 30} {base - 330}L{cx} {base - 440}L{cx + 30} {base - 330}z" fill="{c.fill("#3F8A62")}"/>')
    onion(c, cx, base - 436, 16, ["#E0B44A", "#C68F28"], False)
    for dx, h, r, colours in [(-110, 200, 34, ["#2E8B57", "#F5F1E6"]), (110, 200, 34, ["#2A6FB8", "#F5F1E6"]),
                              (-60, 260, 40, ["#E2342B", "#F6D36B"]), (60, 260, 40, ["#E8A21F", "#2E8B57"]),
                              (-150, 160, 24, ["#F6D36B", "#D65A49"]), (150, 160, 24, ["#E2342B", "#F5F1E6"])]:
        x = cx + dx
        rect(c, x - r * .7, base - h, r * 1.4, h - 110, "#E7D6B8")
        onion(c, x, base - h, r, colours)
    c.add(f'<rect y="{base}" width="{S}" height="{S - base}" fill="url(#{c.grad("#C8B8AC", "#8A7A70")})"/>')
    for k in range(12):
        y = base + 6 + k * k * 1.1
        c.add(f'<path d="M0 {fmt(y)}H512" stroke="#5A4A40" stroke-opacity=".2" stroke-width="{fmt(1 + k * .3)}"/>')
    return c


def winter_palace():
    c = Card("#8ACBF0", "#FDF4EA", "#EEE8E2")
    cloud(c, 100, 70, 24)
    cloud(c, 400, 110, 18, .8)
    green, white = "#5AA88A", "#FFFFFF"
    # The long green and white front, storey over storey of white columns, statues along the roof.
    rect(c, -10, 150, 532, 170, green)
    for k in range(2):
        y = 160 + k * 76
        for x in range(0, S, 24):
            c.add(f'<rect x="{x + 2}" y="{y}" width="5" height="66" fill="{white}"/>'
                  f'<rect x="{x + 10}" y="{y + 14}" width="10" height="36" rx="5" fill="#F8F4E8"/>'
                  f'<rect x="{x + 12}" y="{y + 16}" width="6" height="32" rx="3" fill="#6A8AA0"/>')
        c.add(f'<rect x="-10" y="{y + 66}" width="532" height="8" fill="{white}"/>')
    c.add(f'<rect x="-10" y="146" width="532" height="10" fill="{white}"/>'
          + "".join(f'<path d="M{x} 146v-14l4 -6 4 6v14z" fill="#D8C8A0"/>' for x in range(6, S, 40))
          + f'<rect x="-10" y="312" width="532" height="20" fill="#E8E0D0"/>')
    sea(c, 332, "#5A9AC8", "#2E6A9A", 4, 14)
    c.add('<path d="M-10 332H522" stroke="#C8B8A0" stroke-width="6"/>')
    for k in range(4):
        c.add(f'<path d="M0 {360 + k * 40}Q128 {350 + k * 40} 256 {360 + k * 40}T512 {360 + k * 40}" stroke="{green}" '
              f'stroke-opacity=".25" stroke-width="10" fill="none"/>')
    return c


def lake_baikal():
    c = Card("#6CBAF0", "#E6F4FB", "#E0ECF4")
    hills(c, 210, 50, c.far("#8A9AB0", .3), 4, 6)
    c.add('<path d="M0 200L60 170L90 190L150 150L200 180L260 160L320 190L400 150L460 180L512 170V220H0z" '
          'fill="#FFFFFF" opacity=".7"/>')
    # The clear blue ice all the way to the viewer, cracked in white lines, bubbles frozen in it.
    c.add(f'<rect y="220" width="{S}" height="292" fill="url(#{c.grad("#A8D8F0", "#1E7AB8")})"/>')
    rnd = random.Random(5)
    # Long cracks running towards the viewer, each with a few short branches.
    for x0 in (40, 150, 300, 420):
        x, y = x0 + rnd.uniform(-20, 20), 236
        d = f"M{fmt(x)} {y}"
        branches = ""
        while y < S:
            step = 12 + (y - 220) * .18
            x += rnd.uniform(-1, 1) * step * .8
            y += step
            d += f"L{fmt(x)} {fmt(y)}"
            if rnd.random() < .4:
                side = rnd.choice((-1, 1))
                branches += f"M{fmt(x)} {fmt(y)}l{fmt(side * step * 1.6)} {fmt(step * .4)}"
        width = 2.5
        c.add(f'<path d="{d}{branches}" stroke="#FFFFFF" stroke-width="{width}" fill="none" opacity=".85" '
              f'stroke-linejoin="round"/><path d="{d}" stroke="#0E5A98" stroke-width="1.5" fill="none" opacity=".45" '
              f'transform="translate(2 3)"/>')
    for _ in range(26):
        x, y = rnd.uniform(0, S), rnd.uniform(300, 510)
        r = 2 + (y - 300) / 40
        c.add(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(r * .6)}" fill="#FFFFFF" opacity=".6"/>')
    c.add('<path d="M0 230H512" stroke="#FFFFFF" stroke-width="4" opacity=".6"/>')
    return c


def blini():
    c = Card("#E8B88A", "#B8784A")
    # A samovar behind, shining brass.
    c.add(f'<path d="M330 40h80l10 30q30 10 30 60q0 50 -30 60l-10 20h-80l-10 -20q-30 -10 -30 -60q0 -50 30 -60z" '
          f'fill="{c.fill("#E8B040", .3)}"/><path d="M350 80q-10 40 0 90" stroke="#FFF0B0" stroke-width="8" '
          f'stroke-opacity=".5" fill="none"/><path d="M326 140h-30v10" stroke="#B8802A" stroke-width="6" fill="none"/>'
          f'<path d="M440 110q30 0 30 30" stroke="#B8802A" stroke-width="6" fill="none"/>')
    gingham(c, 200, "#C8302A")
    # The stack of thin blini, sour cream and red caviar on top.
    plate(c, 220, 380, 200, 90, "#FFFFFF")
    for k in range(9):
        y = 390 - k * 9
        ellipse(c, 220, y, 150, 50, ["#E8B060", "#F2C878"][k % 2], .15)
    c.add('<path d="M90 320q30 -20 70 -24" stroke="#B8702A" stroke-width="4" fill="none" opacity=".6"/>')
    c.add(f'<path d="M160 306q20 -30 60 -24q40 6 40 24q-20 16 -50 14q-40 -2 -50 -14z" fill="{c.fill("#FFFCF4", .1)}"/>')
    rnd = random.Random(2)
    for _ in range(30):
        c.add(f'<circle cx="{fmt(rnd.uniform(180, 250))}" cy="{fmt(rnd.uniform(288, 304))}" r="4.5" fill="#E2392D"/>'
              f'<circle cx="{fmt(rnd.uniform(180, 250))}" cy="{fmt(rnd.uniform(288, 304))}" r="1.5" fill="#FFB0A0"/>')
    # The jar of honey.
    soft_shadow(c, 430, 470, 60, 18, .5)
    c.add(f'<rect x="380" y="360" width="100" height="110" rx="20" fill="{c.fill("#F2A81E", .25)}" opacity=".95"/>'
          f'<rect x="386" y="344" width="88" height="20" rx="6" fill="#C8302A"/>'
          f'<path d="M396 380q-6 40 4 70" stroke="#FFE08A" stroke-width="8" stroke-opacity=".6" fill="none"/>')
    return c


# --- United States. --------------------------------------------------------------------------------------------------

def statue_of_liberty():
    c = Card("#5CB4EC", "#FCE6D2", "#E8DCD6")
    cloud(c, 440, 80, 22)
    countries.skyline(c, 300, "#A8BCD0", 31, low=40, high=150, window="#FFFFFF", span=(220, S))
    sea(c, 300, "#3A9AD0", "#1A6AA0", 3, 12)
    # The statue close up on her pedestal: the robe, the raised torch, the crown of rays and the tablet.
    sx, base, green = 150, 520, "#5FB39A"
    c.add(f'<path d="M{sx - 90} {base}l14 -80h152l14 80z" fill="{c.fill("#C9B48E")}"/>'
          f'<path d="M{sx - 66} {base - 80}L{sx - 40} {base - 330}Q{sx} {base - 350} {sx + 40} {base - 330}L{sx + 66} '
          f'{base - 80}z" fill="{c.fill(green, .22)}"/>'
          f'<path d="M{sx + 24} {base - 320}L{sx + 56} {base - 440}" stroke="{green}" stroke-width="26" '
          f'stroke-linecap="round"/><path d="M{sx + 44} {base - 466}h26l-4 20h-18z" fill="{green}"/>'
          f'<circle cx="{sx + 57}" cy="{base - 488}" r="30" fill="{c.radial("#FFE08A", "#FFE08A", .8, 0)}"/>'
          f'<path d="M{sx + 57} {base - 466}q-18 -24 0 -50q18 26 0 50z" fill="#FFC43D"/>'
          f'<circle cx="{sx}" cy="{base - 362}" r="26" fill="{c.fill(green, .15)}"/>'
          + "".join(f'<path d="M{sx} {base - 376}L{fmt(sx + 46 * math.cos(math.radians(a)))} '
                    f'{fmt(base - 376 + 46 * math.sin(math.radians(a)))}" stroke="{green}" stroke-width="7" '
                    f'stroke-linecap="round"/>' for a in range(-160, -10, 30))
          + f'<path d="M{sx - 40} {base - 300}l-20 80 36 -8z" fill="{mix(green, "#000000", .15)}"/>'
          f'<path d="M{sx - 20} {base - 320}q-10 120 10 230" stroke="#FFFFFF" stroke-opacity=".2" stroke-width="8" '
          f'fill="none"/>')
    return c


def golden_gate_bridge():
    c = Card("#7CC0EC", "#F6EEE6", "#E8E8EC")
    hills(c, 300, 50, c.far("#6A8A5A", .35), 2, 5)
    sea(c, 310, "#3A8AC0", "#1A5A90", 5, 14)
    red = "#D8482A"
    # Two towers, the great cables hanging between them, the deck across the strait.
    deck = 330
    for x, h in [(150, 270), (420, 250)]:
        for dx in (-14, 14):
            c.add(f'<rect x="{x + dx - 8}" y="{deck - h}" width="16" height="{h + 40}" fill="{c.fill(red, .2)}"/>')
        for k in range(4):
            c.add(f'<rect x="{x - 22}" y="{deck - h + 20 + k * 60}" width="44" height="10" fill="{red}"/>')
    def cable(x):
        if x < 150:
            return deck - 30 - 230 * (x + 10) / 160
        if x > 420:
            return deck - 30 - 210 * (1 - (x - 420) / 100)
        return deck - 30 - 230 * ((x - 285) / 135) ** 2
    c.add(f'<path d="M-10 {fmt(cable(-10))}' + "".join(f"L{x} {fmt(cable(x))}" for x in range(0, 523, 6))
          + f'" stroke="{red}" stroke-width="6" fill="none"/>'
          + "".join(f'<path d="M{x} {fmt(cable(x))}V{deck}" stroke="{red}" stroke-width="2"/>'
                    for x in list(range(164, 420, 14)) + list(range(0, 140, 14)) + list(range(434, 512, 14)))
          + f'<rect x="-10" y="{deck}" width="532" height="16" fill="{c.fill(red, .2)}"/>'
          f'<rect x="-10" y="{deck + 16}" width="532" height="6" fill="#8A2A1A"/>')
    # Wisps of fog round the towers.
    for x, y, w in [(100, 120, 140), (380, 150, 160), (240, 250, 200)]:
        c.add(f'<rect x="{x - w / 2}" y="{y}" width="{w}" height="22" rx="11" fill="#FFFFFF" opacity=".7"/>'
              f'<rect x="{x - w / 3}" y="{y - 12}" width="{w * .6}" height="20" rx="10" fill="#FFFFFF" opacity=".6"/>')
    return c


def grand_canyon():
    c = Card("#F2905A", "#FFE0A8", "#F8C090")
    sun(c, 380, 130, 30, "#FFF0B8", 2)
    # Layer after layer of cliffs, the far ones hazy, each with its lit top and its shadowed face.
    bands = ["#E89A68", "#D8784A", "#C85A34", "#B0462A", "#963622"]
    for i, col in enumerate(bands):
        y = 190 + i * 46
        rnd = random.Random(i)
        d = f"M-10 512V{y}"
        x = -10
        while x < S + 20:
            step = rnd.uniform(30, 70)
            d += f"H{fmt(x + step * .6)}L{fmt(x + step * .7)} {fmt(y + rnd.uniform(-24, 8))}H{fmt(x + step)}"
            x += step
        d += "V512z"
        near = c.far(col, max(0, .25 - i * .1))
        c.add(f'<path d="{d}" fill="{near}"/>'
              f'<path d="{d}" fill="url(#{c.grad(mix(near, "#5A1A10", .25), mix(near, "#3A0A08", .5))})" '
              f'transform="translate(0 14)"/>'
              f'<path d="M-10 {y + 30}H522" stroke="#FFE0B0" stroke-opacity=".15" stroke-width="4"/>')
    c.add('<path d="M180 512Q230 460 260 420Q280 400 320 390" stroke="#3A8AB0" stroke-width="10" fill="none" '
          'stroke-linecap="round"/>')
    c.add(f'<path d="M-10 512V440Q100 420 160 460L200 512z" fill="{c.fill("#8A3A22", .2)}"/>'
          f'<path d="M522 512V420Q420 430 380 470L340 512z" fill="{c.fill("#8A3A22", .2)}"/>')
    return c


def new_orleans_beignets():
    c = Card("#E8C8A8", "#C89878")
    # Balconies of wrought iron behind, green shutters on pink walls.
    rect(c, -10, 0, 532, 220, "#E89A8A")
    for x in range(20, S, 96):
        c.add(f'<rect x="{x}" y="30" width="50" height="120" fill="#F8F0E4"/><rect x="{x + 4}" y="34" width="42" '
              f'height="112" fill="#6A8AA0"/><rect x="{x - 18}" y="30" width="16" height="120" fill="#3E7A4A"/>'
              f'<rect x="{x + 52}" y="30" width="16" height="120" fill="#3E7A4A"/>')
    c.add('<rect x="-10" y="150" width="532" height="8" fill="#2A2A30"/>'
          + "".join(f'<path d="M{x} 158v44" stroke="#2A2A30" stroke-width="3"/>' for x in range(0, S, 12))
          + '<rect x="-10" y="196" width="532" height="8" fill="#2A2A30"/>'
          + "".join(f'<circle cx="{x + 6}" cy="178" r="5" fill="none" stroke="#2A2A30" stroke-width="2"/>'
                    for x in range(0, S, 24)))
    wood_table(c, 230, "#8A5A34")
    plate(c, 220, 370, 200, 90, "#FFFFFF")
    # Square doughnuts under drifts of sugar.
    for x, y, a in [(150, 350, -10), (260, 340, 14), (210, 400, 4), (310, 395, -6)]:
        c.add(f'<g transform="translate({x} {y}) rotate({a})">'
              '<path d="M-50 -30Q0 -44 50 -30Q60 0 48 30Q0 42 -48 30Q-60 0 '
              f'-50 -30z" fill="{c.fill("#D8963A", .3)}"/><path d="M-46 -26Q0 -48 46 -26Q30 0 0 4Q-30 0 -46 -26z" '
              f'fill="#FFFFFF"/><path d="M-40 -6q20 10 30 0q16 10 34 0" stroke="#FFFFFF" stroke-width="8" '
              f'fill="none" stroke-linecap="round"/></g>')
    rnd = random.Random(4)
    for _ in range(90):
        c.add(f'<circle cx="{fmt(rnd.uniform(40, 400))}" cy="{fmt(rnd.uniform(300, 450))}" '
              f'r="{fmt(rnd.uniform(1, 3))}" '
              f'fill="#FFFFFF" opacity=".9"/>')
    # A café au lait.
    soft_shadow(c, 440, 470, 60, 20, .45)
    c.add(f'<path d="M392 400q0 66 48 66q48 0 48 -66z" fill="{c.fill("#FFFFFF", .12)}"/>'
          f'<path d="M486 414q22 0 18 20q-4 14 -22 10" stroke="#FFFFFF" stroke-width="7" fill="none"/>')
    ellipse(c, 440, 400, 48, 14, "#C89A6A", .1)
    steam(c, 440, 380, 50, 2, 18)
    return c


# Every postcard by its name in the list.
DRAWINGS = {f.__name__: f for f in [
    venice_grand_canal, naples_pizza, rome_colosseum, tuscany_hills,
    cape_town_bay, kruger_elephants, bobotie, bo_kaap_houses,
    pad_thai, floating_market, phi_phi_islands, chiang_mai_temple,
    istanbul_bosphorus, cappadocia_balloons, gaziantep_baklava, grand_bazaar,
    valencian_paella, sagrada_familia, alhambra, seville_plaza,
    algiers_casbah, couscous, ghardaia_valley, constantine_bridges,
    sydney_opera_house, uluru, great_barrier_reef, lamingtons,
    taj_mahal, indian_thali, varanasi_ghats, udaipur_lake_palace,
    rio_sugarloaf, feijoada, iguazu_falls, manaus_meeting_waters,
    eiffel_tower, paris_croissants, provence_lavender, mont_saint_michel,
    neuschwanstein, brandenburg_gate, christmas_market, black_forest_cake,
    london_big_ben, fish_and_chips, edinburgh_castle, stonehenge,
    great_wall, peking_duck, chengdu_pandas, xian_terracotta_army,
    red_square, winter_palace, lake_baikal, blini,
    statue_of_liberty, golden_gate_bridge, grand_canyon, new_orleans_beignets,
]}


def postcards():
    with open(LIST, encoding="utf-8") as file:
        listed = json.load(file)
    drawn = []
    for country, entries in listed.items():
        for entry in entries:
            draw = DRAWINGS.get(entry["name"])
            if draw:
                write(CONTENT, entry["name"] + ".svg", draw().svg())
                drawn.append((country, entry["name"]))
    return listed, drawn


def preview(folder, baker, listed):
    folder = os.path.abspath(folder)
    os.makedirs(folder, exist_ok=True)
    run = lambda sheet, files: subprocess.run([baker, "--preview", os.path.join(folder, sheet)] + files,
                                              check=True, cwd=ROOT)
    small = []
    for country, entries in listed.items():
        files = [os.path.abspath(os.path.join(CONTENT, e["name"] + ".svg")) for e in entries]
        files = [f for f in files if os.path.exists(f)]
        if not files:
            continue
        run(f"postcards_{country}.png", files)
        for f in files:
            # The size of a picture in the book.
            with open(f, encoding="utf-8") as text:
                body = text.read().replace('data-scale="1"', 'data-scale=".33"')
            small.append(os.path.join(folder, os.path.basename(f)))
            with open(small[-1], "w", encoding="utf-8") as out:
                out.write(body)
    if small:
        run("postcards_small.png", small)
    run("postcards_pieces.png", [os.path.abspath(os.path.join(ART, n)) for n in sorted(os.listdir(ART))])


def main():
    pieces()
    listed, drawn = postcards()
    print(f"{len(drawn)} of {sum(len(e) for e in listed.values())} postcards drawn")
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        preview(sys.argv[at + 1], sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake",
                listed)


if __name__ == "__main__":
    main()
