#!/usr/bin/env python3
"""Draws the store's art into assets/art/store, its inline icons, and the offer banners into assets/content/banners.

Cards, wells and stickers are drawn light, because the game tints them with the colours of the store's document.
Run it from the repository's root after changing a drawing, and commit the files it writes.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pizza import grad, shadow_filter  # noqa: E402  The same gloss and shadow as the pizza's.

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "store")
INLINE = os.path.join(ROOT, "assets", "art", "inline")
BANNERS = os.path.join(ROOT, "assets", "content", "banners")

TONES = {  # light, dark, lip
    "basil": ("#7ED957", "#3FA535", "#26741F"),
    "tomato": ("#F4705A", "#D9382B", "#97201A"),
    "cheese": ("#FFDB5E", "#F7A81B", "#B86F0A"),
    "sky": ("#62C4F2", "#2A8FD4", "#1A5F96"),
    "cream": ("#FFFDF5", "#FCEBC8", "#D2A566"),
    "wood": ("#C98B4E", "#A6652F", "#6E3E1A"),
}
INK = "#4A2511"


def svg(width, height, body, defs="", scale=2, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
            f'height="{height}" viewBox="0 0 {width} {height}" data-scale="{scale}"{extra}>\n<defs>{defs}</defs>\n'
            f'{body}\n</svg>\n')


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        out.write(text)


def glossy_rect(x, y, w, h, r, tone_id, lip, lip_depth=8, gloss=True):
    """A raised shape: its lip below, the face over it, and a white gloss on the upper third."""
    body = (f'<rect x="{x}" y="{y + lip_depth}" width="{w}" height="{h - lip_depth}" rx="{r}" fill="{lip}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h - lip_depth}" rx="{r}" fill="url(#{tone_id})"/>')
    if gloss:
        body += (f'<rect x="{x + r * 0.5}" y="{y + 4}" width="{w - r}" height="{(h - lip_depth) * 0.3}" '
                 f'rx="{r * 0.6}" fill="#fff" opacity=".22"/>')
    return body


# The item's card: light, for the document's colours to tint.
def card():
    defs = grad("face", "#FFFFFF", "#EFE4D2") + shadow_filter("sh", 3, 3, 0.3)
    body = f'<g filter="url(#sh)">{glossy_rect(6, 4, 148, 150, 34, "face", "#CDB793", 9)}</g>'
    return svg(160, 164, body, defs, 2, ' data-slice="46 46 46 56"')


def well():
    defs = grad("in", "#E9DCC6", "#FFFFFF")
    body = ('<rect x="2" y="2" width="92" height="92" rx="26" fill="url(#in)"/>'
            '<rect x="2" y="2" width="92" height="92" rx="26" fill="none" stroke="#B99A6B" stroke-opacity=".45" '
            'stroke-width="3"/><path d="M14 10h68" stroke="#8E6B3C" stroke-opacity=".18" stroke-width="6" '
            'stroke-linecap="round"/>')
    return svg(96, 96, body, defs, 2, ' data-slice="32 32 32 32"')


def name_plate():
    defs = grad("p", "#FFFFFF", "#EADBC0")
    body = glossy_rect(2, 2, 116, 60, 26, "p", "#B8935F", 7)
    return svg(120, 64, body, defs, 2, ' data-slice="30 0 30 0"')


def banner_frame():
    defs = grad("w", TONES["wood"][0], TONES["wood"][1]) + shadow_filter("sh", 3, 4, 0.35)
    body = (f'<g filter="url(#sh)"><rect x="4" y="4" width="112" height="104" rx="30" fill="{TONES["wood"][2]}"/>'
            '<rect x="4" y="2" width="112" height="98" rx="30" fill="url(#w)"/>'
            '<rect x="14" y="6" width="92" height="16" rx="8" fill="#fff" opacity=".22"/></g>')
    return svg(120, 116, body, defs, 2, ' data-slice="40 40 40 44"')


def goods_shadow():
    defs = '<filter id="b" x="-30%" y="-80%" width="160%" height="260%"><feGaussianBlur stdDeviation="5"/></filter>'
    return svg(120, 36, '<ellipse cx="60" cy="18" rx="48" ry="9" fill="#2A1206" opacity=".35" filter="url(#b)"/>', defs)


def goods_coins():
    coins = [(18, 74, 62), (64, 74, 62), (41, 48, 62), (88, 52, 54), (0, 44, 52), (50, 18, 60)]
    body = ''.join(f'<use href="art:ui/coin" x="{x}" y="{y}" width="{s}" height="{s}"/>' for x, y, s in coins)
    sparkle = '<use href="art:ui/sparkle" x="118" y="14" width="26" height="26"/>'
    return svg(150, 140, body + sparkle, "", 3)


def goods_from_prize(prize):
    body = (f'<circle cx="70" cy="72" r="60" fill="#FFF3C4" opacity=".55"/>'
            f'<use href="art:prizes/{prize}" x="6" y="6" width="128" height="128"/>')
    return svg(140, 140, body, "", 3)


STICKER_ICONS = {
    "most_popular": "noto:fire", "limited_time": "noto:stopwatch", "great_deal": "noto:thumbs-up",
    "best": "noto:crown", "only_one_chance": "noto:glowing-star", "ones_per_day": "noto:sun-with-face",
    "limited_edition": "noto:gem-stone",
}


def sticker(icon):
    defs = grad("r", "#FFFFFF", "#E4DCD4") + shadow_filter("sh", 1.6, 2, 0.35)
    body = ('<g filter="url(#sh)">'
            '<path d="M8 8h184l-14 20 14 20H8z" fill="#B8ADA4"/>'
            '<path d="M8 4h184l-14 20 14 20H8z" fill="url(#r)"/>'
            '<rect x="14" y="7" width="150" height="8" rx="4" fill="#fff" opacity=".4"/></g>')
    return svg(200, 54, body, defs, 2)


def sticker_icon(icon):
    """The sticker's emblem in its white disc, drawn apart from the ribbon so that the ribbon's colour leaves it be."""
    return svg(44, 44, f'<circle cx="22" cy="22" r="22" fill="#fff"/><use href="{icon}" x="4" y="4" width="36" '
                       'height="36"/>', "", 2)


def sticker_discount():
    import math
    pts = []
    for i in range(32):
        r = 50 if i % 2 == 0 else 42
        a = math.pi * 2 * i / 32
        pts.append(f'{52 + r * math.cos(a):.1f},{52 + r * math.sin(a):.1f}')
    star = ' '.join(pts)
    defs = grad("t", TONES["tomato"][0], TONES["tomato"][1]) + shadow_filter("sh", 2, 3, 0.35)
    body = (f'<g filter="url(#sh)"><polygon points="{star}" fill="{TONES["tomato"][2]}" transform="translate(0 4)"/>'
            f'<polygon points="{star}" fill="url(#t)"/></g>'
            '<ellipse cx="44" cy="30" rx="26" ry="12" fill="#fff" opacity=".22"/>')
    return svg(104, 110, body, defs, 2)


def gift(body, lid, bow, x, y, size):
    return (f'<use href="art:gifts/{body}" x="{x}" y="{y + size * 0.42}" width="{size}" height="{size * 0.6}"/>'
            f'<use href="art:gifts/{lid}" x="{x - size * 0.05}" y="{y + size * 0.22}" width="{size * 1.1}" '
            f'height="{size * 0.32}"/>'
            f'<use href="art:gifts/{bow}" x="{x + size * 0.25}" y="{y}" width="{size * 0.5}" height="{size * 0.3}"/>')


def bundle(kind):
    glow = '<circle cx="100" cy="104" r="86" fill="#FFF3C4" opacity=".6"/>'
    shadow = '<ellipse cx="100" cy="182" rx="70" ry="10" fill="#2A1206" opacity=".22"/>'
    if kind == "super":
        art = gift("yellow_body", "yellow_lid", "yellow_bow", 36, 30, 128)
    elif kind == "remove_ads":
        art = (gift("violet_body", "violet_lid", "violet_bow", 50, 44, 112)
               + '<use href="art:prizes/remove_ads" x="2" y="2" width="96" height="96"/>')
    elif kind == "mega":
        art = (gift("violet_body", "violet_lid", "violet_bow", 18, 52, 100)
               + gift("yellow_body", "yellow_lid", "yellow_bow", 90, 28, 104))
    elif kind == "fantastic":
        art = ('<use href="noto:basket" x="30" y="46" width="140" height="140"/>'
               '<use href="art:prizes/hint" x="58" y="6" width="84" height="84"/>')
    elif kind == "epic":
        art = (gift("chest_body", "chest_lid", "chest_bow", 30, 34, 140)
               + '<use href="art:ui/coin" x="2" y="130" width="46" height="46"/>'
               '<use href="art:ui/coin" x="150" y="136" width="42" height="42"/>')
    else:  # legendary
        art = (gift("chest_body", "chest_lid", "chest_bow", 30, 40, 140)
               + '<use href="noto:crown" x="62" y="0" width="76" height="76"/>'
               '<use href="noto:gem-stone" x="4" y="120" width="52" height="52"/>'
               '<use href="art:ui/coin" x="146" y="128" width="48" height="48"/>')
    sparkles = ('<use href="art:ui/sparkle" x="160" y="20" width="28" height="28"/>'
                '<use href="art:ui/sparkle" x="12" y="40" width="20" height="20"/>')
    return svg(200, 200, glow + shadow + art + sparkles, "", 2)


def promo_chest():
    """The sale's goods: a chest behind a heap of coins that spills over the front, to fill the offer's window."""
    glow = '<ellipse cx="180" cy="130" rx="170" ry="110" fill="#FFF3C4" opacity=".55"/>'
    shadow = '<ellipse cx="180" cy="226" rx="150" ry="14" fill="#2A1206" opacity=".25"/>'
    chest = gift("chest_body", "chest_lid", "chest_bow", 90, 6, 180)
    coins = ""
    # Back rows first, so the front coins overlap them, each row a little lower and wider.
    for row, (count, y, size) in enumerate([(3, 112, 58), (5, 138, 62), (6, 168, 64)]):
        width = count * size * 0.78
        for i in range(count):
            x = 180 - width / 2 + i * size * 0.78 + (row % 2) * 6
            coins += f'<use href="art:ui/coin" x="{x:.1f}" y="{y}" width="{size}" height="{size}"/>'
    strays = ('<use href="art:ui/coin" x="6" y="182" width="50" height="50"/>'
              '<use href="art:ui/coin" x="306" y="176" width="48" height="48"/>')
    sparkles = ('<use href="art:ui/sparkle" x="300" y="30" width="34" height="34"/>'
                '<use href="art:ui/sparkle" x="30" y="70" width="26" height="26"/>'
                '<use href="art:ui/sparkle" x="232" y="120" width="18" height="18"/>')
    return svg(360, 240, glow + shadow + chest + coins + strays + sparkles, "", 2)


def sale_tag():
    """A tomato price tag with a percent sign: what the kitchen's countdown of a running sale counts down to."""
    defs = grad("t", TONES["tomato"][0], TONES["tomato"][1]) + shadow_filter("sh", 1.2, 1.5, 0.35)
    tag = "M6 20L20 6h18a4 4 0 0 1 4 4v18L28 42a4 4 0 0 1-6 0L6 26a4 4 0 0 1 0-6z"
    body = (f'<g filter="url(#sh)"><path d="{tag}" fill="{TONES["tomato"][2]}" transform="translate(0 2)"/>'
            f'<path d="{tag}" fill="url(#t)"/></g>'
            '<circle cx="33" cy="14" r="3" fill="#fff"/>'
            '<circle cx="18" cy="21" r="3.2" fill="none" stroke="#fff" stroke-width="2.6"/>'
            '<circle cx="27" cy="30" r="3.2" fill="none" stroke="#fff" stroke-width="2.6"/>'
            '<path d="M16 32l13-13" stroke="#fff" stroke-width="2.8" stroke-linecap="round"/>')
    return svg(46, 46, body, defs, 2)


