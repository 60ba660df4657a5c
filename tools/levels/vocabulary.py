"""Decides which words of a language are answers and which count as bonus words."""

import re
from collections import Counter
from dataclasses import dataclass
from pathlib import Path

import names
from languages import LANGUAGES
from spelling import Dictionary

WORD_LISTS = Path(__file__).parent / "words"
WORD_COUNTS = Path("/usr/share/onboard/models")
SCOWL = Path("/usr/share/dict/scowl")
SCOWL_KINDS = ("english", "american", "british", "variant_1")
SCOWL_SIZES = (10, 20, 35, 40, 50, 55, 60, 70)  # Larger sizes hold words that only word lists know.
SCOWL_COMMON_SIZES = SCOWL_SIZES[:-1]  # The largest holds rare words, and names and abbreviations written small.

VOWEL = re.compile("[aeiouyàáâãäèéêëìíîïòóôõöùúûüœаеёиоуыэюя]")
ROMAN_NUMERAL = re.compile("m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})")
RUSSIAN_NOUN_FLAGS = set("EFGHIJKMNO")
GERMAN_COMPOUND_PIECE_FLAG = "o"


@dataclass(frozen=True)
class Vocabulary:
    answers: list  # The most frequent first.
    accepted: set  # Every word that a player may trace, the answers among them.


def load(language):
    dictionary = Dictionary(language.dictionary)
    counts = _read_counts(language)
    real = _real_words(language, dictionary, counts)
    forms = _frequent_dictionary_forms(language, dictionary, counts, real)

    answers = set(forms[: language.reviewed]) - set(read_list(language, "struck"))
    answers |= set(read_list(language, "added"))
    spared = set(read_list(language, "spared"))
    blocked = _blocked_words(language, dictionary, innocent=answers | spared)
    frequency = _frequencies(language, counts)
    uncommon = set().union(*refusals(language, dictionary, counts, frequency, real).values()) - answers - spared
    return Vocabulary(
        answers=sorted(answers - blocked, key=lambda word: (-frequency[word], word)),
        accepted=(real | answers) - blocked - uncommon,
    )


def read_lines(language, name):
    """The words on each line of one of the hand-kept lists. A list that is not there is empty."""
    path = WORD_LISTS / language.name / f"{name}.txt"
    if not path.exists():
        return []
    lines = [line.split() for line in path.read_text(encoding="utf-8").splitlines()]
    for word in (word for line in lines for word in line):
        if not word.isalpha() or word.strip(language.alphabet):
            raise ValueError(f"{path}: '{word}' is not written in this language's letters")
    return lines


def read_list(language, name):
    return [word for line in read_lines(language, name) for word in line]


def _read_counts(language):
    text = (WORD_COUNTS / f"{language.counts}.lm").read_text(encoding="utf-8")
    rows = (line.split() for line in text.splitlines())
    return Counter({row[1]: int(row[0]) for row in rows if len(row) == 2 and row[0].isdigit()})


def _is_ordinary(language, word):
    """False for names and acronyms, as far as their capitals tell: German nouns have one too."""
    lowered = word[0].lower() + word[1:] if language.name == "De" else word
    return language.spells(lowered)


def _frequencies(language, counts):
    frequency = Counter()
    for word, count in counts.items():
        if _is_ordinary(language, word):
            frequency[word.lower()] += count
    return frequency


def _real_words(language, dictionary, counts):
    if language.name == "En":
        words = _scowl_words()
    else:
        candidates = dictionary.forms() | set(counts)
        words = dictionary.accepted({word for word in candidates if _is_ordinary(language, word)})
    words = {word.lower() for word in words if _is_ordinary(language, word)}
    return {word for word in words if VOWEL.search(word) and not ROMAN_NUMERAL.fullmatch(word)}


def refusals(language, dictionary, counts, frequency, real):
    """The names, acronyms and misspellings among the words that the dictionary takes, by the rule that tells them."""
    unlisted = {}
    if language.names_capitalised:  # Its lower-case entries are common words, however rare in lower case.
        least = min(count for word, count in counts.items() if not word.startswith("<"))
        unlisted = dict.fromkeys((entry.stem for entry in dictionary.entries if entry.stem.islower()), least - 1)
    rules = {
        "written as a name": {
            word for word in real if names.written_as_name(language, word, counts, unlisted.get(word, 0))
        },
        "piece of a phrase": names.pieces_of_phrases(dictionary) & real,
    }
    if language.accents_typed_away:
        stems = {entry.stem.lower() for entry in dictionary.entries}
        rules["accent typed away"] = names.unaccented_misspellings(real, stems, frequency)
    if language.name == "De":
        rules["German name"] = _german_names(dictionary) & real
    if language.lists_abbreviations_bare:
        rules["abbreviation listed bare"] = names.cut_off_entries(dictionary)
    if language.name == "En":
        rules["only in the largest list"] = real - {word.lower() for word in _scowl_words(SCOWL_COMMON_SIZES)}
    return rules


def _german_names(dictionary):
    other_counts = [_read_counts(LANGUAGES[name]) for name in names.OTHER_LANGUAGES]
    stems = names.german_names(dictionary, other_counts)
    named, other = [], []
    for entry in dictionary.entries:
        if entry.stem[:1].isupper() and entry.stem.lower() in stems:
            named.append(entry)
        elif GERMAN_COMPOUND_PIECE_FLAG not in entry.flags:
            other.append(entry)
    # A name's form that is also a form of a common word ("will") is that word.
    common = {form.lower() for form in dictionary.forms_of(other)}
    return {form.lower() for form in dictionary.forms_of(named)} - common


def _scowl_words(sizes=SCOWL_SIZES):
    lists = (f"{kind}-words.{size}" for kind in SCOWL_KINDS for size in sizes)
    return {word for name in lists for word in (SCOWL / name).read_text(encoding="utf-8").split()}


def _is_dictionary_form(language, entry):
    if language.name == "Ru":
        return bool(RUSSIAN_NOUN_FLAGS.intersection(entry.flags))
    if language.name == "De":
        return GERMAN_COMPOUND_PIECE_FLAG not in entry.flags
    return "st:" not in entry.notes  # That tag points from an inflection to its stem.


def _frequent_dictionary_forms(language, dictionary, counts, real):
    stems = {
        entry.stem.lower()
        for entry in dictionary.entries
        if _is_ordinary(language, entry.stem) and _is_dictionary_form(language, entry)
    }
    # The Russian dictionary lists each word with ё a second time with е.
    stems -= {stem.replace("ё", "е") for stem in stems if "ё" in stem}
    frequency = _frequencies(language, counts)
    counted = [stem for stem in stems & real if frequency[stem]]
    return sorted(counted, key=lambda stem: (-frequency[stem], stem))


def _blocked_words(language, dictionary, innocent):
    """The listed words and their inflections, but for those that have an innocent meaning of their own."""
    words = set(read_list(language, "blocked"))
    inflections = {form.lower() for form in dictionary.forms(words) if _is_ordinary(language, form)}
    return words | (inflections - innocent)
