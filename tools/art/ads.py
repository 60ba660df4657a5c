#!/usr/bin/env python3
"""Draws the stand-in advertisement's product into assets/art/ads: a made-up sparkling lemonade of our own, its
bottle with a sunny label, lemon slices and bubbles, as a publisher's advertisement would show it.

Run it from the repository's root after changing a drawing, and commit the files it writes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pizza import grad, shadow_filter  # noqa: E402  The same gloss and shadow as the pizza's.

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "ads")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-scale="2">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def lemon_slice(x, y, r):
    segments = "".join(
        f'<path d="M{x} {y}l{r * 0.78 * c:.1f} {r * 0.78 * s:.1f}a{r * 0.78} {r * 0.78} 0 0 1 '
        f'{r * 0.78 * (c2 - c):.1f} {r * 0.78 * (s2 - s):.1f}z" fill="#FFE98A"/>'
        for c, s, c2, s2 in [(1, 0, 0.5, 0.87), (0.5, 0.87, -0.5, 0.87), (-0.5, 0.87, -1, 0),
                             (-1, 0, -0.5, -0.87), (-0.5, -0.87, 0.5, -0.87), (0.5, -0.87, 1, 0)])
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#F2C80F"/><circle cx="{x}" cy="{y}" r="{r * 0.86}" '
            f'fill="#FFF6C8"/>{segments}<circle cx="{x}" cy="{y}" r="{r * 0.12}" fill="#FFF6C8"/>')


def product():
    defs = (grad("glass", "#E9FFF6", "#9FE3C9") + grad("drink", "#FFE55C", "#F5A91B")
            + grad("label", "#62C4F2", "#2A8FD4") + grad("cap", "#F4705A", "#D9382B")
            + shadow_filter("sh", 3, 4, 0.3))
    bottle = ('M88 40h44v34q0 10 8 18q26 26 26 62v108q0 18-18 18H72q-18 0-18-18V154q0-36 26-62q8-8 8-18z')
    drink = ('M58 170q0-28 22-50h60q22 22 22 50v92q0 14-14 14H72q-14 0-14-14z')
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity=".7"/>'
                      for x, y, r in [(84, 250, 4), (98, 228, 3), (128, 240, 5), (140, 206, 3), (112, 190, 4),
                                      (76, 200, 3), (132, 262, 3)])
    sun = "".join(f'<path d="M110 212l{dx} {dy}" stroke="#FFE55C" stroke-width="5" stroke-linecap="round"/>'
                  for dx, dy in [(0, -26), (18, -18), (26, 0), (18, 18), (0, 26), (-18, 18), (-26, 0), (-18, -18)])
    body = (f'<g filter="url(#sh)">'
            f'<path d="{bottle}" fill="url(#glass)" stroke="#5BB89A" stroke-width="4"/>'
            f'<path d="{drink}" fill="url(#drink)"/>{bubbles}'
            '<rect x="62" y="180" width="96" height="64" rx="14" fill="url(#label)" stroke="#1A5F96" stroke-width="3"/>'
            f'{sun}<circle cx="110" cy="212" r="14" fill="#FFDB5E" stroke="#F7A81B" stroke-width="3"/>'
            '<rect x="82" y="20" width="56" height="28" rx="8" fill="url(#cap)" stroke="#97201A" stroke-width="3"/>'
            '<path d="M70 110q-6 40 0 150" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".45" '
            'fill="none"/></g>'
            f'<g filter="url(#sh)">{lemon_slice(176, 252, 34)}{lemon_slice(38, 270, 26)}</g>'
            '<circle cx="176" cy="120" r="7" fill="#BDEBFF" opacity=".8"/>'
            '<circle cx="192" cy="96" r="4" fill="#BDEBFF" opacity=".8"/>'
            '<circle cx="34" cy="140" r="5" fill="#BDEBFF" opacity=".8"/>')
    return svg(220, 300, body, defs)


def main():
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, "product.svg"), "w", encoding="utf-8") as out:
        out.write(product())


if __name__ == "__main__":
    main()
