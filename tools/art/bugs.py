#!/usr/bin/env python3
"""Draws the bugs that visit a level, the ladybug and the two butterflies, into assets/art/bugs, and writes their rigs
into assets/rigs (ladybug.json, butterfly.json, golden_butterfly.json).

The ladybug stands in three quarters, her head to the right: the game turns her round by mirroring. Her clips are the
ones the visitor code plays: "idle", "action", "ready to jump_fly" (shell up, wings out), "fly" (a loop) and
"back from jump_fly" (wings folded, a little landing bounce). The butterflies face us; theirs are "idle", "action",
"idle2fly", "fly" (a loop whose every downstroke is a "wings" event, for the flutter sound) and "fly2idle".
Faces are parts: eyes, pupils that look about, lids that shut when the rig blinks, and a mouth that smiles wider.

Run it from the repository's root after changing a drawing, and commit the files that it writes. With
`--preview <png> [baker]` it also lays the rigs out at moments of their clips, at the size they play, for a look.
"""
import sys

from rigkit import Figure, keys, preview, radial, shadow_filter, vertical, wave

INK = "#2A1206"


def heart(x, y, size):
    """A small glossy heart about (x, y)."""
    return (f'<g transform="translate({x} {y}) scale({size})"><path d="M0 8C-11 0-10-9-5-9-2-9 0-7 0-5 0-7 2-9 5-9 '
            f'10-9 11 0 0 8z" fill="url(#love)" stroke="#B3261B" stroke-width="1.4"/><ellipse cx="-4.5" cy="-5" '
            f'rx="2.2" ry="1.4" fill="#fff" opacity=".7"/></g>')


# --- The ladybug. --------------------------------------------------------------------------------------------------

LB_SIZE = (220, 220)
LB_HEAD = (160, 128)  # centre of the head
LB_R = 40
LB_EYES = ((150, 118, 12.5, 15), (178, 116, 13.5, 16))  # far eye, near eye: cx, cy, rx, ry
LB_MOUTH = (168, 146)


def ladybug_eyes(fig):
    box = (132, 96, 66, 40)
    body = ""
    for cx, cy, rx, ry in LB_EYES:
        body += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff" stroke="#1A0C0C" stroke-width="2"/>'
                 f'<ellipse cx="{cx - rx * 0.2}" cy="{cy + ry * 0.45}" rx="{rx * 0.7}" ry="{ry * 0.3}" fill="#D8E2F0" '
                 f'opacity=".6"/>')
    fig.part("eyes", "head", (164, 117), box, body)
    pupils = ""
    for cx, cy, rx, ry in LB_EYES:
        px, py = cx + rx * 0.18, cy + ry * 0.12
        pupils += (f'<ellipse cx="{px}" cy="{py}" rx="{rx * 0.66}" ry="{ry * 0.66}" fill="#6B3A1C"/>'
                   f'<ellipse cx="{px}" cy="{py}" rx="{rx * 0.42}" ry="{ry * 0.44}" fill="#1B0D06"/>'
                   f'<circle cx="{px - rx * 0.28}" cy="{py - ry * 0.3}" r="{rx * 0.3}" fill="#fff"/>'
                   f'<circle cx="{px + rx * 0.25}" cy="{py + ry * 0.32}" r="{rx * 0.12}" fill="#fff" opacity=".85"/>')
    fig.part("pupils", "eyes", (164, 117), box, pupils)
    # The lids: nothing at rest; when the rig blinks, the head's colour closes over each eye with a smiling lash line.
    lids = ""
    for cx, cy, rx, ry in LB_EYES:
        lids += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1.5}" ry="{ry + 1.5}" fill="url(#lid)"/>'
                 f'<path d="M{cx - rx} {cy + 1}q{rx} {ry * 0.7} {2 * rx} 0" fill="none" stroke="#F6E7DC" '
                 f'stroke-width="3.4"/><path d="M{cx + rx * 0.9} {cy + 2}l4 -3" fill="none" stroke="#F6E7DC" '
                 f'stroke-width="2.4"/>')
    fig.sprite("ladybug_lids_shut", box, lids, vertical("lid", "#4A3838", "#302222"))
    fig.part("lids", "head", (164, 117), box)


def ladybug_mouths(fig):
    x, y = LB_MOUTH
    box = (x - 20, y - 10, 40, 26)
    smile = (f'<path d="M{x - 12} {y - 2}q12 12 24 0" fill="none" stroke="#FF9AA8" stroke-width="3.6"/>'
             f'<path d="M{x - 14} {y - 4}l2.5 2.5M{x + 14} {y - 4}l-2.5 2.5" fill="none" stroke="#FF9AA8" '
             f'stroke-width="2.4"/>')
    fig.part("mouth", "head", (x, y), box, smile)
    laugh = (f'<path d="M{x - 14} {y - 5}h28q-2 19-14 19t-14-19z" fill="#9E1B1B" stroke="#FF9AA8" stroke-width="2"/>'
             f'<path d="M{x - 7} {y + 9}q7-7 14 0-3 4.5-7 4.5t-7-4.5z" fill="#FF7A7A"/>'
             f'<path d="M{x - 11} {y - 4}h22l-1 4q-10 2.5-20 0z" fill="#fff"/>')
    fig.sprite("ladybug_mouth_laugh", box, laugh)
    oh = (f'<ellipse cx="{x}" cy="{y + 2}" rx="6.5" ry="8" fill="#9E1B1B" stroke="#FF9AA8" stroke-width="2"/>'
          f'<ellipse cx="{x}" cy="{y + 6}" rx="4" ry="3" fill="#FF7A7A"/>')
    fig.sprite("ladybug_mouth_oh", box, oh)


