#!/usr/bin/env python3
"""Draws the kitchen's five visitors into assets/art/visitors and writes their rigs into assets/rigs.

Every visitor has the same bones, so that one set of clips (kept in the granny's rig, which the others borrow) moves
them all. The parts that rotate (arms, forearms, hands) are drawn hanging straight down from their joint; all the
others are drawn where they stand on a 300 x 420 canvas, y down, and cut out of it, so that a part's place in the rig
is only the distance between its pivot and its parent's. A visitor without a part (a beard, glasses) leaves it empty.
Run it from the repository's root after changing a drawing, and commit the files that it writes.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "visitors")
RIGS = os.path.join(ROOT, "assets", "rigs")
WIDTH, HEIGHT = 300, 420
CENTRE_X = WIDTH / 2
# The rig's own rectangle: the width that any visitor's arms and what it holds reach while it waits, so that whatever
# stands beside it (the order card) can keep clear of it.
RIG_WIDTH = 240

# Where the bones meet, on the canvas.
BODY_PIVOT = (150, 420)
HEAD_PIVOT = (150, 176)
SHOULDER = 72  # from the middle
SHOULDER_Y = 214
UPPER_ARM = 48
FOREARM = 44
ARM_RADIUS = 17
FOREARM_RADIUS = 15
# The arms at rest: elbows out, forearms folded in, so that the hands rest side by side on the counter.
REST_ARM = 20
REST_FOREARM = 150
REST_HAND = -38

EYE_Y = 114
EYE_DX = 25
MOUTH_Y = 152
NOSE_Y = 134
BROW_Y = 94

INK = "#4A2511"


SKINS = {
    "light": ("#FFE3C8", "#F6C39B", "#C98A5E", "#EFA98A"),
    "medium_light": ("#F8D2AC", "#E7AA7A", "#B8784B", "#E99A7C"),
    "medium": ("#EDBB8E", "#D2935F", "#9E6238", "#D9876A"),
    "medium_dark": ("#C98F62", "#A66B42", "#6E3E1A", "#B96A55"),
}


def fmt(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def shadow_filter(fid="shade", blur=3, dy=3, opacity=0.28, margin=20):
    """A soft shadow under the shape, from blur, offset and merge, in a region `margin` percent wider all round."""
    return (f'<filter id="{fid}" x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" '
            f'height="{110 + 2 * margin}%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def vertical(gid, top, bottom):
    return f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'


def across(gid, side, middle, other):
    return (f'<linearGradient id="{gid}"><stop stop-color="{side}"/><stop offset=".45" stop-color="{middle}"/>'
            f'<stop offset="1" stop-color="{other}"/></linearGradient>')


def radial(gid, inner, outer, edge):
    return (f'<radialGradient id="{gid}" cx=".45" cy=".3" r=".8"><stop stop-color="{inner}"/>'
            f'<stop offset=".7" stop-color="{outer}"/><stop offset="1" stop-color="{edge}"/></radialGradient>')


def write_svg(name, box, body, defs=""):
    x, y, w, h = box
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" stroke-linecap="round" stroke-linejoin="round">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(ART, name + ".svg"), "w") as file:
        file.write(text)


class Figure:
    """The parts of one visitor: each a drawing with its box, pivot and bone."""

    def __init__(self, name):
        self.name = name
        self.parts = {}

    def canvas(self, part, box, pivot, body, defs="", shared=False):
        """A part drawn in place on the canvas; a shared one is the same drawing on every visitor."""
        if body is None:
            self.parts[part] = None
            return
        sprite = part if shared else self.sprite(part)
        write_svg(sprite, box, body, defs)
        self.parts[part] = {"box": box, "pivot": pivot, "local": False, "sprite": sprite}

    def sprite(self, part):
        # "<name>_head" is the whole face of the kitchen button's reminder; the rig's head is the bare face.
        info = self.parts.get(part)
        if info and "sprite" in info:
            return info["sprite"]
        return f"{self.name}_{'face' if part == 'head' else part}"

    def limb(self, part, box, body, defs="", sides=None):
        """A part drawn hanging from its joint at (0, 0); `sides` names the parts that share the drawing."""
        write_svg(self.sprite(part), box, body, defs)
        for side in sides or [part]:
            self.parts[side] = {"box": box, "pivot": (0, 0), "local": True, "sprite": self.sprite(part)}

    def pivot_fraction(self, part):
        x, y, w, h = self.parts[part]["box"]
        px, py = self.parts[part]["pivot"]
        return [round((px - x) / w, 4), round((y + h - py) / h, 4)]


# The drawing order, each part with its bone's parent. Arms come before the head, so that raised hands pass behind it.
ORDER = [
    ("hair_back", "head"), ("body", None),
    ("arm_left", "body"), ("forearm_left", "arm_left"), ("hand_left", "forearm_left"), ("item_left", "hand_left"),
    ("arm_right", "body"), ("forearm_right", "arm_right"), ("hand_right", "forearm_right"),
    ("item_right", "hand_right"),
    ("head", "body"), ("chin", "head"),
    ("eyes", "head"), ("eyes_shut", "head"), ("eyes_happy", "head"), ("brows", "head"), ("nose", "head"),
    ("mouth", "head"), ("mouth_happy", "head"), ("mouth_sad", "head"), ("mouth_oh", "head"),
    ("moustache", "head"), ("glasses", "head"), ("hair", "head"), ("hat", "head"),
    ("tear", "head"), ("sparkle_left", "body"), ("sparkle_right", "body"), ("heart", "body"),
]
# Faces that a clip shows only for a while.
HIDDEN = {"eyes_shut", "eyes_happy", "mouth_happy", "mouth_sad", "mouth_oh", "tear", "sparkle_left", "sparkle_right",
          "heart"}


# The drawings shared by everyone's face.

def eyes(fig, iris, lash=None):
    left, right = CENTRE_X - EYE_DX, CENTRE_X + EYE_DX
    box = (left - 17, EYE_Y - 19, 2 * EYE_DX + 34, 38)
    body = ""
    for cx, look in ((left, 1.5), (right, -1.5)):
        body += (f'<ellipse cx="{cx}" cy="{EYE_Y}" rx="11" ry="13.5" fill="#fff" stroke="#B98A6A" stroke-width="1.5"/>'
                 f'<ellipse cx="{cx + look}" cy="{EYE_Y + 1}" rx="8" ry="9.5" fill="{iris}"/>'
                 f'<ellipse cx="{cx + look}" cy="{EYE_Y + 1}" rx="4.8" ry="6" fill="#24100A"/>'
                 f'<circle cx="{cx + look - 3}" cy="{EYE_Y - 3.5}" r="3.2" fill="#fff"/>'
                 f'<circle cx="{cx + look + 3}" cy="{EYE_Y + 5}" r="1.4" fill="#fff" opacity=".8"/>')
        if lash:
            side = -1 if cx < CENTRE_X else 1
            body += (f'<path d="M{cx + 9 * side} {EYE_Y - 8}l{5 * side} -5M{cx + 3 * side} {EYE_Y - 12}l{3 * side} -5" '
                     f'fill="none" stroke="{lash}" stroke-width="2.4"/>')
    fig.canvas("eyes", box, (CENTRE_X, EYE_Y), body)
    shut = "".join(f'<path d="M{cx - 11} {EYE_Y + 1}q11 8 22 0" fill="none" stroke="{INK}" stroke-width="3.8"/>'
                   for cx in (left, right))
    fig.canvas("eyes_shut", box, (CENTRE_X, EYE_Y), shut, shared=True)
    happy = "".join(f'<path d="M{cx - 11} {EYE_Y + 4}q11 -14 22 0" fill="none" stroke="{INK}" stroke-width="4.2"/>'
                    for cx in (left, right))
    fig.canvas("eyes_happy", box, (CENTRE_X, EYE_Y), happy, shared=True)


def brows(fig, colour, dark, thick=4.5, lift=0, frown=0):
    """Two brows; `frown` pulls their inner ends down, `lift` raises them."""
    left, right = CENTRE_X - EYE_DX, CENTRE_X + EYE_DX
    y = BROW_Y - lift
    box = (left - 20, y - 14, 2 * EYE_DX + 40, 26)
    body = ""
    for cx, side in ((left, -1), (right, 1)):
        outer, inner = cx + 14 * side, cx - 12 * side
        body += (f'<path d="M{outer} {y + 3}Q{cx} {y - 7} {inner} {y + frown}" fill="none" stroke="{dark}" '
                 f'stroke-width="{thick + 2.5}"/>'
                 f'<path d="M{outer} {y + 3}Q{cx} {y - 7} {inner} {y + frown}" fill="none" stroke="{colour}" '
                 f'stroke-width="{thick}"/>')
    fig.canvas("brows", box, (CENTRE_X, y), body)


def nose(fig, skin, size=1.0):
    top, mid, line, _ = SKINS[skin]
    rx, ry = 11 * size, 9 * size
    box = (CENTRE_X - rx - 3, NOSE_Y - ry - 3, 2 * rx + 6, 2 * ry + 7)
    defs = radial("nose", top, mid, line)
    body = (f'<ellipse cx="{CENTRE_X}" cy="{NOSE_Y}" rx="{rx}" ry="{ry}" fill="url(#nose)" stroke="{line}" '
            f'stroke-width="2"/><ellipse cx="{CENTRE_X - 3.5 * size}" cy="{NOSE_Y - 3.5 * size}" rx="{4 * size}" '
            f'ry="{2.4 * size}" fill="#fff" opacity=".55"/>')
    fig.canvas("nose", box, (CENTRE_X, NOSE_Y), body, defs)


def mouths(fig, lip="#7E1913", line=INK):
    """Everyone's mouths are the same drawings; the faces around them differ."""
    x, y = CENTRE_X, MOUTH_Y
    box = (x - 24, y - 14, 48, 32)
    fig.canvas("mouth", box, (x, y), f'<path d="M{x - 13} {y - 2}q13 11 26 0" fill="none" stroke="{line}" '
               f'stroke-width="3.6"/><path d="M{x - 15} {y - 4}l2 2.5M{x + 15} {y - 4}l-2 2.5" fill="none" '
               f'stroke="{line}" stroke-width="2.4"/>', shared=True)
    fig.canvas("mouth_happy", box, (x, y),
               f'<path d="M{x - 18} {y - 6}h36q-2 22-18 22t-18-22z" fill="{lip}" stroke="{line}" stroke-width="2"/>'
               f'<path d="M{x - 9} {y + 11}q9-8 18 0-4 5-9 5t-9-5z" fill="#F4705A"/>'
               f'<path d="M{x - 15} {y - 5}h30l-1.5 6q-13.5 3-27 0z" fill="#fff"/>', shared=True)
    fig.canvas("mouth_sad", box, (x, y), f'<path d="M{x - 13} {y + 7}q13 -12 26 0" fill="none" stroke="{line}" '
               f'stroke-width="3.6"/>', shared=True)
    fig.canvas("mouth_oh", box, (x, y), f'<ellipse cx="{x}" cy="{y + 2}" rx="8" ry="10" fill="{lip}" '
               f'stroke="{line}" stroke-width="2"/><ellipse cx="{x}" cy="{y + 7}" rx="5" ry="3.5" fill="#F4705A"/>', shared=True)


