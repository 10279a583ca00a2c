"""Running sox and its companions, and measuring what they made."""

import re
import subprocess

RATE = 44100
# Roughly the ear's weighting: deep bass counts less and treble more.
EAR = ["highpass", "60", "treble", "4", "1500"]


class SoundError(Exception):
    """A fault in a source or a tool, worded for whoever edits the source."""


def run(*command):
    """Returns all that the command printed."""
    try:
        result = subprocess.run([str(word) for word in command], text=True, errors="replace",
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {result.stdout.strip()}")
    return result.stdout


def run_strictly(*command):
    """For the tools that report a fault and still exit with 0."""
    faults = re.findall(r"^.*\b(?:error|warning)\b.*$", run(*command), re.I | re.M)
    if faults:
        raise SoundError(f"{command[0]}: " + "; ".join(faults))


def sox(*arguments):
    # -R seeds the noise, so that a recipe always gives the same clip.
    output = run("sox", "-R", "-D", "--single-threaded", *arguments)
    if "clipped" in output:
        raise SoundError(output.strip())
    return output


def _statistic(path, name, effects):
    report = sox(path, "-n", *effects, "stats")
    return float(re.search(rf"^{name}\s+(\S+)", report, re.M).group(1))


def peak_db(path):
    return _statistic(path, "Pk lev dB", [])


def loudness_db(path):
    headroom = 6
    return _statistic(path, "RMS lev dB", ["gain", -headroom, *EAR]) + headroom
