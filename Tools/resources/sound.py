"""A small synthesiser: a recipe of tones and noises in, an mp3 file out. Docs/Resources.md lists the keys."""

import re
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy

from .sources import run_tool
from .work import cached

RATE = 44100
_LOUDEST_SAMPLE = 0.55
_LOUDEST_AVERAGE = 0.12

# Overtones as (multiple of the pitch, strength, how much faster it dies away).
_TIMBRES = {
    "pure": [(1, 1, 1)],
    "wood": [(1, 1, 1), (2.4, 0.45, 1.8), (4.1, 0.25, 3)],
    "mallet": [(1, 1, 1), (2, 0.12, 1.5), (4, 0.2, 4)],
    "bell": [(1, 1, 1), (2, 0.3, 1.5), (3, 0.1, 2), (5.4, 0.06, 4)],
    "metal": [(1, 1, 1), (1.47, 0.7, 1.2), (2.09, 0.5, 1.5), (2.76, 0.35, 2)],
    "string": [(n, 1 / n**1.6, 0.7 + 0.3 * n) for n in range(1, 7)],
    "reed": [(n, 1 / n, 1) for n in range(1, 9)],
}
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


@dataclass
class Layer:
    """One tone, band of noise or row of notes."""

    length: float
    tone: object = None
    noise: list = None
    notes: str = None
    timbre: str = "pure"
    attack: float = 0.003
    decay: float = 5
    wobble: list = (0, 0)
    gain: float = 1
    at: float = 0
    times: int = 1
    step: float = 0

    def strikes(self, random):
        """Each time that it sounds, as (start in seconds, samples)."""
        if [self.tone, self.noise, self.notes].count(None) != 2:
            raise ValueError("a layer needs exactly one of tone, noise and notes")
        if self.timbre not in _TIMBRES:
            raise ValueError(f'there is no timbre "{self.timbre}"')
        row = self.notes.replace("|", " ").split() if self.notes else [self.tone]
        for index, pitch in enumerate(row * self.times):
            if pitch != ".":
                yield self.at + index * self.step, self._strike(pitch, random)

    def _strike(self, pitch, random):
        time = numpy.arange(round(self.length * RATE)) / RATE
        fall = self.decay * time / self.length
        wave = _noise(*self.noise, len(time), random) * numpy.exp(-fall) if self.noise else self._tone(pitch, fall)

        rate, depth = self.wobble
        wobble = 1 - depth * (0.5 - 0.5 * numpy.cos(2 * numpy.pi * rate * time))
        release = max(self.attack, 0.7 * self.length)
        envelope = numpy.interp(time, [0, self.attack, release, self.length], [0, 1, 1, 0])
        return self.gain * wave * wobble * envelope

    def _tone(self, pitch, fall):
        glide = numpy.log([frequency(stop) for stop in (pitch if isinstance(pitch, list) else [pitch])])
        hertz = numpy.exp(numpy.interp(numpy.linspace(0, len(glide) - 1, len(fall)), range(len(glide)), glide))
        phase = 2 * numpy.pi * numpy.cumsum(hertz) / RATE
        return sum(
            strength * numpy.sin(multiple * phase) * numpy.exp(-haste * fall)
            for multiple, strength, haste in _TIMBRES[self.timbre]
            if multiple * hertz.max() < RATE / 2
        )


def frequency(pitch):
    """Hertz, of a number or of a note such as F#4."""
    if isinstance(pitch, (int, float)):
        return pitch
    note = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not note:
        raise ValueError(f'"{pitch}" is not a note')
    return 440 * 2 ** ((_SEMITONES[note[1]] + len(note[2])) / 12 + int(note[3]) - 4)


def synthesise(layers, level=1, loop=None):
    """The samples of a voice. All voices are about equally loud, times `level`."""
    random = numpy.random.default_rng(0)
    strikes = [(round(start * RATE), wave) for layer in layers for start, wave in Layer(**layer).strikes(random)]
    count = round(loop * RATE) if loop else max(start + len(wave) for start, wave in strikes)
    samples = numpy.zeros(count)
    for start, wave in strikes:
        # What rings on past a loop's end is heard over its beginning, so there is no seam.
        samples[(start + numpy.arange(len(wave))) % count] += wave

    stretches = numpy.array_split(samples, max(1, count // (RATE // 10)))
    average = max(numpy.sqrt(numpy.mean(stretch**2)) for stretch in stretches)
    return samples * level * min(_LOUDEST_SAMPLE / numpy.abs(samples).max(), _LOUDEST_AVERAGE / average)


@cached
def render_voice(recipe):
    """The recipe as an mp3 file. A bad one is a ValueError."""
    try:
        samples = synthesise(**recipe)
    except TypeError as error:
        raise ValueError(error) from error
    pcm = (numpy.clip(samples, -1, 1) * 32767).astype("<i2").tobytes()
    # Only in a file can the encoder note its padding, which a player must skip to loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "voice.mp3")
        run_tool(["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "m", "-V", "4", "-", str(file)], pcm)
        return file.read_bytes()


def _noise(low, high, count, random):
    hertz = numpy.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    wave = numpy.fft.irfft(numpy.fft.rfft(random.standard_normal(count)) * band, count)
    return 0.5 * wave / wave.std()