def head(fig, skin, wide=1.0, chin=1.0):
    """The face's shape with its ears and cheeks; the features are parts of their own."""
    top, mid, line, blush = SKINS[skin]
    rx, ry = 58 * wide, 64
    cx, cy = CENTRE_X, 114
    jaw = cy + ry * chin
    box = (cx - rx - 22, cy - ry - 6, 2 * rx + 44, jaw - cy + ry + 16)
    defs = radial("skin", top, mid, line) + shadow_filter() + (
        f'<radialGradient id="blush"><stop stop-color="{blush}" stop-opacity=".7"/>'
        f'<stop offset="1" stop-color="{blush}" stop-opacity="0"/></radialGradient>')
    ear = lambda x: f'<ellipse cx="{x}" cy="{cy + 6}" rx="13" ry="16" fill="url(#skin)" stroke="{line}" stroke-width="2.5"/>'
    face = (f'M{cx} {cy - ry}C{cx + rx * 0.75} {cy - ry} {cx + rx} {cy - ry * 0.55} {cx + rx} {cy}'
            f'C{cx + rx} {cy + ry * 0.62 * chin} {cx + rx * 0.55} {jaw} {cx} {jaw}'
            f'C{cx - rx * 0.55} {jaw} {cx - rx} {cy + ry * 0.62 * chin} {cx - rx} {cy}'
            f'C{cx - rx} {cy - ry * 0.55} {cx - rx * 0.75} {cy - ry} {cx} {cy - ry}z')
    body = (f'<g filter="url(#shade)">{ear(cx - rx + 2)}{ear(cx + rx - 2)}'
            f'<path d="{face}" fill="url(#skin)" stroke="{line}" stroke-width="2.5"/></g>'
            f'<path d="M{cx - rx + 6} {cy + 4}q-6 -2 -4 8M{cx + rx - 6} {cy + 4}q6 -2 4 8" fill="none" '
            f'stroke="{line}" stroke-width="2.5" opacity=".6"/>'
            f'<ellipse cx="{cx - 36 * wide}" cy="{cy + 30}" rx="15" ry="10" fill="url(#blush)"/>'
            f'<ellipse cx="{cx + 36 * wide}" cy="{cy + 30}" rx="15" ry="10" fill="url(#blush)"/>'
            f'<ellipse cx="{cx - 18}" cy="{cy - ry + 22}" rx="24" ry="10" fill="#fff" opacity=".22"/>')
    fig.canvas("head", box, HEAD_PIVOT, body, defs)


# Arms: each drawn straight down from its joint.

