#!/usr/bin/env python3
"""Draws the weekly event's own pictures into assets/content/events, and writes its default documents.

The content folder is what the game downloads: each drawing here becomes a PNG at twice its size in units, and the
weekly-events document in assets/config names them by address. The game's first event is the tomato harvest: ripe
tomatoes hidden on the letters, a basket of them in the event's window, over a sunny kitchen garden.

Run it from the repository's root after changing a drawing, and commit the files it writes.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
CONTENT = os.path.join(ROOT, "assets", "content", "events")
CONFIG = os.path.join(ROOT, "assets", "config")
BASE_URL = "https://content.morvane.invalid/events"
EVENT_ID = "tomato_harvest"
INK = "#4A2511"


def fmt(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}" data-scale="2">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(name, text):
    os.makedirs(CONTENT, exist_ok=True)
    with open(os.path.join(CONTENT, name), "w", encoding="utf-8") as out:
        out.write(text)


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, cx=.38, cy=.32, r=.75):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>')


# A soft shadow made of blur, offset and merge, which every renderer draws.
SHADOW = ('<filter id="sh" x="-30%" y="-30%" width="160%" height="160%">'
          '<feGaussianBlur in="SourceAlpha" stdDeviation="2.5"/><feOffset dy="3"/>'
          '<feComponentTransfer><feFuncA type="linear" slope=".3"/></feComponentTransfer>'
          '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')

TOMATO_DEFS = (radial("tomatoBody", "#FF8A6B", "#C92E1F") + grad("leaf", "#7ED957", "#2F8A2A") + SHADOW)


def tomato(cx, cy, r, tilt=0):
    """A ripe tomato: a glossy red body with a darker lip below, its star of sepals and a stalk."""
    body = (f'<g transform="rotate({fmt(tilt)} {fmt(cx)} {fmt(cy)})" filter="url(#sh)">'
            f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy + r * .08)}" rx="{fmt(r * 1.04)}" ry="{fmt(r * .92)}" '
            f'fill="#97201A"/>'
            f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 1.04)}" ry="{fmt(r * .9)}" fill="url(#tomatoBody)"/>'
            f'<path d="M{fmt(cx - r * .35)} {fmt(cy - r * .8)}q{fmt(r * .35)} {fmt(r * .5)} 0 {fmt(r * 1.5)}" '
            f'stroke="#A8281C" stroke-width="{fmt(r * .06)}" fill="none" opacity=".35"/>'
            f'<path d="M{fmt(cx + r * .35)} {fmt(cy - r * .8)}q{fmt(-r * .35)} {fmt(r * .5)} 0 {fmt(r * 1.5)}" '
            f'stroke="#A8281C" stroke-width="{fmt(r * .06)}" fill="none" opacity=".35"/>'
            f'<ellipse cx="{fmt(cx - r * .38)}" cy="{fmt(cy - r * .38)}" rx="{fmt(r * .34)}" ry="{fmt(r * .2)}" '
            f'fill="#FFF" opacity=".42" transform="rotate(-30 {fmt(cx - r * .38)} {fmt(cy - r * .38)})"/>')
    sepals = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        tip = (cx + math.cos(a) * r * .55, cy - r * .72 + math.sin(a) * r * .3)
        sepals.append(f'M{fmt(cx)} {fmt(cy - r * .72)}Q{fmt((cx + tip[0]) / 2 + math.sin(a) * r * .12)} '
                      f'{fmt((cy - r * .72 + tip[1]) / 2 - r * .08)} {fmt(tip[0])} {fmt(tip[1])}'
                      f'Q{fmt((cx + tip[0]) / 2 - math.sin(a) * r * .1)} {fmt((cy - r * .72 + tip[1]) / 2 + r * .06)} '
                      f'{fmt(cx)} {fmt(cy - r * .72)}Z')
    body += (f'<path d="{"".join(sepals)}" fill="url(#leaf)" stroke="#26741F" stroke-width="{fmt(r * .04)}" '
             f'stroke-linejoin="round"/>'
             f'<path d="M{fmt(cx)} {fmt(cy - r * .72)}q{fmt(r * .05)} {fmt(-r * .25)} {fmt(r * .2)} {fmt(-r * .32)}" '
             f'stroke="#3FA535" stroke-width="{fmt(r * .11)}" stroke-linecap="round" fill="none"/></g>')
    return body


def header():
    # The item on the event's button: one large tomato.
    return svg(96, 96, tomato(48, 52, 36, -6), TOMATO_DEFS)


def cell_tomato():
    return svg(96, 96, tomato(48, 52, 34), TOMATO_DEFS)


def cell_pair():
    # The second look of an item on the letters: a small truss of two.
    return svg(96, 96, tomato(34, 58, 22, -12) + tomato(62, 50, 26, 8), TOMATO_DEFS)


def basket():
    """The window's picture: a wicker basket heaped with tomatoes and a sprig of basil."""
    defs = TOMATO_DEFS + grad("wicker", "#D9A25E", "#8E5527") + grad("rim", "#C98B4E", "#6E3E1A")
    heap = "".join(tomato(x, y, r, t) for x, y, r, t in [
        (96, 118, 34, -10), (150, 112, 36, 6), (200, 120, 32, 12), (122, 86, 30, -4), (178, 84, 30, 10),
        (150, 66, 26, 0)])
    weave = "".join(f'<path d="M{50 + i * 18} 150q9 50 0 92" stroke="#6E3E1A" stroke-width="3" fill="none" '
                    f'opacity=".45"/>' for i in range(11))
    rows = "".join(f'<path d="M56 {164 + j * 18}q94 18 188 0" stroke="#F2C98A" stroke-width="4" fill="none" '
                   f'opacity=".55"/>' for j in range(4))
    basil = ('<g filter="url(#sh)"><path d="M214 150q40-40 50-86q-44 18-56 78z" fill="url(#leaf)" '
             'stroke="#26741F" stroke-width="2.5"/><path d="M236 78q-12 40-26 70" stroke="#26741F" '
             'stroke-width="2" fill="none"/><path d="M226 152q50-8 64-46q-44 0-64 40z" fill="url(#leaf)" '
             'stroke="#26741F" stroke-width="2.5"/></g>')
    body = (f'<ellipse cx="150" cy="258" rx="112" ry="14" fill="{INK}" opacity=".18"/>'
            f'{heap}{basil}'
            '<g filter="url(#sh)"><path d="M42 146h216l-26 104q-4 12-18 12H86q-14 0-18-12z" fill="url(#wicker)"/>'
            f'{weave}{rows}'
            '<rect x="34" y="134" width="232" height="24" rx="12" fill="url(#rim)"/>'
            '<rect x="40" y="137" width="220" height="7" rx="3.5" fill="#FFF" opacity=".22"/></g>')
    return svg(300, 280, body, defs)