def ladybug():
    fig = Figure("ladybug", "bugs", LB_SIZE)
    # Membrane wings, folded away under the shell until she takes off; they hang from the shell's front.
    wing = lambda tip: (f'<path d="M148 92C128 58 {tip[0] + 44} {tip[1] - 22} {tip[0]} {tip[1]}'
                        f'C{tip[0] - 10} {tip[1] + 36} 104 112 148 96z" fill="url(#membrane)" stroke="#8FB3D6" '
                        f'stroke-width="2"/>'
                        f'<path d="M146 94C120 80 {tip[0] + 26} {tip[1] + 4} {tip[0] + 6} {tip[1] + 6}M{tip[0] + 40} '
                        f'{tip[1] + 20}Q{tip[0] + 30} {tip[1] + 34} {tip[0] + 12} {tip[1] + 30}" fill="none" '
                        f'stroke="#A9C6E3" stroke-width="1.6"/><path d="M138 80C120 62 {tip[0] + 40} {tip[1] - 14} '
                        f'{tip[0] + 14} {tip[1] - 4}" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>')
    membrane = ('<linearGradient id="membrane" x1="1" y1="1" x2="0" y2="0"><stop stop-color="#F4FBFF" '
                'stop-opacity=".95"/><stop offset="1" stop-color="#CFE6FA" stop-opacity=".8"/></linearGradient>')
    fig.part("wing_far", "body", (146, 94), (12, 4, 142, 118), wing((30, 34)), membrane, alpha=0)
    # Little black legs, three a side, standing on the ground.
    legs = "".join(f'<path d="M{x} 158q{d} 14 {d * 1.6} 26" fill="none" stroke="#1E1212" stroke-width="5"/>'
                   f'<ellipse cx="{x + d * 1.6}" cy="186" rx="5" ry="3" fill="#1E1212"/>'
                   for x, d in ((62, -6), (100, -2), (138, 5)))
    fig.part("legs", "body", (100, 160), (42, 150, 116, 42), legs)
    # The root: the dark body under the shell, standing at the foot of the canvas.
    body = (f'<ellipse cx="100" cy="150" rx="72" ry="30" fill="url(#under)" stroke="#140A0A" stroke-width="3"/>'
            f'<ellipse cx="92" cy="158" rx="50" ry="10" fill="#000" opacity=".25"/>')
    fig.part("body", None, (104, 190), (24, 116, 154, 76), body, vertical("under", "#4A3A3A", "#1E1414"))
    # The shell: a glossy red dome with its seam and spots, hinged at the front so that it can open for flight.
    spots = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.86}" fill="url(#spot)"/>'
                    for x, y, r in ((84, 84, 11), (118, 96, 10), (56, 118, 10), (96, 128, 12.5), (134, 136, 8.5),
                                    (62, 150, 7)))
    shell = (f'<g filter="url(#shade)"><path d="M26 140C22 92 62 62 106 64C138 66 156 82 160 104C164 132 150 160 '
             f'100 164C58 166 28 160 26 140z" fill="url(#shell)" stroke="#8E1C14" stroke-width="3.5"/></g>'
             f'<path d="M152 86C120 98 88 124 60 162" fill="none" stroke="#7A150F" stroke-width="3.5"/>'
             f'<path d="M152 86C120 98 88 124 60 162" fill="none" stroke="#FF8E7C" stroke-width="1.2" '
             f'transform="translate(2 -2)" opacity=".7"/>{spots}'
             f'<path d="M46 104C58 80 84 70 108 72" fill="none" stroke="#fff" stroke-width="9" opacity=".45"/>'
             f'<ellipse cx="122" cy="76" rx="8" ry="4.5" fill="#fff" opacity=".55" transform="rotate(18 122 76)"/>')
    defs = (radial("shell", "#FF8F73", "#E8412F", "#B3261B", ".38", ".28", ".85") + shadow_filter(blur=3.5, dy=4)
            + radial("spot", "#4A3434", "#241616", "#140A0A", ".35", ".3", ".8"))
    fig.part("shell", "body", (148, 92), (14, 56, 156, 120), shell, defs)
    fig.part("wing_near", "body", (146, 94), (12, 4, 142, 118), wing((22, 48)), membrane, alpha=0)
    # The head, with its antennae behind it and its face in front.
    antenna = lambda base, tip, bend: (f'<path d="M{base[0]} {base[1]}Q{bend[0]} {bend[1]} {tip[0]} {tip[1]}" '
                                       f'fill="none" stroke="#1E1212" stroke-width="4.5"/>'
                                       f'<circle cx="{tip[0]}" cy="{tip[1]}" r="7" fill="url(#knob)" stroke="#140A0A" '
                                       f'stroke-width="2"/><circle cx="{tip[0] - 2}" cy="{tip[1] - 2.5}" r="2.2" '
                                       f'fill="#fff" opacity=".7"/>')
    knob = radial("knob", "#5A4646", "#2A1C1C", "#140A0A", ".35", ".3", ".8")
    hx, hy = LB_HEAD
    fig.part("head", "body", (150, 150), (hx - LB_R - 6, hy - LB_R - 6, 2 * LB_R + 12, 2 * LB_R + 16),
             f'<g filter="url(#shade)"><circle cx="{hx}" cy="{hy}" r="{LB_R}" fill="url(#head)" stroke="#140A0A" '
             f'stroke-width="3"/></g><ellipse cx="{hx - 8}" cy="{hy - 26}" rx="18" ry="7" fill="#fff" opacity=".18"/>'
             f'<ellipse cx="{hx - 24}" cy="{hy + 20}" rx="9" ry="6" fill="#FF6F86" opacity=".55"/>'
             f'<ellipse cx="{hx + 30}" cy="{hy + 18}" rx="7" ry="6" fill="#FF6F86" opacity=".55"/>',
             radial("head", "#5C4848", "#342424", "#1E1414", ".4", ".3", ".8") + shadow_filter(blur=2.5, dy=3))
    fig.part("antenna_far", "head", (146, 92), (116, 40, 40, 58), antenna((146, 92), (126, 50), (130, 76)), knob,
             before="head")
    fig.part("antenna_near", "head", (172, 90), (164, 32, 42, 64), antenna((172, 90), (196, 42), (192, 70)), knob,
             before="head")
    ladybug_eyes(fig)
    ladybug_mouths(fig)
    # Little hearts that float up when she is pleased.
    fig.part("heart", "body", (196, 58), (180, 44, 32, 28), heart(196, 58, 1.3), vertical("love", "#FF8F8F", "#E8412F"),
             alpha=0)
    return fig


