#!/usr/bin/env python3
"""Draws the little locomotive that runs along the words and visits a level, into assets/art/train, and writes its rig
into assets/rigs/train.json; also the pictures of the trains' board (the train's face and the infinity sign shown while
trains cost nothing) and the white train that stands in a line of text.

She is seen from the side, running to the right, with her face on the round front of the boiler, in the colours of
the prize train: a red cab, a green boiler and gold trim. Two clips: "idle" (she puffs and looks about) and "drive"
(a loop: the wheels turn, the coupling rod goes round with them, she chugs and puffs behind her). Her eyes blink as
the game's rigs do, with lids that close over them.

Run it from the repository's root after changing a drawing, and commit the files that it writes. With
`--preview <png> [baker]` it also lays the rig out at moments of its clips, at the sizes it plays, for a look.
"""
import math
import sys

from rigkit import Figure, keys, preview, radial, shadow_filter, vertical, wave

SIZE = (260, 200)
INK = "#4A2511"
RED = ("#FF8A72", "#E8412F", "#97201A")
GREEN = ("#A6EC7E", "#4DB43C", "#26741F")
GOLD = ("#FFF1A8", "#FFCB3D", "#B86F0A")
FACE = (206, 110)
EYES = ((196, 98, 9.5, 12), (218, 98, 9.5, 12))
MOUTH = (207, 126)
WHEELS = {"wheel_back": (62, 160, 27), "wheel_mid": (138, 168, 19), "wheel_front": (184, 168, 19)}
CRANK = 8


def wheel(cx, cy, r):
    spokes = "".join(f'<path d="M{cx} {cy}L{cx + (r - 6) * math.cos(math.radians(a)):.2f} '
                     f'{cy + (r - 6) * math.sin(math.radians(a)):.2f}" stroke="#B86F0A" stroke-width="{r * 0.16:.2f}"/>'
                     for a in range(0, 360, 60))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#5A2E14" stroke="#2E1408" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="url(#wheel)"/>{spokes}'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.2f}" fill="url(#hub)" stroke="#B86F0A" stroke-width="2"/>'
            f'<path d="M{cx - r * 0.62:.2f} {cy - r * 0.55:.2f}A{r - 5} {r - 5} 0 0 1 {cx + r * 0.2:.2f} '
            f'{cy - r * 0.8:.2f}" fill="none" stroke="#fff" stroke-width="2.5" opacity=".4"/>')


def face_parts(fig):
    hx, hy = FACE
    box = (hx - 26, hy - 27, 52, 30)
    whites = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff" stroke="{INK}" stroke-width="1.8"/>'
                     for cx, cy, rx, ry in EYES)
    fig.part("eyes", "face", (hx + 1, 98), box, whites)
    pupils = ""
    for cx, cy, rx, ry in EYES:
        px = cx + 2.5
        pupils += (f'<ellipse cx="{px}" cy="{cy + 1}" rx="{rx * 0.68}" ry="{ry * 0.68}" fill="#6B3A1C"/>'
                   f'<ellipse cx="{px}" cy="{cy + 1}" rx="{rx * 0.42}" ry="{ry * 0.44}" fill="#1B0D06"/>'
                   f'<circle cx="{px - 2.5}" cy="{cy - 3}" r="2.9" fill="#fff"/>'
                   f'<circle cx="{px + 2.4}" cy="{cy + 4}" r="1.2" fill="#fff" opacity=".85"/>')
    fig.part("pupils", "eyes", (hx + 1, 98), box, pupils)
    lids = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 1.5}" ry="{ry + 1.5}" fill="url(#lid)"/>'
                   f'<path d="M{cx - rx + 1} {cy + 1}q{rx - 1} {ry * 0.7} {2 * rx - 2} 0" fill="none" stroke="{INK}" '
                   f'stroke-width="3"/>' for cx, cy, rx, ry in EYES)
    fig.sprite("lids_shut", box, lids, vertical("lid", "#FFFDF5", "#E9E2D2"))
    fig.part("lids", "face", (hx + 1, 98), box)
    # Brows, to lift when she is pleased to be off.
    brows = "".join(f'<path d="M{cx - 7} {cy - ry - 4}q7 -6 14 0" fill="none" stroke="{INK}" stroke-width="3"/>'
                    for cx, cy, rx, ry in EYES)
    fig.part("brows", "face", (hx + 1, 82), (hx - 22, 74, 46, 14), brows)
    x, y = MOUTH
    mbox = (x - 18, y - 9, 36, 24)
    fig.part("mouth", "face", (x, y), mbox, f'<path d="M{x - 11} {y - 2}q11 11 22 0" fill="none" stroke="{INK}" '
             f'stroke-width="3.4"/><path d="M{x - 13} {y - 4}l2.2 2.4M{x + 13} {y - 4}l-2.2 2.4" fill="none" '
             f'stroke="{INK}" stroke-width="2.2"/>')
    fig.sprite("mouth_laugh", mbox, f'<path d="M{x - 13} {y - 5}h26q-2 18-13 18t-13-18z" fill="#7E1913" '
               f'stroke="{INK}" stroke-width="2"/><path d="M{x - 7} {y + 8}q7-6.5 14 0-3 4-7 4t-7-4z" fill="#F4705A"/>'
               f'<path d="M{x - 10.5} {y - 4}h21l-1 3.6q-9.5 2.3-19 0z" fill="#fff"/>')


