"""Synthesises an effect from the layers of its recipe (see docs/sound.md)."""

import re

from audio import RATE, SoundError, sox

SETTINGS = ("peak", "master", "loop")
HEADROOM_DB = -20
EDGE = 0.002  # The shortest fade, in seconds, that does not click.


def _decay(length):
    return ["fade", "t", 0, length, length - EDGE]


ENVELOPES = {
    "hit": lambda length: ["fade", "t", EDGE] + 3 * _decay(length),
    "fall": lambda length: ["fade", "q", length / 12] + _decay(length),
    "swell": lambda length: ["fade", "h", length * 0.45, length, length * 0.5],
    "rise": lambda length: ["fade", "t", length * 0.8, length, length * 0.15],
    "hold": lambda length: ["fade", "h", 3 * EDGE, length, 5 * EDGE],
    "flat": lambda length: [],
}


def render(source, work):
    """Returns the mix of all layers."""
    inputs = []
    for number, line in enumerate(source.read_text().splitlines(), 1):
        words = line.partition("#")[0].split()
        if not words or words[0] in SETTINGS:
            continue
        layer = work / f"layer{number}.sox"
        try:
            _render_layer(words, layer)
        except (SoundError, ValueError) as fault:
            raise SoundError(f"line {number}: {fault}") from None
        inputs.append(["-v", 1, layer])
    if not inputs:
        raise SoundError("the recipe has no layer")
    mix = work / "mix.sox"
    sox(*(["-m"] if len(inputs) > 1 else []), *sum(inputs, []), mix)
    return mix


def _render_layer(words, output):
    envelope, start, length, level, *rest = words
    if envelope not in ENVELOPES:
        raise SoundError(f"'{envelope}' is neither an envelope nor a setting")
    wave, _, effects = " ".join(rest).partition("|")
    _refuse_broken_sweep(wave)
    sox("-r", RATE, "-c", 1, "-n", output,
        "synth", length, *wave.split(), "gain", HEADROOM_DB, *effects.split(),
        *ENVELOPES[envelope](float(length)),
        "gain", "-n", float(level) + HEADROOM_DB, "pad", start)


def _refuse_broken_sweep(wave):
    """sox turns a falling `/` sweep of any wave but the sine into a flat line, and says nothing."""
    sweep = re.match(r"(?!sine)\w+ (\d+)/(\d+)", wave)
    if sweep and int(sweep[1]) > int(sweep[2]):
        raise SoundError(f"write this falling sweep as {sweep[1]}-{sweep[2]}")