def upper_arm(fig, cloth, line, extra=""):
    r, length = ARM_RADIUS, UPPER_ARM
    box = (-r - 4, -r - 4, 2 * r + 8, length + 2 * r + 8)
    defs = across("sleeve", *cloth)
    body = (f'<path d="M{-r} 0a{r} {r} 0 0 1 {2 * r} 0l-1.5 {length}a{r - 1.5} {r - 1.5} 0 0 1 {-2 * r + 3} 0z" '
            f'fill="url(#sleeve)" stroke="{line}" stroke-width="2.5"/>'
            f'<path d="M{-r + 6} -4q2 -8 8 -10" fill="none" stroke="#fff" stroke-width="4" opacity=".3"/>{extra}')
    fig.limb("upper_arm", box, body, defs, ["arm_left", "arm_right"])


def forearm(fig, cloth, line, cuff, cuff_line):
    r, length = FOREARM_RADIUS, FOREARM
    box = (-r - 4, -r - 4, 2 * r + 8, length + r + 12)
    defs = across("sleeve", *cloth)
    body = (f'<path d="M{-r} 0a{r} {r} 0 0 1 {2 * r} 0l-1 {length - 4}h{-2 * r + 2}z" fill="url(#sleeve)" '
            f'stroke="{line}" stroke-width="2.5"/>'
            f'<rect x="{-r - 1}" y="{length - 12}" width="{2 * r + 2}" height="14" rx="6" fill="{cuff}" '
            f'stroke="{cuff_line}" stroke-width="2.5"/>')
    fig.limb("forearm", box, body, defs, ["forearm_left", "forearm_right"])


def hand(fig, side, skin, glove=None):
    top, mid, line, _ = SKINS[skin]
    fill, edge = ("url(#skin)", line) if not glove else (f"url(#skin)", glove[2])
    defs = radial("skin", *(glove if glove else (top, mid, line)))
    # Fingers point down the forearm; the thumb sits on the side that faces up at rest.
    thumb = -1 if side == "left" else 1
    box = (-29, -7, 58, 53)
    body = (f'<g transform="scale(1.2)"><path d="M{-11} 0c-6 4-9 12-8 20 1 9 6 14 19 14s17-6 17-14c0-9-3-16-8-20z" fill="{fill}" '
            f'stroke="{edge}" stroke-width="2.5"/>'
            f'<path d="M{9 * thumb} 8c{8 * thumb} -2 {13 * thumb} 4 {11 * thumb} 10s{-6 * thumb} 6 {-10 * thumb} 3" '
            f'fill="{fill}" stroke="{edge}" stroke-width="2.5"/>'
            f'<path d="M-8 24h9M-7 18h8" fill="none" stroke="{edge}" stroke-width="2" opacity=".55"/></g>')
    fig.limb(f"hand_{side}", box, body, defs)


def arms(fig, skin, cloth, line, cuff=None, cuff_line=None, glove=None, extra=""):
    upper_arm(fig, cloth, line, extra)
    forearm(fig, cloth, line, cuff or cloth[1], cuff_line or line)
    for side in ("left", "right"):
        hand(fig, side, skin, glove)


def torso(fig, cloth, line, skin, details="", defs="", neck_width=17):
    """Shoulders, chest and the neck above the collar."""
    top, mid, skin_line, _ = SKINS[skin]
    # The torso runs on below the canvas, so that no window's edge shows where it ends.
    box = (40, 150, 220, 330)
    s = SHOULDER
    outline = (f'M150 190C{150 - s + 30} 190 {150 - s - 6} 194 {150 - s - 14} 214'
               f'C{150 - s - 26} 244 {150 - s - 28} 330 {150 - s - 32} 480H{150 + s + 32}'
               f'C{150 + s + 28} 330 {150 + s + 26} 244 {150 + s + 14} 214C{150 + s + 6} 194 {150 + s - 30} 190 150 190z')
    defs = (defs + vertical("cloth", *cloth[:2]) + radial("neck", top, mid, skin_line) + shadow_filter("shade", 4, 4, .22))
    body = (f'<path d="M{150 - neck_width} 150v44q{neck_width} 14 {2 * neck_width} 0v-44z" fill="url(#neck)" '
            f'stroke="{skin_line}" stroke-width="2.5"/>'
            f'<path d="M{150 - neck_width} 172q{neck_width} 12 {2 * neck_width} 0v10q{-neck_width} 12 {-2 * neck_width} 0z" '
            f'fill="{skin_line}" opacity=".35"/>'
            f'<path d="{outline}" fill="url(#cloth)" stroke="{line}" stroke-width="2.5" filter="url(#shade)"/>'
            f'<path d="M{150 - s - 10} 226C{150 - s - 18} 260 {150 - s - 20} 330 {150 - s - 24} 480h18'
            f'C{150 - s} 330 {150 - s + 2} 262 {150 - s + 6} 230z" fill="{cloth[2]}" opacity=".35"/>'
            f'<path d="M{150 + s + 10} 226C{150 + s + 18} 260 {150 + s + 20} 330 {150 + s + 24} 480h-18'
            f'C{150 + s} 330 {150 + s - 2} 262 {150 + s - 6} 230z" fill="{cloth[2]}" opacity=".35"/>'
            f'{details}'
            f'<path d="M{150 - s + 4} 206q{s - 4} -14 {2 * s - 8} 0" fill="none" stroke="#fff" stroke-width="7" '
            f'opacity=".22"/>')
    fig.canvas("body", box, BODY_PIVOT, body, defs)


def face(fig, skin, iris, brow, nose_size, lash=None):
    """The features on a head: eyes, brows (colour, outline and shape), nose and mouths."""
    eyes(fig, iris, lash)
    brows(fig, *brow[:2], **brow[2] if len(brow) > 2 else {})
    nose(fig, skin, nose_size)
    mouths(fig)


def nothing(fig, *parts):
    for part in parts:
        fig.canvas(part, None, None, None)


# The five visitors, in their rigs' names.