def ladybug_clips():
    # Waiting: she breathes, her antennae sway, and now and then she shifts her feet.
    idle_length = 2.4
    idle = {
        "body": {"scaleY": wave(idle_length, 1.2, 1, 1.025), "scaleX": wave(idle_length, 1.2, 1, 0.99)},
        "shell": {"rotation": wave(idle_length, 1.2, 0, -1.5)},
        "head": {"rotation": keys((0, 0), (0.6, 3), (1.8, -2), (2.4, 0))},
        "antenna_far": {"rotation": wave(idle_length, 0.8, 0, 8)},
        "antenna_near": {"rotation": wave(idle_length, 0.8, 0, -8, phase=1)},
        "pupils": {"x": keys((0, 0), (1.1, 0), (1.25, -2.5), (1.9, -2.5), (2.1, 0))},
        "legs": {"x": keys((0, 0), (1.5, 0), (1.6, 2), (1.7, 0))},
    }
    # Showing off: she looks round at the player, hops on the spot and laughs, with a heart.
    action_length = 1.6
    action = {
        "pupils": {"x": keys((0, 0), (0.15, 3, "OutQuad"), (0.45, 3), (0.6, -3), (0.9, -3), (1.05, 0))},
        "head": {"rotation": keys((0, 0), (0.2, 6), (0.55, -5), (0.95, 4), (1.3, 0))},
        "body": {"y": keys((0, 0), (0.95, 0), (1.1, 16, "OutQuad"), (1.26, 0, "InQuad"), (1.36, 4, "OutQuad"),
                           (1.46, 0, "InQuad")),
                 "scaleY": keys((0, 1), (0.9, 0.94), (1.0, 1.05), (1.26, 0.93), (1.4, 1.02), (1.6, 1))},
        "shell": {"rotation": keys((0, 0), (1.1, -4), (1.3, 2), (1.5, 0))},
        "antenna_far": {"rotation": keys((0, 0), (0.95, 0), (1.1, 16), (1.3, -8), (1.45, 5), (1.6, 0))},
        "antenna_near": {"rotation": keys((0, 0), (0.95, 0), (1.1, -16), (1.3, 8), (1.45, -5), (1.6, 0))},
        "mouth": {"sprite": keys((0, "bugs/ladybug_mouth_oh"), (0.5, "bugs/ladybug_mouth_laugh"),
                                 (1.5, "bugs/ladybug_mouth"))},
        "heart": {"alpha": keys((0.9, 0), (1.05, 1), (1.45, 1), (1.6, 0)), "y": keys((0.9, 0), (1.6, 34)),
                  "scale": keys((0.9, 0.4), (1.1, 1.2, "OutBack"), (1.6, 1))},
    }
    # Getting ready to fly: a crouch, the shell swings up and the wings unfold.
    ready_length = 0.45
    open_shell, open_body = -24, 6
    ready = {
        "body": {"scaleY": keys((0, 1), (0.15, 0.9, "OutQuad"), (0.32, 1.06), (0.45, 1)),
                 "rotation": keys((0, 0), (0.15, -2), (0.45, open_body)), "y": keys((0, 0), (0.15, 0), (0.45, 8))},
        "shell": {"rotation": keys((0, 0), (0.15, 2), (0.4, open_shell, "OutBack"), (0.45, open_shell))},
        "wing_far": {"alpha": keys((0.12, 0), (0.25, 1)), "rotation": keys((0.12, 10), (0.45, -22, "OutBack")),
                     "scale": keys((0.12, 0.4), (0.45, 1, "OutBack"))},
        "wing_near": {"alpha": keys((0.15, 0), (0.28, 1)), "rotation": keys((0.15, 10), (0.45, -10, "OutBack")),
                      "scale": keys((0.15, 0.4), (0.45, 1, "OutBack"))},
        "legs": {"scaleY": keys((0.2, 1), (0.45, 0.75)), "rotation": keys((0.2, 0), (0.45, 8))},
        "antenna_far": {"rotation": keys((0, 0), (0.45, 12))},
        "antenna_near": {"rotation": keys((0, 0), (0.45, 6))},
        "mouth": {"sprite": keys((0, "bugs/ladybug_mouth_oh"))},
    }
    # Flying: the wings buzz, the shell stays up, she bobs on the air with her legs tucked in.
    fly_length = 0.4
    fly = {
        "body": {"rotation": keys((0, open_body), (0.2, open_body + 2), (0.4, open_body)),
                 "y": keys((0, 8), (0.2, 12), (0.4, 8))},
        "shell": {"rotation": wave(fly_length, 0.1, open_shell, open_shell - 2, "Linear")},
        "wing_far": {"alpha": keys((0, 1)), "rotation": wave(fly_length, 0.1, -22, -44, "Linear"),
                     "scaleY": wave(fly_length, 0.1, 1, 0.7, "Linear")},
        "wing_near": {"alpha": keys((0, 1)), "rotation": wave(fly_length, 0.1, -10, -32, "Linear", phase=1),
                      "scaleY": wave(fly_length, 0.1, 1, 0.7, "Linear", phase=1)},
        "legs": {"scaleY": keys((0, 0.75)), "rotation": wave(fly_length, 0.4, 8, 12)},
        "antenna_far": {"rotation": wave(fly_length, 0.2, 12, 18)},
        "antenna_near": {"rotation": wave(fly_length, 0.2, 6, 12)},
        "head": {"rotation": keys((0, -3))},
        "mouth": {"sprite": keys((0, "bugs/ladybug_mouth_laugh"))},
    }
    # Landing: the wings fold away, the shell shuts, and she bounces once on her feet.
    back_length = 0.55
    back = {
        "body": {"rotation": keys((0, open_body), (0.2, -2), (0.4, 0)), "y": keys((0, 8), (0.18, 0, "InQuad")),
                 "scaleY": keys((0, 1), (0.18, 1), (0.28, 0.88, "OutQuad"), (0.42, 1.04), (0.55, 1))},
        "shell": {"rotation": keys((0, open_shell), (0.22, 3, "InQuad"), (0.34, -2), (0.45, 0))},
        "wing_far": {"alpha": keys((0, 1), (0.14, 1), (0.24, 0)), "rotation": keys((0, -22), (0.2, 10)),
                     "scale": keys((0, 1), (0.22, 0.4))},
        "wing_near": {"alpha": keys((0, 1), (0.12, 1), (0.22, 0)), "rotation": keys((0, -10), (0.2, 10)),
                      "scale": keys((0, 1), (0.2, 0.4))},
        "legs": {"scaleY": keys((0, 0.75), (0.18, 1.05), (0.3, 1)), "rotation": keys((0, 8), (0.18, 0))},
        "antenna_far": {"rotation": keys((0, 12), (0.3, -10), (0.45, 4), (0.55, 0))},
        "antenna_near": {"rotation": keys((0, 6), (0.3, -12), (0.45, 3), (0.55, 0))},
        "mouth": {"sprite": keys((0, "bugs/ladybug_mouth_laugh"), (0.5, "bugs/ladybug_mouth"))},
    }
    return {"idle": {"length": idle_length, "tracks": idle}, "action": {"length": action_length, "tracks": action},
            "ready to jump_fly": {"length": ready_length, "tracks": ready},
            "fly": {"length": fly_length, "tracks": fly},
            "back from jump_fly": {"length": back_length, "tracks": back}}


