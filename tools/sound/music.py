"""Turns a score into a track: arranges the parts, plays them with a human touch, balances and mixes them."""

import random
from typing import NamedTuple

import signal_tools as tools
from notation import Chord, key_of, read_line
from synth import DRUMS, Note

# A track is a bed under the play: it sits about 3 dB under the median effect (whose loudness is measured alike).
TRACK_LOUDNESS = -33
LEAD_IN_SECONDS = 0.02
TREMOLO_SECONDS = 0.085
DRUM_VELOCITIES = {"X": 92, "x": 68, "o": 46}


class Passage(NamedTuple):
    """One playing of a section: "A2" is the section A."""
    name: str
    section: dict
    start: int
    end: int


class Arrangement:
    def __init__(self, score):
        self.score = score
        self.bar = score["bar"]
        self.step_seconds = 60 / score["tempo"] / score["beat"]
        self.chords = []
        self.passages = []
        for name in score["form"].split():
            section = score["section"][name[0]]
            start = len(self.chords) * self.bar
            self.chords += [[Chord(symbol) for symbol in bar.split()] for bar in section["chords"].split("|")]
            self.passages.append(Passage(name, section, start, len(self.chords) * self.bar))
        self.steps = len(self.chords) * self.bar

    def chord_at(self, step):
        bar, offset = divmod(step, self.bar)
        chords = self.chords[int(bar)]
        return chords[int(offset * len(chords) / self.bar)]

    def seconds_at(self, step):
        """Swing holds back every second step."""
        late = 1 - abs(step % 2 - 1)
        return LEAD_IN_SECONDS + (step + late * self.score.get("swing", 0)) * self.step_seconds

    def notes(self, part, chance):
        names = part["in"].split() if "in" in part else [passage.name for passage in self.passages]
        read = self._line if "line" in part else self._figure if "figure" in part else self._beat
        for name in names:
            passage = next(passage for passage in self.passages if passage.name == name)
            for step, length, keys, velocity in read(part, passage):
                yield from self._perform(part, chance, step, length, keys, velocity)

    def _line(self, part, passage):
        events, steps = read_line(passage.section[part["line"]], self.bar)
        if steps != passage.end - passage.start:
            raise ValueError(f"the {part['line']} of {passage.name} is not as long as its chords")
        for step, length, names in events:
            # A phrase of four bars swells towards its middle.
            swell = 1 - abs(step / (2 * self.bar) % 2 - 1)
            keys = [key_of(name) + 12 * part.get("octave", 0) for name in names]
            yield passage.start + step, length, keys, 70 + 12 * swell - (10 if length < 1 else 0)

    def _figure(self, part, passage):
        # The band keeps time to the last step, so that a track played in a loop turns without a gap.
        events, steps = read_line(part["figure"])
        for start in range(passage.start, passage.end, int(steps)):
            for step, length, names in events:
                if start + step < passage.end:
                    yield start + step, length, self._chord_keys(part, start + step, names), 66

    def _chord_keys(self, part, step, names):
        return [key for name in names for key in self.chord_at(step).keys(name, key_of(part["from"]))]

    def _beat(self, part, passage):
        for drum, grid in part["drums"].items():
            grid = grid.replace(" ", "")
            for step in range(passage.start, passage.end):
                if velocity := DRUM_VELOCITIES.get(grid[(step - passage.start) % len(grid)]):
                    yield step, 1, [DRUMS[drum]], velocity

    def _perform(self, part, chance, step, length, keys, velocity):
        start = self.seconds_at(step) + chance.uniform(-0.006, 0.006)
        seconds = (self.seconds_at(step + length) - self.seconds_at(step)) * part.get("hold", 0.95)
        velocity += (6 if step % self.bar == 0 else 0) + chance.uniform(-4, 4)
        is_tremolo = part.get("tremolo") and length >= part["tremolo"]
        strokes = int(seconds / TREMOLO_SECONDS) if is_tremolo else 1
        for index, key in enumerate(keys):
            for stroke in range(strokes):
                softer = 0 if stroke == 0 else 14 + 7 * (stroke % 2) + 10 * stroke / strokes
                at = start + index * part.get("strum", 0) + stroke * seconds / strokes
                yield Note(at, seconds / strokes, key, velocity - softer)


def render_track(score, synth):
    arrangement = Arrangement(score)
    chance = random.Random(score["title"])
    mix = tools.silence(0)
    for part in score["parts"]:
        stem = synth.play(part.get("instrument", "drums"), list(arrangement.notes(part, chance)))
        # A part's level says how loud it is heard, however loud its instrument happens to be sampled.
        stem *= tools.gain(part.get("level", 0) - tools.loudness(stem))
        mix = tools.add(mix, tools.pan(stem, part.get("pan", 0)))
    mix = tools.reverb(tools.band_pass(mix, 45, 9000), 1.8, score.get("reverb", -9))
    # Folding the echo onto the start makes the end run on into the start without a fade, as a loop plays it.
    mix = tools.wrap(mix, tools.frames(arrangement.steps * arrangement.step_seconds))
    return mix * tools.gain(TRACK_LOUDNESS - tools.loudness(mix))
