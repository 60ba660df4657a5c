#!/usr/bin/env python3
"""Draws the pizza's dough, sauces, toppings, spices, shaker and the chef's hands into assets/art/pizza.

Each piece is drawn once, raw; its cooked look is derived from the raw drawing: browned, a little shrunk where things
shrink in an oven, with a few scorch marks. The cheese melts: its cooked picture is a whole layer over the pizza.
Run it from the repository's root after changing a drawing, and commit the SVG files it writes.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "pizza")
# The cooked looks, under the same names: a level shows them only at its end.
OUT_COOKED = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "pizza_cooked")
SCALE = 2


def svg(width, height, body, defs="", grow=1.0):
    """`grow` enlarges the picture on the pizza without changing the units it is drawn in."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * grow:g}" height="{height * grow:g}" '
            f'viewBox="0 0 {width} {height}" data-scale="{SCALE}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# Toppings are drawn small and shown larger, so that a handful of them covers the pizza.
TOPPING_GROW = 1.35


def shadow_filter(fid="sh", blur=1.6, dy=1.8, opacity=0.35):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dy="{dy}" result="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def grad(gid, top, bottom, radial=False):
    if radial:
        return (f'<radialGradient id="{gid}" cx=".4" cy=".35" r=".7"><stop stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def blob(cx, cy, r, wobble, points, seed, squash=1.0):
    """A closed, smooth, irregular outline."""
    rnd = random.Random(seed)
    pts = []
    for i in range(points):
        a = 2 * math.pi * i / points
        rr = r * (1 + rnd.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    d = ""
    n = len(pts)
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        if i == 0:
            d += f"M{p1[0]:.1f} {p1[1]:.1f}"
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    return d + "Z"


def dots(cx, cy, r, count, size, color, seed, opacity=1.0):
    rnd = random.Random(seed)
    out = ""
    for _ in range(count):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * math.sqrt(rnd.random())
        s = size * rnd.uniform(0.6, 1.2)
        out += (f'<ellipse cx="{cx + d * math.cos(a):.1f}" cy="{cy + d * math.sin(a):.1f}" rx="{s:.1f}" '
                f'ry="{s * 0.8:.1f}" fill="{color}" opacity="{opacity}"/>')
    return out


def gloss(cx, cy, rx, ry, opacity=0.35):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff" opacity="{opacity}"/>'


# Each drawing: (size, defs, body). Bodies draw in a box of that size, centred.
def piece(size, defs, body):
    return size, defs, body


def disc_slice(r, rim, flesh, inner, extra=""):
    c = r + 3
    return piece(2 * c, grad("f", flesh[0], flesh[1], True),
                 f'<circle cx="{c}" cy="{c}" r="{r}" fill="{rim}"/>'
                 f'<circle cx="{c}" cy="{c}" r="{r - 3}" fill="url(#f)"/>{inner(c)}{extra}'
                 + gloss(c - r * 0.3, c - r * 0.4, r * 0.35, r * 0.18))


def ring(r, width, color, dark, seed=0, squash=1.0):
    c = r + width + 3
    return piece(2 * c, "",
                 f'<ellipse cx="{c}" cy="{c}" rx="{r}" ry="{r * squash}" fill="none" stroke="{dark}" '
                 f'stroke-width="{width + 2.5}"/>'
                 f'<ellipse cx="{c}" cy="{c}" rx="{r}" ry="{r * squash}" fill="none" stroke="{color}" '
                 f'stroke-width="{width}"/>'
                 f'<path d="M{c - r * 0.7:.1f} {c - r * 0.55 * squash:.1f}a{r} {r * squash} 0 0 1 {r * 0.9:.1f} '
                 f'{-r * 0.4 * squash:.1f}" fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="{width * 0.3:.1f}" '
                 f'stroke-linecap="round"/>')


def arc_strip(r, width, color, dark, sweep=200, seed=0):
    """A curved strip, such as a pepper ring cut open or half an onion ring."""
    c = r + width + 3
    a0 = math.radians(-sweep / 2 - 90)
    a1 = math.radians(sweep / 2 - 90)
    x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0) + r * 0.35
    x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1) + r * 0.35
    large = 1 if sweep > 180 else 0
    d = f"M{x0:.1f} {y0:.1f}A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f}"
    return piece(2 * c, "",
                 f'<path d="{d}" fill="none" stroke="{dark}" stroke-width="{width + 3}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="{width * 0.25:.1f}" '
                 f'stroke-linecap="round" transform="translate(0 {-width * 0.2:.1f})"/>')