def garden():
    """The window's background: a kitchen garden under the sun, rows of tomato plants on stakes."""
    defs = (grad("sky", "#8FD3F5", "#FFF1C9") + grad("field", "#9BDB6A", "#4E9E38") + grad("soil", "#B3743D", "#7A4520")
            + radial("sun", "#FFF7C2", "#FFDB5E", .5, .5, .5) + TOMATO_DEFS)
    hills = ('<path d="M0 170q80-40 170-14t170 4t160-10v150H0z" fill="#7CC556" opacity=".7"/>'
             '<path d="M0 196q120-36 250-8t250-6v118H0z" fill="url(#field)"/>')
    rows = ""
    for row, (y, scale) in enumerate([(206, .6), (236, .8), (270, 1)]):
        for i in range(7 if row < 2 else 5):
            x = 30 + i * (75 if row < 2 else 110) + (20 if row == 1 else 0)
            h = 52 * scale
            rows += (f'<path d="M{x} {y}v{fmt(-h)}" stroke="#A6652F" stroke-width="{fmt(3 * scale)}"/>'
                     f'<ellipse cx="{x}" cy="{fmt(y - h * .55)}" rx="{fmt(20 * scale)}" ry="{fmt(26 * scale)}" '
                     f'fill="url(#leaf)" opacity=".95"/>')
            if row == 2:
                rows += tomato(x - 8, y - h * .45, 8, -8) + tomato(x + 9, y - h * .62, 7, 10)
    clouds = "".join(f'<g opacity=".85" fill="#FFF"><ellipse cx="{x}" cy="{y}" rx="34" ry="14"/>'
                     f'<ellipse cx="{x + 20}" cy="{y - 8}" rx="22" ry="14"/></g>' for x, y in [(90, 56), (330, 40)])
    body = (f'<rect width="500" height="300" fill="url(#sky)"/>'
            f'<circle cx="420" cy="64" r="52" fill="#FFF3B0" opacity=".5"/><circle cx="420" cy="64" r="34" '
            f'fill="url(#sun)"/>{clouds}{hills}'
            f'<path d="M0 278q250-14 500 0v22H0z" fill="url(#soil)"/>{rows}')
    return svg(500, 300, body, defs)


PICTURES = {
    "tomato_header.svg": header,
    "tomato_cell.svg": cell_tomato,
    "tomato_pair.svg": cell_pair,
    "tomato_basket.svg": basket,
    "tomato_garden.svg": garden,
}

TITLES = {
    "En": "Tomato harvest", "De": "Tomatenernte", "Fr": "Récolte des tomates", "Es": "Cosecha de tomates",
    "Pt": "Colheita de tomates", "Ru": "Сбор томатов", "It": "Raccolta dei pomodori",
}
TEXTS = {
    "En": "Find the ripe tomatoes hidden on the letters and fill the basket to open the gift boxes!",
    "De": "Finde die reifen Tomaten auf den Buchstaben und fülle den Korb, um die Geschenke zu öffnen!",
    "Fr": "Trouve les tomates mûres cachées sous les lettres et remplis le panier pour ouvrir les cadeaux !",
    "Es": "¡Encuentra los tomates maduros escondidos en las letras y llena la cesta para abrir los regalos!",
    "Pt": "Encontre os tomates maduros escondidos nas letras e encha o cesto para abrir os presentes!",
    "Ru": "Найди спелые томаты на буквах и наполни корзину, чтобы открыть подарки!",
    "It": "Trova i pomodori maturi nascosti sulle lettere e riempi il cesto per aprire i regali!",
}


