"""Plays an ABC score on the sound font's instruments."""

import struct

from audio import RATE, SoundError, run_strictly

GAIN = 0.2  # Leaves room for the fullest chords; the clip is levelled afterwards.
META, TEMPO = 0xFF, 0x51
ONE_BYTE_MESSAGES = (0xC0, 0xD0)


def render(source, font, work):
    """Returns the recording, with its last notes ringing out, and the written length in seconds."""
    midi, recording = work / "score.mid", work / "score.au"
    if not font.is_file():
        raise SoundError(f"the sound font {font} is missing")
    run_strictly("abc2midi", source, "-o", midi)
    run_strictly("fluidsynth", "-niq", "-g", GAIN, "-r", RATE, "-R", 0, "-C", 0, "-O", "s24",
                 "-o", "synth.dynamic-sample-loading=1", "-F", recording, font, midi)
    return recording, _written_seconds(midi.read_bytes())


def _written_seconds(midi):
    ticks_per_beat, = struct.unpack_from(">H", midi, 12)
    events = [event for track in _tracks(midi) for event in _meta_events(track)]
    tempos = {data for _, kind, data in events if kind == TEMPO}
    if len(tempos) != 1:
        raise SoundError("a score must keep one tempo")
    # abc2midi ends a track a few ticks late.
    quavers = round(2 * max(tick for tick, _, _ in events) / ticks_per_beat)
    return quavers / 2 * int.from_bytes(tempos.pop(), "big") / 1e6


def _tracks(midi):
    at = 0
    while at < len(midi):
        kind, size = struct.unpack_from(">4sI", midi, at)
        at += 8 + size
        if kind == b"MTrk":
            yield midi[at - size:at]


def _meta_events(track):
    """Yields (tick, kind, data). abc2midi writes neither running status nor system messages."""
    stream, tick = iter(track), 0
    while (delta := _number(stream)) is not None:
        tick += delta
        status = next(stream)
        if status == META:
            kind = next(stream)
            yield tick, kind, _take(stream, _number(stream))
        else:
            _take(stream, 1 if status & 0xF0 in ONE_BYTE_MESSAGES else 2)


def _take(stream, count):
    return bytes(next(stream) for _ in range(count))


def _number(stream):
    """Reads seven bits a byte; None at the end of the stream."""
    value = 0
    for byte in stream:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
    return None