def drawings():
    d = {}
    rnd_seed = iter(range(1000, 100000, 37))

    # Dough and sauces.
    d["dough"] = piece(404, grad("crust", "#F6C978", "#D98E3E", True) + grad("base", "#FBE8BF", "#F1CF8E", True),
                       '<circle cx="202" cy="206" r="198" fill="#2A1206" opacity=".3" filter="url(#sh)"/>'
                       '<circle cx="202" cy="202" r="198" fill="#A8602A"/>'
                       '<circle cx="202" cy="200" r="194" fill="url(#crust)"/>'
                       '<circle cx="202" cy="204" r="168" fill="#D9A45B" opacity=".55"/>'
                       '<circle cx="202" cy="202" r="166" fill="url(#base)"/>'
                       + dots(202, 202, 150, 26, 2.2, "#E0B574", 7, 0.6)
                       + '<path d="M70 120a160 160 0 0 1 120-88" fill="none" stroke="#fff" stroke-opacity=".4" '
                         'stroke-width="9" stroke-linecap="round"/>')
    # Every sauce but the smoky one is spread on a tomato base, so that the pizza reads as a pizza from any kind; the
    # sauce of the recipe is drizzled over it in its own colour.
    tomato = ("#F0533B", "#C3281C", "#8E1A12")
    sauces = {"mustard": (tomato, "#FFD23A", "#C98A0C"), "creamy": (("#F27A5E", "#CF4A32", "#962A1C"), "#FFF6E2",
                                                                     "#D8C49C"),
              "barbecue": (("#B44A2A", "#7A2614", "#4E180C"), "#5A1E0E", "#3A1006"), "tomato": (tomato, None, None),
              "garlic": (tomato, "#FFFBEF", "#D9CDAE")}
    for name, ((light, dark, lip), drizzle, drizzle_lip) in sauces.items():
        specks = dots(175, 175, 140, 22, 3, "#3F7A22", 11, 0.8) + dots(175, 175, 140, 16, 2, "#F7A08C", 12, 0.8)
        if drizzle:
            # A loose spiral from the middle out, as a spoon pours it.
            rnd = random.Random(sum(map(ord, name)))
            path = ""
            turns, steps = 3.2, 120
            for k in range(steps + 1):
                t = k / steps
                a = t * turns * 2 * math.pi
                rr = 12 + t * 118 + 5 * math.sin(a * 3.5 + rnd.uniform(-0.2, 0.2))
                path += f"{'M' if k == 0 else 'L'}{175 + rr * math.cos(a):.1f} {175 + rr * math.sin(a):.1f}"
            lines = (f'<path d="{path}" fill="none" stroke="{drizzle_lip}" stroke-width="7" stroke-linecap="round" '
                     f'stroke-linejoin="round" transform="translate(0 2)" opacity=".8"/>'
                     f'<path d="{path}" fill="none" stroke="{drizzle}" stroke-width="5" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>')
            specks = dots(175, 175, 140, 14, 2.6, "#3F7A22", 11, 0.8) + lines
            if name == "garlic":
                specks += dots(175, 175, 130, 18, 2.4, "#6E8F36", 13, 0.8)
        d[f"sauce_{name}"] = piece(350, grad("s", light, dark, True),
                                   f'<path d="{blob(175, 176, 163, 0.025, 28, 3)}" fill="{lip}" opacity=".7"/>'
                                   f'<path d="{blob(175, 174, 162, 0.025, 28, 3)}" fill="url(#s)"/>' + specks
                                   + '<path d="M70 95a130 130 0 0 1 80-50" fill="none" stroke="#fff" '
                                     'stroke-opacity=".35" stroke-width="8" stroke-linecap="round"/>')

    # Meat and fish.
    d["salami"] = disc_slice(21, "#7A1A14", ("#E4564A", "#B52A22"),
                             lambda c: dots(c, c, 14, 9, 2.2, "#FCE3D8", 21, 0.95))
    d["sausage"] = disc_slice(19, "#8C4A2A", ("#E7A58A", "#C47A5C"),
                              lambda c: f'<circle cx="{c}" cy="{c}" r="11" fill="#F0BFA6" opacity=".7"/>'
                              + dots(c, c, 12, 6, 1.4, "#A45A3E", 22, 0.7))
    d["hunting_sausage"] = piece(60, grad("h", "#B5483A", "#6E1F17"),
                                 '<rect x="6" y="21" width="48" height="18" rx="9" fill="#4A140E"/>'
                                 '<rect x="6" y="19" width="48" height="18" rx="9" fill="url(#h)"/>'
                                 + dots(30, 28, 16, 7, 1.4, "#F4C9B8", 23, 0.8)
                                 + '<path d="M12 23h36" stroke="#fff" stroke-opacity=".35" stroke-width="3" '
                                   'stroke-linecap="round"/><path d="M54 28l4-2M54 28l4 2" stroke="#C9A56A" '
                                   'stroke-width="2" stroke-linecap="round"/>')
    d["bacon"] = piece(58, grad("b", "#F07C78", "#C2403E"),
                       '<path d="M6 20q10-10 20 0t20 0 8 2v14q-6-4-12 0t-20 0-16 2z" fill="#8E2424"/>'
                       '<path d="M6 18q10-10 20 0t20 0 8 2v14q-6-4-12 0t-20 0-16 2z" fill="url(#b)"/>'
                       '<path d="M8 24q9-8 18 0t18 0 10 1" fill="none" stroke="#FFE4D8" stroke-width="3.2"/>'
                       '<path d="M8 31q9-7 18 0t18 0 10 1" fill="none" stroke="#FFD2C4" stroke-width="2"/>')
    d["ham"] = piece(50, grad("m", "#F8A9B0", "#E27A86"),
                     f'<path d="{blob(25, 26, 19, 0.12, 7, 31)}" fill="#C55A66"/>'
                     f'<path d="{blob(25, 24, 19, 0.12, 7, 31)}" fill="#FBD3D6"/>'
                     f'<path d="{blob(25, 24, 15, 0.12, 7, 31)}" fill="url(#m)"/>' + gloss(19, 17, 6, 3))
    d["chicken"] = piece(46, grad("c", "#F8DDA6", "#D9A95E"),
                         f'<path d="{blob(23, 25, 17, 0.2, 7, 41, 0.8)}" fill="#A8733A"/>'
                         f'<path d="{blob(23, 23, 17, 0.2, 7, 41, 0.8)}" fill="url(#c)"/>'
                         '<path d="M12 18l8 12M20 14l9 14M29 13l7 11" stroke="#9A6028" stroke-opacity=".55" '
                         'stroke-width="2.4" stroke-linecap="round"/>')
    d["beef"] = piece(40, grad("e", "#9A5A3C", "#5E301C"),
                      f'<path d="{blob(20, 21, 14, 0.3, 9, 51)}" fill="#3E1E10"/>'
                      f'<path d="{blob(20, 19, 14, 0.3, 9, 51)}" fill="url(#e)"/>'
                      + dots(20, 19, 9, 6, 1.6, "#C8865E", 52, 0.8) + gloss(15, 13, 4, 2, 0.3))
    d["crab_stick"] = piece(54, grad("k", "#FFFFFF", "#EDE6DE"),
                            '<rect x="6" y="19" width="42" height="18" rx="6" fill="#C9BFB4"/>'
                            '<rect x="6" y="17" width="42" height="17" rx="6" fill="url(#k)"/>'
                            '<path d="M6 23a6 6 0 0 1 6-6h30a6 6 0 0 1 6 6v2H6z" fill="#F0553E"/>'
                            '<path d="M12 29h30" stroke="#E3D8CC" stroke-width="1.5"/>')
    d["squid"] = ring(14, 7, "#FFF6EE", "#E3B9A8", squash=0.85)
    d["shrimp"] = piece(50, grad("p", "#FFB497", "#F0704E"),
                        '<path d="M40 14a17 17 0 1 0-4 26" fill="none" stroke="#B5452A" stroke-width="13" '
                        'stroke-linecap="round"/><path d="M40 14a17 17 0 1 0-4 26" fill="none" stroke="url(#p)" '
                        'stroke-width="10" stroke-linecap="round"/>'
                        '<path d="M28 10l1 8M17 14l4 6M11 25l7 2M14 36l6-4M25 42l1-7" stroke="#FFF1E8" '
                        'stroke-width="2" stroke-linecap="round"/><path d="M36 40l8 4-2-8z" fill="#E05A3A"/>')
    d["mussel"] = piece(50, grad("u", "#3B4E7A", "#131B33"),
                        '<ellipse cx="25" cy="27" rx="20" ry="13" fill="#0C1122"/>'
                        '<ellipse cx="25" cy="25" rx="20" ry="13" fill="url(#u)"/>'
                        '<ellipse cx="26" cy="25" rx="14" ry="8.5" fill="#F3934A"/>'
                        '<ellipse cx="27" cy="24" rx="9" ry="5" fill="#FFB672"/>' + gloss(16, 17, 6, 2.5, 0.4))
    d["salmon"] = piece(52, grad("l", "#FFA57E", "#F27146"),
                        '<path d="M6 22q20-14 40-4l2 14q-20 10-42 2z" fill="#C14E2A"/>'
                        '<path d="M6 20q20-14 40-4l2 14q-20 10-42 2z" fill="url(#l)"/>'
                        '<path d="M14 16q2 10-2 18M24 13q3 11-1 21M34 14q3 10 0 20" fill="none" stroke="#FFE0CF" '
                        'stroke-width="2.2" stroke-linecap="round"/>')
    d["tuna"] = piece(44, grad("t", "#E9C2A6", "#B98C6C"),
                      f'<path d="{blob(22, 23, 15, 0.28, 10, 61)}" fill="#86604A"/>'
                      f'<path d="{blob(22, 21, 15, 0.28, 10, 61)}" fill="url(#t)"/>'
                      '<path d="M12 18q8 4 18-2M12 25q9 4 20-1" fill="none" stroke="#F6DCC8" stroke-width="2" '
                      'stroke-linecap="round"/>')
    # A curled fillet, brown-red with its silver skin along one side.
    d["anchovy"] = piece(48, grad("a", "#B8654A", "#7A3322"),
                         '<path d="M8 30q8-14 18-6t16-8" fill="none" stroke="#4A1C10" stroke-width="11" '
                         'stroke-linecap="round" transform="translate(0 2)"/>'
                         '<path d="M8 30q8-14 18-6t16-8" fill="none" stroke="url(#a)" stroke-width="9" '
                         'stroke-linecap="round"/>'
                         '<path d="M9 27q8-12 17-5t15-8" fill="none" stroke="#D9DDE0" stroke-width="2.2" '
                         'stroke-linecap="round"/>'
                         '<path d="M14 30l2 3M20 27l2 3M28 27l2 3M34 22l2 3" stroke="#5E2416" stroke-width="1.3" '
                         'stroke-linecap="round" opacity=".7"/>')
    # A small egg, fried until its edge browned.
    d["fried_egg"] = piece(40, grad("y", "#FFD24A", "#F2A112", True),
                           f'<path d="{blob(20, 21, 16, 0.16, 9, 71)}" fill="#C98A3C"/>'
                           f'<path d="{blob(20, 20, 15, 0.16, 9, 71)}" fill="#FFF8E8"/>'
                           '<circle cx="21" cy="20" r="7.5" fill="#E28A0C"/><circle cx="21" cy="19.4" r="6.8" '
                           'fill="url(#y)"/>' + gloss(18.5, 16.5, 2.6, 1.6, 0.7))

    # Vegetables and fruit.
    d["tomato"] = disc_slice(19, "#A8201A", ("#F8644E", "#D8362A"),
                             lambda c: ''.join(
                                 f'<ellipse cx="{c + 9 * math.cos(a):.1f}" cy="{c + 9 * math.sin(a):.1f}" rx="4" '
                                 f'ry="2.4" fill="#FFC7A8" transform="rotate({math.degrees(a):.0f} '
                                 f'{c + 9 * math.cos(a):.1f} {c + 9 * math.sin(a):.1f})"/>'
                                 for a in [i * math.pi / 3 for i in range(6)])
                             + f'<circle cx="{c}" cy="{c}" r="3.5" fill="#F7977F"/>')
    d["cucumber"] = disc_slice(17, "#2E6B1E", ("#E9F5C8", "#BEDD8A"),
                               lambda c: dots(c, c, 6, 8, 1.5, "#F7FBE8", 81))
    d["pickle"] = disc_slice(16, "#4F6B18", ("#D3D66A", "#9EA534"),
                             lambda c: dots(c, c, 7, 7, 1.3, "#EEF0B0", 82)
                             + ''.join(f'<path d="M{c + 13 * math.cos(a):.1f} {c + 13 * math.sin(a):.1f}L'
                                       f'{c + 16 * math.cos(a):.1f} {c + 16 * math.sin(a):.1f}" stroke="#4F6B18" '
                                       f'stroke-width="1.4"/>' for a in [i * math.pi / 6 for i in range(12)]))
    d["eggplant"] = disc_slice(18, "#4A1F4F", ("#F5EDD3", "#DCCB9A"),
                               lambda c: dots(c, c, 9, 9, 1.2, "#B29A62", 83))
    d["boiled_egg"] = disc_slice(17, "#E2DAC8", ("#FFFFFF", "#F4F0E6"),
                                 lambda c: f'<circle cx="{c}" cy="{c}" r="8.5" fill="#F3B32A"/>'
                                 f'<circle cx="{c - 1}" cy="{c - 1}" r="6.5" fill="#FFD65A"/>')
    d["olive"] = ring(8, 6, "#2C2622", "#0E0B09")
    d["green_pepper"] = arc_strip(15, 6, "#52B43A", "#2E7A1E", 220)
    d["red_pepper"] = arc_strip(15, 6, "#F04A32", "#A5261A", 200)
    d["onion_one"] = ring(13, 4, "#C46FA8", "#7E3A6B")
    d["onion_two"] = arc_strip(14, 4.5, "#CF7DB3", "#7E3A6B", 170)
    d["onion_three"] = piece(44,
                             "",
                             '<path d="M8 30q14-18 28-4" fill="none" stroke="#7E3A6B" stroke-width="7" '
                             'stroke-linecap="round"/><path d="M8 30q14-18 28-4" fill="none" stroke="#CF7DB3" '
                             'stroke-width="4.5" stroke-linecap="round"/><path d="M12 37q10-8 20-2" fill="none" '
                             'stroke="#7E3A6B" stroke-width="6" stroke-linecap="round"/><path d="M12 37q10-8 20-2" '
                             'fill="none" stroke="#E9B4D8" stroke-width="3.5" stroke-linecap="round"/>')
    d["mushroom"] = piece(44, grad("r", "#F4E6D0", "#D9BE98"),
                          '<path d="M5 22a17 15 0 0 1 34 0q0 5-6 5h-4v11a4 4 0 0 1-4 4h-6a4 4 0 0 1-4-4V27h-4'
                          'q-6 0-6-5z" fill="#9C7A55" transform="translate(0 2)"/>'
                          '<path d="M5 22a17 15 0 0 1 34 0q0 5-6 5h-4v11a4 4 0 0 1-4 4h-6a4 4 0 0 1-4-4V27h-4'
                          'q-6 0-6-5z" fill="url(#r)"/><path d="M8 23a14 12 0 0 1 28 0" fill="none" '
                          'stroke="#B8946A" stroke-width="2"/><path d="M12 14a12 10 0 0 1 10-5" fill="none" '
                          'stroke="#fff" stroke-opacity=".6" stroke-width="2.5" stroke-linecap="round"/>')
    d["pineapple"] = piece(44, grad("n", "#FFE680", "#F5B82A"),
                           '<path d="M6 34L22 6l16 28q-16 6-32 0z" fill="#C98A12" transform="translate(0 2)"/>'
                           '<path d="M6 34L22 6l16 28q-16 6-32 0z" fill="url(#n)"/>'
                           '<path d="M6 34q16 6 32 0" fill="none" stroke="#E49A1A" stroke-width="4"/>'
                           '<path d="M16 24l6-10 6 10" fill="none" stroke="#FFF3B8" stroke-width="2" '
                           'stroke-linecap="round"/>')
    d["artichoke"] = piece(46, grad("o", "#C9DB8A", "#7E9E3E"),
                           '<path d="M23 6q-18 10-14 28q6 8 14 8t14-8q4-18-14-28z" fill="#4F6A22" '
                           'transform="translate(0 2)"/><path d="M23 6q-18 10-14 28q6 8 14 8t14-8q4-18-14-28z" '
                           'fill="url(#o)"/><path d="M23 12q-10 8-8 20M23 12q10 8 8 20M23 14v26" fill="none" '
                           'stroke="#5E7C28" stroke-width="2"/><path d="M15 34q8 5 16 0" fill="none" '
                           'stroke="#F3EFC8" stroke-width="2.5"/>')
    d["asparagus"] = piece(56, grad("g", "#9BD86A", "#4E9A2E"),
                           '<path d="M8 42L40 14" stroke="#2F6A1A" stroke-width="10" stroke-linecap="round"/>'
                           '<path d="M8 40L40 12" stroke="url(#g)" stroke-width="8" stroke-linecap="round"/>'
                           '<path d="M38 6q10 2 10 10q-4 4-10 2q-6-6 0-12z" fill="#3F8426"/>'
                           '<path d="M20 32l5 1M28 25l5 1" stroke="#3F8426" stroke-width="2.2" stroke-linecap="round"/>')
    d["broccoli"] = piece(46, grad("z", "#6CC24A", "#2F7E24", True),
                          '<path d="M19 26h8l2 16h-12z" fill="#A7D46E"/>'
                          + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#1E5A16"/>'
                                    f'<circle cx="{x}" cy="{y - 1}" r="{r}" fill="url(#z)"/>'
                                    for x, y, r in [(14, 20, 9), (32, 20, 9), (23, 14, 10), (23, 24, 8)])
                          + dots(23, 18, 12, 10, 1.2, "#9BE07A", 91, 0.8))
    d["corn"] = piece(40, grad("w", "#FFE45C", "#F2B41A"),
                      ''.join(f'<path d="M{x - 6} {y}q0-8 6-8t6 8q0 6-6 6t-6-6z" fill="#C7880E" '
                              f'transform="translate(0 1.5)"/><path d="M{x - 6} {y}q0-8 6-8t6 8q0 6-6 6t-6-6z" '
                              f'fill="url(#w)"/><ellipse cx="{x - 2}" cy="{y - 4}" rx="2" ry="1.3" fill="#fff" '
                              f'opacity=".6"/>' for x, y in [(12, 16), (27, 14), (20, 29)]))
    d["pea"] = piece(40, grad("q", "#A6E26A", "#4C9E2A", True),
                     ''.join(f'<circle cx="{x}" cy="{y + 1.5}" r="7" fill="#2E6A1A"/><circle cx="{x}" cy="{y}" r="7" '
                             f'fill="url(#q)"/><circle cx="{x - 2}" cy="{y - 2.5}" r="2" fill="#fff" opacity=".55"/>'
                             for x, y in [(12, 15), (27, 14), (20, 27)]))
    # A crinkle-cut slice across the gherkin, its seeds in the middle.
    crinkle = "".join(f"{'M' if i == 0 else 'L'}{22 + (17 + (1.6 if i % 2 else 0)) * math.cos(i * math.pi / 12):.1f} "
                      f"{22 + (13 + (1.3 if i % 2 else 0)) * math.sin(i * math.pi / 12):.1f}" for i in range(24)) + "Z"
    d["gherkin"] = piece(44, grad("j", "#D7E08A", "#A3B44E", True),
                         f'<path d="{crinkle}" fill="#3E5E14" transform="translate(0 2)"/>'
                         f'<path d="{crinkle}" fill="#5C8424"/>'
                         '<ellipse cx="22" cy="22" rx="14" ry="10.5" fill="url(#j)"/>'
                         + dots(22, 22, 6, 8, 1.3, "#F2F4C6", 92, 0.95) + gloss(17, 16, 5, 2, 0.4))

    def fries(count, seed):
        rnd = random.Random(seed)
        body = ""
        for i in range(count):
            angle = rnd.uniform(-40, 40) + i * 55
            body += (f'<g transform="rotate({angle:.0f} 25 25)"><rect x="21" y="5" width="9" height="40" rx="2.5" '
                     f'fill="#C8861E"/><rect x="21" y="4" width="8" height="39" rx="2.5" fill="url(#fr)"/>'
                     f'<path d="M23 8v30" stroke="#FFF3C0" stroke-width="1.6" stroke-linecap="round"/></g>')
        return piece(50, grad("fr", "#FFE07A", "#F4B43A"), body)

    d["fries_one"] = fries(1, 1)
    d["fries_two"] = fries(2, 2)
    d["fries_three"] = fries(3, 3)

    # Cheese, raw.
    def mozzarella(seed, squash):
        return piece(46, grad("mz", "#FFFFFF", "#F2EADA", True),
                     f'<path d="{blob(23, 25, 17, 0.14, 8, seed, squash)}" fill="#D8CDB8"/>'
                     f'<path d="{blob(23, 23, 17, 0.14, 8, seed, squash)}" fill="url(#mz)"/>' + gloss(17, 17, 6, 3, 0.8))

    d["mozzarella_one"] = mozzarella(101, 1.0)
    d["mozzarella_two"] = mozzarella(102, 0.8)
    d["mozzarella_three"] = mozzarella(103, 0.9)
    d["mozzarella_four"] = mozzarella(104, 0.7)

    def blue(seed):
        return piece(42, grad("bl", "#FAF6EA", "#E3DBC4"),
                     f'<path d="{blob(21, 23, 15, 0.25, 7, seed)}" fill="#BDB29A"/>'
                     f'<path d="{blob(21, 21, 15, 0.25, 7, seed)}" fill="url(#bl)"/>'
                     + dots(21, 21, 10, 7, 1.6, "#4F7FA8", seed + 1, 0.85))

    d["blue_cheese_one"] = blue(111)
    d["blue_cheese_two"] = blue(112)
    d["cheddar"] = piece(40, "",
                         '<path d="M8 16l12-7 13 7v13l-13 7-12-7z" fill="#B86F0A"/>'
                         '<path d="M8 16l12-7 13 7-13 7z" fill="#FFD15A"/><path d="M8 16l12 7v13l-12-7z" '
                         'fill="#F7A81B"/><path d="M20 23l13-7v13l-13 7z" fill="#E4901A"/>')
    d["grated"] = piece(46, "",
                        ''.join(f'<path d="M{x} {y}q6-{h} 12 0" fill="none" stroke="#D99A1A" stroke-width="4.2" '
                                f'stroke-linecap="round"/><path d="M{x} {y}q6-{h} 12 0" fill="none" stroke="#FFD75E" '
                                f'stroke-width="2.6" stroke-linecap="round"/>'
                                for x, y, h in [(6, 16, 6), (20, 12, 5), (26, 26, 7), (10, 30, 5), (18, 38, 6)]))

    # Herbs.
    def leaf(cx, cy, length, width, angle, light, dark):
        return (f'<g transform="rotate({angle} {cx} {cy})"><path d="M{cx - length / 2} {cy}q{length / 2} '
                f'{-width} {length} 0q{-length / 2} {width} {-length} 0z" fill="{dark}"/>'
                f'<path d="M{cx - length / 2} {cy - 1}q{length / 2} {-width} {length} 0q{-length / 2} '
                f'{width * 0.8} {-length} 0z" fill="{light}"/><path d="M{cx - length / 2 + 2} {cy - 1}h{length - 6}" '
                f'stroke="{dark}" stroke-width="1.2"/></g>')

    d["basil_one"] = piece(40, "", leaf(20, 20, 32, 18, -25, "#4CB848", "#237A22"))
    d["basil_two"] = piece(46, "", leaf(18, 20, 28, 16, 30, "#56C24E", "#247A22")
                           + leaf(28, 27, 26, 15, -40, "#45AE42", "#1F6E1E"))
    d["parsley"] = piece(40, "",
                         ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2C8A2A"/><circle cx="{x}" cy="{y - 1}" '
                                 f'r="{r - 1}" fill="#4DB83E"/>' for x, y, r in [(14, 16, 8), (26, 15, 8), (20, 25, 8)])
                         + '<path d="M20 24v12" stroke="#3A8E2A" stroke-width="2" stroke-linecap="round"/>')
    d["dill"] = piece(44, "",
                      '<path d="M8 36Q22 22 38 8" fill="none" stroke="#3F8A2A" stroke-width="3"/>'
                      + ''.join(f'<path d="M{8 + t * 30:.0f} {36 - t * 28:.0f}l{s * 7} {-7 if s > 0 else 7}" '
                                f'stroke="#5DB844" stroke-width="2.8" stroke-linecap="round"/>'
                                for t in [0.2, 0.35, 0.5, 0.65, 0.8] for s in [1, -1]))
    d["spring_onion"] = piece(40, "",
                              ''.join(f'<circle cx="{x}" cy="{y}" r="5.5" fill="none" stroke="#2E7A1E" '
                                      f'stroke-width="3.6"/><circle cx="{x}" cy="{y}" r="5.5" fill="none" '
                                      f'stroke="#7ACB52" stroke-width="2.2"/>'
                                      for x, y in [(12, 14), (27, 16), (19, 27)]))
    return d


