#!/usr/bin/env python3
"""Regenerates the game's sound effects, src/resources/sounds/WAVE_1..7.wav.

Everything is synthesised here except WAVE_6, a spoken question made with
espeak-ng and resampled with sox (both only needed to run this script, never
by the build). The output is mono 8-bit unsigned PCM, the format the sound
module expects, with each file's exact sample rate and length.

Usage: python3 tools/make_sounds.py [output-dir]
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, os.pardir, "src", "resources", "sounds")

# name: (sample rate, data bytes). One byte per sample, so bytes == samples.
LAYOUT = {
    1: (11025, 7787),
    2: (22050, 178409),
    3: (11025, 12001),
    4: (22050, 11554),
    5: (11025, 12098),
    6: (11025, 19226),
    7: (11025, 1852),
}

SPOKEN_QUESTION = "Revert to the saved puzzle?"

TAU = 2.0 * math.pi


# --- building blocks -------------------------------------------------------

def silence(n):
    return [0.0] * n


def mix_into(buf, start, samples, gain=1.0):
    """Adds samples into buf from index start, clipping at buf's end."""
    for i, s in enumerate(samples):
        j = start + i
        if j >= len(buf):
            break
        buf[j] += s * gain


def fade(buf, rate, fade_in=0.006, fade_out=0.012):
    """Raised-cosine fades so no file starts or stops with a click."""
    n_in = max(1, int(rate * fade_in))
    n_out = max(1, int(rate * fade_out))
    for i in range(min(n_in, len(buf))):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(buf))):
        buf[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return buf


def normalise(buf, peak=0.9):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def tone(rate, freq, dur, partials=((1, 1.0),), attack=0.01, decay=None,
         release=0.03, vibrato=0.0, glide_to=None):
    """One note from a few harmonic partials.

    decay: time constant of an exponential decay (a struck, bell-like note);
    None keeps the note sustained until its release.
    glide_to: end frequency for a pitch slide across the note.
    """
    n = int(rate * dur)
    out = [0.0] * n
    phase = 0.0
    n_att = max(1, int(rate * attack))
    n_rel = max(1, int(rate * release))
    for i in range(n):
        t = i / rate
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.15)
        phase += TAU * f / rate
        s = 0.0
        for k, amp in partials:
            s += amp * math.sin(k * phase)
        env = 1.0
        if i < n_att:
            env = i / n_att
        if decay is not None:
            env *= math.exp(-t / decay)
        if i > n - n_rel:
            env *= (n - i) / n_rel
        out[i] = s * env
    return out


def to_u8(buf, rng):
    """Quantises -1..1 floats to unsigned 8-bit with a little TPDF dither,
    which keeps quiet tails from turning into gritty steps."""
    out = bytearray(len(buf))
    for i, s in enumerate(buf):
        d = (rng.random() - rng.random()) * 0.5
        v = int(round(s * 127.0 + d)) + 128
        out[i] = 0 if v < 0 else 255 if v > 255 else v
    return bytes(out)


def write_wav(path, rate, data):
    """Writes a canonical 44-byte-header PCM file. An odd-sized data chunk
    gets its RIFF pad byte, which the RIFF size counts."""
    pad = b"\x80" if len(data) % 2 else b""
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"data" + struct.pack("<I", len(data)) + data + pad)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def fit(buf, n):
    if len(buf) >= n:
        return buf[:n]
    return buf + silence(n - len(buf))


# --- the sounds ------------------------------------------------------------

BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.08))
BRASS = ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.32), (5, 0.2), (6, 0.12), (7, 0.06))
BUZZ = ((1, 1.0), (3, 0.45), (5, 0.28), (7, 0.18), (9, 0.1))