def locomotive():
    fig = Figure("train", "train", SIZE, prefix="")
    # Puffs of steam, behind everything, rising from the chimney.
    puff = (f'<g filter="url(#shade)"><circle cx="0" cy="0" r="13" fill="url(#steam)"/><circle cx="-10" cy="5" r="9" '
            f'fill="url(#steam)"/><circle cx="9" cy="4" r="10" fill="url(#steam)"/></g>')
    steam = (radial("steam", "#FFFFFF", "#F4F1EA", "#D9D2C4", ".4", ".3", ".9")
             + shadow_filter(blur=2, dy=2, opacity=.18))
    fig.sprite("puff", (-24, -17, 48, 36), puff, steam)
    # The root: the frame under her, with the cow-catcher in front and the buffer behind.
    frame = (f'<g filter="url(#shade)"><path d="M226 144L252 176H214z" fill="url(#gold)" stroke="{GOLD[2]}" '
             f'stroke-width="2.5"/><rect x="20" y="138" width="210" height="22" rx="8" fill="url(#red)" '
             f'stroke="{RED[2]}" stroke-width="3"/><rect x="10" y="142" width="14" height="14" rx="4" '
             f'fill="url(#gold)" '
             f'stroke="{GOLD[2]}" stroke-width="2"/></g><path d="M30 143h190" stroke="#fff" stroke-width="3" '
             f'opacity=".35"/><path d="M232 152l10 14M222 152l6 14" stroke="{GOLD[2]}" stroke-width="2" opacity=".7"/>')
    defs = (vertical("red", *RED) + vertical("gold", *GOLD) + shadow_filter(blur=2.5, dy=3))
    fig.part("body", None, (130, 192), (4, 132, 252, 50), frame, defs)
    # The boiler, with its bands, dome and chimney; the face sits on its round front.
    boiler = (f'<g filter="url(#shade)"><rect x="88" y="76" width="122" height="66" rx="30" fill="url(#green)" '
              f'stroke="{GREEN[2]}" stroke-width="3"/></g>'
              f'<rect x="112" y="77" width="9" height="64" fill="url(#gold)" stroke="{GOLD[2]}" stroke-width="1.5"/>'
              f'<rect x="150" y="77" width="9" height="64" fill="url(#gold)" stroke="{GOLD[2]}" stroke-width="1.5"/>'
              f'<path d="M100 88h90" stroke="#fff" stroke-width="6" opacity=".35"/>'
              f'<path d="M118 78q16 -22 32 0z" fill="url(#gold)" stroke="{GOLD[2]}" stroke-width="2.5"/>'
              f'<ellipse cx="130" cy="70" rx="5" ry="2.4" fill="#fff" opacity=".6"/>')
    fig.part("boiler", "body", (150, 142), (84, 52, 130, 94), boiler, vertical("green", *GREEN[:2], GREEN[2])
             + vertical("gold", *GOLD) + shadow_filter(blur=2, dy=2))
    chimney = (f'<path d="M170 78L166 46H198L192 78z" fill="url(#red)" stroke="{RED[2]}" stroke-width="2.5"/>'
               f'<rect x="160" y="36" width="44" height="14" rx="6" fill="url(#gold)" stroke="{GOLD[2]}" '
               f'stroke-width="2.5"/><path d="M172 56v16" stroke="#fff" stroke-width="3.5" opacity=".35"/>')
    fig.part("chimney", "boiler", (181, 80), (156, 32, 52, 50), chimney,
             vertical("red", *RED) + vertical("gold", *GOLD))
    for i in range(3):
        fig.part(f"puff_{i + 1}", "chimney", (182, 30), (158, 13, 48, 36), sprite="train/puff", alpha=0,
                 before="body")
    # The cab, behind the boiler's back end, with its window and roof.
    cab = (f'<g filter="url(#shade)"><rect x="28" y="48" width="74" height="96" rx="8" fill="url(#red)" '
           f'stroke="{RED[2]}" stroke-width="3"/></g>'
           f'<rect x="42" y="62" width="42" height="36" rx="9" fill="url(#glass)" stroke="{RED[2]}" stroke-width="3"/>'
           f'<path d="M50 70l12 -4M50 82l22 -10" stroke="#fff" stroke-width="3.5" opacity=".6"/>'
           f'<rect x="18" y="34" width="96" height="18" rx="8" fill="url(#gold)" stroke="{GOLD[2]}" '
           f'stroke-width="2.5"/>'
           f'<path d="M26 40h78" stroke="#fff" stroke-width="3" opacity=".45"/>'
           f'<path d="M36 110h56" stroke="{RED[2]}" stroke-width="2.5" opacity=".5"/>'
           f'<circle cx="64" cy="124" r="7" fill="url(#gold)" stroke="{GOLD[2]}" stroke-width="2"/>')
    fig.part("cab", "body", (64, 144), (14, 30, 104, 120), cab, vertical("red", *RED) + vertical("gold", *GOLD)
             + vertical("glass", "#E3F6FF", "#9FD8F5") + shadow_filter(blur=2, dy=2))
    # The face: a cream disc with a gold rim at the boiler's front.
    hx, hy = FACE
    plate = (f'<g filter="url(#shade)"><ellipse cx="{hx}" cy="{hy}" rx="31" ry="37" fill="url(#gold)" '
             f'stroke="{GOLD[2]}" stroke-width="2.5"/></g><ellipse cx="{hx}" cy="{hy}" rx="26" ry="32" '
             f'fill="url(#plate)"/><ellipse cx="{hx - 14}" cy="{hy + 14}" rx="6" ry="4.5" fill="#FF8F8F" opacity=".6"/>'
             f'<ellipse cx="{hx + 15}" cy="{hy + 14}" rx="6" ry="4.5" fill="#FF8F8F" opacity=".6"/>'
             f'<ellipse cx="{hx - 6}" cy="{hy - 26}" rx="10" ry="3.5" fill="#fff" opacity=".6"/>')
    fig.part("face", "boiler", (hx, hy + 30), (hx - 35, hy - 40, 70, 84), plate, vertical("gold", *GOLD)
             + radial("plate", "#FFFFFF", "#FFF7E6", "#F0E0C0", ".4", ".3", ".85") + shadow_filter(blur=2, dy=2))
    face_parts(fig)
    # The coupling rod, drawn before the wheels' hubs would hide it: it rides on the cranks of the two small wheels.
    (mx, my, _), (fx, fy, _) = WHEELS["wheel_mid"], WHEELS["wheel_front"]
    ax, bx = mx + CRANK, fx + CRANK
    rod = (f'<rect x="{ax - 6}" y="{my - 4}" width="{bx - ax + 12}" height="8" rx="4" fill="url(#steel)" '
           f'stroke="#5A6470" stroke-width="2"/><circle cx="{ax}" cy="{my}" r="3" fill="#5A6470"/>'
           f'<circle cx="{bx}" cy="{fy}" r="3" fill="#5A6470"/>')
    for name, (cx, cy, r) in WHEELS.items():
        fig.part(name, "body", (cx, cy), (cx - r - 2, cy - r - 2, 2 * r + 4, 2 * r + 4), wheel(cx, cy, r),
                 radial("wheel", "#FFE887", "#F7C23A", "#D98E12", ".4", ".35", ".9")
                 + radial("hub", "#FFF6C2", "#FFCB3D", "#B86F0A"), sprite="wheel_big" if r > 20 else "wheel")
    fig.part("rod", "body", (ax, my), (ax - 8, my - 6, bx - ax + 16, 12), rod, vertical("steel", "#EEF2F6", "#A9B4C0"))
    return fig


