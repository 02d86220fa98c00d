#!/usr/bin/env python3
"""Measure the loudness of every tune and effect, as the player hears them.

Each tune (music/*.abc) is compiled with abc2midi, played once through fluidsynth with the
General MIDI soundfont the game itself finds (default-GM.sf2, else TimGM6mb.sf2) at 22050 Hz,
and each effect recipe (effects/*.sox) is rendered exactly as the build does. `sox FILE -n
stats` then gives the peak and the RMS level (dBFS) of every file; the table printed is the one
kept in art.md under "Sound levels".

A developer's step, not the build's: it needs fluidsynth (apt-get install fluidsynth).

    python3 content/tools/sound_levels.py [--keep DIR] [--font SF2] [NAME ...]

NAME limits the run to sources whose file name starts with it (e.g. 02-story). --keep writes
the rendered WAV files into DIR to listen to them. --font measures with another soundfont
than the one the game would pick (to compare two of them).
"""
import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile

CONTENT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONTS = ["/etc/alternatives/default-GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
         "/usr/share/sounds/sf2/TimGM6mb.sf2"]
# FluidSynth at a gain of 1.0, so that the tunes and the WAV effects are measured on one scale;
# the in-game level is whatever the mixer makes of it, the same for every tune.
GAIN = "1.0"


def soundfont():
    for f in FONTS:
        if os.path.isfile(f):
            return os.path.realpath(f)
    sys.exit("no General MIDI soundfont found (apt-get install fluid-soundfont-gm)")


def stats(wav):
    out = subprocess.run(["sox", wav, "-n", "stats"], capture_output=True, text=True,
                         check=True).stderr
    vals = {}
    for line in out.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", line)
        if m:
            vals[m.group(1)] = float(m.group(2))
    return vals["Pk lev dB"], vals["RMS lev dB"], vals["Length s"]


def render_tune(abc, wav, tmp, font):
    mid = os.path.join(tmp, os.path.basename(abc) + ".mid")
    subprocess.run(["abc2midi", abc, "-o", mid, "-silent", "-NCOM"], check=True,
                   stdout=subprocess.DEVNULL)
    raw = wav + ".raw.wav"
    subprocess.run(["fluidsynth", "-ni", "-q", "-g", GAIN, "-r", "22050", "-F", raw, font, mid],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # fluidsynth lets the last notes ring for a moment; a loop restarts at the MIDI's end, so
    # trim the silence it appends and measure what plays.
    subprocess.run(["sox", raw, wav, "reverse", "silence", "1", "0.05", "-70d", "reverse"],
                   check=True)
    os.remove(raw)


def render_effect(recipe, wav):
    text = " ".join(l for l in open(recipe, encoding="utf-8").read().splitlines()
                    if not l.lstrip().startswith("#"))
    args = [a.replace("{out}", wav) for a in shlex.split(text)]
    subprocess.run(["sox"] + args, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--keep", help="folder to keep the rendered WAV files in")
    ap.add_argument("--font", help="the soundfont to play the tunes with")
    ap.add_argument("names", nargs="*")
    a = ap.parse_args()
    font = os.path.realpath(a.font) if a.font else soundfont()
    if not os.path.isfile(font):
        sys.exit(f"no soundfont {a.font}")
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        out_dir = a.keep or tmp
        os.makedirs(out_dir, exist_ok=True)
        for kind, folder, ext in (("music", "music", ".abc"), ("effect", "effects", ".sox")):
            for name in sorted(os.listdir(os.path.join(CONTENT, folder))):
                if not name.endswith(ext):
                    continue
                stem = name[: -len(ext)]
                if a.names and not any(stem.startswith(n) for n in a.names):
                    continue
                wav = os.path.join(out_dir, stem + ".wav")
                src = os.path.join(CONTENT, folder, name)
                if kind == "music":
                    render_tune(src, wav, tmp, font)
                else:
                    render_effect(src, wav)
                rows.append((kind, stem) + stats(wav))
    print(f"soundfont: {font}, fluidsynth gain {GAIN}, 22050 Hz")
    print("| kind | entry | length s | peak dBFS | RMS dBFS |")
    print("|---|---|---|---|---|")
    for kind, stem, pk, rms, length in rows:
        print(f"| {kind} | {stem} | {length:.1f} | {pk:.1f} | {rms:.1f} |")
    for kind in ("music", "effect"):
        r = [x for x in rows if x[0] == kind]
        if r:
            pks = [x[2] for x in r]
            rmss = [x[3] for x in r]
            print(f"{kind}: peak {min(pks):.1f} .. {max(pks):.1f}, RMS {min(rmss):.1f} .. "
                  f"{max(rmss):.1f} (spread {max(rmss) - min(rmss):.1f} dB)")


if __name__ == "__main__":
    main()