def note_hz(name):
    """'C5', 'F#4', 'Bb3' -> Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def wave1_question_chime(rate, n):
    # Two struck notes rising a fourth: a polite "are you sure?".
    buf = silence(n)
    mix_into(buf, int(0.01 * rate), tone(rate, note_hz("E5"), 0.36, BELL, 0.004, decay=0.16))
    mix_into(buf, int(0.24 * rate), tone(rate, note_hz("A5"), 0.46, BELL, 0.004, decay=0.2))
    return fade(normalise(buf, 0.8), rate)


def wave2_fanfare(rate, n):
    # A bright brass tune in C over a bass line, ending on a held chord.
    beat = 0.44
    melody = [
        # (note, start beat, length in beats)
        ("G4", 0.0, 0.33), ("G4", 0.33, 0.33), ("G4", 0.66, 0.34),
        ("C5", 1.0, 1.0), ("E5", 2.0, 0.5), ("G5", 2.5, 0.5), ("E5", 3.0, 0.5),
        ("G5", 3.5, 0.5), ("C6", 4.0, 1.5), ("A5", 5.5, 0.5),
        ("G5", 6.0, 0.5), ("F5", 6.5, 0.5), ("E5", 7.0, 0.5), ("D5", 7.5, 0.5),
        ("E5", 8.0, 0.5), ("F5", 8.5, 0.5), ("G5", 9.0, 1.0),
        ("A5", 10.0, 0.33), ("B5", 10.33, 0.33), ("C6", 10.66, 0.34),
        ("D6", 11.0, 0.5), ("B5", 11.5, 0.5), ("C6", 12.0, 6.0),
    ]
    bass = [
        ("C3", 1.0, 1.0), ("G3", 2.0, 1.0), ("C3", 3.0, 1.0), ("E3", 4.0, 1.0),
        ("F3", 5.0, 1.0), ("F3", 6.0, 1.0), ("G3", 7.0, 1.0), ("C3", 8.0, 1.0),
        ("G2", 9.0, 1.0), ("F3", 10.0, 1.0), ("G3", 11.0, 1.0), ("C3", 12.0, 6.0),
    ]
    # The closing chord under the last melody note.
    chord = [("E4", 12.0, 6.0), ("G4", 12.0, 6.0), ("C5", 12.0, 6.0)]
    buf = silence(n)
    start = int(0.02 * rate)

    def place(part, gain, partials, release):
        for name, at, length in part:
            held = length >= 4.0
            note = tone(rate, note_hz(name), length * beat * 0.95, partials,
                        attack=0.025, decay=2.2 if held else None,
                        release=1.2 if held else release,
                        vibrato=0.006 if held else 0.0)
            mix_into(buf, start + int(at * beat * rate), note, gain)

    place(melody, 1.0, BRASS, 0.04)
    place(bass, 0.55, BRASS[:4], 0.05)
    place(chord, 0.35, BRASS[:5], 0.05)
    return fade(normalise(buf, 0.85), rate, fade_out=0.3)


def wave3_wrong_buzz(rate, n):
    # Two buzzy notes stepping down, the second sagging in pitch.
    buf = silence(n)
    mix_into(buf, int(0.01 * rate),
             tone(rate, 233.0, 0.34, BUZZ, 0.008, release=0.05))
    mix_into(buf, int(0.40 * rate),
             tone(rate, 175.0, 0.66, BUZZ, 0.008, release=0.2, glide_to=140.0))
    return fade(normalise(buf, 0.75), rate)


def wave4_pop(rate, n):
    # A fast downward sine sweep with a quick decay, then a faint echo.
    def pop(level):
        out = []
        phase = 0.0
        m = int(0.06 * rate)
        for i in range(m):
            t = i / rate
            f = 180.0 + 1300.0 * math.exp(-t / 0.006)
            phase += TAU * f / rate
            out.append(level * math.sin(phase) * math.exp(-t / 0.014))
        return out

    buf = silence(n)
    mix_into(buf, int(0.004 * rate), pop(1.0))
    mix_into(buf, int(0.11 * rate), pop(0.18))
    return fade(normalise(buf, 0.8), rate, fade_in=0.002)


def wave5_swoosh(rate, n, rng):
    # Noise through a low-pass whose corner sweeps up and back down,
    # under a bell-shaped swell.
    buf = []
    lp = 0.0
    lp2 = 0.0
    for i in range(n):
        x = i / n
        corner = 300.0 + 2600.0 * math.sin(math.pi * min(1.0, x * 1.15)) ** 2
        a = 1.0 - math.exp(-TAU * corner / rate)
        noise = rng.random() * 2.0 - 1.0
        lp += a * (noise - lp)
        lp2 += a * (lp - lp2)
        env = math.sin(math.pi * x) ** 2.5
        buf.append(lp2 * env)
    return fade(normalise(buf, 0.55), rate)


def wave6_spoken(rate, n):
    with tempfile.TemporaryDirectory() as tmp:
        voice = os.path.join(tmp, "voice.wav")
        raw = os.path.join(tmp, "voice.raw")
        subprocess.run(["espeak-ng", "-v", "en-us", "-s", "165", "-p", "45",
                        "-w", voice, SPOKEN_QUESTION], check=True)
        # Trim the silence espeak leaves at both ends, tidy the band for a
        # small speaker, then hand over 16-bit samples at the target rate.
        # No dither here (-D): it is random, and the 8-bit step adds its own.
        subprocess.run(["sox", "-D", voice, "-t", "raw", "-r", str(rate), "-c", "1",
                        "-b", "16", "-e", "signed-integer", "-L", raw,
                        "silence", "1", "0.01", "0.5%", "reverse",
                        "silence", "1", "0.01", "0.5%", "reverse",
                        "highpass", "90", "lowpass", "4500"], check=True)
        with open(raw, "rb") as f:
            pcm = f.read()
    speech = [v / 32768.0 for (v,) in struct.iter_unpack("<h", pcm)]
    lead = int(0.05 * rate)
    room = n - lead - int(0.04 * rate)
    if len(speech) > room:
        # Too long for the slot: squeeze it in rather than cut a word off.
        speech = resample(speech, room)
    buf = fit(silence(lead) + speech, n)
    return fade(normalise(buf, 0.9), rate)


def resample(buf, n):
    out = []
    scale = (len(buf) - 1) / (n - 1)
    for i in range(n):
        x = i * scale
        j = int(x)
        f = x - j
        b = buf[j + 1] if j + 1 < len(buf) else buf[j]
        out.append(buf[j] * (1.0 - f) + b * f)
    return out


def wave7_error_blip(rate, n):
    # A short, slightly hollow blip that drops a little in pitch.
    buf = silence(n)
    mix_into(buf, int(0.004 * rate),
             tone(rate, 620.0, 0.15, ((1, 1.0), (3, 0.3), (5, 0.12)),
                  attack=0.004, release=0.06, glide_to=470.0))
    return fade(normalise(buf, 0.7), rate, fade_in=0.003, fade_out=0.02)


def build(number, rng):
    rate, n = LAYOUT[number]
    makers = {
        1: lambda: wave1_question_chime(rate, n),
        2: lambda: wave2_fanfare(rate, n),
        3: lambda: wave3_wrong_buzz(rate, n),
        4: lambda: wave4_pop(rate, n),
        5: lambda: wave5_swoosh(rate, n, rng),
        6: lambda: wave6_spoken(rate, n),
        7: lambda: wave7_error_blip(rate, n),
    }
    buf = fit(makers[number](), n)
    return rate, to_u8(buf, rng)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    for number in sorted(LAYOUT):
        # A fixed seed per file keeps regenerated files byte-identical.
        rng = random.Random(1000 + number)
        rate, data = build(number, rng)
        path = os.path.join(out_dir, "WAVE_%d.wav" % number)
        write_wav(path, rate, data)
        # Read it back with the standard reader as a format check.
        with wave.open(path, "rb") as w:
            assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 1, rate)
            assert w.getnframes() == len(data)
        print("%s  %5d Hz  %6d bytes  %.2f s" % (os.path.relpath(path), rate, len(data), len(data) / rate))


if __name__ == "__main__":
    main()