def cooked_cheese(name):
    """The cheese melts into pools that run into each other, with the sauce showing red between them and round the
    crust, browned where the oven caught their tops. Mozzarella stays milky white; the others keep their own colour."""
    colors = {"mozzarella": ("#FFFDF3", "#F6E7C4", "#D9A24A"), "cheddar": ("#FFD27A", "#F5A43A", "#B8600A"),
              "grated": ("#FFF1C4", "#F7D58A", "#C98A2A"), "blue_cheese": ("#FFFCF0", "#EFE4C8", "#3F6A9C")}
    key = next(k for k in colors if name.startswith(k))
    light, dark, spot = colors[key]
    rnd = random.Random(sum(map(ord, name)))
    # Pools on two rings and one in the middle, so that they cover the pizza evenly and leave gaps of sauce.
    centres = [(160, 160, 36)]
    for ring_r, count, size in ((64, 6, 32), (110, 9, 27)):
        turn = rnd.uniform(0, math.pi)
        for i in range(count):
            a = turn + 2 * math.pi * i / count + rnd.uniform(-0.15, 0.15)
            rr = ring_r + rnd.uniform(-6, 6)
            centres.append((160 + rr * math.cos(a), 160 + rr * math.sin(a), size * rnd.uniform(0.85, 1.15)))
    shadows = ""
    pools = ""
    spots = ""
    for cx, cy, r in centres:
        outline = blob(cx, cy, r, 0.22, 9, rnd.randint(0, 999))
        shadows += f'<path d="{outline}" fill="#7A2A14" opacity=".28" transform="translate(0 2.5)"/>'
        pools += f'<path d="{outline}" fill="url(#ch)"/>'
        spots += dots(cx, cy, r * 0.6, 2, r * 0.16, spot, rnd.randint(0, 999), 0.45)
        spots += gloss(f"{cx - r * 0.3:.1f}", f"{cy - r * 0.4:.1f}", f"{r * 0.3:.1f}", f"{r * 0.14:.1f}", 0.55)
    if key == "blue_cheese":
        spots += dots(160, 160, 120, 40, 2.6, spot, 3, 0.75)
    body = shadows + pools + spots
    return svg(320, 320, body, grad("ch", light, dark, True))


