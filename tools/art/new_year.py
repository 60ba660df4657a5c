#!/usr/bin/env python3
"""Draws the New-Year season's decor into assets/art/new_year, and the chef's Santa hat into assets/art/chef.

The garland hangs along the top of the kitchen and of the game screen: a fir branch that repeats sideways, with balls
and lights on it. The balls hang on their own strings, for the screens to dot about. The hat is drawn on the chef's
hat's own canvas, so that it sits where his white one does and a skin or a clip can swap one for the other.
Run it from the repository's root after changing a drawing, and commit the files it writes.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "new_year")
CHEF = os.path.join(ROOT, "assets", "art", "chef")

BALLS = {  # light, dark, lip
    "red": ("#FF7A6B", "#D9382B", "#97201A"),
    "gold": ("#FFE27A", "#F7A81B", "#B86F0A"),
    "blue": ("#7FD0F7", "#2A8FD4", "#1A5F96"),
    "green": ("#8FE06A", "#3FA535", "#26741F"),
}


def fmt(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs="", view=None):
    box = view or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}" '
            f'stroke-linecap="round" stroke-linejoin="round">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        out.write(text)


def shadow_filter(fid="sh", blur=1.6, dy=2, opacity=0.3):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def ball_defs(tone, gid):
    light, dark, lip = BALLS[tone]
    return (f'<radialGradient id="{gid}" cx=".36" cy=".32" r=".75"><stop stop-color="{light}"/>'
            f'<stop offset=".65" stop-color="{dark}"/><stop offset="1" stop-color="{lip}"/></radialGradient>')


def ball_shape(cx, cy, r, gid, band):
    return (f'<rect x="{fmt(cx - r * .32)}" y="{fmt(cy - r - r * .3)}" width="{fmt(r * .64)}" height="{fmt(r * .36)}" '
            f'rx="{fmt(r * .08)}" fill="#E8C25A" stroke="#9A6B1A" stroke-width="1.2"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="url(#{gid})"/>'
            f'<path d="M{fmt(cx - r * .95)} {fmt(cy + r * .1)}q{fmt(r * .95)} {fmt(r * .4)} {fmt(r * 1.9)} 0" '
            f'stroke="{band}" stroke-width="{fmt(r * .18)}" fill="none" opacity=".85"/>'
            f'<ellipse cx="{fmt(cx - r * .35)}" cy="{fmt(cy - r * .4)}" rx="{fmt(r * .28)}" ry="{fmt(r * .18)}" '
            f'fill="#FFF" opacity=".55" transform="rotate(-30 {fmt(cx - r * .35)} {fmt(cy - r * .4)})"/>')


def ball(tone):
    band = "#FFFFFF" if tone != "gold" else "#D9382B"
    body = ('<path d="M24 0v14" stroke="#9A6B35" stroke-width="1.6"/>'
            f'<g filter="url(#sh)">{ball_shape(24, 40, 19, "b", band)}</g>')
    return svg(48, 64, body, ball_defs(tone, "b") + shadow_filter())


def garland():
    """One stretch of the branch, 320 wide, that joins its own ends when it repeats."""
    rnd = random.Random(12)
    width, height = 320, 110
    defs = shadow_filter("sh", 2, 3, .3) + "".join(ball_defs(t, f"b{t}") for t in BALLS)
    sag = lambda x: 22 + 18 * math.sin(math.pi * x / width)  # noqa: E731  the rope's dip
    needles = ""
    for i in range(140):
        x = i * width / 140
        y = sag(x)
        for side in (-1, 1):
            a = math.radians(side * rnd.uniform(30, 75) + 90)
            length = rnd.uniform(16, 26)
            tone = rnd.choice(["#2F7D3A", "#3E9A48", "#25653A", "#4FAE55"])
            needles += (f'<path d="M{fmt(x)} {fmt(y)}l{fmt(math.cos(a) * length * side)} '
                        f'{fmt(math.sin(a) * length * .7 - 4)}" stroke="{tone}" stroke-width="4"/>')
    body = f'<path d="M0 {fmt(sag(0))}Q160 {fmt(sag(160) * 2 - 22)} 320 {fmt(sag(320))}" stroke="#1F5A2C" ' \
           f'stroke-width="22" fill="none"/>' + needles
    lights = ""
    for i, x in enumerate(range(20, width, 40)):
        y = sag(x) + 6
        colour = ["#FFDB5E", "#FF7A6B", "#7FD0F7", "#8FE06A"][i % 4]
        lights += (f'<circle cx="{x}" cy="{fmt(y)}" r="9" fill="{colour}" opacity=".35"/>'
                   f'<ellipse cx="{x}" cy="{fmt(y)}" rx="4" ry="5.5" fill="{colour}"/>'
                   f'<circle cx="{x - 1.2}" cy="{fmt(y - 2)}" r="1.4" fill="#FFF" opacity=".8"/>')
    balls = ""
    for x, tone, drop in [(60, "red", 30), (160, "gold", 44), (260, "blue", 30)]:
        y = sag(x) + drop
        balls += (f'<path d="M{x} {fmt(sag(x))}V{fmt(y - 20)}" stroke="#9A6B35" stroke-width="1.5"/>'
                  + ball_shape(x, y, 14, f"b{tone}", "#FFFFFF" if tone != "gold" else "#D9382B"))
    bow = ('<path d="M0 18q-14-12-20 0q6 10 20 0q14 10 20 0q-6-12-20 0z" fill="#D9382B" stroke="#97201A" '
           'stroke-width="1.5"/><circle cx="0" cy="18" r="5" fill="#E94B3C"/>'
           '<path d="M0 21l-8 16M0 21l8 16" stroke="#D9382B" stroke-width="4"/>')
    body = f'<g filter="url(#sh)">{body}{balls}{lights}</g><g transform="translate(0 4)">{bow}</g>' \
           f'<g transform="translate(320 4)">{bow}</g>'
    return svg(width, height, body, defs)


def snowflake():
    arms = "".join(f'<g transform="rotate({a} 24 24)"><path d="M24 24V4M24 10l-5-5M24 10l5-5M24 17l-4-4M24 17l4-4" '
                   f'stroke="#FFFFFF" stroke-width="3"/></g>' for a in range(0, 360, 60))
    return svg(48, 48, f'<g filter="url(#sh)">{arms}<circle cx="24" cy="24" r="3.5" fill="#FFFFFF"/></g>',
               shadow_filter("sh", 1.2, 1, .35))


def hat_santa():
    """On the white hat's canvas: the fur band where its band is, the red cap flopping over to the right."""
    defs = ('<linearGradient id="red" x2="0" y2="1"><stop stop-color="#F4705A"/><stop offset="1" '
            'stop-color="#C92A22"/></linearGradient><linearGradient id="fur" x2="0" y2="1"><stop stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#E6DED3"/></linearGradient><radialGradient id="pom" cx=".4" cy=".35" r=".7">'
            '<stop stop-color="#FFFFFF"/><stop offset="1" stop-color="#DCD3C6"/></radialGradient>')
    body = ('<path d="M122 110C118 70 140 26 184 18C222 12 250 30 262 62C266 72 262 82 254 80C246 60 232 50 220 54'
            'C236 72 240 92 238 110z" fill="url(#red)" stroke="#97201A" stroke-width="2.5"/>'
            '<path d="M146 96C146 64 162 40 186 32" stroke="#FFFFFF" stroke-opacity=".3" stroke-width="8" fill="none"/>'
            '<path d="M214 58C226 70 232 88 232 104" stroke="#97201A" stroke-opacity=".35" stroke-width="5" '
            'fill="none"/>'
            '<path d="M116 102q64-16 128 0q8 2 7 10l-2 16q-1 8-8 6q-60-14-118 0q-8 2-9-6l-2-16q-1-8 4-10z" '
            'fill="url(#fur)" stroke="#C4B8A6" stroke-width="2.5"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#D8CEC0" opacity=".6"/>'
                      for x, y in [(132, 116), (156, 112), (184, 110), (210, 112), (234, 116), (146, 124), (198, 120),
                                   (222, 125)])
            + '<circle cx="258" cy="84" r="17" fill="url(#pom)" stroke="#C4B8A6" stroke-width="2.5"/>'
            '<circle cx="252" cy="78" r="5" fill="#FFFFFF" opacity=".8"/>')
    return svg(208, 138, body, defs, "76 2 208 138")


def main():
    for tone in BALLS:
        write(ART, f"ball_{tone}.svg", ball(tone))
    write(ART, "garland.svg", garland())
    write(ART, "snowflake.svg", snowflake())
    write(CHEF, "hat_santa.svg", hat_santa())


if __name__ == "__main__":
    main()
