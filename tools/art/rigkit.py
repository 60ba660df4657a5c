"""What the drawing scripts of the level's visitors share: SVG building blocks, a figure of parts cut out of one
canvas, the rig writer, and a preview that poses a rig at moments of its clips, as the game does, and lays them out on
a sheet with the baker.

A figure's parts are drawn where they stand on a canvas, y down; a part's place in the rig is only the distance between
its pivot and its parent's, so a drawing can be moved without touching the rig.
"""
import json
import math
import os
import subprocess
import tempfile

from visitors import fmt, shadow_filter as visitors_shadow

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
RIGS = os.path.join(ROOT, "assets", "rigs")


def shadow_filter(fid="shade", blur=3, dy=3, opacity=0.28):
    """The visitors' soft shadow, in a wider region for the flapping wings."""
    return visitors_shadow(fid, blur, dy, opacity, margin=25)


def vertical(gid, *stops):
    step = 1 / (len(stops) - 1)
    body = "".join(f'<stop offset="{fmt(i * step)}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x2="0" y2="1">{body}</linearGradient>'


def radial(gid, inner, outer, edge, cx=".4", cy=".3", r=".8"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop stop-color="{inner}"/>'
            f'<stop offset=".65" stop-color="{outer}"/><stop offset="1" stop-color="{edge}"/></radialGradient>')


def keys(*points):
    """Keys of one channel: (time, value) or (time, value, ease)."""
    return [list(point) for point in points]


def wave(length, period, low, high, ease="InOutSine", phase=0.0):
    """A value that swings between low and high, `period` seconds a swing there and back, over the whole clip."""
    out, t, i = [], 0.0, 0
    values = (low, high) if phase == 0 else (high, low)
    while t < length - 1e-6:
        out.append([round(t, 4), values[i % 2], ease])
        t += period / 2
        i += 1
    out.append([round(length, 4), values[0], ease])
    out[0] = out[0][:2]
    return out


class Figure:
    """The parts of one character, each a drawing with its box and pivot on the canvas, and its bone's parent."""

    def __init__(self, name, folder, size, prefix=None):
        self.name = name
        # A part's picture is named after it, behind this; a folder of one character's pictures needs none.
        self.prefix = f"{name}_" if prefix is None else prefix
        self.folder = folder
        self.size = size
        self.parts = []
        self.index = {}
        self.art = os.path.join(ROOT, "assets", "art", folder)
        os.makedirs(self.art, exist_ok=True)

    def sprite(self, sprite, box, body, defs=""):
        """Writes one picture; its box is where it stands on the canvas."""
        x, y, w, h = box
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}" stroke-linecap="round" stroke-linejoin="round">\n'
                f'<defs>{defs}</defs>\n{body}\n</svg>\n')
        with open(os.path.join(self.art, sprite + ".svg"), "w", encoding="utf-8") as file:
            file.write(text)
        return f"{self.folder}/{sprite}"

    def part(self, name, parent, pivot, box=None, body=None, defs="", sprite=None, before=None, **rest):
        """A part whose picture is drawn now (body), taken from another (sprite, with its box), or none (a bone, or a
        part that only shows a picture for a while, as lids do when the eyes blink)."""
        entry = {"name": name, "parent": parent, "pivot": pivot, "box": box, "rest": rest}
        if body is not None:
            entry["sprite"] = self.sprite(sprite or f"{self.prefix}{name}", box, body, defs)
        elif sprite:
            entry["sprite"] = sprite
        self.index[name] = entry
        # Drawn in the order made, unless it must go under a part made before it.
        self.parts.insert(self.parts.index(self.index[before]) if before else len(self.parts), entry)
        return entry

    def rig_parts(self):
        w, h = self.size
        out = []
        for p in self.parts:
            px, py = p["pivot"]
            if p["parent"]:
                qx, qy = self.index[p["parent"]]["pivot"]
            else:
                qx, qy = w / 2, h / 2
            entry = {"name": p["name"]}
            if p["parent"]:
                entry["parent"] = p["parent"]
            entry["sprite"] = p.get("sprite", "")
            entry["at"] = [round(px - qx, 2), round(qy - py, 2)]
            if p["box"]:
                bx, by, bw, bh = p["box"]
                entry["pivot"] = [round((px - bx) / bw, 4), round((by + bh - py) / bh, 4)]
            entry.update(p["rest"])
            out.append(entry)
        return out

    def write_rig(self, clips, blink, skins=None, rig_name=None):
        lines = ",\n".join("    " + json.dumps(part, ensure_ascii=False) for part in self.rig_parts())
        text = '{\n  "size": [%d, %d],\n  "parts": [\n%s\n  ],\n' % (self.size[0], self.size[1], lines)
        if skins:
            text += '  "skins": {\n' + ",\n".join(f'    "{k}": {json.dumps(v)}' for k, v in skins.items()) + "\n  },\n"
        clip_lines = []
        for name, clip in clips.items():
            tracks = ",\n".join(f'        "{part}": {json.dumps(track)}' for part, track in clip["tracks"].items())
            events = f',\n      "events": {json.dumps(clip["events"])}' if clip.get("events") else ""
            clip_lines.append(f'    "{name}": {{\n      "length": {clip["length"]},\n      "tracks": {{\n{tracks}\n'
                              f'      }}{events}\n    }}')
        text += '  "clips": {\n' + ",\n".join(clip_lines) + "\n  },\n"
        text += f'  "blink": {json.dumps(blink)}\n}}\n'
        path = os.path.join(RIGS, f"{rig_name or self.name}.json")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path