def artist():
    fig = Figure("artist")
    skin = "medium_dark"
    hair, hair_dark = "#4A2A1A", "#2A140A"
    # Long dark hair falls behind the shoulders.
    fig.canvas("hair_back", (70, 60, 160, 160), HEAD_PIVOT,
               f'<path d="M92 100C80 150 82 190 98 214q52 10 104 0c16-24 18-64 6-114z" fill="url(#hair)" '
               f'stroke="{hair_dark}" stroke-width="2.5"/>', vertical("hair", hair, hair_dark))
    smock = ("#FFFDF5", "#EFE3CC", "#C9B490")
    dabs = ('<circle cx="112" cy="300" r="7" fill="#F4705A"/><circle cx="190" cy="318" r="6" fill="#62C4F2"/>'
            '<circle cx="172" cy="286" r="5" fill="#FFDB5E"/><circle cx="126" cy="340" r="5" fill="#7ED957"/>'
            '<path d="M150 230v190" stroke="#D8C6A4" stroke-width="3"/>')
    scarf = ('<path d="M122 196q28 16 56 0l8 12q-36 26-72 0z" fill="url(#scarf)" stroke="#26741F" stroke-width="2.5"/>'
             '<path d="M150 212l-18 40 16-4 4 14 12-46z" fill="url(#scarf)" stroke="#26741F" stroke-width="2.5"/>')
    torso(fig, smock, "#B8A27C", skin, dabs + scarf, vertical("scarf", "#7ED957", "#3FA535"))
    arms(fig, skin, ("#EFE3CC", "#FFFDF5", "#E3D3B4"), "#B8A27C", "#F4705A", "#97201A")
    head(fig, skin, 0.98, 1.0)
    nothing(fig, "chin", "moustache", "glasses")
    face(fig, skin, "#5A2E12", (hair, hair_dark, {"thick": 4}), 0.95, lash=INK)
    fig.canvas("hair", (84, 40, 132, 84), HEAD_PIVOT,
               f'<path d="M94 108c-4-40 20-62 56-62s60 22 56 62c-12-18-30-28-52-30-20 4-40 14-60 30z" '
               f'fill="url(#hair)" stroke="{hair_dark}" stroke-width="2.5"/>', vertical("hair", "#6B3A1C", hair_dark))
    beret = ("#6A6F7A", "#3E424B", "#23262C")
    fig.canvas("hat", (70, 6, 170, 84), (150, 66),
               f'<g filter="url(#shade)"><path d="M82 58c-8-30 40-46 80-44s74 16 68 40c-4 14-30 22-70 22s-74-4-78-18z" '
               f'fill="url(#beret)" stroke="{beret[2]}" stroke-width="2.5"/>'
               f'<path d="M150 16q4-10 12-8" fill="none" stroke="{beret[2]}" stroke-width="5"/></g>'
               f'<path d="M100 38q40-20 96-10" fill="none" stroke="#fff" stroke-width="7" opacity=".22"/>',
               vertical("beret", beret[0], beret[1]) + shadow_filter())
    return fig, {"item_left": ("palette", (4, 20), 0.5, 20), "item_right": ("brush", (0, 26), 0.5, 150)}


def captain():
    fig = Figure("captain")
    skin = "light"
    nothing(fig, "hair_back", "glasses")
    coat = ("#3A5C9A", "#22386A", "#142448")
    buttons = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="url(#gold)" stroke="#B86F0A" stroke-width="2"/>'
                      for x in (128, 172) for y in (262, 300, 338))
    lapels = ('<path d="M150 196l-30 6 24 46zM150 196l30 6-24 46z" fill="#FFFDF5" stroke="#C9B490" stroke-width="2.5"/>'
              '<path d="M150 204l-8 12 8 20 8-20z" fill="#D9382B" stroke="#97201A" stroke-width="2"/>'
              '<path d="M76 222h26M198 222h26" stroke="url(#gold)" stroke-width="7"/>')
    torso(fig, coat, "#101C38", skin, lapels + buttons, vertical("gold", "#FFDB5E", "#F7A81B"))
    arms(fig, skin, ("#22386A", "#3A5C9A", "#1C2E58"), "#101C38", "#FFDB5E", "#B86F0A")
    head(fig, skin, 1.0, 1.02)
    beard, beard_dark = "#FFFFFF", "#C9C2B8"
    fig.canvas("chin", (84, 110, 132, 86), HEAD_PIVOT,
               f'<path d="M94 118c-2 30 12 68 56 72 44-4 58-42 56-72-10 20-28 28-56 26-28 2-46-6-56-26z" '
               f'fill="url(#beard)" stroke="{beard_dark}" stroke-width="2.5"/>', vertical("beard", beard, "#E6E0D6"))
    face(fig, skin, "#2A8FD4", ("#FFFFFF", "#B9B2A8", {"thick": 6, "lift": 2}), 1.15)
    fig.canvas("moustache", (116, 132, 68, 30), (150, 144),
               f'<path d="M150 140c-10-6-28-4-30 10 8-4 18 0 30-2 12 2 22-2 30 2-2-14-20-16-30-10z" '
               f'fill="url(#beard)" stroke="{beard_dark}" stroke-width="2.5"/>', vertical("beard", beard, "#E6E0D6"))
    fig.canvas("hair", (84, 60, 132, 70), HEAD_PIVOT,
               f'<path d="M92 118c-4-18 0-34 10-42l4 30zM208 118c4-18 0-34-10-42l-4 30z" fill="url(#beard)" '
               f'stroke="{beard_dark}" stroke-width="2.5"/>', vertical("beard", beard, "#E6E0D6"))
    fig.canvas("hat", (78, 18, 144, 92), (150, 90),
               f'<g transform="translate(0 8)"><g filter="url(#shade)"><path d="M88 64c-6-34 30-46 62-46s68 12 62 46z" fill="url(#top)" '
               f'stroke="#C9B490" stroke-width="2.5"/>'
               f'<rect x="90" y="58" width="120" height="20" rx="8" fill="url(#band)" stroke="#0A0A14" stroke-width="2.5"/>'
               f'<path d="M96 76q54 22 108 0l4 10q-58 16-116 0z" fill="#1E1E28" stroke="#0A0A14" stroke-width="2.5"/>'
               f'<path d="M150 54l-10-8h20z" fill="url(#gold)"/>'
               f'<path d="M150 44v16M142 54q8 8 16 0M145 47h10" fill="none" stroke="url(#gold)" stroke-width="3.5"/></g>'
               f'<path d="M104 38q40-20 90-6" fill="none" stroke="#fff" stroke-width="7" opacity=".5"/></g>',
               vertical("top", "#FFFFFF", "#E8E2D6") + vertical("band", "#3A3A48", "#1E1E28")
               + vertical("gold", "#FFDB5E", "#F7A81B") + shadow_filter())
    return fig, {"item_left": None, "item_right": None}