# --- The butterflies. -----------------------------------------------------------------------------------------------

BF_SIZE = (220, 220)
BF_X = 110
BF_HEAD = (110, 80)
BF_EYES = ((98.5, 78, 10, 12), (121.5, 78, 10, 12))
BF_MOUTH = (110, 95)
# Wings, inner and outer colours and edge, hind wings, body, head, dots and lines.
BLUE = {"fore": ("#BFEBFF", "#5CBDF2", "#2A8FD4"), "hind": ("#F3D9FF", "#C59AF0", "#8E5BD6"), "edge": "#1A4F96",
        "body": ("#8A66B3", "#5A3A7E", "#3A2354"), "head": ("#9D7BC6", "#6E4C96", "#45295F"), "dots": "#FFFDF5",
        "line": "#2E1A45", "blush": "#FF8FB0"}
GOLD = {"fore": ("#FFF6C2", "#FFD24A", "#F2A31B"), "hind": ("#FFEFA8", "#FFBE3A", "#E88A12"), "edge": "#A35F08",
        "body": ("#C98B4E", "#9A5E2A", "#6E3E1A"), "head": ("#D9A066", "#A8703A", "#7A4A1E"), "dots": "#FFFFFF",
        "line": "#5A300E", "blush": "#FF8F7A", "glints": True}