# --- Preview: a rig posed at moments of its clips, drawn as the game draws it (y up, each part about its pivot). -----

def _ease(name, t):
    if name == "Linear" or t <= 0 or t >= 1:
        return min(max(t, 0), 1)
    families = {"Sine": lambda u: 1 - math.cos(u * math.pi / 2), "Quad": lambda u: u * u, "Cubic": lambda u: u ** 3,
                "Back": lambda u: u * u * (2.70158 * u - 1.70158)}
    for form in ("InOut", "In", "Out"):
        if name.startswith(form):
            f = families.get(name[len(form):], families["Sine"])
            if form == "In":
                return f(t)
            if form == "Out":
                return 1 - f(1 - t)
            return f(2 * t) / 2 if t < 0.5 else 1 - f(2 - 2 * t) / 2
    return t


def _value(track, time):
    if time <= track[0][0]:
        return track[0][1]
    for a, b in zip(track, track[1:]):
        if time <= b[0]:
            if isinstance(b[1], str):
                return a[1]
            u = (time - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 1
            return a[1] + (b[1] - a[1]) * _ease(b[2] if len(b) > 2 else "InOutSine", u)
    return track[-1][1]


def _size(sprite):
    folder, name = sprite.split("/")
    with open(os.path.join(ROOT, "assets", "art", folder, f"{name}.svg"), encoding="utf-8") as file:
        head = file.read(400)
    return float(head.split('width="')[1].split('"')[0]), float(head.split('height="')[1].split('"')[0])


def _matrix(at, degrees, scale):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [c * scale[0], s * scale[0], -s * scale[1], c * scale[1], at[0], at[1]]


def _multiply(a, b):
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]]