def strike():
    return svg(130, 10, f'<rect x="0" y="2" width="130" height="6" rx="3" fill="{TONES["tomato"][1]}" '
                        'transform="rotate(-6 65 5)"/>', "", 2)


# The awning over the store's window, and its two lamps.
def awning():
    stripes = ''.join(
        f'<path d="M{i * 52} 0h52v70a26 20 0 0 1-52 0z" fill="url(#{"red" if i % 2 == 0 else "white"})"/>'
        for i in range(10))
    defs = (grad("red", TONES["tomato"][0], TONES["tomato"][1]) + grad("white", "#FFFDF5", "#F1E2C6")
            + shadow_filter("sh", 3, 4, 0.35))
    body = (f'<g filter="url(#sh)">{stripes}'
            + ''.join(f'<path d="M{i * 52} 70a26 20 0 0 0 52 0v5a26 20 0 0 1-52 0z" fill="#2A1206" opacity=".18"/>'
                      for i in range(10))
            + f'<rect width="520" height="16" fill="{TONES["tomato"][2]}"/>'
            '<rect y="14" width="520" height="5" fill="#fff" opacity=".3"/></g>')
    return svg(520, 100, body, defs, 2)


def lamp():
    defs = grad("shade", TONES["basil"][0], TONES["basil"][1]) + '<radialGradient id="bulb"><stop stop-color="#FFFBE0"/><stop offset="1" stop-color="#FFDB5E"/></radialGradient>'
    body = (f'<path d="M29 0v24" stroke="{INK}" stroke-width="3"/>'
            '<circle cx="29" cy="60" r="14" fill="url(#bulb)"/>'
            f'<path d="M6 56q0-32 23-32t23 32z" fill="{TONES["basil"][2]}" transform="translate(0 3)"/>'
            '<path d="M6 56q0-32 23-32t23 32z" fill="url(#shade)"/>'
            '<path d="M14 42q4-10 12-12" stroke="#fff" stroke-opacity=".5" stroke-width="4" fill="none" '
            'stroke-linecap="round"/>')
    return svg(58, 78, body, defs, 2)