def butterfly_wing(side, colours):
    """One side's pair of wings, drawn hinged at the body; `side` is -1 for the left, 1 for the right."""
    x = lambda dx: BF_X + side * dx
    fore = (f'M{x(4)} 106C{x(20)} 70 {x(50)} 36 {x(84)} 34C{x(104)} 33 {x(104)} 56 {x(96)} 74'
            f'C{x(88)} 94 {x(56)} 112 {x(4)} 116z')
    hind = (f'M{x(4)} 114C{x(40)} 114 {x(76)} 124 {x(78)} 148C{x(80)} 172 {x(56)} 184 {x(36)} 176'
            f'C{x(18)} 168 {x(8)} 146 {x(4)} 126z')
    dots = "".join(f'<ellipse cx="{x(dx)}" cy="{dy}" rx="{r}" ry="{r * 0.85}" fill="{colours["dots"]}" opacity=".95"/>'
                   for dx, dy, r in ((84, 46, 5.5), (94, 62, 4.5), (70, 40, 4), (64, 164, 5), (74, 148, 4),
                                     (46, 174, 3.5)))
    if colours.get("glints"):
        dots += "".join(f'<path d="M{x(dx)} {dy - 5}l1.4 3.6 3.6 1.4-3.6 1.4-1.4 3.6-1.4-3.6-3.6-1.4 3.6-1.4z" '
                        f'fill="#fff"/>'
                        for dx, dy in ((56, 62), (34, 96), (48, 140), (72, 84)))
    veins = (f'<path d="M{x(8)} 108Q{x(40)} 80 {x(78)} 46M{x(8)} 110Q{x(50)} 98 {x(88)} 74M{x(8)} 120Q{x(40)} 136 '
             f'{x(64)} 166" fill="none" stroke="{colours["edge"]}" stroke-width="1.6" opacity=".35"/>')
    body = (f'<g filter="url(#shade)"><path d="{hind}" fill="url(#hind)" stroke="{colours["edge"]}" stroke-width="3"/>'
            f'<path d="{fore}" fill="url(#fore)" stroke="{colours["edge"]}" stroke-width="3"/></g>'
            f'<path d="{fore}" fill="none" stroke="{colours["edge"]}" stroke-width="9" opacity=".35" '
            f'clip-path="url(#forecut)"/>{veins}{dots}'
            f'<path d="M{x(30)} 80C{x(44)} 60 {x(62)} 46 {x(80)} 42" fill="none" stroke="#fff" stroke-width="5" '
            f'opacity=".45"/><ellipse cx="{x(40)}" cy="134" rx="12" ry="7" fill="#fff" opacity=".3" '
            f'transform="rotate({side * 20} {x(40)} 134)"/>')
    cx = ".1" if side > 0 else ".9"
    defs = (radial("fore", *colours["fore"], cx, ".75", ".95") + radial("hind", *colours["hind"], cx, ".1", ".95")
            + f'<clipPath id="forecut"><path d="{fore}"/></clipPath>' + shadow_filter(blur=2.5, dy=3, opacity=.22))
    left = min(x(0), x(110))
    return (left - 4, 26, 114, 162), body, defs


