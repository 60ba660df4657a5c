"""Reads the world and writes the files that the game ships."""

import json
from itertools import accumulate
from pathlib import Path

from crossword import RIGHT
from curve import DAILY_RANGES

ASSETS = Path(__file__).resolve().parents[2] / "assets"

# Saved boards are kept per version of a language's levels: raise its number whenever levels that players have seen
# change.
LEVELS_VERSIONS = {"En": 2, "De": 2, "Fr": 2, "Es": 2, "Pt": 2, "Ru": 2, "It": 3}


def longest_words():
    """For each usual level, the longest word that its town allows."""
    world = json.loads((ASSETS / "levels/Countries.json").read_text(encoding="utf-8"))
    countries = world["countries"][:-2]  # The grand cruise and the daily country come last.
    towns = [town for country in countries for town in country["towns"]]
    return [town["max_length_word"] for town in towns for _ in range(town["count_level"])]


def write_levels(kind, language, levels):
    version = LEVELS_VERSIONS[language.name]
    texts = (json.dumps(_document(level, version), ensure_ascii=False, separators=(",", ":")) for level in levels)
    _write(f"levels/{kind}/{language.name}.jsonl", texts)


def write_found_words(language, levels):
    """Line n is the number of words found before level n."""
    totals = accumulate((len(level.words) for level in levels[:-1]), initial=0)
    _write(f"levels/found_words/{language.name}.txt", totals)


def write_daily_mapping(language):
    ranges = [{"usual_level_start_range": usual, "daily_level_start_range": daily} for usual, daily in DAILY_RANGES]
    rows = ",\n".join(f"  {json.dumps(entry)}" for entry in ranges)
    _write(f"config/MvDailyLevelBaseLevelMapping{language.name}.json", ['{"ranges": [', rows, "]}"])


def _document(level, version):
    members = {
        "version": version,
        "type": "crossword" if level.grid else "list",
        "hard_level": level.plan.is_hard,
        "words": level.words,
        "mechanics": level.plan.mechanics,
        "grid": level.grid and _grid(level.grid, level.words),
        "bonusWords": level.bonus_words,
    }
    return {key: value for key, value in members.items() if value}


def _grid(grid, words):
    placements = sorted(grid.placements, key=lambda placement: words.index(placement.word))
    return {
        "size": {"x": grid.columns, "y": grid.rows},
        "positions": [
            {"direction": "right" if p.step == RIGHT else "bottom", "position": {"x": p.x, "y": p.y}}
            for p in placements
        ],
    }


def _write(name, lines):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{line}\n" for line in lines), encoding="utf-8")