def cook_filter(red, green, blue):
    """Browns a drawing by keeping its red and taking some of its green and more of its blue, which keeps it rich
    rather than grey. The factors apply to the colours as written, not to their linear light, which would wash
    them out."""
    return (f'<filter id="cook" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{red} 0 0 0 0  0 {green} 0 0 0  0 0 {blue} 0 0  0 0 0 1 0"/></filter>')


# The crust turns golden; a tomato sauce deepens and stays red; a pale sauce toasts golden; toppings only warm a
# little, so that they keep their own colours.
DOUGH_COOK = cook_filter(1, 0.88, 0.7)
RED_SAUCE_COOK = cook_filter(0.94, 0.78, 0.78)
PALE_SAUCE_COOK = cook_filter(1, 0.84, 0.55)
TOPPING_COOK = cook_filter(0.97, 0.92, 0.84)


def cooked(name, size, defs, body):
    """The raw drawing, browned, with a few scorch marks on what a hot oven catches."""
    c = size / 2
    marks = ""
    if name in ("dough",):
        marks = (dots(c, c, 190, 26, 7, "#8A4A1A", 9, 0.35) + f'<circle cx="{c}" cy="{c}" r="{c - 14}" fill="none" '
                 f'stroke="#9A5620" stroke-opacity=".35" stroke-width="14"/>')
    elif name.startswith("sauce_"):
        marks = dots(c, c, c * 0.8, 14, 6, "#5A200E", 10, 0.18)
    else:
        marks = dots(c, c, c * 0.45, 3, max(1.5, size / 22), "#4A2511", sum(map(ord, name)) % 97, 0.45)
    grow = 1.0 if name == "dough" or name.startswith("sauce_") else TOPPING_GROW
    if name == "dough":
        cook = DOUGH_COOK
    elif name in ("sauce_tomato", "sauce_barbecue"):
        cook = RED_SAUCE_COOK
    elif name.startswith("sauce_"):
        cook = PALE_SAUCE_COOK
    else:
        cook = TOPPING_COOK
    return svg(size, size, f'<g filter="url(#cook)">{body}</g>{marks}', defs + cook, grow)


