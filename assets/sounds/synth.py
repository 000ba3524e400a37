"""A small synthesiser. A sound is a list of samples from -1 to 1; times are seconds, frequencies hertz."""

import math
import random
import wave
from array import array
from functools import cache

RATE = 48000
TABLE_SIZE = 4096
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note written like "A4" or "G#3"."""
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


@cache
def waveform(harmonics, step=1):
    """One period, built from harmonics so that it does not alias: step 1 tends to a saw, step 2 to a square."""
    return [
        sum(math.sin(math.tau * k * i / TABLE_SIZE) / k for k in range(1, harmonics + 1, step))
        for i in range(TABLE_SIZE)
    ]


@cache
def wavering_clock(seconds, vibrato):
    speed = math.tau * 5.5 / RATE
    return [i + min(1, 3 * i / RATE) * vibrato / speed * math.sin(speed * i) for i in range(samples(seconds))]


def tone(period, frequency, seconds, vibrato=0.0):
    """`vibrato` is the share by which the frequency wavers; it sets in gradually."""
    step = frequency * TABLE_SIZE / RATE
    clock = wavering_clock(seconds, vibrato) if vibrato else range(samples(seconds))
    return [period[int(i * step) % TABLE_SIZE] for i in clock]


def glide(start, end, seconds, time_constant):
    """A sine whose frequency falls or rises from `start` towards `end`."""
    times = (i / RATE for i in range(samples(seconds)))
    lead = (start - end) * time_constant
    return [math.sin(math.tau * (end * t + lead * (1 - math.exp(-t / time_constant)))) for t in times]


def noise(seconds):
    source = random.Random(1)  # Every build makes the same files.
    return [source.uniform(-1, 1) for _ in range(samples(seconds))]


def low_pass(sound, start, end=None, damping=1.2):
    """A two-pole filter whose cut-off moves from `start` to `end`. Less damping rings more."""
    g = math.tan(math.pi * start / RATE)
    change = (math.tan(math.pi * (end or start) / RATE) / g) ** (1 / len(sound))
    band_state = low_state = 0.0
    result = []
    for sample in sound:
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        g *= change
        result.append(low)
    return result


def high_pass(sound, cut_off):
    return layer(sound, scale(low_pass(sound, cut_off, damping=2), -1))


def shape(sound, attack=0.002, decay=math.inf, release=0.01):
    """Fades in, dies away with the time constant `decay`, and fades out to exact silence."""
    rise, fall, last = samples(attack), samples(release), len(sound) - 1
    loss = math.exp(-1 / (decay * RATE))
    result = [sample * loss**i for i, sample in enumerate(sound)]
    for i in range(rise):
        result[i] *= i / rise
    for i in range(fall):
        result[last - i] *= i / fall
    return result


def scale(sound, gain):
    return [sample * gain for sample in sound]


def layer(*sounds):
    """The sum of sounds of one length."""
    return list(map(sum, zip(*sounds)))


class Track:
    """A stereo recording that is a ring: what runs over its end sounds at its start, so it loops without a seam."""

    def __init__(self, seconds):
        self.channels = [array("f", [0]) * samples(seconds) for _ in range(2)]

    def add(self, time, sound, gain=1.0, pan=0.0):
        """`pan` runs from -1 (left) to 1 (right)."""
        for channel, share in zip(self.channels, (min(1, 1 - pan), min(1, 1 + pan))):
            if share > 0:
                self._mix(channel, samples(time) % len(channel), sound, gain * share)

    def echo(self, delay, gains):
        """Repeats what has been recorded, `delay` apart, from left and right in turn."""
        dry = self.channels[0][:]
        for repeat, gain in enumerate(gains, 1):
            self.add(repeat * delay, dry, gain, pan=(-1) ** repeat)

    def save(self, path, peak_decibels):
        peak = max(max(map(abs, channel)) for channel in self.channels)
        gain = 32767 * 10 ** (peak_decibels / 20) / peak
        frames = array("h", [0, 0]) * len(self.channels[0])
        for side, channel in enumerate(self.channels):
            frames[side::2] = array("h", (int(sample * gain) for sample in channel))
        with wave.open(str(path), "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(frames)

    @staticmethod
    def _mix(channel, start, sound, gain):
        room = len(channel) - start
        for at, part in ((start, sound[:room]), (0, sound[room:])):
            span = slice(at, at + len(part))
            channel[span] = array("f", [old + gain * new for old, new in zip(channel[span], part)])