def guard():
    fig = Figure("guard")
    skin = "light"
    nothing(fig, "hair_back", "glasses", "moustache", "hair")
    tunic = ("#F4705A", "#D9382B", "#97201A")
    buttons = "".join(f'<circle cx="150" cy="{y}" r="6" fill="url(#gold)" stroke="#B86F0A" stroke-width="2"/>'
                      for y in (236, 270, 304, 338))
    collar = ('<path d="M118 196q32 18 64 0l2 20q-34 14-68 0z" fill="#23262C" stroke="#101014" stroke-width="2.5"/>'
              '<path d="M124 204q26 10 52 0" fill="none" stroke="url(#gold)" stroke-width="4"/>'
              '<rect x="70" y="206" width="34" height="14" rx="6" fill="url(#gold)" stroke="#B86F0A" stroke-width="2"/>'
              '<rect x="196" y="206" width="34" height="14" rx="6" fill="url(#gold)" stroke="#B86F0A" stroke-width="2"/>'
              '<path d="M62 372h176v24H62z" fill="#23262C"/><rect x="136" y="370" width="28" height="28" rx="4" '
              'fill="none" stroke="url(#gold)" stroke-width="5"/>')
    torso(fig, tunic, "#7A1812", skin, collar + buttons, vertical("gold", "#FFDB5E", "#F7A81B"))
    arms(fig, skin, ("#C7301F", "#F4705A", "#B52A1C"), "#7A1812", "#FFFDF5", "#C9B490",
         glove=("#FFFFFF", "#F1EADF", "#C9B490"))
    head(fig, skin, 0.96, 1.04)
    # The chin strap of the bearskin, in gold scales.
    fig.canvas("chin", (86, 110, 128, 82), HEAD_PIVOT,
               '<path d="M96 116c0 36 20 64 54 66 34-2 54-30 54-66" fill="none" stroke="#B86F0A" stroke-width="7"/>'
               '<path d="M96 116c0 36 20 64 54 66 34-2 54-30 54-66" fill="none" stroke="url(#gold)" stroke-width="3.5" '
               'stroke-dasharray="4 3"/>', vertical("gold", "#FFDB5E", "#F7A81B"))
    face(fig, skin, "#3A2A18", ("#7A4A22", "#4A2511", {"thick": 6, "frown": 3}), 1.05)
    fur, fur_dark = "#3A3D45", "#15161A"
    tufts = "".join(f'<path d="M{x} {y}q4 -8 8 0" fill="none" stroke="#5A5E68" stroke-width="3" opacity=".7"/>'
                    for x, y in ((104, 40), (132, 24), (160, 30), (184, 46), (120, 60), (150, 52), (176, 64),
                                 (100, 74), (196, 76)))
    fig.canvas("hat", (76, 0, 148, 104), (150, 88),
               f'<g filter="url(#shade)"><path d="M88 86C80 50 96 4 150 4s70 46 62 82q-62 12-124 0z" fill="url(#fur)" '
               f'stroke="{fur_dark}" stroke-width="2.5"/></g>{tufts}'
               f'<path d="M108 30q30-20 70-8" fill="none" stroke="#fff" stroke-width="8" opacity=".18"/>',
               vertical("fur", fur, "#1E2026") + shadow_filter())
    return fig, {"item_left": None, "item_right": None}


def nonna():
    fig = Figure("nonna")
    skin = "medium"
    grey, grey_dark = "#E4E2E0", "#A9A4A0"
    nothing(fig, "hair_back", "chin", "moustache")
    cardigan = ("#B48AD8", "#8456B4", "#5E3890")
    shawl = ('<path d="M84 214c20 40 46 60 66 70 20-10 46-30 66-70l12 20c-22 50-54 72-78 84-24-12-56-34-78-84z" '
             'fill="url(#shawl)" stroke="#B86F0A" stroke-width="2.5"/>'
             '<path d="M96 236l6 10M118 260l6 8M150 282v10M182 260l-6 8M204 236l-6 10" stroke="#F4705A" '
             'stroke-width="4"/><circle cx="150" cy="300" r="7" fill="#F4705A" stroke="#97201A" stroke-width="2"/>'
             '<path d="M118 198q32 20 64 0" fill="none" stroke="#FFFDF5" stroke-width="8"/>')
    torso(fig, cardigan, "#4B2470", skin, shawl, vertical("shawl", "#FFDB5E", "#F7A81B"))
    arms(fig, skin, ("#7448A4", "#A47ACB", "#6A4098"), "#4B2470", "#FFFDF5", "#C9B490")
    head(fig, skin, 1.02, 0.98)
    face(fig, skin, "#5A3A1A", (grey, grey_dark, {"thick": 3.5, "lift": 1}), 1.05, lash=INK)
    fig.canvas("glasses", (104, 96, 92, 36), (150, EYE_Y),
               '<g fill="#fff" fill-opacity=".18" stroke="#9A6B35" stroke-width="3.5">'
               f'<circle cx="{150 - EYE_DX}" cy="{EYE_Y}" r="16"/><circle cx="{150 + EYE_DX}" cy="{EYE_Y}" r="16"/></g>'
               f'<path d="M{150 - EYE_DX + 16} {EYE_Y - 2}q9 -6 18 0" fill="none" stroke="#9A6B35" stroke-width="3.5"/>'
               f'<path d="M{150 - EYE_DX - 8} {EYE_Y - 8}l5 -4M{150 + EYE_DX - 8} {EYE_Y - 8}l5 -4" stroke="#fff" '
               'stroke-width="3" opacity=".8"/>')
    fig.canvas("hair", (84, 38, 132, 90), HEAD_PIVOT,
               f'<path d="M92 118c-6-44 18-72 58-72s64 28 58 72c-6-20-16-34-28-40-10 10-20 14-30 14s-20-4-30-14'
               f'c-12 6-22 20-28 40z" fill="url(#hair)" stroke="{grey_dark}" stroke-width="2.5"/>'
               f'<path d="M120 62q12 8 30 8" fill="none" stroke="{grey_dark}" stroke-width="2.5"/>',
               vertical("hair", "#FFFFFF", grey))
    fig.canvas("hat", (112, 6, 76, 56), (150, 54),
               f'<g filter="url(#shade)"><ellipse cx="150" cy="30" rx="30" ry="22" fill="url(#hair)" '
               f'stroke="{grey_dark}" stroke-width="2.5"/></g>'
               f'<path d="M130 26q14 -12 34 -6M134 36q16 -8 32 0" fill="none" stroke="{grey_dark}" stroke-width="2.5"/>'
               f'<path d="M172 18l10 -8" stroke="#F4705A" stroke-width="4"/>',
               vertical("hair", "#FFFFFF", grey) + shadow_filter())
    return fig, {"item_left": None, "item_right": ("spoon", (0, 26), 0.5, 200)}


