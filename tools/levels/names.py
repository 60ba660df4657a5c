"""Tells common words from names, acronyms, abbreviations and misspellings that a dictionary also takes.

A bonus word is praised on screen, so it must be a word that a player would write in lower case in a letter.
"""

import re
import unicodedata
from collections import Counter, defaultdict

# Where running text writes a word capitalised (or in capitals) this many times as often as in lower case, it is a name
# (or an acronym), however the dictionary lists it. Fewer sightings than the least are no evidence either way.
CAPITALS_PER_LOWER_CASE = 10
LEAST_SIGHTINGS = 5

# German capitalises its nouns, so a German name shows by being one in the text of several other languages.
OTHER_LANGUAGES = ("En", "Fr", "Es", "It", "Pt")
LANGUAGES_THAT_NAME_IT = 3
DECAPITALISING_FLAG = "m"  # In the German dictionary: the noun may end a compound in lower case. Names have no such use.

# Text typed without its accents leaves misspellings that are words too ("cosi" for "così"): an unaccented word whose
# accented twin is a word of its own (not an inflection, as "cercò" is of "cercare") and this much more frequent is
# taken for one.
TWIN_PER_UNACCENTED = 10

# A short word is taken for an abbreviation where it begins with consonants that begin none of the language's known
# words ("mtro"), or ends in consonants that end fewer than two of them ("укр"), as far as the language is checked for
# each: Russian words begin with many clusters, and English and German words end in them.
LONGEST_ABBREVIATION = 4
WORDS_OF_AN_END = 2
CONSONANTS = re.compile("[^aeiouyàáâãäèéêëìíîïòóôõöùúûüœаеёиоуыэюя]+")
SOFT_SIGNS = "ьъ"

# Where the dictionary tags how its entries are used (the French one does), an entry that serves only within a set phrase
# ("ipso", "irato"), as a prefix ("italo") or with an apostrophe ("lorsqu") is no word on its own.
USE_TAG = "po:"
PIECE_TAGS = ("po:loc.", "po:pfx", "po:sfx")
ELISION_TAG = "po:err"


def cut_off_entries(dictionary):
    """Entries that take no ending, are no other entry's form and end in consonants, as abbreviations do."""
    inflected = [entry for entry in dictionary.entries if any(entry.flags)]
    forms = {form.lower() for form in dictionary.forms_of(inflected)}
    bare = {entry.stem for entry in dictionary.entries if not any(entry.flags) and entry.stem.islower()} - forms
    return {word for word in bare if word[-1] not in SOFT_SIGNS + "й" and len(_end(word)) > 1}


def pieces_of_phrases(dictionary):
    """The entries that the dictionary's tags give no use of their own."""
    uses = defaultdict(set)
    for entry in dictionary.entries:
        uses[entry.stem.lower()].update(tag for tag in entry.notes.split() if tag.startswith(USE_TAG))
    return {
        stem
        for stem, tags in uses.items()
        if ELISION_TAG in tags or tags and all(tag.startswith(PIECE_TAGS) for tag in tags)
    }


def written_as_name(language, word, counts, unlisted=0):
    """Whether running text treats the word as a name or an acronym rather than a common word. The counts leave out
    every word seen less often than their least: give as `unlisted` how often a word that they miss in lower case may
    still be written so, where that is known to be a word ("osa", the she-bear, beside "Osa", a name seen 545 times)."""
    capitalised = counts[word[:1].upper() + word[1:]]
    capitals = counts[word.upper()] if len(word) > 1 else 0
    lower = counts[word] or unlisted
    if language.name == "De":  # Nouns are capitalised: only capitals tell, and they tell an acronym.
        capitalised, lower = capitals, lower + capitalised
    else:
        capitalised += capitals
    return capitalised >= LEAST_SIGHTINGS and capitalised > CAPITALS_PER_LOWER_CASE * lower


def german_names(dictionary, other_counts):
    """The German dictionary's names: entries that never end a compound, and nouns that other languages write as names."""
    bound = {entry.stem for entry in dictionary.entries if DECAPITALISING_FLAG in entry.flags}
    names = {
        entry.stem
        for entry in dictionary.entries
        if entry.stem[:1].isupper() and entry.stem not in bound and not entry.stem.isupper()
    }
    names = {name.lower() for name in names}
    for stem in bound:
        if stem[:1].isupper() and _named_abroad(stem, other_counts):
            names.add(stem.lower())
    return names


def _named_abroad(stem, other_counts):
    votes = 0
    for counts in other_counts:
        capitalised = counts[stem]
        votes += capitalised >= LEAST_SIGHTINGS and capitalised > CAPITALS_PER_LOWER_CASE * counts[stem.lower()]
    return votes >= LANGUAGES_THAT_NAME_IT


def unaccented_misspellings(words, stems, frequency):
    """The words without accents whose accented twin among the stems is far more frequent."""
    twins = {}
    for word in words & stems:
        plain = strip_accents(word)
        if plain != word:
            twins[plain] = max(twins.get(plain, 0), frequency[word])
    return {
        word
        for word, twin in twins.items()
        if word in words and twin >= LEAST_SIGHTINGS and twin > TWIN_PER_UNACCENTED * frequency[word]
    }


def strip_accents(word):
    return "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))


class WordShapes:
    """How the language's words begin and end: the consonants before their first vowel and after their last. Give it
    words that are known not to be abbreviations: answers, and words longer than an abbreviation."""

    def __init__(self, words, checks):
        words = set(words)
        ends = Counter(_end(word) for word in words)
        self._starts = {_start(word) for word in words} if "start" in checks else None
        self._ends = {end for end, count in ends.items() if count >= WORDS_OF_AN_END} if "end" in checks else None

    def is_abbreviation(self, word):
        if not CONSONANTS.sub("", word):
            return True
        if len(word) > LONGEST_ABBREVIATION:
            return False
        if self._starts is not None and _start(word) not in self._starts:
            return True
        end = _end(word)
        return self._ends is not None and len(end.strip(SOFT_SIGNS)) > 1 and end not in self._ends


def _start(word):
    match = CONSONANTS.match(word)
    return match.group() if match else ""


def _end(word):
    match = CONSONANTS.search(word[::-1])
    return match.group()[::-1] if match and match.start() == 0 else ""
