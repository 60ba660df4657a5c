#!/usr/bin/env python3
"""Draws the rank badges and the skill-point hat into assets/art/ranks.

The badges climb in tiers, each a metal of its own: a wooden spoon for the first rank, then copper, silver and gold
medals that carry a chef's hat which grows taller from rank to rank; the endless last rank is a ruby medal with a
crown. The stars above a badge are drawn by the game, so a badge leaves room for them at its top.
Run it from the repository's root after changing a drawing, and commit the SVG files it writes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pizza import grad, shadow_filter  # noqa: E402  The same gloss and shadow as the pizza's.

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "ranks")
SCALE = 2
SIZE = 160


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-scale="{SCALE}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# Metal of each tier: rim light, rim dark, lip, face light, face dark, ribbon light, ribbon dark.
METALS = {
    "copper": ("#F2B27A", "#C46A33", "#7E3C17", "#FBD2A8", "#E39561", "#62C4F2", "#2A8FD4"),
    "silver": ("#F4F6FA", "#A9B4C2", "#5E6B7C", "#FFFFFF", "#CBD3DE", "#7ED957", "#3FA535"),
    "gold": ("#FFE27A", "#F2A413", "#A8620A", "#FFF1B8", "#FFCB45", "#F4705A", "#D9382B"),
    "ruby": ("#FF8F86", "#C8261F", "#6E0F0B", "#FFB3AA", "#E2483C", "#FFDB5E", "#F7A81B"),
}

# Rank index → (metal, hat height as a share of the tallest hat).
TIERS = [None, ("copper", 0.55), ("copper", 0.7), ("copper", 0.85), ("silver", 0.6), ("silver", 0.75),
         ("silver", 0.9), ("gold", 0.7), ("gold", 0.85), ("ruby", 1.0)]


def ribbon(metal):
    m = METALS[metal]
    return (f'<path d="M52 112L38 152L56 144L66 158L80 120Z" fill="url(#rb)" stroke="{m[6]}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M108 112L122 152L104 144L94 158L80 120Z" fill="url(#rb)" stroke="{m[6]}" stroke-width="3" '
            f'stroke-linejoin="round"/>')


def medal(metal):
    m = METALS[metal]
    return (f'<circle cx="80" cy="84" r="56" fill="{m[2]}"/>'
            f'<circle cx="80" cy="80" r="56" fill="url(#rim)"/>'
            f'<circle cx="80" cy="80" r="44" fill="url(#face)" stroke="{m[1]}" stroke-width="3"/>'
            + ''.join(f'<circle cx="{80 + 50 * math.cos(a):.1f}" cy="{80 + 50 * math.sin(a):.1f}" r="2.4" '
                      f'fill="{m[3]}" opacity=".8"/>'
                      for a in (2 * math.pi * i / 24 for i in range(24))))


def hat(height, cy=80):
    """A chef's hat: a puffed crown over a band; `height` from 0 to 1 makes it taller."""
    top = cy - 10 - 26 * height
    band_y = cy + 12
    puffs = (f'<circle cx="62" cy="{top + 12:.1f}" r="14"/><circle cx="80" cy="{top + 4:.1f}" r="17"/>'
             f'<circle cx="98" cy="{top + 12:.1f}" r="14"/>')
    return (f'<g fill="url(#hat)" stroke="#B9A27A" stroke-width="3">'
            f'<path d="M58 {band_y}L56 {top + 16:.1f}H104L102 {band_y}Z"/>{puffs}</g>'
            f'<g fill="url(#hat)">'
            f'<path d="M59.5 {band_y - 2}L57.5 {top + 16:.1f}H102.5L100.5 {band_y - 2}Z"/>'
            f'<circle cx="62" cy="{top + 12:.1f}" r="12.5"/><circle cx="80" cy="{top + 4:.1f}" r="15.5"/>'
            f'<circle cx="98" cy="{top + 12:.1f}" r="12.5"/></g>'
            f'<path d="M68 {band_y - 4}V{top + 22:.1f}M80 {band_y - 4}V{top + 20:.1f}M92 {band_y - 4}V{top + 22:.1f}" '
            f'stroke="#E6DAC2" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="56" y="{band_y}" width="48" height="14" rx="5" fill="url(#band)" stroke="#B9A27A" '
            f'stroke-width="3"/>'
            f'<path d="M70 {top - 2:.1f}q8-7 18-4" fill="none" stroke="#fff" stroke-width="4" '
            f'stroke-linecap="round"/>')


