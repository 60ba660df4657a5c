#!/usr/bin/env python3
"""Draws the wheel of fortune into assets/art/wheel, and writes its rigs into assets/rigs.

The wheel is a disc of ten coloured wedges in a golden rim studded with bulbs, a golden middle that lights a pip for
each spin of the day, and a tomato pointer on top. The rigs animate what the game turns and lights: the bulbs, a
wedge's flash, a prize icon that pops as it changes, the middle, the title ribbon and the jackpot's coins.
Run it from the repository's root after changing a drawing, and commit the files it writes.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "wheel")
RIGS = os.path.join(ROOT, "assets", "rigs")

# Light, dark and lip of the look's tones.
TOMATO = ("#F4705A", "#D9382B", "#97201A")
CHEESE = ("#FFDB5E", "#F7A81B", "#B86F0A")
BASIL = ("#7ED957", "#3FA535", "#26741F")
SKY = ("#62C4F2", "#2A8FD4", "#1A5F96")
CREAM = ("#FFFDF5", "#FCEBC8", "#D2A566")
GOLD = ("#FFF1A6", "#F2B22A", "#A8620A")
INK = "#4A2511"
# The wedges from the top, clockwise; the first is the jackpot's.
WEDGES = [TOMATO, CREAM, SKY, CHEESE, BASIL, CREAM, SKY, CHEESE, BASIL, CREAM]
BULBS = 20

DISC = 560
RIM = 620


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def vertical(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(name, inner, outer, inner_opacity=1, outer_opacity=1):
    return (f'<radialGradient id="{name}"><stop stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
            f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/></radialGradient>')


def blur(name, deviation):
    return (f'<filter id="{name}" x="-40%" y="-40%" width="180%" height="180%">'
            f'<feGaussianBlur stdDeviation="{deviation}"/></filter>')


def wedge_path(cx, cy, radius, half_degrees):
    a = math.radians(half_degrees)
    x1, y1 = cx - radius * math.sin(a), cy - radius * math.cos(a)
    x2, y2 = cx + radius * math.sin(a), cy - radius * math.cos(a)
    return f"M{cx} {cy}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f}Z"


def write(name, text):
    with open(os.path.join(ART, name + ".svg"), "w") as out:
        out.write(text)


def disc():
    c = DISC / 2
    defs, body = [], []
    for i, (light, dark, _lip) in enumerate(WEDGES):
        # Lighter at the rim, deeper towards the middle.
        defs.append(f'<radialGradient id="w{i}" cx="{c}" cy="{c}" r="{c}" gradientUnits="userSpaceOnUse">'
                    f'<stop offset=".25" stop-color="{dark}"/><stop offset="1" stop-color="{light}"/>'
                    f'</radialGradient>')
        body.append(f'<path d="{wedge_path(c, c, c, 18)}" fill="url(#w{i})" transform="rotate({i * 36} {c} {c})"/>')
    # The jackpot's wedge sparkles with little stars.
    for r, dx in ((200, 0), (150, -26), (150, 26), (248, -40), (248, 40)):
        body.append(f'<path d="M{c + dx} {c - r - 9}l3 6 7 1-5 5 1 7-6-3-6 3 1-7-5-5 7-1z" fill="#FFE27A" opacity=".9"/>')
    # Golden dividers between the wedges.
    for i in range(10):
        a = math.radians(i * 36 + 18)
        x, y = c + c * math.sin(a), c - c * math.cos(a)
        body.append(f'<line x1="{c}" y1="{c}" x2="{x:.2f}" y2="{y:.2f}" stroke="{GOLD[2]}" stroke-width="7"/>')
        body.append(f'<line x1="{c}" y1="{c}" x2="{x:.2f}" y2="{y:.2f}" stroke="{GOLD[0]}" stroke-width="3"/>')
    # A shade at the rim, and the gloss of one light from above.
    defs.append(radial("shade", "#000", "#2A1206", 0, 0.28))
    body.append(f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#shade)"/>')
    defs.append(vertical("gloss", "#fff", "#fff"))
    body.append(f'<path d="M{c - 230} {c - 110}A240 240 0 0 1 {c + 230} {c - 110}Q{c} {c - 190} {c - 230} {c - 110}Z" '
                f'fill="#fff" opacity=".22"/>')
    write("disc", svg(DISC, DISC, "\n".join(body), "".join(defs)))


def rim():
    c = RIM / 2
    defs = vertical("gold", GOLD[0], GOLD[1]) + vertical("wood", "#C98B4E", "#6E3E1A") + blur("soft", 6)
    body = [
        f'<circle cx="{c}" cy="{c + 10}" r="{c - 4}" fill="{GOLD[2]}"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#gold)"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 18}" fill="url(#wood)"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 26}" fill="{GOLD[2]}"/>',
        f'<circle cx="{c}" cy="{c}" r="{DISC / 2 + 3}" fill="#2A1206" opacity=".6" filter="url(#soft)"/>',
        f'<path d="M{c - 260} {c - 120}A290 290 0 0 1 {c + 260} {c - 120}" fill="none" stroke="#fff" '
        f'stroke-opacity=".22" stroke-width="10" stroke-linecap="round"/>',
    ]
    for i in range(BULBS):
        a = math.radians(i * 360 / BULBS)
        x, y = c + (c - 15) * math.sin(a), c - (c - 15) * math.cos(a)
        body.append(f'<circle cx="{x:.2f}" cy="{y + 2:.2f}" r="10" fill="#6E3E1A"/>')
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="9" fill="#8A5526"/>')
    write("rim", svg(RIM, RIM, "\n".join(body), defs))


def shadow():
    write("shadow", svg(RIM, RIM, f'<ellipse cx="{RIM / 2}" cy="{RIM / 2}" rx="{RIM / 2 - 24}" ry="{RIM / 2 - 30}" '
                                  f'fill="#2A1206" opacity=".45" filter="url(#soft)"/>', blur("soft", 14)))


def bulbs():
    on = (radial("halo", "#FFF6C8", "#FFD64A", 0.9, 0) + radial("glass", "#FFFFFF", "#FFD23F"))
    write("bulb_on", svg(40, 40, '<circle cx="20" cy="20" r="20" fill="url(#halo)"/>'
                                 '<circle cx="20" cy="20" r="9" fill="url(#glass)"/>'
                                 '<circle cx="17" cy="16.5" r="3" fill="#fff" opacity=".8"/>', on))
    off = radial("glass", "#E8C27A", "#A86A22")
    write("bulb_off", svg(40, 40, '<circle cx="20" cy="20" r="8.5" fill="url(#glass)"/>'
                                  '<circle cx="17.5" cy="17" r="2.5" fill="#fff" opacity=".35"/>', off))


def pointer():
    defs = vertical("face", TOMATO[0], TOMATO[1]) + vertical("gold", GOLD[0], GOLD[1]) + blur("soft", 3)
    drop = "M48 114C30 84 12 66 12 44A36 36 0 0 1 84 44C84 66 66 84 48 114Z"
    body = (f'<path d="{drop}" transform="translate(0 6)" fill="#2A1206" opacity=".35" filter="url(#soft)"/>'
            f'<path d="{drop}" transform="translate(0 5)" fill="{TOMATO[2]}"/>'
            f'<path d="{drop}" fill="url(#face)"/>'
            '<path d="M20 38A30 30 0 0 1 76 38Q48 28 20 38Z" fill="#fff" opacity=".3"/>'
            f'<circle cx="48" cy="46" r="15" fill="{GOLD[2]}"/><circle cx="48" cy="44" r="14" fill="url(#gold)"/>'
            '<circle cx="44" cy="40" r="4" fill="#fff" opacity=".6"/>')
    write("pointer", svg(96, 124, body, defs))


def middle():
    defs = vertical("gold", GOLD[0], GOLD[1]) + vertical("red", TOMATO[0], TOMATO[1]) + blur("soft", 4)
    body = ('<circle cx="75" cy="80" r="66" fill="#2A1206" opacity=".4" filter="url(#soft)"/>'
            f'<circle cx="75" cy="80" r="66" fill="{GOLD[2]}"/><circle cx="75" cy="75" r="66" fill="url(#gold)"/>'
            f'<circle cx="75" cy="75" r="48" fill="{TOMATO[2]}"/><circle cx="75" cy="73" r="47" fill="url(#red)"/>'
            '<path d="M75 42l9 19 21 3-15 15 4 21-19-10-19 10 4-21-15-15 21-3z" fill="#FFE27A" '
            f'stroke="{GOLD[2]}" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M22 62A56 56 0 0 1 128 62Q75 44 22 62Z" fill="#fff" opacity=".28"/>')
    write("hub", svg(150, 150, body, defs))
    write("pip_on", svg(28, 28, radial("g", "#E9FFD8", BASIL[0]) +
                        f'<circle cx="14" cy="15" r="11" fill="{BASIL[2]}"/><circle cx="14" cy="13" r="11" '
                        'fill="url(#g)"/><circle cx="11" cy="10" r="3" fill="#fff" opacity=".7"/>'))
    write("pip_off", svg(28, 28, f'<circle cx="14" cy="15" r="10" fill="{GOLD[2]}"/>'
                         '<circle cx="14" cy="13" r="10" fill="#7A4A1E"/>'))


def glow():
    defs = (f'<radialGradient id="g" cx="150" cy="280" r="280" gradientUnits="userSpaceOnUse">'
            '<stop offset=".2" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#FFF6C8" '
            'stop-opacity=".85"/></radialGradient>')
    write("sector_glow", svg(300, 300, f'<path d="{wedge_path(150, 280, 280, 18)}" fill="url(#g)"/>', defs))


def icons():
    coin = lambda x, y, r: (f'<circle cx="{x}" cy="{y + 3}" r="{r}" fill="{CHEESE[2]}"/>'
                            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#gold)"/>'
                            f'<circle cx="{x}" cy="{y}" r="{r * 0.68:.1f}" fill="none" stroke="{CHEESE[2]}" '
                            'stroke-opacity=".5" stroke-width="3"/>')
    gold = vertical("gold", CHEESE[0], CHEESE[1])
    crown = ('<path d="M28 46L36 22 48 36 56 16 64 36 76 22 84 46Z" fill="url(#red)" '
             f'stroke="{TOMATO[2]}" stroke-width="4" stroke-linejoin="round"/>'
             '<circle cx="56" cy="16" r="5" fill="#fff"/><path d="M34 40h44" stroke="#fff" stroke-opacity=".4" '
             'stroke-width="4"/>')
    write("jackpot", svg(112, 112, coin(34, 82, 22) + coin(78, 82, 22) + coin(56, 70, 24) + crown,
                         gold + vertical("red", TOMATO[0], TOMATO[1])))
    box = (f'<rect x="16" y="46" width="80" height="56" rx="10" fill="{TOMATO[2]}"/>'
           '<rect x="16" y="42" width="80" height="56" rx="10" fill="url(#red)"/>'
           f'<rect x="10" y="30" width="92" height="22" rx="8" fill="{TOMATO[2]}"/>'
           '<rect x="10" y="27" width="92" height="22" rx="8" fill="url(#red)"/>'
           '<rect x="48" y="27" width="16" height="71" fill="url(#gold)"/>'
           '<path d="M56 28C40 8 22 14 30 26C34 31 46 29 56 28C66 29 78 31 82 26C90 14 72 8 56 28Z" '
           f'fill="url(#gold)" stroke="{CHEESE[2]}" stroke-width="3"/>'
           '<rect x="14" y="29" width="84" height="7" rx="3" fill="#fff" opacity=".25"/>')
    write("gift", svg(112, 112, box, gold + vertical("red", TOMATO[0], TOMATO[1])))
    chevrons = "".join(f'<path d="M34 {y}l22-18 22 18" fill="none" stroke="#fff" stroke-width="10" '
                       'stroke-linecap="round" stroke-linejoin="round"/>' for y in (58, 80))
    roulette = (f'<circle cx="56" cy="60" r="44" fill="{SKY[2]}"/><circle cx="56" cy="56" r="44" fill="url(#sky)"/>'
                + chevrons + '<path d="M20 44A40 40 0 0 1 92 44Q56 30 20 44Z" fill="#fff" opacity=".28"/>'
                '<path d="M92 20l4 8 9 1-6 6 1 9-8-4-8 4 1-9-6-6 9-1z" fill="#FFE27A"/>')
    write("roulette", svg(112, 112, roulette, vertical("sky", SKY[0], SKY[1])))


def button():
    """The kitchen's button: a little wheel in its golden rim, pointer on top."""
    c = 44
    defs = [vertical("gold", GOLD[0], GOLD[1]), blur("soft", 2)]
    body = [f'<circle cx="{c}" cy="{c + 5}" r="40" fill="#2A1206" opacity=".35" filter="url(#soft)"/>',
            f'<circle cx="{c}" cy="{c + 3}" r="40" fill="{GOLD[2]}"/>', f'<circle cx="{c}" cy="{c}" r="40" fill="url(#gold)"/>']
    for i, (light, dark, _lip) in enumerate(WEDGES):
        defs.append(vertical(f"w{i}", light, dark))
        body.append(f'<path d="{wedge_path(c, c, 33, 18)}" fill="url(#w{i})" transform="rotate({i * 36} {c} {c})"/>')
    body += [f'<circle cx="{c}" cy="{c}" r="10" fill="{GOLD[2]}"/><circle cx="{c}" cy="{c - 1}" r="9" fill="url(#gold)"/>',
             f'<path d="M{c - 34} {c - 14}A36 36 0 0 1 {c + 34} {c - 14}Q{c} {c - 26} {c - 34} {c - 14}Z" fill="#fff" '
             'opacity=".3"/>',
             f'<path d="M{c} 20L{c - 9} 4H{c + 9}Z" fill="{TOMATO[1]}" stroke="{TOMATO[2]}" stroke-width="3" '
             'stroke-linejoin="round"/>']
    write("button", svg(88, 88, "\n".join(body), "".join(defs)))