def student():
    fig = Figure("student")
    skin = "medium_light"
    hair, hair_dark = "#8A5A2E", "#5A3414"
    nothing(fig, "hair_back", "chin", "moustache", "glasses")
    hoodie = ("#62C4F2", "#2A8FD4", "#1A5F96")
    details = ('<path d="M104 200c4 26 22 38 46 38s42-12 46-38" fill="none" stroke="#1A5F96" stroke-width="3"/>'
               '<path d="M138 236v40M162 236v40" stroke="#FFFDF5" stroke-width="4"/>'
               '<circle cx="138" cy="280" r="4" fill="#FFFDF5"/><circle cx="162" cy="280" r="4" fill="#FFFDF5"/>'
               '<path d="M104 350q46 16 92 0v40q-46 14-92 0z" fill="#1A5F96" opacity=".35"/>'
               # Headphones about the neck.
               '<path d="M116 188q34 30 68 0" fill="none" stroke="#2A1206" stroke-width="7"/>'
               '<rect x="104" y="178" width="20" height="28" rx="9" fill="url(#phones)" stroke="#97201A" stroke-width="2.5"/>'
               '<rect x="176" y="178" width="20" height="28" rx="9" fill="url(#phones)" stroke="#97201A" stroke-width="2.5"/>')
    torso(fig, hoodie, "#13487A", skin, details, vertical("phones", "#F4705A", "#D9382B"))
    arms(fig, skin, ("#2A8FD4", "#62C4F2", "#2380C0"), "#13487A", "#2A8FD4", "#13487A")
    head(fig, skin, 0.98, 0.98)
    face(fig, skin, "#6B4A22", (hair, hair_dark), 0.9)
    fig.canvas("hair", (84, 60, 132, 70), HEAD_PIVOT,
               f'<path d="M92 112c-4-16 0-30 8-38l20 6-4 10 16-6 8 12 10-12 12 8 6-10 20 2c8 8 12 22 8 38'
               f'-8-16-26-24-52-24s-44 8-52 24z" fill="url(#hair)" stroke="{hair_dark}" stroke-width="2.5"/>',
               vertical("hair", hair, hair_dark))
    cap = ("#F4705A", "#D9382B", "#97201A")
    fig.canvas("hat", (78, 16, 176, 80), (150, 84),
               f'<g filter="url(#shade)"><path d="M90 78c-4-36 22-58 60-58s64 22 60 58z" fill="url(#cap)" '
               f'stroke="{cap[2]}" stroke-width="2.5"/>'
               f'<path d="M176 74q34-6 68 6-6 10-18 10h-52z" fill="url(#peak)" stroke="{cap[2]}" stroke-width="2.5"/>'
               f'<path d="M150 22v54M118 30q-10 20-12 46M182 30q10 20 12 46" fill="none" stroke="{cap[2]}" '
               f'stroke-width="2" opacity=".6"/><circle cx="150" cy="22" r="5" fill="{cap[1]}" stroke="{cap[2]}" '
               f'stroke-width="2"/></g>'
               f'<path d="M110 44q24-20 60-18" fill="none" stroke="#fff" stroke-width="7" opacity=".22"/>',
               vertical("cap", cap[0], cap[1]) + vertical("peak", cap[1], cap[2]) + shadow_filter())
    return fig, {"item_left": ("books", (0, 26), 0.55, -80), "item_right": None}


# The clips, shared by all five.

def keys(*pairs):
    """Keys of (time, value) or (time, value, ease)."""
    return [[round(p[0], 3), round(p[1], 4)] + list(p[2:]) for p in pairs]


def show(part_times, length):
    """Alpha keys that show a part from each start to each end, and hide it otherwise."""
    out = [[0, 0]]
    for start, end in part_times:
        out += [[round(start - 0.01, 3), 0], [start, 1]] if start > 0 else [[0, 1]]
        if end < length:
            out += [[end, 1], [round(end + 0.01, 3), 0]]
    out.sort(key=lambda key: key[0])
    deduped = []
    for key in out:
        if deduped and deduped[-1][0] == key[0]:
            deduped[-1] = key
        else:
            deduped.append(key)
    return deduped


def switch(changes, shown):
    """Alpha tracks that hand a face over from one part of a group to the next at each (time, part), in the same
    hundredth of a second, so that the group never shows two at once nor none."""
    tracks = {}
    for time, part in changes:
        for name, before, after in ((shown, 1, 0), (part, 0, 1)):
            track = tracks.setdefault(name, [])
            track += [[round(time - 0.01, 3), before], [time, after]]
        shown = part
    return {name: {"alpha": track} for name, track in tracks.items()}


def hide(part_times, length):
    return [[t, 1 - v] for t, v in show(part_times, length)]


def blinks(times, length, closed=0.12):
    spans = [(t, t + closed) for t in times]
    return {"eyes": {"alpha": hide(spans, length)}, "eyes_shut": {"alpha": show(spans, length)}}


def mirrored(track):
    """The right side's keys, from the left side's."""
    return {channel: [[k[0], -k[1]] + k[2:] for k in values] for channel, values in track.items()}


def both_arms(arm, forearm, hand):
    tracks = {"arm_left": arm, "forearm_left": forearm, "hand_left": hand}
    tracks.update({"arm_right": mirrored(arm), "forearm_right": mirrored(forearm), "hand_right": mirrored(hand)})
    return tracks


