"""Turns a recipe into an effect: a sum of layers, each of notes, a drum, a tone, noise, a voice or another recipe."""

import numpy as np

import signal_tools as tools
from notation import hertz_of, key_of, read_line
from signal_tools import RATE
from synth import DRUMS, Note

EFFECT_LOUDNESS = -17
HIGHEST_PEAK = -4
LONGEST_SECONDS = 4.5
# The first three formants of each vowel, and of a hum.
VOWELS = {
    "a": (760, 1200, 2600), "e": (520, 1850, 2550), "i": (300, 2250, 3000), "o": (480, 820, 2550),
    "u": (320, 720, 2400), "m": (250, 1000, 2300),
}
FOURTH_FORMANT = 4000


def curve(points, count):
    """Runs through evenly spaced points over `count` samples."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def pitch_curve(pitches, count):
    pitches = pitches if isinstance(pitches, list) else [pitches]
    return np.exp(curve(np.log([hertz_of(pitch) for pitch in pitches]), count))


def wobble(layer, name, count):
    """A sine of the layer's [rate, depth] under `name`."""
    rate, depth = layer.get(name, (0, 0))
    return depth * np.sin(2 * np.pi * np.cumsum(curve(rate, count)) / RATE)


def shaped(layer, mono):
    """Without a `shape` the layer is struck: it starts at once and dies away."""
    count = len(mono)
    envelope = curve(layer["shape"], count) ** 2 if "shape" in layer else tools.gain(np.linspace(0, -45, count))
    return tools.fade(tools.stereo(mono * envelope * (1 + wobble(layer, "flutter", count))), 0.0015, 0.004)


def tone(layer, ratio):
    count = tools.frames(layer["for"])
    hertz = pitch_curve(layer["tone"], count) * ratio * (1 + wobble(layer, "vibrato", count))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    partials = layer.get("partials", [[1, 1]])
    if "harmonics" in layer:
        partials = [[number, number ** -1.3] for number in range(1, layer["harmonics"] + 1)]
    return shaped(layer, sum(size * np.sin(phase * number) for number, size in partials))


def noise(layer, ratio, chance):
    """Noise in a band `width` octaves wide, whose centre follows the given frequencies."""
    count, size = tools.frames(layer["for"]), 512
    hop = size // 2
    centres = pitch_curve(layer["noise"], count // hop + 3) * ratio
    octaves = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1) / centres[:, None])
    bands = np.exp(-2 * (octaves / layer.get("width", 1.5)) ** 2) / np.sqrt(centres[:, None])
    grains = np.fft.irfft(bands * np.exp(2j * np.pi * chance.random(bands.shape))) * np.sqrt(np.hanning(size))
    mono = (grains[1:, :hop] + grains[:-1, hop:]).ravel()[:count]
    if "crackle" in layer:
        sparks = (chance.random(count) < layer["crackle"] / RATE) * chance.uniform(0.3, 1, count)
        sparks[0] = 1
        mono *= np.convolve(sparks, np.exp(-np.arange(400) / 70))[:count]
    return shaped(layer, mono)


def voice(layer, ratio, chance):
    """A sung syllable: harmonics of the pitch, weighted by the formants of the vowels that it glides through."""
    count = tools.frames(layer["for"])
    jitter = 0.012 * curve(chance.standard_normal(2 + count // 900), count)
    hertz = pitch_curve(layer["pitch"], count) * ratio * (1 + jitter + wobble(layer, "vibrato", count))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    formants = [curve([VOWELS[vowel][index] for vowel in layer["voice"]], count) * layer.get("throat", 1)
                for index in range(3)]
    mono = np.zeros(count)
    for number in range(1, int(5000 / hertz.max())):
        response = number ** -0.6
        for formant, width in zip([*formants, FOURTH_FORMANT], (150, 190, 280, 400)):
            response = response / (1 - (number * hertz / formant) ** 2 + 1j * number * hertz * width / formant ** 2)
        mono += np.abs(response) * np.sin(phase * number + np.angle(response))
    return shaped({"shape": [0, 1, 1, 0.95, 0.9, 0.8, 0.6, 0], **layer}, mono)


class EffectMaker:
    def __init__(self, recipes, synth):
        self._recipes = recipes
        self._synth = synth
        self._chance = None

    def render(self, name, semitones):
        recipe = self._recipes[name]
        self._chance = np.random.default_rng([*name.encode(), semitones % 128])
        signal = tools.band_pass(self._mix(name, semitones), 70, 10000)
        signal = tools.reverb(signal, 0.9, recipe.get("reverb", -16))
        if "loop" in recipe:
            signal = tools.wrap(signal, tools.frames(recipe["loop"]))
        else:
            signal = tools.trim(signal, -42)[:tools.frames(recipe.get("length", LONGEST_SECONDS))]
            signal = tools.fade(signal, 0.001, 0.3 * len(signal) / RATE)
        wanted = EFFECT_LOUDNESS + recipe.get("level", 0) - tools.peak_loudness(signal)
        return signal * tools.gain(min(wanted, HIGHEST_PEAK - tools.decibels(np.abs(signal).max())))

    def _mix(self, name, semitones):
        mix = tools.silence(0)
        for layer in self._recipes[name]["layers"]:
            times = layer.get("at", 0)
            times = times if isinstance(times, list) else [times]
            for index, at in enumerate(times):
                signal = self._layer(layer, semitones + layer.get("up", 0) + index * layer.get("climb", 0))
                level = layer.get("level", 0) + index * layer.get("swell", 0)
                mix = tools.add(mix, signal * tools.gain(level - tools.peak_loudness(signal)), at)
        return mix

    def _layer(self, layer, semitones):
        ratio = 2 ** (semitones / 12)
        if "use" in layer:
            return self._mix(layer["use"], semitones)
        if "tone" in layer:
            return tone(layer, ratio)
        if "noise" in layer:
            return noise(layer, ratio, self._chance)
        if "voice" in layer:
            return voice(layer, ratio, self._chance)
        if "drum" in layer:
            return self._synth.play("drums", [Note(0, 0.5, DRUMS[layer["drum"]], 80)])
        step, ring = layer.get("step", 0.08), layer.get("ring", 0.15)
        notes = [Note(event.step * step, event.length * step + ring, key_of(name) + round(semitones), 84)
                 for event in read_line(layer["notes"])[0] for name in event.names]
        return self._synth.play(layer["on"], notes)
