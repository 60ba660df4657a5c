#!/usr/bin/env python3
"""Checks the rules that keep names, abbreviations and misspellings out of the bonus words against each language's
commonest words: those that the word counts list in lower case, and those that texts which the counts never saw write
in lower case most often. Every one of them that the dictionary takes must stay a word the player may trace, unless a
person has read it: `spared.txt` keeps it, and `refused.txt` or `blocked.txt` leave it out. Prints each other one that
a rule refuses, with the rules, and exits with 1 if there are any.

Run it after changing a rule or a word list, before remaking the levels:

    tools/levels/check_words.py            # every language
    tools/levels/check_words.py Es Ru
"""

import argparse
import json
import re
import sys
from collections import Counter
from pathlib import Path

import assets
import names
import vocabulary
from languages import LANGUAGES
from spelling import Dictionary

TEXTS = Path("/usr/share/dasher")
TEXT_NAMES = {
    "En": ("english_GB",),
    "De": ("german_DE",),
    "Fr": ("french_FR", "frenchC_FR"),
    "Es": ("spanish_ES", "spanishC_ES"),
    "Pt": ("portuguese_BR", "portugueseC_BR"),
    "Ru": ("russian_RU",),
    "It": ("italian_IT", "italianC_IT"),
}
# A word written in lower case this often in the texts is one of the language's common words.
LEAST_SIGHTINGS = 4
# Letters joined to a word by these are a piece of another ("lorsqu'il", "semi-"), not a word of their own.
JOINERS = "'’-"


def commonest_words(language, counts):
    """The words that a pizza could spell and that the word counts list in lower case (they list only words seen often),
    or that the texts write in lower case at least a few times."""
    letters = re.escape(language.alphabet)
    word = re.compile(f"(?<![\\w{JOINERS}])[{letters}]+(?![\\w{JOINERS}])")
    lines = set()
    for name in TEXT_NAMES[language.name]:
        lines.update((TEXTS / f"training_{name}.txt").read_text(encoding="utf-8").splitlines())
    sightings = Counter(match.group() for line in lines for match in word.finditer(line))
    frequent = {w for w, n in sightings.items() if n >= LEAST_SIGHTINGS} | {w for w in counts if w.islower()}
    return {w for w in frequent if language.spells(w)}


def shipped_shapes(language):
    """The shapes of words that the shipped levels hold, as the generator takes them to tell abbreviations."""
    known = []
    for kind in ("usual", "daily"):
        for line in (assets.ASSETS / f"levels/{kind}/{language.name}.jsonl").read_text(encoding="utf-8").splitlines():
            level = json.loads(line)
            known += level["words"]
            known += [w for w in level.get("bonusWords", []) if len(w) > names.LONGEST_ABBREVIATION]
    return names.WordShapes(known, language.abbreviation_checks)


def refused(language):
    """Each frequent word that the dictionary takes but the rules refuse, with the rules that refuse it."""
    dictionary = Dictionary(language.dictionary)
    counts = vocabulary._read_counts(language)
    real = vocabulary._real_words(language, dictionary, counts)
    frequency = vocabulary._frequencies(language, counts)
    rules = vocabulary.refusals(language, dictionary, counts, frequency, real)
    listed = set(vocabulary.read_list(language, "blocked"))
    spared = set(vocabulary.read_list(language, "spared"))
    read = listed | spared | set(vocabulary.read_list(language, "refused"))
    innocent = set(vocabulary.read_list(language, "added")) | spared
    rules["inflection of a blocked word"] = vocabulary._blocked_words(language, dictionary, innocent) - listed
    shapes = shipped_shapes(language)

    found = {}
    for word in commonest_words(language, counts):
        if word not in real or word in read:
            continue
        reasons = [rule for rule, words in rules.items() if word in words]
        if word not in spared and shapes.is_abbreviation(word):
            reasons.append("shaped as an abbreviation")
        if reasons:
            found[word] = reasons
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("languages", nargs="*", choices=LANGUAGES, help="all of them if none is named")
    arguments = parser.parse_args()
    failed = False
    for name in arguments.languages or LANGUAGES:
        found = refused(LANGUAGES[name])
        for word, reasons in sorted(found.items()):
            print(f"{name} {word}: {', '.join(reasons)}")
        print(f"{name}: {len(found)} frequent words refused")
        failed |= bool(found)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
