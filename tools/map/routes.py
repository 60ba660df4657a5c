#!/usr/bin/env python3
"""Lays out the journey on the world map: where each town stands, and how the traveller gets from one town to the next.

    tools/map/routes.py            # writes assets/map/routes.json

Towns stand where they are on the globe, projected as tools/map/land.cpp projects the land, and
are then pushed apart just enough that their points and names do not overlap. Each leg of the journey gets the vehicle
a traveller would take: a car or a bus for a short drive, a train over land further away, each on a way that bends
round a bay or a gulf rather than cross it, a ship across a short stretch of sea, and a plane for anything else. The
land shapes only answer "is this point on land?" here; none of them is written out.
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
# Bows tried for a way over land, gentlest first, and how wet it may still be: a strait or a river mouth, in map
# units, and a share of the way.
BOWS = [0, 0.06, -0.06, 0.12, -0.12, 0.2, -0.2, 0.3, -0.3, 0.45, -0.45]
WIDEST_STRAIT = 16
DAMP = 0.08
CARS = ["Car", "Bus", "CarRed"]
TRAINS = ["Train", "Locomotive"]


def project(longitude, latitude):
    phi = math.radians(latitude)
    return [math.radians(longitude) * UNITS_PER_RADIAN,
            UNITS_PER_RADIAN * 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * phi))]


def land_rings():
    topology = json.loads((ROOT / "node_modules/world-atlas/land-50m.json").read_text())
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
                # A ring that crosses the date line is laid out in one piece, as the land tool lays it.
                offset = 0
                for i in range(1, len(ring)):
                    step = ring[i][0] + offset - ring[i - 1][0]
                    offset += -360 if step > 180 else 360 if step < -180 else 0
                    ring[i] = (ring[i][0] + offset, ring[i][1])
                shift = 360 * round(sum(p[0] for p in ring) / len(ring) / 360)
                ring = [(x - shift, y) for x, y in ring]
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


def unproject(x, y):
    longitude = math.degrees(x / UNITS_PER_RADIAN)
    latitude = math.degrees((math.atan(math.exp(y / (UNITS_PER_RADIAN * 1.25))) - math.pi / 4) / 0.4)
    return longitude, latitude


def bow_point(start, finish, deviation):
    """The bow of a way as the game lays it: off the chord's middle by its length times `deviation`, above a level
    chord for a positive deviation whichever way the chord runs."""
    dx, dy = finish[0] - start[0], finish[1] - start[1]
    length = math.hypot(dx, dy)
    middle = ((start[0] + finish[0]) / 2, (start[1] + finish[1]) / 2)
    if length == 0:
        return middle
    ux, uy = dx / length, dy / length
    nx, ny = (-uy, ux) if start[0] < finish[0] else (uy, -ux)
    return middle[0] + nx * length * deviation, middle[1] + ny * length * deviation


def along(start, finish, deviation, share):
    """A point of the way at `share` of it, smoothed as the game smooths it: two cubic pieces through start, bow and
    finish, the curve running through the bow parallel to the chord."""
    bow = bow_point(start, finish, deviation)
    handle = ((finish[0] - start[0]) / 5, (finish[1] - start[1]) / 5)
    if share < 0.5:
        a, b, c, d = start, start, (bow[0] - handle[0], bow[1] - handle[1]), bow
        t = share * 2
    else:
        a, b, c, d = bow, (bow[0] + handle[0], bow[1] + handle[1]), finish, finish
        t = share * 2 - 1
    u = 1 - t
    weights = (u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3)
    return (sum(w * p[0] for w, p in zip(weights, (a, b, c, d))), sum(w * p[1] for w, p in zip(weights, (a, b, c, d))))


def water(rings, start, finish, deviation=0.0):
    """The share of a way on the map that runs over open water, and the longest stretch of it in samples. The ends
    are left out: coastal towns lie off the coarse coast."""
    wet = run = 0
    longest = 0
    steps = range(5, SAMPLES - 4)
    for step in steps:
        if on_land(rings, *unproject(*along(start, finish, deviation, step / SAMPLES))):
            run = 0
        else:
            wet += 1
            run += 1
            longest = max(longest, run)
    return wet / len(steps), longest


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


def overland(rings, start, finish):
    """The gentlest bow that keeps a way on land, a strait a few samples wide allowed; None when every bow gets wet."""
    step = math.dist(start, finish) / SAMPLES
    for deviation in BOWS:
        share, longest = water(rings, start, finish, deviation)
        if longest * step <= WIDEST_STRAIT and share <= DAMP:
            return deviation
    return None


def vehicle(rings, start, finish, degrees, leg):
    """The vehicle and the bow of its way. Wheels and rails keep to land, bending round a bay or a gulf when they must;
    a ship takes a short way that is mostly sea; anything else flies."""
    if degrees <= LONGEST_RIDE_DEGREES:
        deviation = overland(rings, start, finish)
        if deviation is not None:
            kinds = CARS if degrees <= SHORT_DRIVE_DEGREES else TRAINS
            return kinds[leg % len(kinds)], deviation
    if degrees <= LONGEST_SAIL_DEGREES and water(rings, start, finish)[0] >= MOSTLY_WATER:
        # The ship steers round the capes: of the bows, the one with the most sea under it.
        return "Ship", max(BOWS, key=lambda deviation: (water(rings, start, finish, deviation)[0], -abs(deviation)))
    # Planes swing out in wide arcs, alternately to either side.
    return "Plane", 0.16 if leg % 2 else -0.16


def main():
    world = json.loads((ROOT / "assets/levels/Countries.json").read_text())
    places = json.loads((ROOT / "assets/levels/places.json").read_text())
    keys = [town["key"] for country in world["countries"] for town in country["towns"] if town["key"] in places]
    geographic = {key: (places[key]["longitude"], places[key]["latitude"]) for key in keys}
    points = [project(*geographic[key]) for key in keys]
    spread(points)
    position = dict(zip(keys, points))
    rings = land_rings()
    legs = []
    for leg, (start, finish) in enumerate(zip(keys, keys[1:])):
        degrees = math.dist(geographic[start], geographic[finish])
        kind, bow = vehicle(rings, position[start], position[finish], degrees, leg)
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