def turn(length, degrees):
    """A wheel turning steadily through `degrees` over the clip."""
    return keys((0, 0), (length, degrees, "Linear"))


def clips():
    idle_length = 2.4
    # Waiting: she breathes, lets off a puff of steam now and then and looks about.
    puffs = {}
    for i, start in enumerate((0.1, 0.9, 1.7)):
        end = start + 1.2
        puffs[f"puff_{i + 1}"] = {
            "alpha": keys((0, 0), (start, 0), (start + 0.15, 0.95), (min(end, idle_length), 0)),
            "y": keys((start, 0), (min(end, idle_length), 34, "OutQuad")),
            "x": keys((start, 0), (min(end, idle_length), -8)),
            "scale": keys((start, 0.45), (min(end, idle_length), 1.3, "OutQuad")),
        }
    idle = {
        "boiler": {"scaleY": wave(idle_length, 0.8, 1, 1.025)},
        "cab": {"scaleY": wave(idle_length, 0.8, 1, 1.012)},
        "chimney": {"scaleY": keys((0, 1), (0.05, 1.08), (0.25, 1), (0.85, 1), (0.9, 1.08), (1.05, 1), (1.65, 1),
                                   (1.7, 1.08), (1.85, 1))},
        "face": {"rotation": keys((0, 0), (0.8, 3), (1.8, -3), (2.4, 0))},
        "pupils": {"x": keys((0, 0), (0.6, 0), (0.75, -4), (1.4, -4), (1.55, 0))},
        "brows": {"y": keys((0, 0), (1.9, 0), (2.0, 3), (2.2, 3), (2.3, 0))},
    }
    idle.update(puffs)
    # Driving: the wheels turn, the rod goes round on its cranks, she chugs on the rails and puffs behind her.
    drive_length = 0.6
    steps = 8
    rod_x = keys(*[(round(drive_length * i / steps, 4), round(CRANK * (math.cos(-2 * math.pi * i / steps) - 1), 3),
                    "Linear") for i in range(steps + 1)])
    rod_y = keys(*[(round(drive_length * i / steps, 4), round(CRANK * math.sin(-2 * math.pi * i / steps), 3), "Linear")
                   for i in range(steps + 1)])
    drive = {
        # The big wheel turns slower, by four of its six spokes a loop, so that the loop's seam does not show.
        "wheel_back": {"rotation": turn(drive_length, -240)},
        "wheel_mid": {"rotation": turn(drive_length, -360)},
        "wheel_front": {"rotation": turn(drive_length, -360)},
        "rod": {"x": rod_x, "y": rod_y},
        "boiler": {"y": wave(drive_length, 0.3, 0, 2.5), "rotation": wave(drive_length, 0.6, 0, 1.2)},
        "cab": {"y": wave(drive_length, 0.3, 0, 2, phase=1)},
        "chimney": {"scaleY": wave(drive_length, 0.3, 1, 1.08)},
        "face": {"rotation": keys((0, -4))},
        "mouth": {"sprite": keys((0, "train/mouth_laugh"))},
        "brows": {"y": keys((0, 3))},
    }
    for i in range(3):
        start = i * 0.2
        drive[f"puff_{i + 1}"] = {
            "alpha": keys((0, 0), (start, 0), (start + 0.08, 0.9), (drive_length, 0)),
            "x": keys((start, 0), (drive_length, -60 * (drive_length - start) / drive_length, "Linear")),
            "y": keys((start, 0), (drive_length, 30 * (drive_length - start) / drive_length, "OutQuad")),
            "scale": keys((start, 0.5), (drive_length, 1.3)),
        }
    return {"idle": {"length": idle_length, "tracks": idle}, "drive": {"length": drive_length, "tracks": drive}}