def clips():
    idle_length = 9.6
    idle = {
        "body": {"scaleY": keys(*[(t * 1.2, 1 + 0.016 * (i % 2)) for i, t in enumerate(range(9))])},
        "head": {"rotation": keys((0, 0), (1.6, 2.5), (3.6, -1.5), (5.2, 1.5), (7.4, -2.5), (9.6, 0))},
        "hat": {"rotation": keys((0, 0), (2.0, -1.5), (4.4, 1.2), (7.0, -1), (9.6, 0))},
        "brows": {"y": keys((4.6, 0), (4.8, 4), (5.5, 4), (5.8, 0))},
        "arm_left": {"rotation": keys(*[(t * 1.2, -2.5 * (i % 2)) for i, t in enumerate(range(9))])},
        "arm_right": {"rotation": keys(*[(t * 1.2, 2.5 * (i % 2)) for i, t in enumerate(range(9))])},
        "hand_right": {"rotation": keys((0, 0), (6.2, 0), (6.5, 12), (6.8, -4), (7.1, 10), (7.4, 0))},
        # A glance at the order card beside, and back.
        "eyes": {"x": keys((2.4, 0), (2.6, 3.5), (3.4, 3.5), (3.6, 0))},
    }
    # The rig blinks by itself, at moments of chance (see BLINK), so the clips that wait leave the eyes alone.

    def cheer(a, f, h):
        return both_arms({"rotation": a}, {"rotation": f}, {"rotation": h})

    happy_length = 1.3
    happy = {
        "body": {"y": keys((0, 0), (0.15, 14, "OutQuad"), (0.32, 0, "InQuad"), (0.47, 10, "OutQuad"), (0.64, 0, "InQuad")),
                 "scaleY": keys((0, 1), (0.32, 0.95), (0.4, 1.03), (0.64, 0.97), (0.8, 1))},
        "head": {"rotation": keys((0, 0), (0.2, 7), (0.45, -7), (0.7, 5), (1.3, 0))},
        "hat": {"rotation": keys((0, 0), (0.25, -3), (0.5, 3), (0.8, 0))},
        "brows": {"y": keys((0, 0), (0.15, 6), (1.0, 6), (1.3, 0))},
        "eyes_happy": {"alpha": show([(0.12, 1.15)], happy_length)},
        "mouth_happy": {"alpha": show([(0.1, 1.2)], happy_length)},
        "mouth": {"alpha": hide([(0.1, 1.2)], happy_length)},
        "sparkle_left": {"alpha": keys((0, 0), (0.15, 1), (1, 1), (1.3, 0)),
                         "scale": keys((0, 0.4), (0.3, 1.2), (0.6, 0.9), (1, 1.1))},
        "sparkle_right": {"alpha": keys((0.1, 0), (0.25, 1), (1.1, 1), (1.3, 0)), "rotation": keys((0, 0), (1.3, 40))},
    }
    happy["eyes"] = {"alpha": hide([(0.12, 1.15)], happy_length)}
    # Hands up to the shoulders: the upper arms swing out and the forearms fold up. Every turn stays under half a
    # round, so that a clip cut short blends back the way it came.
    happy.update(cheer(keys((0, 0), (0.2, -55, "OutBack"), (0.5, -45), (0.8, -55), (1.3, 0)),
                       keys((0, 0), (0.2, 129, "OutBack"), (0.5, 144), (0.8, 129), (1.3, 0)),
                       keys((0, 0), (0.2, -10), (0.5, 10), (0.8, -10), (1.3, 0))))

    sad_length = 1.2
    sad = {
        "body": {"y": keys((0, 0), (0.4, -6)), "scaleY": keys((0, 1), (0.4, 0.97))},
        "head": {"rotation": keys((0, 0), (0.4, -8, "OutQuad"))},
        "hat": {"rotation": keys((0, 0), (0.5, -4))},
        "brows": {"y": keys((0, 0), (0.3, 3))},
        "mouth_sad": {"alpha": show([(0.15, sad_length)], sad_length)},
        "mouth": {"alpha": hide([(0.15, sad_length)], sad_length)},
        "tear": {"alpha": keys((0.3, 0), (0.5, 1), (1.2, 1)), "y": keys((0.3, 0), (1.2, -24))},
    }
    sad.update(blinks([0.25], sad_length, 0.3))
    sad.update(cheer(keys((0, 0), (0.4, 4)), keys((0, 0), (0.4, 14)), keys((0, 0), (0.4, 10))))

    sad_idle_length = 3
    sad_idle = {
        "body": {"y": keys((0, -6)), "scaleY": keys((0, 0.97), (1.5, 0.985), (3, 0.97))},
        "head": {"rotation": keys((0, -8), (1.5, -5), (3, -8))},
        "hat": {"rotation": keys((0, -4))},
        "brows": {"y": keys((0, 3))},
        "mouth_sad": {"alpha": keys((0, 1))},
        "mouth": {"alpha": keys((0, 0))},
        "tear": {"alpha": keys((0, 0), (0.6, 0), (0.8, 1), (2.2, 1), (2.5, 0)), "y": keys((0.6, 0), (2.5, -30))},
    }
    # Impatient: one hand drums on the counter.
    sad_idle.update(cheer(keys((0, 4)), keys((0, 14)), keys((0, 10))))
    sad_idle["hand_right"] = {"rotation": keys((0, -10), (0.15, -24), (0.3, -10), (0.45, -24), (0.6, -10),
                                               (3, -10))}

    finish_length = 2.2
    finish = {
        "body": {"y": keys((0, 0), (0.34, 0), (0.5, 20, "OutQuad"), (0.68, 0, "InQuad"), (0.84, 16, "OutQuad"),
                           (1.02, 0, "InQuad"), (1.18, 12, "OutQuad"), (1.36, 0, "InQuad")),
                 "scaleY": keys((0, 1), (0.34, 0.96), (0.5, 1.04), (0.68, 0.94), (0.84, 1.03), (1.02, 0.95),
                                (1.2, 1))},
        "head": {"rotation": keys((0, 0), (0.3, 4), (0.6, 9), (1.0, -9), (1.4, 7), (1.8, -3), (2.2, 0))},
        "hat": {"rotation": keys((0, 0), (0.5, -5), (0.84, 4), (1.2, -3), (1.6, 0))},
        "brows": {"y": keys((0, 0), (0.12, 8), (0.4, 8), (0.6, 4), (1.9, 4), (2.2, 0))},
        # Surprise first, with an open mouth, then the laugh.
        "eyes_happy": {"alpha": show([(0.45, 1.9)], finish_length)},
        "eyes": {"alpha": hide([(0.45, 1.9)], finish_length)},
        "heart": {"alpha": keys((0.4, 0), (0.6, 1), (1.8, 1), (2.2, 0)), "y": keys((0.4, 0), (2.2, 90)),
                  "scale": keys((0.4, 0.6), (0.7, 1.3), (1.0, 1), (1.3, 1.2))},
        "sparkle_left": {"alpha": keys((0.3, 0), (0.5, 1), (1.9, 1), (2.2, 0)),
                         "scale": keys((0.3, 0.4), (0.6, 1.3), (1.0, 1), (1.4, 1.3), (1.8, 1))},
        "sparkle_right": {"alpha": keys((0.4, 0), (0.6, 1), (2, 1), (2.2, 0)), "rotation": keys((0, 0), (2.2, 60))},
    }
    finish.update(switch([(0.05, "mouth_oh"), (0.4, "mouth_happy"), (2.0, "mouth")], "mouth"))
    finish.update(cheer(
        keys((0, 0), (0.3, -20), (0.5, -150, "OutBack"), (0.75, -132), (1.0, -150), (1.25, -132), (1.5, -150),
             (2.2, 0)),
        keys((0, 0), (0.3, -80), (0.5, -171, "OutBack"), (0.75, -156), (1.0, -171), (1.25, -156), (1.5, -171),
             (2.2, 0)),
        keys((0, 0), (0.5, -10), (0.75, 20), (1.0, -10), (1.25, 20), (1.5, -10), (2.2, 0))))
    return {"idle": {"length": idle_length, "tracks": idle}, "happy": {"length": happy_length, "tracks": happy},
            "sad": {"length": sad_length, "tracks": sad}, "sad_idle": {"length": sad_idle_length, "tracks": sad_idle},
            "happy_finish": {"length": finish_length, "tracks": finish}}


def own_idle(name, shared):
    """Each visitor's way of waiting, made from the shared one; the granny's is the shared one itself."""
    idle = json.loads(json.dumps(shared["idle"]))
    tracks, length = idle["tracks"], idle["length"]
    beats = [i * 0.4 for i in range(int(length / 0.4) + 1)]
    if name == "student":
        # Nods along to the music in the headphones about the neck.
        tracks["head"] = {"rotation": keys(*[(t, 3 if i % 2 else -1) for i, t in enumerate(beats)])}
        tracks["hat"] = {"rotation": keys(*[(t, -1.5 if i % 2 else 0.5) for i, t in enumerate(beats)])}
    elif name == "guard":
        # Stands to attention: the head keeps still and only the eyes wander.
        tracks["head"] = {"rotation": keys((0, 0))}
        tracks["hat"] = {"rotation": keys((0, 0))}
        tracks["arm_left"] = {"rotation": keys((0, 0))}
        tracks["arm_right"] = {"rotation": keys((0, 0))}
        tracks.pop("hand_right")
        tracks["eyes"]["x"] = keys((2.4, 0), (2.6, 3.5), (3.4, 3.5), (3.6, 0), (6.0, 0), (6.2, -3.5), (6.8, -3.5),
                                   (7.0, 0))
    elif name == "captain":
        # Sea legs: he rocks a little, as on a deck.
        tracks["body"]["rotation"] = keys((0, 0), (2.4, 1.6), (4.8, 0), (7.2, -1.6), (9.6, 0))
    elif name == "artist":
        # Weighs up the kitchen with her head on one side, and tries a stroke with the brush.
        tracks["head"] = {"rotation": keys((0, 0), (1.6, 5), (4.0, 5), (5.4, -2), (7.4, -2), (9.6, 0))}
        tracks["forearm_right"] = {"rotation": keys((0, 0), (5.6, 0), (6.0, -24), (7.4, -24), (7.8, 0))}
        tracks["hand_right"] = {"rotation": keys((0, 0), (6.0, 0), (6.3, 16), (6.6, -8), (6.9, 16), (7.2, -8),
                                                 (7.5, 0))}
    else:
        return None
    hold_pose(tracks, pose_turns(POSES[name]), length)
    return {"idle": idle}