def heading(tone):
    light, dark, lip = TONES[tone]
    defs = grad("f", light, dark) + shadow_filter("sh", 2.4, 3, 0.3)
    tails = (f'<path d="M4 26h70v56H4l16-28z" fill="{lip}"/>'
             f'<path d="M536 26h-70v56h70l-16-28z" fill="{lip}"/>')
    body = (f'<g filter="url(#sh)">{tails}'
            f'<rect x="44" y="14" width="452" height="74" rx="22" fill="{lip}"/>'
            f'<rect x="44" y="8" width="452" height="72" rx="22" fill="url(#f)"/>'
            '<rect x="64" y="12" width="412" height="18" rx="9" fill="#fff" opacity=".24"/></g>')
    return svg(540, 100, body, defs, 2)


def inline_coins():
    body = ('<use href="art:ui/coin" x="18" y="2" width="40" height="40"/>'
            '<use href="art:ui/coin" x="2" y="14" width="40" height="40"/>')
    return svg(60, 56, body, "", 2)


def inline_roulete():
    import math
    colors = ["#F4705A", "#FFDB5E", "#7ED957", "#62C4F2"] * 2
    wedges = ''
    for i, c in enumerate(colors):
        a0, a1 = math.pi * 2 * i / 8, math.pi * 2 * (i + 1) / 8
        wedges += (f'<path d="M28 28L{28 + 22 * math.cos(a0):.2f} {28 + 22 * math.sin(a0):.2f}'
                   f'A22 22 0 0 1 {28 + 22 * math.cos(a1):.2f} {28 + 22 * math.sin(a1):.2f}z" fill="{c}"/>')
    body = (f'<circle cx="28" cy="30" r="26" fill="{TONES["wood"][2]}"/><circle cx="28" cy="28" r="26" '
            f'fill="{TONES["wood"][0]}"/>{wedges}<circle cx="28" cy="28" r="6" fill="#FFFDF5" stroke="{INK}" '
            'stroke-width="2"/><path d="M22 4h12l-6 9z" fill="#FFFDF5" stroke="' + INK + '" stroke-width="2"/>')
    return svg(56, 58, body, "", 2)


