#!/usr/bin/env python3
"""Remakes the shipped levels. The same sources always give the same files."""

import argparse
from dataclasses import replace
from random import Random

import assets
import curve
import names
import vocabulary
from composer import Composer
from languages import LANGUAGES


def generate(language):
    words = vocabulary.load(language)
    longest_words = assets.longest_words()
    taken = set()

    usual = Composer(words, Random(f"usual {language.name}"), taken, language)
    plans = curve.usual_plans(longest_words)
    for plan, answers in zip(plans, vocabulary.read_lines(language, "opening")):
        usual.add_written(plan, answers)
    for plan in plans[len(usual.levels) :]:
        usual.add(plan)

    daily = Composer(words, Random(f"daily {language.name}"), taken, language)
    for plan in curve.daily_plans(language.daily_levels, longest_words):
        daily.add(plan)

    levels = usual.levels + daily.levels
    shapes = names.WordShapes(
        [word for level in levels for word in level.words]
        + [word for level in levels for word in level.bonus_words if len(word) > names.LONGEST_ABBREVIATION],
        language.abbreviation_checks,
    )
    spared = set(vocabulary.read_list(language, "spared"))
    assets.write_levels("usual", language, _without_abbreviations(usual.levels, shapes, spared))
    assets.write_levels("daily", language, _without_abbreviations(daily.levels, shapes, spared))
    assets.write_found_words(language, usual.levels)
    assets.write_daily_mapping(language)
    print(f"{language.name}: {len(words.answers)} answers, {len(words.accepted)} accepted words")


def _without_abbreviations(levels, shapes, spared):
    """The levels with no bonus word that is too short to tell from an abbreviation and not shaped as a word is, but for
    the words that a person has read and spared ("cinq", "тигр")."""
    return [
        replace(level, bonus_words=[w for w in level.bonus_words if w in spared or not shapes.is_abbreviation(w)])
        for level in levels
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("languages", nargs="+", choices=LANGUAGES)
    parser.add_argument("--answers", action="store_true", help="only print the answers, the most frequent first")
    arguments = parser.parse_args()
    for language in map(LANGUAGES.get, arguments.languages):
        if arguments.answers:
            print("\n".join(vocabulary.load(language).answers))
        else:
            generate(language)


if __name__ == "__main__":
    main()