def crown():
    return ('<path d="M50 104L46 62L64 78L80 50L96 78L114 62L110 104Z" fill="url(#crown)" stroke="#A8620A" '
            'stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="48" y="98" width="64" height="12" rx="4" fill="#F2A413" stroke="#A8620A" stroke-width="3"/>'
            '<circle cx="80" cy="84" r="7" fill="#62C4F2" stroke="#1A5F96" stroke-width="2.5"/>'
            '<circle cx="62" cy="90" r="5" fill="#7ED957" stroke="#26741F" stroke-width="2"/>'
            '<circle cx="98" cy="90" r="5" fill="#7ED957" stroke="#26741F" stroke-width="2"/>'
            '<circle cx="46" cy="60" r="5" fill="#FFF1B8"/><circle cx="80" cy="48" r="5" fill="#FFF1B8"/>'
            '<circle cx="114" cy="60" r="5" fill="#FFF1B8"/>'
            '<path d="M60 72l-4 20" stroke="#fff" stroke-opacity=".6" stroke-width="4" stroke-linecap="round"/>')


def laurel():
    leaves = ""
    for side in (-1, 1):
        for i in range(5):
            a = math.radians(200 - i * 22) if side < 0 else math.radians(-20 + i * 22)
            x = 80 + 38 * math.cos(a) * (1 if side > 0 else 1)
            y = 84 + 34 * math.sin(a) * -1 + 20
            rot = math.degrees(a) + (90 if side > 0 else -90)
            leaves += (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4.5" ry="9" transform="rotate({rot:.0f} {x:.1f} '
                       f'{y:.1f})" fill="#7ED957" stroke="#26741F" stroke-width="2"/>')
    return leaves


def badge(index):
    defs = shadow_filter(blur=2.4, dy=3) + grad("hat", "#FFFFFF", "#EFE6D2") + grad("band", "#FFFDF5", "#E4D2AE")
    if TIERS[index] is None:
        # The first rank: a wooden spoon crossed over a cream plate.
        defs += grad("plate", "#FFFDF5", "#FCEBC8", radial=True) + grad("wood", "#D9A06A", "#A6652F")
        body = ('<g filter="url(#sh)"><circle cx="80" cy="84" r="54" fill="#D2A566"/>'
                '<circle cx="80" cy="80" r="54" fill="url(#plate)" stroke="#D2A566" stroke-width="3"/>'
                '<circle cx="80" cy="80" r="38" fill="none" stroke="#EBD7B1" stroke-width="4"/>'
                '<g transform="rotate(-35 80 80)"><rect x="74" y="70" width="12" height="64" rx="6" '
                'fill="url(#wood)" stroke="#6E3E1A" stroke-width="3"/>'
                '<ellipse cx="80" cy="52" rx="18" ry="24" fill="url(#wood)" stroke="#6E3E1A" stroke-width="3"/>'
                '<ellipse cx="80" cy="54" rx="10" ry="15" fill="#A6652F" opacity=".55"/>'
                '<path d="M72 40q4-8 10-8" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="3.5" '
                'stroke-linecap="round"/></g>'
                '<path d="M44 58q10-22 36-26" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="5" '
                'stroke-linecap="round"/></g>')
        return svg(SIZE, SIZE, body, defs)
    metal, height = TIERS[index]
    m = METALS[metal]
    defs += (grad("rim", m[0], m[1]) + grad("face", m[3], m[4], radial=True) + grad("rb", m[5], m[6])
             + grad("crown", "#FFE27A", "#F2A413"))
    emblem = crown() if metal == "ruby" else hat(height)
    extra = laurel() if metal in ("gold", "ruby") else ""
    body = (f'<g filter="url(#sh)">{ribbon(metal)}{medal(metal)}{extra}{emblem}'
            f'<path d="M40 60q12-26 40-30" fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="6" '
            f'stroke-linecap="round"/></g>')
    return svg(SIZE, SIZE, body, defs)


def skill_point():
    defs = shadow_filter(blur=1.6, dy=2) + grad("hat", "#FFFFFF", "#EFE6D2") + grad("band", "#FFDB5E", "#F7A81B")
    body = f'<g filter="url(#sh)" transform="translate(-48 -15.6) scale(1.2)">{hat(0.8, cy=62)}</g>'
    return svg(96, 96, body.replace('fill="url(#band)" stroke="#B9A27A"', 'fill="url(#band)" stroke="#B86F0A"'),
               defs)


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {f"rank_{i}": badge(i) for i in range(len(TIERS))}
    files["skill_point"] = skill_point()
    for name, text in files.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