def butterfly(name, colours):
    fig = Figure(name, "bugs", BF_SIZE)
    hinge_y = 112
    # The wings hang from the body's shoulders; flapping folds them towards us about that line.
    for side, part in ((-1, "wing_left"), (1, "wing_right")):
        box, body, defs = butterfly_wing(side, colours)
        fig.part(part, "body", (BF_X + side * 4, hinge_y), box, body, defs)
    # The body: a soft striped tail under a round chest.
    c = colours["body"]
    stripes = "".join(f'<path d="M{BF_X - 8} {y}q8 4 16 0" fill="none" stroke="{c[2]}" stroke-width="2.2" '
                      f'opacity=".6"/>'
                      for y in (128, 140, 152, 164))
    body = (f'<g filter="url(#shade)"><path d="M{BF_X} 100C{BF_X + 14} 100 {BF_X + 12} 150 {BF_X + 7} 170C{BF_X + 4} '
            f'182 {BF_X - 4} 182 {BF_X - 7} 170C{BF_X - 12} 150 {BF_X - 14} 100 {BF_X} 100z" fill="url(#body)" '
            f'stroke="{colours["line"]}" stroke-width="2.5"/></g>{stripes}'
            f'<ellipse cx="{BF_X - 4}" cy="122" rx="3" ry="10" fill="#fff" opacity=".3"/>')
    fig.part("body", None, (BF_X, 176), (BF_X - 18, 94, 36, 96), body, radial("body", *c, ".35", ".3", ".9")
             + shadow_filter(blur=2, dy=2))
    # Antennae with curled tips, behind the head.
    knob = radial("knob", *colours["head"], ".35", ".3", ".8")
    for side, part in ((-1, "antenna_left"), (1, "antenna_right")):
        bx, tx = BF_X + side * 9, BF_X + side * 34
        art = (f'<path d="M{bx} 60Q{BF_X + side * 14} 34 {tx} 24" fill="none" stroke="{colours["line"]}" '
               f'stroke-width="3.6"/><circle cx="{tx}" cy="24" r="6" fill="url(#knob)" stroke="{colours["line"]}" '
               f'stroke-width="2"/><circle cx="{tx - 1.5}" cy="22" r="1.8" fill="#fff" opacity=".7"/>')
        fig.part(part, "head", (bx, 60), (min(bx, tx) - 8, 14, 40, 50), art, knob)
    # The head and its face.
    hx, hy = BF_HEAD
    r = 29
    h = colours["head"]
    fig.part("head", "body", (BF_X, 104), (hx - r - 5, hy - r - 4, 2 * r + 10, 2 * r + 12),
             f'<g filter="url(#shade)"><circle cx="{hx}" cy="{hy}" r="{r}" fill="url(#head)" '
             f'stroke="{colours["line"]}" stroke-width="2.5"/></g>'
             f'<ellipse cx="{hx - 6}" cy="{hy - 18}" rx="12" ry="5" fill="#fff" opacity=".25"/>'
             f'<ellipse cx="{hx - 16}" cy="{hy + 12}" rx="6.5" ry="4.5" fill="{colours["blush"]}" opacity=".6"/>'
             f'<ellipse cx="{hx + 16}" cy="{hy + 12}" rx="6.5" ry="4.5" fill="{colours["blush"]}" opacity=".6"/>',
             radial("head", *h, ".4", ".3", ".85") + shadow_filter(blur=2, dy=2))
    box = (hx - 24, hy - 16, 48, 32)
    whites = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff" stroke="{colours["line"]}" '
                     f'stroke-width="1.6"/>' for cx, cy, rx, ry in BF_EYES)
    fig.part("eyes", "head", (hx, hy - 2), box, whites)
    pupils = ""
    for cx, cy, rx, ry in BF_EYES:
        pupils += (f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx * 0.72}" ry="{ry * 0.72}" fill="{colours["line"]}"/>'
                   f'<circle cx="{cx - 2.4}" cy="{cy - 2.6}" r="2.8" fill="#fff"/>'
                   f'<circle cx="{cx + 2.2}" cy="{cy + 3.4}" r="1.2" fill="#fff" opacity=".85"/>')
    fig.part("pupils", "eyes", (hx, hy - 2), box, pupils)
    lids = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1.4}" ry="{ry + 1.4}" fill="url(#lid)"/>'
                   f'<path d="M{cx - rx + 1} {cy + 1}q{rx - 1} {ry * 0.7} {2 * rx - 2} 0" fill="none" '
                   f'stroke="{colours["line"]}" stroke-width="2.8"/>' for cx, cy, rx, ry in BF_EYES)
    fig.sprite(f"{name}_lids_shut", box, lids, vertical("lid", h[0], h[1]))
    happy = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1.4}" ry="{ry + 1.4}" fill="url(#lid)"/>'
                    f'<path d="M{cx - rx + 1} {cy + 3}q{rx - 1} {-ry * 1.1} {2 * rx - 2} 0" fill="none" '
                    f'stroke="{colours["line"]}" stroke-width="3"/>' for cx, cy, rx, ry in BF_EYES)
    fig.sprite(f"{name}_lids_happy", box, happy, vertical("lid", h[0], h[1]))
    fig.part("lids", "head", (hx, hy - 2), box)
    x, y = BF_MOUTH
    mbox = (x - 14, y - 8, 28, 20)
    fig.part("mouth", "head", (x, y), mbox, f'<path d="M{x - 8} {y - 2}q8 8 16 0" fill="none" '
             f'stroke="{colours["line"]}" stroke-width="2.8"/>')
    fig.sprite(f"{name}_mouth_laugh", mbox, f'<path d="M{x - 9} {y - 4}h18q-1 13-9 13t-9-13z" fill="#9E1B1B" '
               f'stroke="{colours["line"]}" stroke-width="1.8"/><path d="M{x - 4.5} {y + 6}q4.5-4.5 9 0-2 3-4.5 '
               f'3t-4.5-3z" fill="#FF7A7A"/>')
    # Sparkles about the wings; the golden one always glitters a little, the blue one only when pleased.
    def star(sx, sy):
        """A four-pointed twinkle about (sx, sy)."""
        points = ((0, -9), (9, 0), (0, 9), (-9, 0))
        path = f"M{sx} {sy - 9}" + "".join(
            f"Q{sx + (a[0] + b[0]) * 0.18} {sy + (a[1] + b[1]) * 0.18} {sx + b[0]} {sy + b[1]}"
            for a, b in zip(points, points[1:] + points[:1]))
        return f'<path d="{path}z" fill="#FFF6C2" stroke="#F7A81B" stroke-width="1.2"/>'

    fig.part("sparkle_left", "body", (26, 44), (15, 33, 22, 22), star(26, 44), sprite=f"{name}_sparkle", alpha=0)
    fig.part("sparkle_right", "body", (196, 150), (185, 139, 22, 22), sprite=f"bugs/{name}_sparkle", alpha=0)
    # The icon that stands for this butterfly inside its button: the rest pose in one picture.
    uses = "".join(f'<use href="art:{p["sprite"]}" x="{p["box"][0]}" y="{p["box"][1]}"/>'
                   for p in fig.parts if p.get("sprite") and p["name"] not in ("sparkle_left", "sparkle_right"))
    fig.sprite(f"{name}_icon", (0, 10, 220, 184), uses)
    return fig


