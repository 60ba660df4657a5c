#!/usr/bin/env python3
"""Writes the chef who holds a country's flag on the welcome screen: his rig in assets/rigs/chef_flag.json, and the
pole, the folds and the fifteen flags he waves into assets/art/chef_flag.

He is the kitchen's chef, made of the same parts and face, with his right arm raised to hold the pole. A skin a country
gives the cloth that country's flag; the skins are named as the countries are in the country decoration document.
Two loops: `idle`, and `idle_new_year`, the same with a Santa hat (drawn by new_year.py) for the season.

Run it from the repository's root after changing a pose, and commit the files it writes. With `--preview <png>
[baker]` it also draws the rest pose of a few skins, for a look.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
ART = os.path.join(ROOT, "assets", "art", "chef_flag")
RIG = os.path.join(ROOT, "assets", "rigs", "chef_flag.json")
CHEF = os.path.join(ROOT, "assets", "rigs", "chef.json")

COUNTRIES = [
    ("italy", "it"), ("south_africa", "za"), ("thailand", "th"), ("turkey", "tr"), ("spain", "es"),
    ("algeria", "dz"), ("australia", "au"), ("india", "in"), ("brazil", "br"), ("france", "fr"),
    ("germany", "de"), ("great_britain", "gb"), ("china", "cn"), ("russia", "ru"), ("usa", "us"),
]
CLOTH = (132, 99)
POLE = (14, 300)
SIZE = (440, 480)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def pole():
    w, h = POLE
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w + 10}" height="{h + 14}" viewBox="0 0 {w + 10} '
            f'{h + 14}">\n<defs><linearGradient id="wood" x2="1"><stop stop-color="#C98B4E"/><stop offset=".45" '
            f'stop-color="#E0A86A"/><stop offset="1" stop-color="#8E5A2B"/></linearGradient><radialGradient id="knob" '
            f'cx=".35" cy=".35" r=".7"><stop stop-color="#FFF1A8"/><stop offset=".5" stop-color="#FFCB3D"/>'
            f'<stop offset="1" stop-color="#C9820F"/></radialGradient></defs>\n'
            f'<rect x="5" y="12" width="{w}" height="{h}" rx="{w / 2}" fill="url(#wood)" stroke="#6E3E1A" '
            f'stroke-opacity=".6" stroke-width="1.5"/>\n'
            f'<circle cx="{(w + 10) / 2}" cy="12" r="11" fill="url(#knob)" stroke="#B86F0A" stroke-width="1.5"/>\n'
            f'</svg>\n')


def folds(phase):
    stops = "".join(f'<stop offset="{i / 4}" stop-color="{"#2A1206" if (i + phase) % 2 == 0 else "#FFF"}" '
                    f'stop-opacity="{".2" if (i + phase) % 2 == 0 else ".26"}"/>' for i in range(5))
    w, h = CLOTH
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs><linearGradient id="folds" x2="1" y2=".12">{stops}</linearGradient></defs>\n'
            f'<rect x=".75" y=".75" width="{w - 1.5}" height="{h - 1.5}" rx="3" fill="url(#folds)" stroke="#4A2511" '
            f'stroke-opacity=".35" stroke-width="1.5"/>\n</svg>\n')


def props():
    return "{\n" + ",\n".join(f'  "{code}": {{"from": "flag:{code}", "size": [{CLOTH[0]}, {CLOTH[1]}]}}'
                              for _, code in COUNTRIES) + "\n}\n"


# The raised arm: the upper arm up and out, the forearm up, the fist round the pole, which stands upright.
ARM_UP = -52
FOREARM_UP = 30
HAND = 0


# The chef's other ways of holding the flag, as turns added to the idle's own, over its 6.4 seconds: waving with his
# free hand, and standing proud with his fist on his hip and the flag on his shoulder. Each lists a part's turn, or
# its keys of turns where the part moves.
WAVE = [[round(t * 0.4, 2), -14 if k % 2 else 14] for k, t in enumerate(range(17))]
POSES = {
    "wave": {"arm_left": [[0, -112]], "forearm_left": [[t, v - 118] for t, v in WAVE], "hand_left": [[0, -30]],
             "head": [[0, 4]]},
    "proud": {"arm_left": [[0, 14]], "forearm_left": [[0, 46]], "hand_left": [[0, 20]], "arm_right": [[0, -30]],
              "pole": [[0, 30]], "head": [[0, -3]], "body": [[0, 0]]},
}


def with_pose(tracks, pose):
    """The idle's tracks with the pose's turns added to their rotation keys, or as tracks of their own."""
    posed = json.loads(json.dumps(tracks))
    for part, turns in pose.items():
        track = posed.setdefault(part, {})
        if "rotation" in track and len(turns) == 1:
            track["rotation"] = [[t, round(v + turns[0][1], 2)] for t, v in track["rotation"]]
        elif "rotation" in track:
            base = track["rotation"][0][1]
            track["rotation"] = [[t, round(base + v, 2)] for t, v in turns]
        else:
            track["rotation"] = turns
    return posed


def rig():
    with open(CHEF, encoding="utf-8") as source:
        chef = json.load(source)
    parts = [dict(part) for part in chef["parts"] if part["name"] not in ("spoon", "pizza")]
    lift = SIZE[1] / 2 - 8
    for part in parts:
        if part["name"] == "body":
            part["at"] = [-76, -lift]
        if part["name"] == "arm_right":
            part["rotation"] = ARM_UP
        if part["name"] == "forearm_right":
            part["rotation"] = FOREARM_UP
        if part["name"] == "hand_right":
            part["rotation"] = HAND
    # The pole goes in the fist, drawn over the fingers' back, with the cloth at its top.
    upright = -(ARM_UP + FOREARM_UP + HAND)
    hand = next(i for i, p in enumerate(parts) if p["name"] == "hand_right")
    parts.insert(hand, {"name": "pole", "parent": "hand_right", "sprite": "chef_flag/pole", "at": [12, 30],
                        "pivot": [0.5, 0.42], "rotation": upright})
    parts.append({"name": "cloth", "parent": "pole", "sprite": "chef_flag/it", "at": [5, 168], "pivot": [0, 1]})
    parts.append({"name": "folds_a", "parent": "cloth", "sprite": "chef_flag/folds_a", "pivot": [0, 1]})
    parts.append({"name": "folds_b", "parent": "cloth", "sprite": "chef_flag/folds_b", "pivot": [0, 1],
                  "alpha": 0})
    # The pole stands behind the hand: it is drawn just before it, so move it there.
    skins = {name: {"cloth": f"chef_flag/{code}"} for name, code in COUNTRIES}

    wave = {
        "cloth": {"rotation": [[0, 0], [0.4, 2.5], [1.2, -3], [1.6, 0]],
                  "scaleX": [[0, 1], [0.4, 0.93], [0.8, 1], [1.2, 0.94], [1.6, 1]],
                  "scaleY": [[0, 1], [0.4, 1.03], [0.8, 1], [1.2, 1.03], [1.6, 1]]},
        "folds_a": {"alpha": [[0, 1], [0.4, 0], [0.8, 1], [1.2, 0], [1.6, 1]]},
        "folds_b": {"alpha": [[0, 0], [0.4, 1], [0.8, 0], [1.2, 1], [1.6, 0]]},
    }
    # Four waves of the cloth to one breath: the arm sways the pole, the head nods along, the hat follows.
    body = {
        "body": {"scaleY": [[0, 1], [1.6, 1.018], [3.2, 1], [4.8, 1.018], [6.4, 1]]},
        "head": {"rotation": [[0, 0], [1.6, 3], [4.8, -3], [6.4, 0]]},
        "hat": {"rotation": [[0, -1], [1.6, 1.5], [3.2, -1], [4.8, 1.5], [6.4, -1]]},
        "moustache": {"scaleX": [[0, 1], [1.6, 1.05], [3.2, 1], [4.8, 1.05], [6.4, 1]]},
        "brows": {"y": [[2.6, 0], [2.85, 4], [3.4, 4], [3.7, 0]]},
        "arm_right": {"rotation": [[0, ARM_UP], [1.6, ARM_UP + 6], [3.2, ARM_UP], [4.8, ARM_UP + 6], [6.4, ARM_UP]]},
        "pole": {"rotation": [[0, upright], [1.6, upright - 7], [3.2, upright], [4.8, upright - 7], [6.4, upright]]},
        "mouth": {"sprite": [[0, "chef/mouth"], [3.6, "chef/mouth_laugh"], [5.2, "chef/mouth"]]},
    }
    tracks = dict(body)
    for name, channels in wave.items():
        longer = {}
        for channel, keys in channels.items():
            longer[channel] = [[round(t + 1.6 * k, 2), v] for k in range(4) for t, v in keys
                               if not (k > 0 and t == 0)]
        tracks[name] = longer
    festive = dict(tracks)
    festive["hat"] = dict(tracks["hat"], sprite=[[0, "chef/hat_santa"]])
    clips = {"idle": tracks, "idle_new_year": festive}
    for name, pose in POSES.items():
        posed = with_pose(tracks, pose)
        clips[name] = posed
        clips[f"{name}_new_year"] = dict(posed, hat=dict(posed["hat"], sprite=[[0, "chef/hat_santa"]]))

    lines = ["{", f'  "size": [{SIZE[0]}, {SIZE[1]}],', '  "parts": [']
    lines.append(",\n".join("    " + json.dumps(part) for part in parts))
    lines += ["  ],", '  "skins": {']
    lines.append(",\n".join(f'    "{name}": {json.dumps(skin)}' for name, skin in skins.items()))
    lines += ["  },", '  "clips": {']
    lines.append(",\n".join(
        f'    "{name}": {{"length": 6.4, "tracks": {{\n'
        + ",\n".join(f'      "{part}": {json.dumps(channels)}' for part, channels in clip.items()) + "\n    }}"
        for name, clip in clips.items()))
    lines += ["  },", f'  "blink": {json.dumps(chef["blink"])}', "}"]
    return "\n".join(lines) + "\n"


# --- Preview: the rest pose, put together as the game does (y up, each part about its pivot). ----------------------

def sprite_size(sprite):
    folder, name = sprite.split("/")
    if folder == "chef_flag" and len(name) == 2:
        return CLOTH
    with open(os.path.join(ROOT, "assets", "art", folder, f"{name}.svg"), encoding="utf-8") as file:
        head = file.read(400)
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    return w, h


def matrix(at, degrees, scale):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [c * scale[0], s * scale[0], -s * scale[1], c * scale[1], at[0], at[1]]


def multiply(a, b):
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]]


def pose_svg(data, skin, overrides):
    parts = {p["name"]: p for p in data["parts"]}
    placed = {}

    def place(name):
        if name in placed:
            return placed[name]
        p = parts[name]
        scale = p.get("scale", 1)
        scale = scale if isinstance(scale, list) else [scale, scale]
        local = matrix(p.get("at", [0, 0]), p.get("rotation", 0), scale)
        placed[name] = multiply(place(p["parent"]), local) if "parent" in p else multiply(
            [1, 0, 0, 1, SIZE[0] / 2, SIZE[1] / 2], local)
        return placed[name]

    out = []
    for p in data["parts"]:
        sprite = overrides.get(p["name"], data["skins"].get(skin, {}).get(p["name"], p.get("sprite", "")))
        if not sprite or p.get("alpha", 1) == 0:
            continue
        w, h = sprite_size(sprite)
        pivot = p.get("pivot", [0.5, 0.5])
        m = place(p["name"])
        href = f"flag:{sprite.split('/')[1]}" if sprite.startswith("chef_flag/") and len(sprite) == 12 \
            else f"art:{sprite}"
        inner = (f'<use href="{href}" x="{-w * pivot[0]:.2f}" y="{-h * (1 - pivot[1]):.2f}" width="{w}" '
                 f'height="{h}"/>')
        # Flip y inside the part, so that the picture stands the right way up in a y-up frame.
        out.append(f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)}"><g transform="scale(1 -1)">{inner}'
                   f'</g></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE[0]}" height="{SIZE[1]}" viewBox="0 0 {SIZE[0]} '
            f'{SIZE[1]}"><rect width="{SIZE[0]}" height="{SIZE[1]}" fill="#CFE8F5"/><g transform="translate(0 '
            f'{SIZE[1]}) scale(1 -1)">{"".join(out)}</g></svg>')


def preview(png, baker):
    with open(RIG, encoding="utf-8") as file:
        data = json.load(file)
    files = []
    for skin, overrides in [("south_africa", {}), ("usa", {}), ("great_britain", {"hat": "chef/hat_santa"})]:
        path = os.path.join(tempfile.gettempdir(), f"chef_flag_{skin}.svg")
        write(path, pose_svg(data, skin, overrides))
        files.append(path)
    subprocess.run([baker, "--preview", os.path.abspath(png)] + files, check=True, cwd=ROOT)


def main():
    write(os.path.join(ART, "pole.svg"), pole())
    write(os.path.join(ART, "folds_a.svg"), folds(0))
    write(os.path.join(ART, "folds_b.svg"), folds(1))
    write(os.path.join(ART, "props.json"), props())
    write(RIG, rig())
    if "--preview" in sys.argv:
        at = sys.argv.index("--preview")
        preview(sys.argv[at + 1], sys.argv[at + 2] if len(sys.argv) > at + 2 else "build/release/morvane-bake")


if __name__ == "__main__":
    main()