def ribbon():
    defs = vertical("red", TOMATO[0], TOMATO[1]) + vertical("dark", TOMATO[1], TOMATO[2]) + blur("soft", 4)
    band = ('<path d="M10 30Q140 8 270 30V110Q140 88 10 110Z" transform="translate(0 8)" fill="#2A1206" '
            'opacity=".3" filter="url(#soft)"/>'
            f'<path d="M10 30Q140 8 270 30V110Q140 88 10 110Z" transform="translate(0 6)" fill="{TOMATO[2]}"/>'
            '<path d="M10 30Q140 8 270 30V110Q140 88 10 110Z" fill="url(#red)"/>'
            '<path d="M14 36Q140 15 266 36V56Q140 36 14 56Z" fill="#fff" opacity=".22"/>'
            f'<path d="M22 40Q140 20 258 40" fill="none" stroke="{CHEESE[0]}" stroke-width="3" '
            'stroke-dasharray="10 8" opacity=".8"/>')
    write("ribbon_band", svg(280, 130, band, defs))
    tail = (f'<path d="M4 20H96V96H4L28 58Z" transform="translate(0 5)" fill="{TOMATO[2]}"/>'
            '<path d="M4 20H96V96H4L28 58Z" fill="url(#dark)"/>'
            '<path d="M8 24H92V40H18Z" fill="#fff" opacity=".18"/>')
    write("ribbon_tail", svg(100, 110, tail, defs))