def pose_svg(rig, clip, time, shown, blink=False, flip=False, background="#F3E3C4"):
    """The rig at `time` of `clip`, drawn `shown` units wide, on a cell-coloured square."""
    w, h = rig["size"]
    parts = {p["name"]: p for p in rig["parts"]}
    tracks = rig["clips"][clip]["tracks"] if clip else {}
    poses = {}
    for p in rig["parts"]:
        at = list(p.get("at", [0, 0]))
        scale = p.get("scale", 1)
        scale = list(scale) if isinstance(scale, list) else [scale, scale]
        pose = {"at": at, "rotation": p.get("rotation", 0), "scale": scale, "alpha": p.get("alpha", 1),
                "sprite": p.get("sprite", "")}
        for channel, track in tracks.get(p["name"], {}).items():
            v = _value(track, time)
            if channel == "x":
                pose["at"][0] += v
            elif channel == "y":
                pose["at"][1] += v
            elif channel == "rotation":
                pose["rotation"] += v
            elif channel == "scale":
                pose["scale"] = [pose["scale"][0] * v, pose["scale"][1] * v]
            elif channel == "scaleX":
                pose["scale"][0] *= v
            elif channel == "scaleY":
                pose["scale"][1] *= v
            elif channel == "alpha":
                pose["alpha"] = min(max(v, 0), 1)
            elif channel == "sprite":
                pose["sprite"] = v
        poses[p["name"]] = pose
    if blink and rig.get("blink"):
        part = rig["blink"]["part"]
        if poses[part]["sprite"] == parts[part].get("sprite", ""):
            poses[part]["sprite"] = rig["blink"]["sprite"]
    placed, alphas = {}, {}

    def place(name):
        if name not in placed:
            p, pose = parts[name], poses[name]
            local = _matrix(pose["at"], pose["rotation"], pose["scale"])
            parent = p.get("parent")
            placed[name] = _multiply(place(parent), local) if parent else local
            alphas[name] = pose["alpha"] * (alphas[parent] if parent else 1)
        return placed[name]

    out = []
    for p in rig["parts"]:
        m = place(p["name"])
        sprite = poses[p["name"]]["sprite"]
        if not sprite or alphas[p["name"]] <= 0:
            continue
        sw, sh = _size(sprite)
        pivot = p.get("pivot", [0.5, 0.5])
        inner = (f'<use href="art:{sprite}" x="{-sw * pivot[0]:.2f}" y="{-sh * (1 - pivot[1]):.2f}" width="{sw}" '
                 f'height="{sh}"/>')
        out.append(f'<g opacity="{alphas[p["name"]]:.3f}" transform="matrix({" ".join(f"{v:.4f}" for v in m)})">'
                   f'<g transform="scale(1 -1)">{inner}</g></g>')
    k = shown / max(w, h)
    pad = shown * 0.15
    side = shown + 2 * pad
    flipping = "scale(-1 1)" if flip else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(side)}" height="{fmt(side)}" '
            f'viewBox="0 0 {fmt(side)} '
            f'{fmt(side)}"><rect width="{fmt(side)}" height="{fmt(side)}" rx="{fmt(side * 0.12)}" fill="{background}"/>'
            f'<g transform="translate({fmt(side / 2)} {fmt(side / 2)}) {flipping} scale({k:.4f} {-k:.4f})">'
            f'{"".join(out)}'
            f'</g></svg>')


def preview(png, rig_names, moments, baker, shown=160):
    """One sheet: each rig at the given (clip, time) moments, drawn `shown` wide; a moment may also ask for a blink."""
    files = []
    folder = tempfile.mkdtemp(prefix="rigs_")
    for rig_name in rig_names:
        with open(os.path.join(RIGS, f"{rig_name}.json"), encoding="utf-8") as file:
            rig = json.load(file)
        for clip, time, *extra in moments(rig_name):
            options = extra[0] if extra else {}
            size = options.get("shown", shown)
            label = f"{rig_name} {clip or 'rest'} {time:.2f}{' blink' if options.get('blink') else ''}" \
                    f"{' left' if options.get('flip') else ''} {size}px".replace(" ", "_")
            path = os.path.join(folder, f"{label}.svg")
            with open(path, "w", encoding="utf-8") as out:
                out.write(pose_svg(rig, clip, time, size, options.get("blink", False), options.get("flip", False)))
            files.append(path)
    subprocess.run([baker, "--preview", os.path.abspath(png)] + files, check=True, cwd=ROOT)
