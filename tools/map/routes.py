#!/usr/bin/env python3
"""Lays out the journey on the world map: where each town stands, and how the traveller gets from one town to the next.

    tools/map/routes.py            # writes assets/map/routes.json

Towns stand where they are on the globe, projected as tools/map/land.cpp projects the land, and
are then pushed apart just enough that their points and names do not overlap. Each leg of the journey gets the vehicle
a traveller would take: a car or a bus for a short drive, a train over land further away, a ship across a strait or a
small sea, and a plane for anything else. The land shapes only answer "is this point on land?" here; none of them is
written out.
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
UNITS_PER_RADIAN = 20 * 180 / math.pi
# Two points closer than this on the map at rest are pushed apart.
NEAREST = 34
SHORT_DRIVE_DEGREES = 6
LONGEST_RIDE_DEGREES = 24
LONGEST_SAIL_DEGREES = 14
SAMPLES = 48
# A ship sails only where the straight way is mostly sea.
MOSTLY_WATER = 0.6
CARS = ["Car", "Bus", "CarRed"]
TRAINS = ["Train", "Locomotive"]


def project(longitude, latitude):
    phi = math.radians(latitude)
    return [math.radians(longitude) * UNITS_PER_RADIAN,
            UNITS_PER_RADIAN * 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * phi))]


def land_rings():
    topology = json.loads((ROOT / "node_modules/world-atlas/land-110m.json").read_text())
    scale, translate = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    rings = []
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = [geometry["arcs"]] if geometry["type"] == "Polygon" else geometry["arcs"]
        for polygon in polygons:
            for ring_arcs in polygon:
                ring = []
                for index in ring_arcs:
                    arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
                    ring.extend(arc[1:] if ring else arc)
                xs = [p[0] for p in ring]
                ys = [p[1] for p in ring]
                rings.append((min(xs), max(xs), min(ys), max(ys), ring))
    return rings


def on_land(rings, longitude, latitude):
    inside = False
    for low_x, high_x, low_y, high_y, ring in rings:
        if not (low_x <= longitude <= high_x and low_y <= latitude <= high_y):
            continue
        j = len(ring) - 1
        for i, (xi, yi) in enumerate(ring):
            xj, yj = ring[j]
            if (yi > latitude) != (yj > latitude) and longitude < (xj - xi) * (latitude - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
    return inside


def water(rings, start, finish):
    """The share of the way that runs over open water, and whether any of it is more than a river's width. The ends
    are left out: coastal towns lie off the coarse coast."""
    wet = run = 0
    longest = 0
    steps = range(5, SAMPLES - 4)
    for step in steps:
        share = step / SAMPLES
        if on_land(rings, start[0] + (finish[0] - start[0]) * share, start[1] + (finish[1] - start[1]) * share):
            run = 0
        else:
            wet += 1
            run += 1
            longest = max(longest, run)
    return wet / len(steps), longest >= 3


def spread(points):
    """Pushes points apart, a little at a time, until no two are closer than NEAREST."""
    for _ in range(400):
        moved = False
        for i in range(len(points)):
            for j in range(i + 1, len(points)):
                dx = points[j][0] - points[i][0]
                dy = points[j][1] - points[i][1]
                distance = math.hypot(dx, dy)
                if distance >= NEAREST:
                    continue
                if distance < 1e-6:
                    dx, dy, distance = 1.0, 0.0, 1.0
                push = (NEAREST - distance) / 2 + 0.01
                for k, sign in ((i, -1), (j, 1)):
                    points[k][0] += sign * dx / distance * push
                    points[k][1] += sign * dy / distance * push
                moved = True
        if not moved:
            return


def vehicle(rings, start, finish, leg):
    degrees = math.hypot(finish[0] - start[0], finish[1] - start[1])
    share, crosses = water(rings, start, finish)
    if crosses:
        return "Ship" if share >= MOSTLY_WATER and degrees <= LONGEST_SAIL_DEGREES else "Plane"
    if degrees <= SHORT_DRIVE_DEGREES:
        return CARS[leg % len(CARS)]
    if degrees <= LONGEST_RIDE_DEGREES:
        return TRAINS[leg % len(TRAINS)]
    return "Plane"


def main():
    world = json.loads((ROOT / "assets/levels/Countries.json").read_text())
    places = json.loads((ROOT / "assets/levels/places.json").read_text())
    keys = [town["key"] for country in world["countries"] for town in country["towns"] if town["key"] in places]
    geographic = {key: (places[key]["longitude"], places[key]["latitude"]) for key in keys}
    points = [project(*geographic[key]) for key in keys]
    spread(points)
    rings = land_rings()
    legs = []
    for leg, (start, finish) in enumerate(zip(keys, keys[1:])):
        kind = vehicle(rings, geographic[start], geographic[finish], leg)
        # Planes swing out in wide arcs, alternately to either side; wheels and keels keep nearly straight.
        bow = (0.16 if leg % 2 else -0.16) if kind == "Plane" else (0.06 if leg % 2 else -0.06)
        legs.append({"from": start, "to": finish, "vehicle": kind, "deviation": bow})
    out = {
        "towns": {key: [round(x, 1), round(y, 1)] for key, (x, y) in zip(keys, points)},
        "legs": legs,
    }
    target = ROOT / "assets/map/routes.json"
    target.parent.mkdir(parents=True, exist_ok=True)
    lines = ['{', '  "towns": {']
    lines += [f'    "{key}": {json.dumps(value)},' for key, value in out["towns"].items()]
    lines[-1] = lines[-1].rstrip(",")
    lines += ['  },', '  "legs": [']
    lines += [f'    {json.dumps(leg)},' for leg in legs]
    lines[-1] = lines[-1].rstrip(",")
    lines += ['  ]', '}']
    target.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