def pile():
    gold = vertical("gold", CHEESE[0], CHEESE[1])
    coins = "".join(f'<ellipse cx="{x}" cy="{y + 4}" rx="26" ry="11" fill="{CHEESE[2]}"/>'
                    f'<ellipse cx="{x}" cy="{y}" rx="26" ry="11" fill="url(#gold)"/>'
                    for x, y in ((40, 120), (92, 120), (144, 120), (66, 106), (118, 106), (92, 92), (66, 78),
                                 (118, 84), (92, 64)))
    write("coin_pile", svg(184, 140, coins + '<path d="M70 58l4 8 9 1-6 6 1 9-8-4-8 4 1-9-6-6 9-1z" fill="#fff"/>',
                           gold))


# The rigs.

def bulbs_rig():
    c = RIM / 2
    parts, idle, action, drop, jackpot = [], {}, {}, {}, {}
    for i in range(BULBS):
        a = math.radians(i * 360 / BULBS)
        # The rig's y runs upwards from its middle.
        x, y = (c - 15) * math.sin(a), (c - 15) * math.cos(a)
        name = f"bulb{i}"
        parts.append({"name": name, "sprite": "wheel/bulb_off", "at": [round(x, 2), round(y, 2)]})
        parts.append({"name": name + "_lit", "sprite": "wheel/bulb_on", "at": [round(x, 2), round(y, 2)], "alpha": 0})
        even = i % 2 == 0
        idle[name + "_lit"] = {"alpha": [[0, 1 if even else 0.15], [1, 0.15 if even else 1], [2, 1 if even else 0.15]]}
        # A light that chases round the rim.
        t = i / BULBS * 0.4
        action[name + "_lit"] = {"alpha": [[0, 0.1], [t, 0.1], [t + 0.05, 1], [t + 0.2, 0.1], [0.6, 0.1]]}
        drop[name + "_lit"] = {"alpha": [[0, 1], [0.25, 0.2], [0.5, 1]]}
        jackpot[name + "_lit"] = {"alpha": [[0, 1 if even else 0], [0.15, 0 if even else 1], [0.3, 1 if even else 0]],
                                  "scale": [[0, 1], [0.15, 1.25], [0.3, 1]]}
    rig = {"size": [RIM, RIM], "parts": parts, "clips": {
        "idle": {"length": 2, "tracks": idle}, "action": {"length": 0.6, "tracks": action},
        "drop": {"length": 0.5, "tracks": drop}, "jackpot_drop": {"length": 0.3, "tracks": jackpot}}}
    return rig


