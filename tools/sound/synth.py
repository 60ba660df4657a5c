"""Plays notes on the instruments of a General MIDI sound font, through the FluidSynth library."""

import ctypes
import ctypes.util
from typing import NamedTuple

import numpy as np

from signal_tools import RATE, frames, silence

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "tubular_bells": 14, "dulcimer": 15, "accordion": 21, "harmonica": 22, "bandoneon": 23,
    "nylon_guitar": 24, "steel_guitar": 25, "jazz_guitar": 26, "bass": 32, "finger_bass": 33, "violin": 40, "cello": 42,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 49, "choir": 53, "trumpet": 56, "tuba": 58,
    "muted_trumpet": 59, "horn": 60, "brass": 61, "oboe": 68, "english_horn": 69, "bassoon": 70, "clarinet": 71,
    "flute": 73, "recorder": 74, "pan_flute": 75, "shakuhachi": 77, "whistle": 78, "ocarina": 79, "pad": 89,
    "sitar": 104, "banjo": 105, "shamisen": 106, "koto": 107, "kalimba": 108, "tinkle_bell": 112, "steel_drum": 114,
    "wood_block": 115, "applause": 126,
}
# Keys of the General MIDI drum kit.
DRUMS = {
    "kick": 36, "rim": 37, "clap": 39, "hat": 42, "pedal_hat": 44, "low_tom": 45, "ride": 51, "tambourine": 54,
    "splash": 55, "high_bongo": 60, "low_bongo": 61, "muted_conga": 62, "high_conga": 63, "low_conga": 64, "cabasa": 69,
    "maracas": 70, "claves": 75, "high_block": 76, "low_block": 77, "muted_triangle": 80, "triangle": 81, "shaker": 82,
    "sleigh_bell": 83, "bell_tree": 84, "castanets": 85, "surdo": 87,
}
DRUM_CHANNEL = 9
RELEASE_SECONDS = 2.5


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: float


class Synth:
    def __init__(self, sound_font):
        self._library = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
        self._library.new_fluid_settings.restype = self._library.new_fluid_synth.restype = ctypes.c_void_p
        settings = ctypes.c_void_p(self._library.new_fluid_settings())
        self._library.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(RATE))
        for effect in (b"synth.reverb.active", b"synth.chorus.active"):
            self._library.fluid_settings_setint(settings, effect, 0)
        self._synth = ctypes.c_void_p(self._library.new_fluid_synth(settings))
        if self._call("sfload", str(sound_font).encode(), 1) < 0:
            raise SystemExit(f"Cannot load the sound font {sound_font}.")

    def play(self, instrument, notes):
        """The dry sound of the notes; the instrument "drums" is the drum kit."""
        self._call("system_reset")
        channel = DRUM_CHANNEL if instrument == "drums" else 0
        if instrument != "drums":
            self._call("program_change", channel, INSTRUMENTS[instrument])
        signal = silence(max(note.start + note.length for note in notes) + RELEASE_SECONDS)
        done = 0
        for frame, velocity, key in sorted(self._events(notes)):
            self._write(signal[done:frame])
            self._call("noteon", channel, key, velocity)
            done = frame
        self._write(signal[done:])
        return signal

    @staticmethod
    def _events(notes):
        """A velocity of 0 ends a note. It must end before its key is struck again, or it would end that note too."""
        next_strike = {}
        for note in sorted(notes, reverse=True):
            start = frames(max(note.start, 0))
            end = max(start + 1, min(frames(note.start + note.length), next_strike.get(note.key, np.inf)))
            next_strike[note.key] = start
            yield start, int(np.clip(note.velocity, 1, 127)), note.key
            yield end, 0, note.key

    def _write(self, signal):
        address = ctypes.c_void_p(signal.ctypes.data)
        self._call("write_float", len(signal), address, 0, 2, address, 1, 2)

    def _call(self, function, *arguments):
        return getattr(self._library, f"fluid_synth_{function}")(self._synth, *arguments)
