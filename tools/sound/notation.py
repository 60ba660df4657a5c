"""Reads the notation of scores and recipes, which README.md explains."""

import re
from typing import NamedTuple

PITCH_CLASSES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9),
}


class Event(NamedTuple):
    """Names that sound together, from `step` for `length` steps."""
    step: float
    length: float
    names: list


def key_of(name):
    """The MIDI key of a name such as c4 (60), f#5 or bb3."""
    letter, accidental, octave = re.fullmatch(r"([a-g])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + PITCH_CLASSES[letter] + ACCIDENTALS[accidental]


def hertz_of(pitch):
    """A pitch is a frequency or the name of a note."""
    return 440 * 2 ** ((key_of(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def read_line(text, bar=None):
    """The events of a line, and its length in steps. With `bar`, every bar must hold that many steps."""
    events, step = [], 0.0
    for written in text.split("|"):
        bar_start = step
        for token in written.split():
            names, _, length = token.partition(":")
            length = float(length or 1)
            if names == "-":
                events[-1] = events[-1]._replace(length=events[-1].length + length)
            elif names != "r":
                events.append(Event(step, length, names.split("+")))
            step += length
        if bar and abs(step - bar_start - bar) > 1e-6:
            raise ValueError(f"the bar '{written.strip()}' holds {step - bar_start} steps, not {bar}")
    return events, step


def pitch_class_of(name):
    return (PITCH_CLASSES[name[0].lower()] + ACCIDENTALS[name[1:]]) % 12


class Chord:
    """A chord symbol such as C, Am7 or G7/B."""

    def __init__(self, symbol):
        root, shape, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        self.tones = [(pitch_class_of(root) + interval) % 12 for interval in CHORD_SHAPES[shape]]
        self._bass = pitch_class_of(bass or root)

    def keys(self, name, lowest):
        """The keys of one name of a figure, laid out upwards from `lowest` so that neighbouring chords lie close."""
        def place(pitch_class):
            return lowest + (pitch_class - lowest) % 12

        voicing = sorted(place(tone) for tone in self.tones)
        if name == "x":
            return voicing
        if name.isalpha():
            octave, index = divmod(ord(name) - ord("a"), len(voicing))
            return [voicing[index] + 12 * octave]
        fifth = self.tones[min(2, len(self.tones) - 1)]
        return [{"1": place(self._bass), "3": place(self.tones[1]), "5": place(fifth), "8": place(self._bass) + 12}[name]]