def sector_rig():
    return {"size": [300, 300], "parts": [
        {"name": "glow", "sprite": "wheel/sector_glow", "alpha": 0}],
        "clips": {
            "idle": {"length": 1, "tracks": {"glow": {"alpha": [[0, 0]]}}},
            "drop": {"length": 1.6, "tracks": {"glow": {"alpha": [[0, 0], [0.1, 1], [0.4, 0.4], [0.7, 1], [1.0, 0.4],
                                                                  [1.3, 1], [1.6, 0]]}}},
            "change": {"length": 0.8, "tracks": {"glow": {"alpha": [[0, 0], [0.3, 0.8], [0.8, 0]]}}}}}


def icon_rig():
    return {"size": [120, 120], "parts": [
        {"name": "icon", "sprite": "prizes/coins_few", "scale": 0.95},
        {"name": "spark", "sprite": "ui/sparkle", "at": [34, 34], "alpha": 0, "scale": 0.4}],
        "clips": {
            "idle": {"length": 1, "tracks": {"icon": {"scale": [[0, 0.95]]}}},
            "drop": {"length": 1.2, "tracks": {
                "icon": {"scale": [[0, 0.95], [0.18, 1.35, "OutBack"], [0.5, 1.1], [0.8, 1.3], [1.2, 0.95]],
                         "rotation": [[0, 0], [0.2, -8], [0.4, 8], [0.6, -4], [0.8, 0]]},
                "spark": {"alpha": [[0, 0], [0.2, 1], [0.9, 0]], "rotation": [[0, 0], [1.2, 90]],
                          "scale": [[0, 0.3], [0.3, 0.7], [1.2, 0.3]]}}},
            "change": {"length": 0.7, "events": [[0.3, "icon_change"]], "tracks": {
                "icon": {"scale": [[0, 0.95], [0.3, 0, "InBack"], [0.6, 1.15, "OutBack"], [0.7, 0.95]]},
                "spark": {"alpha": [[0, 0], [0.3, 1], [0.7, 0]], "scale": [[0, 0.2], [0.4, 0.8], [0.7, 0.4]]}}}}}