LANGS = ["en", "de", "fr", "es", "pt", "ru", "it"]
BANNER_KINDS = ["hints_for_a_video", "coins_chest"]


def banner(kind):
    tone = "sky" if kind == "hints_for_a_video" else "tomato"
    light, dark, lip = TONES[tone]
    defs = (grad("bg", light, dark)
            + '<radialGradient id="glow"><stop stop-color="#FFF3C4"/><stop offset="1" stop-color="#FFF3C4" '
              'stop-opacity="0"/></radialGradient>')
    rays = ''.join(f'<path d="M210 170L{210 + 400 * __import__("math").cos(a / 10):.0f} '
                   f'{170 + 400 * __import__("math").sin(a / 10):.0f}L{210 + 400 * __import__("math").cos(a / 10 + .16):.0f} '
                   f'{170 + 400 * __import__("math").sin(a / 10 + .16):.0f}z" fill="#fff" opacity=".09"/>'
                   for a in range(0, 63, 4))
    if kind == "hints_for_a_video":
        art = ('<circle cx="210" cy="170" r="150" fill="url(#glow)"/>'
               '<use href="art:prizes/hint" x="110" y="40" width="220" height="220"/>'
               '<use href="art:ui/icon_video" x="280" y="200" width="90" height="90"/>'
               '<use href="art:ui/coin" x="60" y="210" width="90" height="90"/>')
    else:
        art = ('<circle cx="210" cy="170" r="150" fill="url(#glow)"/>'
               + gift("chest_body", "chest_lid", "chest_bow", 90, 40, 240)
               + '<use href="art:ui/coin" x="50" y="230" width="80" height="80"/>'
               '<use href="art:ui/coin" x="310" y="240" width="70" height="70"/>')
    body = (f'<rect width="1200" height="340" rx="56" fill="{lip}"/>'
            f'<rect width="1200" height="328" rx="56" fill="url(#bg)"/>'
            f'<rect x="40" y="12" width="1120" height="90" rx="40" fill="#fff" opacity=".18"/>'
            f'<g clip-path="inset(0 round 56)">{rays}</g>{art}'
            # The words are the game's own labels, over the calm right half.
            + f'<rect x="420" y="40" width="740" height="170" rx="40" fill="{lip}" opacity=".22"/>'
            + '<use href="art:ui/sparkle" x="1100" y="30" width="48" height="48"/>')
    return svg(1200, 340, body, defs, 1)


