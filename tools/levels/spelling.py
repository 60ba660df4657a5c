"""Reads a hunspell dictionary and lists the short words that it accepts."""

import os
import re
import subprocess
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

from languages import LONGEST_WORD

DICTIONARIES = Path("/usr/share/hunspell")
LONGEST_STEM = LONGEST_WORD + 4  # An ending can be shorter than the one it replaces.


@dataclass(frozen=True)
class Entry:
    stem: str
    flags: list
    notes: str  # Grammar tags, in the dictionaries that have them.


@dataclass(frozen=True)
class Affix:
    is_suffix: bool
    strip: str
    add: str
    condition: re.Pattern
    flags: list  # Affixes that may follow this one.

    def attach(self, stem):
        """The stem with this affix, or None where the affix does not fit it."""
        if not self.condition.search(stem):
            return None
        if self.is_suffix:
            return stem.removesuffix(self.strip) + self.add if stem.endswith(self.strip) else None
        return self.add + stem.removeprefix(self.strip) if stem.startswith(self.strip) else None

    @property
    def growth(self):
        return len(self.add) - len(self.strip)


class Dictionary:
    def __init__(self, name):
        self._name = name
        rules = [line.split() for line in self._lines("aff")]
        self._flag_width = 2 if ["FLAG", "long"] in rules else 1
        self._affixes = self._read_affixes(rules)
        self.entries = self._read_entries()

    def forms(self, stems=None):
        """The short forms of the given stems, or of all. Some are no words: see accepted()."""
        return self.forms_of(entry for entry in self.entries if stems is None or entry.stem.lower() in stems)

    def forms_of(self, entries):
        forms = set()
        for entry in entries:
            forms.update(self._inflect(entry.stem, entry.flags))
        return forms

    def accepted(self, words):
        """Those of the words that hunspell itself takes as rightly spelt."""
        result = subprocess.run(
            ["hunspell", "-i", "utf-8", "-d", str(DICTIONARIES / self._name), "-G"],
            input="\n".join(sorted(words)),
            env={**os.environ, "LC_ALL": "C.UTF-8"},
            capture_output=True,
            encoding="utf-8",
            check=True,
        )
        return set(result.stdout.split()) & set(words)

    def _inflect(self, stem, flags):
        suffixed = [stem]
        for word, more_flags in self._attach_all(stem, flags, is_suffix=True):
            suffixed.append(word)
            suffixed += [twice for twice, _ in self._attach_all(word, more_flags, is_suffix=True)]
        for word in suffixed:
            yield word
            yield from (prefixed for prefixed, _ in self._attach_all(word, flags, is_suffix=False))

    def _attach_all(self, stem, flags, is_suffix):
        for flag in flags:
            for affix in self._affixes.get((flag, is_suffix), ()):
                if len(stem) + affix.growth > LONGEST_WORD:
                    break
                if word := affix.attach(stem):
                    yield word, affix.flags

    def _lines(self, extension):
        path = DICTIONARIES / f"{self._name}.{extension}"
        return path.read_text(encoding="utf-8-sig").splitlines()

    def _split_flags(self, text):
        return [text[i : i + self._flag_width] for i in range(0, len(text), self._flag_width)]

    def _read_affixes(self, rules):
        """The affixes by flag and side, those that lengthen a word least first."""
        affixes = defaultdict(list)
        for rule in rules:
            if len(rule) < 5 or rule[0] not in ("PFX", "SFX") or rule[3].isdigit() and rule[2] in "YN":
                continue
            is_suffix = rule[0] == "SFX"
            add, _, flags = rule[3].partition("/")
            strip, add = ("" if text == "0" else text for text in (rule[2], add))
            if add and not add.isalpha():
                continue
            condition = re.compile(rule[4] + "$" if is_suffix else "^" + rule[4])
            affix = Affix(is_suffix, strip, add, condition, self._split_flags(flags))
            affixes[rule[1], is_suffix].append(affix)
        return {key: sorted(group, key=lambda affix: affix.growth) for key, group in affixes.items()}

    def _read_entries(self):
        entries = []
        for line in self._lines("dic")[1:]:
            head, _, notes = line.replace("\t", " ").partition(" ")
            stem, _, flags = head.partition("/")
            if stem.isalpha() and len(stem) <= LONGEST_STEM:
                entries.append(Entry(stem, self._split_flags(flags), notes))
        return entries