def board_pictures(fig):
    """The trains' board: her face as its icon, and the infinity sign shown while trains run without a count."""
    uses = "".join(f'<use href="art:{p["sprite"]}" x="{p["box"][0]}" y="{p["box"][1]}"/>'
                   for p in fig.parts if p.get("sprite") and not p["name"].startswith("puff"))
    fig.sprite("icon", (2, 28, 256, 166), uses)
    loop = "M60 40C72 20 106 20 106 40C106 60 72 60 60 40C48 20 14 20 14 40C14 60 48 60 60 40z"
    fig.sprite("infinity", (0, 8, 120, 62),
               f'<g filter="url(#shade)"><path d="{loop}" fill="none" stroke="{GOLD[2]}" stroke-width="17"/>'
               f'<path d="{loop}" fill="none" stroke="url(#gold)" stroke-width="10.5"/></g>'
               f'<path d="M24 31C30 26 40 26 47 31M73 31C80 26 90 26 96 31" fill="none" stroke="#fff" '
               f'stroke-width="3.5" opacity=".6"/>', vertical("gold", GOLD[0], GOLD[1], "#F7A81B") + shadow_filter())


def inline_train():
    """The white train that stands for trains inside a line of text: the prize train's outline, all in white."""
    white = ('<filter id="white"><feColorMatrix type="matrix" values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/>'
             '</filter>')
    fig = Figure("inline", "inline", (48, 48))
    fig.sprite("train_white", (0, 0, 48, 48),
               '<use href="art:prizes/train" width="48" height="48" filter="url(#white)"/>',
               white)


def moments(rig):
    return [(None, 0), (None, 0, {"blink": True}), ("idle", 0.4), ("idle", 1.2), ("drive", 0.0), ("drive", 0.15),
            ("drive", 0.3), ("drive", 0.45), ("idle", 0.5, {"shown": 120}), ("drive", 0.2, {"shown": 120}),
            ("drive", 0.1, {"shown": 90})]


def main():
    fig = locomotive()
    fig.write_rig(clips(), {"part": "lids", "sprite": "train/lids_shut"})
    board_pictures(fig)
    inline_train()
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        baker = sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake"
        preview(sys.argv[at + 1], ["train"], moments, baker)


if __name__ == "__main__":
    main()