# The pieces of the event's opening in its window: a basket that lands and throws its tomatoes up, over the gift
# boxes' rays. They go on the gift boxes' page, which the window draws anyway.
OPENING = os.path.join(ROOT, "assets", "art", "gifts")
BASKET_DEFS = TOMATO_DEFS + grad("wicker", "#D9A25E", "#8E5527") + grad("rim", "#C98B4E", "#6E3E1A")


def opening_basket_back():
    # The inside of the basket, seen over its front rim: dark wicker in shade.
    return svg(240, 60, '<ellipse cx="120" cy="34" rx="112" ry="24" fill="#6E3E1A"/>'
                        '<ellipse cx="120" cy="38" rx="104" ry="18" fill="#4A2511"/>', BASKET_DEFS)


def opening_basket_front():
    weave = "".join(f'<path d="M{22 + i * 20} 24q9 50 0 92" stroke="#6E3E1A" stroke-width="3" fill="none" '
                    f'opacity=".45"/>' for i in range(10))
    rows = "".join(f'<path d="M26 {40 + j * 20}q94 18 188 0" stroke="#F2C98A" stroke-width="4" fill="none" '
                   f'opacity=".55"/>' for j in range(4))
    body = ('<g filter="url(#sh)"><path d="M12 20h216l-26 100q-4 12-18 12H56q-14 0-18-12z" fill="url(#wicker)"/>'
            f'{weave}{rows}'
            '<rect x="4" y="8" width="232" height="24" rx="12" fill="url(#rim)"/>'
            '<rect x="10" y="11" width="220" height="7" rx="3.5" fill="#FFF" opacity=".22"/></g>')
    return svg(240, 140, body, BASKET_DEFS)


def opening_tomato():
    return svg(84, 84, tomato(42, 46, 32), TOMATO_DEFS)


def opening_basil():
    body = ('<g filter="url(#sh)"><path d="M8 52q30-44 62-44q-10 40-62 44z" fill="url(#leaf)" stroke="#26741F" '
            'stroke-width="2.5" stroke-linejoin="round"/><path d="M12 50q26-24 52-38" stroke="#26741F" '
            'stroke-width="2" fill="none"/><path d="M24 26q14-10 30-12" stroke="#FFF" stroke-opacity=".35" '
            'stroke-width="3" stroke-linecap="round" fill="none"/></g>')
    return svg(78, 60, body, TOMATO_DEFS)


OPENING_PICTURES = {
    "harvest_basket_back.svg": opening_basket_back,
    "harvest_basket_front.svg": opening_basket_front,
    "harvest_tomato.svg": opening_tomato,
    "harvest_basil.svg": opening_basil,
}


def documents():
    url = lambda name: f"{BASE_URL}/{name[:-4]}.png"
    event = {
        "event_id": EVENT_ID,
        "event_type": "CollectCellObjects",
        "event_repeatable": True,
        "words_per_day": 15,
        "items_per_day": 5,
        "extra_coins_for_item": 2,
        "event_progressbar": [
            {"percent": 20, "gift_type": "event_first_gift"},
            {"percent": 60, "gift_type": "event_first_gift"},
            {"percent": 100, "gift_type": "event_final_gift"},
        ],
        "event_dialog_title": [{"language": k, "value": v} for k, v in TITLES.items()],
        "event_dialog_text": [{"language": k, "value": v} for k, v in TEXTS.items()],
        "event_item_header_image_url": url("tomato_header.svg"),
        "event_item_cell_image_url": [url("tomato_cell.svg"), url("tomato_pair.svg")],
        "event_dialog_image_url": url("tomato_basket.svg"),
        "event_dialog_background_url": url("tomato_garden.svg"),
    }
    days = {day: EVENT_ID for day in ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday"]}
    # Sunday is left to the visitors.
    days["sunday"] = ""
    weekly = {"weekly_events_schedule": days, "weekly_events_list": [event]}
    with open(os.path.join(CONFIG, "MvWeeklyEvents.json"), "w", encoding="utf-8") as out:
        json.dump(weekly, out, ensure_ascii=False, indent=2)
        out.write("\n")
    with open(os.path.join(CONFIG, "MvAllEventsGlobalParams.json"), "w", encoding="utf-8") as out:
        json.dump({"min_lvl": 64, "daily_lvl_objects_boolean": False}, out, indent=2)
        out.write("\n")


def main():
    for name, draw in PICTURES.items():
        write(name, draw())
    for name, draw in OPENING_PICTURES.items():
        with open(os.path.join(OPENING, name), "w", encoding="utf-8") as out:
            out.write(draw())
    documents()


if __name__ == "__main__":
    main()