WHEEL_BANNERS = os.path.join(ROOT, "assets", "content", "wheel_banners")
WHEEL_BANNER_KINDS = {"wheel_coins_for_video": "cheese", "wheel_hint_bundle": "tomato"}


# The wheel's offer strip, 600 by 116 on screen: a glossy band whose left holds a cream well for the goods and whose
# right stays calm for the button that the game lays over it.
def wheel_banner(tone):
    import math
    light, dark, lip = TONES[tone]
    defs = (grad("bg", light, dark) + grad("well", "#FCEBC8", "#FFFDF5")
            + '<radialGradient id="glow"><stop stop-color="#FFF3C4" stop-opacity=".7"/><stop offset="1" '
              'stop-color="#FFF3C4" stop-opacity="0"/></radialGradient>'
              '<clipPath id="band"><rect width="1200" height="222" rx="48"/></clipPath>')
    cx, cy = 372, 111
    rays = ''.join(f'<path d="M{cx} {cy}L{cx + 900 * math.cos(a / 10):.0f} {cy + 900 * math.sin(a / 10):.0f}'
                   f'L{cx + 900 * math.cos(a / 10 + .16):.0f} {cy + 900 * math.sin(a / 10 + .16):.0f}z" '
                   f'fill="#fff" opacity=".1"/>' for a in range(0, 63, 4))
    body = (f'<rect width="1200" height="232" rx="48" fill="{lip}"/>'
            f'<rect width="1200" height="222" rx="48" fill="url(#bg)"/>'
            f'<g clip-path="url(#band)">{rays}<ellipse cx="{cx}" cy="{cy}" rx="420" ry="150" fill="url(#glow)"/></g>'
            '<rect x="32" y="8" width="1136" height="62" rx="30" fill="#fff" opacity=".22"/>'
            f'<rect x="36" y="34" width="672" height="168" rx="40" fill="{lip}" opacity=".45"/>'
            '<rect x="36" y="30" width="672" height="164" rx="40" fill="url(#well)"/>'
            '<rect x="60" y="36" width="624" height="40" rx="20" fill="#fff" opacity=".5"/>'
            '<use href="art:ui/sparkle" x="712" y="14" width="40" height="40"/>'
            '<use href="art:ui/sparkle" x="1136" y="168" width="36" height="36"/>')
    return svg(1200, 232, body, defs, 1)