def butterfly_clips(golden):
    idle_length = 2.4
    idle = {
        "wing_left": {"scaleX": wave(idle_length, 1.2, 1, 0.78)},
        "wing_right": {"scaleX": wave(idle_length, 1.2, 1, 0.78)},
        "body": {"y": wave(idle_length, 1.2, 0, 3), "rotation": keys((0, 0), (0.8, 2), (2.0, -2), (2.4, 0))},
        "head": {"rotation": keys((0, 0), (0.7, -4), (1.9, 4), (2.4, 0))},
        "antenna_left": {"rotation": wave(idle_length, 0.8, 0, -7)},
        "antenna_right": {"rotation": wave(idle_length, 0.8, 0, 7, phase=1)},
        "pupils": {"x": keys((0, 0), (0.9, 0), (1.05, 2.5), (1.6, 2.5), (1.75, 0))},
    }
    if golden:
        idle["sparkle_left"] = {"alpha": keys((0, 0), (0.3, 1), (0.9, 0)),
                                "scale": keys((0, 0.3), (0.5, 1), (0.9, 0.3)),
                                "rotation": keys((0, 0), (0.9, 45))}
        idle["sparkle_right"] = {"alpha": keys((1.2, 0), (1.5, 1), (2.1, 0)),
                                 "scale": keys((1.2, 0.3), (1.7, 0.9), (2.1, 0.3)),
                                 "rotation": keys((1.2, 0), (2.1, -45))}
    # Flying: two beats a loop; each downstroke is a "wings" event for the flutter sound.
    fly_length = 0.5
    flap = keys((0, 1), (0.125, 0.3, "InQuad"), (0.25, 1, "OutQuad"), (0.375, 0.3, "InQuad"), (0.5, 1, "OutQuad"))
    fly = {
        "wing_left": {"scaleX": flap, "rotation": keys((0, 6), (0.125, -4), (0.25, 6), (0.375, -4), (0.5, 6))},
        "wing_right": {"scaleX": flap, "rotation": keys((0, -6), (0.125, 4), (0.25, -6), (0.375, 4), (0.5, -6))},
        "body": {"y": keys((0, 10), (0.125, 16), (0.25, 10), (0.375, 16), (0.5, 10)),
                 "rotation": keys((0, 0), (0.25, 2), (0.5, 0))},
        "head": {"rotation": keys((0, 0), (0.25, -2), (0.5, 0))},
        "antenna_left": {"rotation": keys((0, -4), (0.125, 4), (0.25, -4), (0.375, 4), (0.5, -4))},
        "antenna_right": {"rotation": keys((0, 4), (0.125, -4), (0.25, 4), (0.375, -4), (0.5, 4))},
        "mouth": {"sprite": keys((0, f"bugs/{'golden_' if golden else ''}butterfly_mouth_laugh"))},
    }
    if golden:
        fly["sparkle_left"] = {"alpha": keys((0, 0.9), (0.25, 0.2), (0.5, 0.9)),
                               "scale": keys((0, 0.8), (0.25, 0.5), (0.5, 0.8))}
        fly["sparkle_right"] = {"alpha": keys((0, 0.2), (0.25, 0.9), (0.5, 0.2)),
                                "scale": keys((0, 0.5), (0.25, 0.8), (0.5, 0.5))}
    # Taking off: a little dip, the wings open wide, and she rises into the first beat.
    up_length = 0.35
    up = {
        "wing_left": {"scaleX": keys((0, 1), (0.12, 0.7), (0.24, 1.08, "OutQuad"), (0.35, 1))},
        "wing_right": {"scaleX": keys((0, 1), (0.12, 0.7), (0.24, 1.08, "OutQuad"), (0.35, 1))},
        "body": {"y": keys((0, 0), (0.12, -5, "OutQuad"), (0.35, 10, "OutQuad")),
                 "scaleY": keys((0, 1), (0.12, 0.93), (0.24, 1.04), (0.35, 1))},
        "antenna_left": {"rotation": keys((0, 0), (0.12, 8), (0.35, -4))},
        "antenna_right": {"rotation": keys((0, 0), (0.12, -8), (0.35, 4))},
    }
    # Landing: the beats slow, she settles with a bob, and the wings come to rest.
    down_length = 0.5
    down = {
        "wing_left": {"scaleX": keys((0, 1), (0.15, 0.5), (0.32, 1.04), (0.5, 1))},
        "wing_right": {"scaleX": keys((0, 1), (0.15, 0.5), (0.32, 1.04), (0.5, 1))},
        "body": {"y": keys((0, 10), (0.22, -4, "InQuad"), (0.36, 2), (0.5, 0)),
                 "scaleY": keys((0, 1), (0.22, 0.92), (0.36, 1.03), (0.5, 1))},
        "antenna_left": {"rotation": keys((0, -4), (0.22, -12), (0.38, 5), (0.5, 0))},
        "antenna_right": {"rotation": keys((0, 4), (0.22, 12), (0.38, -5), (0.5, 0))},
    }
    # Pleased: a shiver of the wings, a laugh with her eyes shut tight, and sparkles.
    action_length = 1.6
    name = f"bugs/{'golden_' if golden else ''}butterfly"
    action = {
        "wing_left": {"scaleX": keys((0, 1), (0.2, 1), (0.3, 0.55), (0.4, 1), (0.5, 0.55), (0.6, 1), (0.7, 0.55),
                                     (0.8, 1), (1.6, 1))},
        "wing_right": {"scaleX": keys((0, 1), (0.2, 1), (0.3, 0.55), (0.4, 1), (0.5, 0.55), (0.6, 1), (0.7, 0.55),
                                      (0.8, 1), (1.6, 1))},
        "body": {"y": keys((0, 0), (0.3, 8, "OutQuad"), (0.8, 8), (1.1, 0, "InOutQuad"))},
        "head": {"rotation": keys((0, 0), (0.3, 8), (0.6, -8), (0.9, 6), (1.2, 0))},
        "lids": {"sprite": keys((0.25, f"{name}_lids_happy"), (1.25, ""))},
        "pupils": {"alpha": keys((0, 1), (0.24, 1), (0.25, 0), (1.25, 0), (1.26, 1))},
        "mouth": {"sprite": keys((0.25, f"{name}_mouth_laugh"), (1.3, f"{name}_mouth"))},
        "antenna_left": {"rotation": keys((0, 0), (0.3, -10), (0.6, 8), (0.9, -6), (1.2, 0))},
        "antenna_right": {"rotation": keys((0, 0), (0.3, 10), (0.6, -8), (0.9, 6), (1.2, 0))},
        "sparkle_left": {"alpha": keys((0.2, 0), (0.4, 1), (1.2, 1), (1.5, 0)),
                         "scale": keys((0.2, 0.3), (0.5, 1.2, "OutBack"), (1.5, 0.8)),
                         "rotation": keys((0.2, 0), (1.5, 60))},
        "sparkle_right": {"alpha": keys((0.35, 0), (0.55, 1), (1.3, 1), (1.6, 0)),
                          "scale": keys((0.35, 0.3), (0.65, 1.1, "OutBack"), (1.6, 0.8)),
                          "rotation": keys((0.35, 0), (1.6, -60))},
    }
    wings = [[0.125, "wings"], [0.375, "wings"]]
    return {"idle": {"length": idle_length, "tracks": idle}, "action": {"length": action_length, "tracks": action},
            "idle2fly": {"length": up_length, "tracks": up},
            "fly": {"length": fly_length, "tracks": fly, "events": wings},
            "fly2idle": {"length": down_length, "tracks": down}}


