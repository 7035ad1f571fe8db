#!/usr/bin/env python3
"""Makes the game's sound effects: short mono WAV files from simple synthesis.

Run it from anywhere; it writes the .wav files beside itself. Only the standard library is used,
and the same script always writes the same bytes (the noise has a fixed seed).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def envelope(i, n, attack=0.005, release=0.6):
    """A quick rise, then a fall over the last `release` share of the sound."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    start = n * (1 - release)
    r = 1.0 if i < start else max(0.0, 1 - (i - start) / (n - start))
    return a * r


def tone(freq, secs, vol=0.5, shape="sine", slide=0.0, attack=0.005, release=0.6):
    n = int(RATE * secs)
    out, phase = [], 0.0
    for i in range(n):
        f = freq + slide * i / n
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
            v *= 0.45
        else:  # triangle
            v = 2 / math.pi * math.asin(math.sin(phase))
        out.append(v * vol * envelope(i, n, attack, release))
    return out


def noise(secs, vol=0.4, smooth=0.0, seed=1):
    rng = random.Random(seed)
    n = int(RATE * secs)
    out, last = [], 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * v
        out.append(last * vol * envelope(i, n, 0.002, 0.9))
    return out


def silence(secs):
    return [0.0] * int(RATE * secs)


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def write(name, samples):
    path = os.path.join(HERE, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def bulb_note(freq):
    return mix(tone(freq, 0.3, 0.35, "triangle", 0, 0.003, 0.85), tone(freq * 2, 0.2, 0.1, "sine", 0, 0.003, 0.9))


SOUNDS = {
    # A keypad key: a short soft click with a little pitch.
    "key": lambda: mix(tone(1200, 0.05, 0.35, "sine", -300), noise(0.015, 0.15, 0.5)),
    # A wrong code confirmed: two low buzzes going down.
    "wrong": lambda: seq(tone(220, 0.12, 0.4, "square", -20), silence(0.03), tone(175, 0.18, 0.4, "square", -25)),
    # The right code: three notes going up.
    "right": lambda: seq(tone(660, 0.08, 0.4), tone(880, 0.08, 0.4), tone(1320, 0.18, 0.4)),
    # The safe door swinging open: a low creak sliding up, and a clunk.
    "door": lambda: mix(seq(noise(0.05, 0.5, 0.7, 2), silence(0.01)), seq(silence(0.03), tone(140, 0.32, 0.35, "triangle", 90))),
    # The open safe tapped: a bright coin-like ding.
    "safe": lambda: mix(tone(1568, 0.35, 0.3, "sine", 0, 0.002, 0.9), tone(2093, 0.25, 0.15, "sine", 0, 0.002, 0.9)),
    # The praise screen: a short fanfare.
    "praise": lambda: seq(tone(523, 0.1, 0.35, "triangle"), tone(659, 0.1, 0.35, "triangle"),
                          tone(784, 0.1, 0.35, "triangle"), mix(tone(1047, 0.35, 0.35, "triangle"), tone(784, 0.35, 0.2))),
    # A puzzle solved: a rising sweep and a chord.
    "solved": lambda: seq(tone(400, 0.12, 0.3, "sine", 400), mix(tone(880, 0.3, 0.3), tone(1109, 0.3, 0.2), tone(1319, 0.3, 0.2))),
    # A tile or disc turned: a short wooden tock.
    "tile": lambda: mix(tone(520, 0.06, 0.45, "triangle", -200), noise(0.02, 0.2, 0.8, 3)),
    # A switch flipped: a crisp snap.
    "switch": lambda: mix(noise(0.025, 0.5, 0.2, 4), tone(2400, 0.03, 0.2, "sine", -800)),
    # A piece placed: a soft low thud.
    "place": lambda: mix(tone(180, 0.09, 0.5, "sine", -60), noise(0.03, 0.2, 0.9, 5)),
    # A menu or frame button (new game, home, reset, the safe door to the keypad): a soft pop.
    "button": lambda: mix(tone(700, 0.06, 0.35, "sine", 250), noise(0.01, 0.1, 0.6, 6)),
    # A locked level tile tapped: two soft low knocks.
    "locked": lambda: seq(tone(260, 0.05, 0.3, "triangle", -60), silence(0.04), tone(220, 0.07, 0.3, "triangle", -60)),
    # The five bulbs of the fairground booth, each its own bell-like note (C, E, G, A, high C).
    "bulb1": lambda: bulb_note(523),
    "bulb2": lambda: bulb_note(659),
    "bulb3": lambda: bulb_note(784),
    "bulb4": lambda: bulb_note(880),
    "bulb5": lambda: bulb_note(1047),
    # The sound switched back on: one gentle note.
    "unmute": lambda: tone(988, 0.12, 0.3, "sine", 0, 0.003, 0.8),
}


if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write(name, make())