def extras():
    out = {}
    out["spice_salt"] = svg(30, 30, dots(15, 15, 11, 12, 1.7, "#FFFFFF", 1) + dots(15, 15, 11, 6, 1.3, "#D9D2C4", 2))
    out["spice_black_pepper"] = svg(30, 30, dots(15, 15, 11, 14, 1.6, "#2B2118", 3))
    out["spice_green_pepper"] = svg(30, 30, dots(15, 15, 11, 12, 1.7, "#5E8A2A", 4)
                                    + dots(15, 15, 11, 5, 1.3, "#2E5212", 5))
    out["grain"] = svg(8, 8, '<circle cx="4" cy="4" r="3.6" fill="#fff"/>')
    # Held upside down, ready to shake.
    out["shaker"] = svg(90, 140,
                        '<g filter="url(#sh)"><g transform="rotate(180 45 70)"><path d="M22 40h46l6 84a10 10 0 0 1-10 10H26a10 10 0 0 1-10-10z" '
                        'fill="url(#glass)" stroke="#6E3E1A" stroke-width="4"/>'
                        '<rect x="14" y="6" width="62" height="38" rx="12" fill="url(#cap)" stroke="#6E3E1A" '
                        'stroke-width="4"/><path d="M20 86h50v36a6 6 0 0 1-6 6H26a6 6 0 0 1-6-6z" fill="#2B2118" '
                        'opacity=".85"/>' + dots(45, 106, 18, 16, 1.5, "#6A5A48", 8)
                        + '<circle cx="32" cy="22" r="2.6" fill="#3A2210"/><circle cx="45" cy="19" r="2.6" '
                          'fill="#3A2210"/><circle cx="58" cy="22" r="2.6" fill="#3A2210"/>'
                          '<circle cx="38" cy="31" r="2.6" fill="#3A2210"/><circle cx="52" cy="31" r="2.6" '
                          'fill="#3A2210"/></g><path d="M62 26v64" stroke="#fff" stroke-opacity=".6" stroke-width="5" '
                          'stroke-linecap="round"/></g>',
                        grad("glass", "#FFFDF5", "#E9DCC2") + grad("cap", "#E0A765", "#A6652F") + shadow_filter())
    # The chef's right arm, from the edge of the screen to the plate's rim; the left one is its mirror image.
    out["hand"] = svg(170, 120,
                      '<g filter="url(#sh)">'
                      '<path d="M-4 34h70q10 0 12 10l4 32q2 12-10 12H-4z" fill="url(#sleeve)" stroke="#D2A566" '
                      'stroke-width="3"/>'
                      '<path d="M18 38q-4 22 2 46M40 38q-3 20 1 48" fill="none" stroke="#E7D3AE" stroke-width="3" '
                      'stroke-linecap="round"/>'
                      '<rect x="62" y="36" width="20" height="54" rx="8" fill="url(#cuff)" stroke="#D2A566" '
                      'stroke-width="3"/>'
                      '<path d="M80 44q22-8 48-4q16 3 20 12l8 2q10 4 6 12q-3 5-12 3l-10-2q4 6 2 12q-3 6-10 5'
                      'q2 6-4 10q-6 4-12 0q-2 5-9 4q-8-1-10-8l-17-8z" fill="url(#skin)" stroke="#B8763E" '
                      'stroke-width="3" stroke-linejoin="round"/>'
                      '<path d="M128 40q18 2 22 14" fill="none" stroke="#B8763E" stroke-width="2.5" '
                      'stroke-linecap="round"/>'
                      '<path d="M118 66l14 4M112 78l14 3M104 86l10 2" stroke="#C98B55" stroke-width="2.5" '
                      'stroke-linecap="round"/>'
                      '<path d="M90 48q18-6 36-3" fill="none" stroke="#fff" stroke-opacity=".5" stroke-width="5" '
                      'stroke-linecap="round"/></g>',
                      grad("sleeve", "#FFFFFF", "#EFE3CB") + grad("cuff", "#FFFDF5", "#E4D2AE")
                      + grad("skin", "#F9D4A8", "#E3A872") + shadow_filter())
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(OUT_COOKED, exist_ok=True)
    for name, (size, defs, body) in drawings().items():
        defs_all = defs + shadow_filter()
        body_all = f'<g filter="url(#sh)">{body}</g>'
        grow = 1.0 if name == "dough" or name.startswith("sauce_") else TOPPING_GROW
        with open(os.path.join(OUT, f"{name}.svg"), "w") as f:
            f.write(svg(size, size, body_all, defs_all, grow))
        is_cheese = any(name.startswith(k) for k in ("mozzarella", "cheddar", "grated", "blue_cheese"))
        with open(os.path.join(OUT_COOKED, f"{name}.svg"), "w") as f:
            f.write(cooked_cheese(name) if is_cheese else cooked(name, size, defs_all, body_all))
    for name, text in extras().items():
        with open(os.path.join(OUT, f"{name}.svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