def moments(rig):
    if rig == "ladybug":
        return [(None, 0), (None, 0, {"blink": True}), ("idle", 1.5), ("action", 0.7), ("action", 1.12),
                ("ready to jump_fly", 0.2), ("fly", 0.05), ("fly", 0.15), ("fly", 0.15, {"flip": True}),
                ("back from jump_fly", 0.28), ("idle", 0.6, {"shown": 90}), ("fly", 0.1, {"shown": 90})]
    return [(None, 0), (None, 0, {"blink": True}), ("idle", 0.6), ("action", 0.6), ("idle2fly", 0.24),
            ("fly", 0.0), ("fly", 0.08), ("fly", 0.125), ("fly2idle", 0.22), ("idle", 1.3, {"shown": 90}),
            ("fly", 0.06, {"shown": 90})]


def main():
    fig = ladybug()
    fig.write_rig(ladybug_clips(), {"part": "lids", "sprite": "bugs/ladybug_lids_shut"})
    for name, colours in (("butterfly", BLUE), ("golden_butterfly", GOLD)):
        fig = butterfly(name, colours)
        fig.write_rig(butterfly_clips(name == "golden_butterfly"), {"part": "lids", "sprite": f"bugs/{name}_lids_shut"})
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        baker = sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake"
        preview(sys.argv[at + 1], ["ladybug", "butterfly", "golden_butterfly"], moments, baker)


if __name__ == "__main__":
    main()