# How each visitor stands while it waits: the way each upper arm and forearm points on the screen, in degrees from
# hanging straight down (90 points right, 180 up), and the hands' turns. The student hugs the books with the other arm
# hanging, the guard stands to attention, the artist holds the palette before her and the brush up by her face, and
# the captain lays a hand on his chest and the other on his hip. The granny keeps the rest pose that the shared clips
# start from, her hands folded on the counter.
POSES = {
    "student": {"left": (-10, 125, 0), "right": (8, 0, 34)},
    "guard": {"left": (-4, 0, 36), "right": (4, 0, -36)},
    "artist": {"left": (-25, 95, 20), "right": (40, 185, 10)},
    "captain": {"left": (-50, 150, -20), "right": (40, -40, 20)},
}
REST = {"left": (-REST_ARM, REST_FOREARM, REST_HAND), "right": (REST_ARM, -REST_FOREARM, -REST_HAND)}


def turn(angle):
    """The same direction, as the smallest turn: in (-180, 180]."""
    angle = (angle + 180) % 360 - 180
    return 180 if angle == -180 else angle


def pose_turns(pose):
    """The turns from the rest pose, part by part, that point the limbs as the pose says."""
    turns = {}
    for side, (arm, forearm, hand) in pose.items():
        rest_arm, rest_forearm, _ = REST[side]
        turns[f"arm_{side}"] = turn(arm - rest_arm)
        turns[f"forearm_{side}"] = turn(forearm - arm - rest_forearm)
        turns[f"hand_{side}"] = hand
    return turns


def hold_pose(tracks, pose, length):
    """Adds the pose's turns to every key of the limbs' rotation, so that the idle's own motion plays about it."""
    for part, turn in pose.items():
        track = tracks.setdefault(part, {})
        rotation = track.get("rotation") or keys((0, 0), (length, 0))
        track["rotation"] = [[key[0], round(key[1] + turn, 4)] + key[2:] for key in rotation]


# The rigs.

def canvas_pivot(fig, part):
    return fig.parts[part]["pivot"]


def rig_part(fig, part, parent, items):
    """One part's entry: its place in its parent, its pivot and its rest angle."""
    entry = {"name": part}
    if parent:
        entry["parent"] = parent
    rest = {"arm_left": -REST_ARM, "arm_right": REST_ARM, "forearm_left": REST_FOREARM,
            "forearm_right": -REST_FOREARM, "hand_left": REST_HAND, "hand_right": -REST_HAND}
    if part.startswith("item_"):
        item = items.get(part)
        entry.update({"sprite": f"visitors/{item[0]}" if item else "", "at": [item[1][0], -item[1][1]] if item else [0, -20],
                      "pivot": [0.5, 0.5]})
        if item:
            entry.update({"scale": item[2], "rotation": item[3]})
        return entry
    if part in ("tear", "sparkle_left", "sparkle_right", "heart"):
        places = {"tear": ([-EYE_DX - 8, HEAD_PIVOT[1] - EYE_Y - 14], 1), "sparkle_left": ([-110, 300], 0.6),
                  "sparkle_right": ([110, 330], 0.5), "heart": ([100, 290], 0.45)}
        at, scale = places[part]
        entry.update({"sprite": f"visitors/{part.split('_')[0] if part != 'tear' else 'tear'}", "at": at,
                      "pivot": [0.5, 0.5], "alpha": 0})
        if scale != 1:
            entry["scale"] = scale
        return entry
    info = fig.parts.get(part)
    if info is None:
        entry.update({"sprite": "", "at": [0, 0]})
        return entry
    entry["sprite"] = f"visitors/{fig.sprite(part)}"
    entry["pivot"] = fig.pivot_fraction(part)
    if part == "body":
        entry["at"] = [BODY_PIVOT[0] - CENTRE_X, HEIGHT / 2 - BODY_PIVOT[1]]
    elif part.startswith("arm_"):
        x = -SHOULDER if part.endswith("left") else SHOULDER
        entry["at"] = [x, BODY_PIVOT[1] - SHOULDER_Y]
    elif part.startswith("forearm_"):
        entry["at"] = [0, -UPPER_ARM]
    elif part.startswith("hand_"):
        entry["at"] = [0, -FOREARM]
    else:
        px, py = info["pivot"]
        qx, qy = HEAD_PIVOT if parent == "head" else BODY_PIVOT
        entry["at"] = [round(px - qx, 2), round(qy - py, 2)]
    if part in rest:
        entry["rotation"] = rest[part]
    if part in HIDDEN:
        entry["alpha"] = 0
    return entry


# Every visitor's open eyes shut for a moment now and then, at random, as the game's rigs blink.
BLINK = {"part": "eyes", "sprite": "visitors/eyes_shut"}


def write_rig(fig, items, own_clips=None, borrows=True):
    parts = [rig_part(fig, part, parent, items) for part, parent in ORDER]
    lines = ",\n".join("    " + json.dumps(part, ensure_ascii=False) for part in parts)
    text = '{\n  "size": [%d, %d],\n  "parts": [\n%s\n  ],\n' % (RIG_WIDTH, HEIGHT, lines)
    if own_clips:
        clip_lines = []
        for name, clip in own_clips.items():
            tracks = ",\n".join(f'        "{part}": {json.dumps(track)}' for part, track in clip["tracks"].items())
            clip_lines.append(f'    "{name}": {{\n      "length": {clip["length"]},\n      "tracks": {{\n{tracks}\n'
                              f'      }}\n    }}')
        text += '  "clips": {\n' + ",\n".join(clip_lines) + "\n  },\n"
    text += f'  "blink": {json.dumps(BLINK)}' + (',\n  "clipsFrom": ["visitor_nonna"]\n}\n' if borrows else "\n}\n")
    with open(os.path.join(RIGS, f"visitor_{fig.name}.json"), "w") as file:
        file.write(text)


def portrait(fig):
    """The face that looks out of the game screen's kitchen button: the head's parts at rest, in one picture."""
    uses = ""
    for part, _ in ORDER:
        info = fig.parts.get(part)
        if part in HIDDEN or info is None or info["local"] or part == "body":
            continue
        x, y, w, h = info["box"]
        uses += f'<use href="art:visitors/{fig.sprite(part)}" x="{fmt(x)}" y="{fmt(y)}"/>'
    write_svg(f"{fig.name}_head", (70, 0, 160, 190), uses)


def main():
    for make in (artist, captain, guard, nonna, student):
        fig, items = make()
        shared = clips()
        if fig.name == "nonna":
            write_rig(fig, items, shared, borrows=False)
        else:
            write_rig(fig, items, own_idle(fig.name, shared))
        portrait(fig)


if __name__ == "__main__":
    main()
