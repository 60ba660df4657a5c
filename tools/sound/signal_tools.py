"""Filters, reverb and measurement. A signal is a float array of shape (frames, 2) at RATE."""

import numpy as np

RATE = 44100


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return np.zeros((frames(seconds), 2), np.float32)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def stereo(mono):
    return np.repeat(mono.astype(np.float32)[:, None], 2, axis=1)


def pan(signal, position):
    """Moves a signal towards the left (-1) or the right (1) at equal power."""
    angle = (position + 1) * np.pi / 4
    return signal * (np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])).astype(np.float32)


def add(mix, signal, at=0.0):
    """The sum of two signals, the second starting `at` seconds in."""
    start = frames(at)
    if start + len(signal) > len(mix):
        mix = np.pad(mix, ((0, start + len(signal) - len(mix)), (0, 0)))
    mix[start:start + len(signal)] += signal
    return mix


def wrap(signal, length):
    """Folds whatever rings on past `length` frames onto the start, which is what a loop would play there."""
    padded = np.pad(signal, ((0, -len(signal) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def fade(signal, fade_in, fade_out):
    faded = signal.copy()
    head, tail = min(frames(fade_in), len(signal)), min(frames(fade_out), len(signal))
    faded[:head] *= np.linspace(0, 1, head)[:, None]
    faded[len(signal) - tail:] *= np.linspace(1, 0, tail)[:, None] ** 2
    return faded


def trim(signal, floor=-48):
    """Cuts off the end that lies more than `floor` decibels under the peak."""
    size = np.abs(signal).max(axis=1)
    return signal[:np.nonzero(size > size.max() * gain(floor))[0][-1] + 1]


def convolve(signal, response):
    """Convolves block by block, which is far quicker than one transform of a whole track."""
    size = 1 << (2 * len(response)).bit_length()
    hop = size - len(response)
    spectrum = np.fft.rfft(response, size, axis=0)
    result = np.zeros((len(signal) + size, 2), np.float32)
    for start in range(0, len(signal), hop):
        block = np.fft.rfft(signal[start:start + hop], size, axis=0)
        result[start:start + size] += np.fft.irfft(block * spectrum, size, axis=0)
    return result[:len(signal) + len(response)]


def band_response(hertz, low, high):
    hertz = np.maximum(hertz, 1e-3)
    return 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))


def band_pass(signal, low, high):
    taps = 4096
    response = np.fft.irfft(band_response(np.fft.rfftfreq(taps, 1 / RATE), low, high))
    response = np.roll(response, taps // 2) * np.hanning(taps)
    return convolve(signal, stereo(response))[taps // 2:taps // 2 + len(signal)]


def reverb(signal, seconds, level):
    """Adds a warm room that dies away in `seconds`, `level` decibels under the dry sound."""
    noise = np.random.default_rng(1).standard_normal((frames(seconds), 2)).astype(np.float32)
    time = np.linspace(0, 1, len(noise))[:, None]
    room = band_pass(noise, 220, 2500) * gain(-60 * time) + 0.5 * band_pass(noise, 2500, 7000) * gain(-120 * time)
    room *= np.clip((time * seconds - 0.012) / 0.02, 0, 1)
    wet = convolve(signal, room)
    wet *= gain(level) * np.sqrt((signal ** 2).sum() / (wet ** 2).sum())
    return add(wet, signal)


def block_powers(signal):
    """The power of each 46 ms of a signal, weighted roughly as the ear does: less bass, more presence."""
    size = 2048
    blocks = np.pad(signal, ((0, -len(signal) % size), (0, 0))).reshape(-1, size, 2)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weight = hertz ** 2 / (hertz ** 2 + 90 ** 2) * (1 + 1.5 * hertz ** 2 / (hertz ** 2 + 1500 ** 2))
    return (np.abs(np.fft.rfft(blocks, axis=1)) ** 2 * weight[:, None]).sum(axis=(1, 2)) / size ** 2


def peak_loudness(signal):
    """In decibels, over the loudest seventh of a second: how loud a short sound seems."""
    return decibels(np.sqrt(np.convolve(block_powers(signal), np.ones(3) / 3).max()))


def loudness(signal):
    """In decibels, leaving out the rests: how loud a track or one of its parts seems."""
    powers = np.convolve(block_powers(signal), np.ones(8) / 8)
    return decibels(np.sqrt(powers[powers > powers.max() / 100].mean()))