def main():
    write(ART, "item_card.svg", card())
    write(ART, "item_well.svg", well())
    write(ART, "name_plate.svg", name_plate())
    write(ART, "banner_frame.svg", banner_frame())
    write(ART, "goods_shadow.svg", goods_shadow())
    write(ART, "goods_coins.svg", goods_coins())
    for good, prize in [("no_ads", "remove_ads"), ("hint", "hint"), ("pointer", "pointer"),
                        ("lightning", "lightning"), ("spin", "spin"), ("train", "train")]:
        write(ART, f"goods_{good}.svg", goods_from_prize(prize))
    for name, icon in STICKER_ICONS.items():
        write(ART, f"sticker_{name}.svg", sticker(icon))
        write(ART, f"sticker_icon_{name}.svg", sticker_icon(icon))
    write(ART, "sticker_discount.svg", sticker_discount())
    for kind in ["super", "remove_ads", "mega", "fantastic", "epic", "legendary"]:
        write(ART, f"bundle_{kind}.svg", bundle(kind))
    write(ART, "strike.svg", strike())
    write(ART, "promo_chest.svg", promo_chest())
    write(ART, "sale_tag.svg", sale_tag())
    write(ART, "awning.svg", awning())
    write(ART, "lamp.svg", lamp())
    for tone in ["tomato", "basil", "sky", "cheese", "wood"]:
        write(ART, f"heading_{tone}.svg", heading(tone))
    write(ART, "props.json", json.dumps({"clock": "noto:stopwatch", "rate_good": "noto:smiling-face-with-heart-eyes",
                                         "rate_bad": "noto:confused-face"}, indent=2) + "\n")
    write(INLINE, "coins.svg", inline_coins())
    write(INLINE, "roulete.svg", inline_roulete())
    # One picture per language, as the strip's document names them; these carry no words, so they are alike.
    for kind in BANNER_KINDS:
        for lang in LANGS:
            write(BANNERS, f"{kind}_{lang}.svg", banner(kind))
    for kind, tone in WHEEL_BANNER_KINDS.items():
        for lang in LANGS:
            write(WHEEL_BANNERS, f"{kind}_{lang}.svg", wheel_banner(tone))


if __name__ == "__main__":
    main()