def middle_rig():
    pips = [(-36, 36), (36, 36), (36, -36), (-36, -36)]
    parts = [{"name": "hub", "sprite": "wheel/hub"}]
    for i, (x, y) in enumerate(pips):
        parts.append({"name": f"pip{i}", "parent": "hub", "sprite": "wheel/pip_off", "at": [x, y]})
    skins = {f"spins_{n}": {f"pip{i}": ("wheel/pip_on" if i < n else "wheel/pip_off") for i in range(4)}
             for n in range(5)}
    return {"size": [150, 150], "parts": parts, "skins": skins, "clips": {
        "idle": {"length": 1, "tracks": {"hub": {"scale": [[0, 1]]}}},
        "change": {"length": 0.6, "events": [[0.25, "middle_change"]], "tracks": {
            "hub": {"scale": [[0, 1], [0.2, 1.18, "OutQuad"], [0.45, 0.94], [0.6, 1]],
                    "rotation": [[0, 0], [0.25, 12], [0.6, 0]]}}}}}


def ribbon_rig():
    return {"size": [560, 150], "parts": [
        {"name": "tail_left", "sprite": "wheel/ribbon_tail", "at": [-218, -14], "pivot": [1, 0.5]},
        {"name": "tail_right", "sprite": "wheel/ribbon_tail", "at": [218, -14], "pivot": [1, 0.5], "scale": [-1, 1]},
        {"name": "band", "sprite": "wheel/ribbon_band", "scale": [1.46, 1]}],
        "clips": {
            "idle": {"length": 3, "tracks": {
                "tail_left": {"rotation": [[0, 0], [1.5, -3], [3, 0]]},
                "tail_right": {"rotation": [[0, 0], [1.5, 3], [3, 0]]},
                "band": {"scaleY": [[0, 1], [1.5, 1.03], [3, 1]]}}},
            "action": {"length": 0.7, "tracks": {
                "band": {"scaleX": [[0, 0.2], [0.35, 1.56, "OutBack"], [0.7, 1.46]]},
                "tail_left": {"x": [[0, -40], [0.45, -218, "OutBack"]], "rotation": [[0.45, 10], [0.7, 0]]},
                "tail_right": {"x": [[0, 40], [0.45, 218, "OutBack"]], "rotation": [[0.45, -10], [0.7, 0]]}}}}}


def jackpot_rig():
    return {"size": [520, 420], "parts": [
        {"name": "pile_left", "sprite": "wheel/coin_pile", "at": [-140, -120], "scale": 0},
        {"name": "pile_right", "sprite": "wheel/coin_pile", "at": [140, -120], "scale": 0},
        {"name": "crown", "sprite": "wheel/jackpot", "at": [0, -110], "scale": 0},
        {"name": "spark0", "sprite": "ui/sparkle", "at": [-190, 90], "alpha": 0},
        {"name": "spark1", "sprite": "ui/sparkle", "at": [200, 110], "alpha": 0},
        {"name": "spark2", "sprite": "ui/star", "at": [0, 160], "alpha": 0, "scale": 0.6}],
        "clips": {
            "idle": {"length": 1, "tracks": {"crown": {"scale": [[0, 0]]}}},
            "fly": {"length": 0.9, "tracks": {
                "pile_left": {"scale": [[0, 0], [0.3, 1.2, "OutBack"], [0.5, 1]], "y": [[0, -260], [0.3, -120]]},
                "pile_right": {"scale": [[0.1, 0], [0.4, 1.2, "OutBack"], [0.6, 1]], "y": [[0.1, -260], [0.4, -120]]},
                "crown": {"scale": [[0.3, 0], [0.7, 1.8, "OutBack"], [0.9, 1.6]]}}},
            "shine": {"length": 1.2, "tracks": {
                "pile_left": {"scale": [[0, 1]]}, "pile_right": {"scale": [[0, 1]]},
                "crown": {"scale": [[0, 1.6], [0.3, 1.9], [0.6, 1.6]], "rotation": [[0, 0], [0.3, -6], [0.6, 0]]},
                "spark0": {"alpha": [[0, 0], [0.2, 1], [0.7, 0]], "rotation": [[0, 0], [1.2, 120]]},
                "spark1": {"alpha": [[0.2, 0], [0.5, 1], [1.0, 0]], "rotation": [[0, 0], [1.2, -120]]},
                "spark2": {"alpha": [[0.1, 0], [0.4, 1], [1.2, 0]], "scale": [[0, 0.4], [1.2, 1]]}}}}}


def write_rig(name, rig):
    with open(os.path.join(RIGS, name + ".json"), "w") as out:
        json.dump(rig, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    os.makedirs(ART, exist_ok=True)
    disc(), rim(), shadow(), bulbs(), pointer(), middle(), glow(), icons(), button(), ribbon(), pile()
    for name, rig in (("wheel_bulbs", bulbs_rig()), ("wheel_sector", sector_rig()), ("wheel_icon", icon_rig()),
                      ("wheel_middle", middle_rig()), ("wheel_ribbon", ribbon_rig()),
                      ("wheel_jackpot", jackpot_rig())):
        write_rig(name, rig)
