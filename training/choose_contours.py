#!/usr/bin/python3
"""Measures the weights that a contour run kept (FILE.STEP.pt and FILE.STEP-averaged.pt beside --checkpoint FILE)
and the shipped file, chooses among the kept ones by the rule fixed before the run, on the choosing seed only, and
reports the chosen weights beside the shipped file on the report seed. Phone photographs given with --photos are run
through the extraction with each of the two and answered flat, not flat or fallen back by the spread it gives: flat
only when it is flattened and its pages' lines are straight and level (flatness.py), as a spread given back
flattened can still be warped; they are only measured and looked at (the flattened spreads are written beside them in
--work), never chosen on.

The rule: every wide picture and every pale-block frame found; further from the spine no worse than the shipped file
(mean and 95th percentile); the worst wide picture and the pale-block frames' spine no worse; no pale-block frame
whose edge error is more than PALE_MARGIN_PX worse than the shipped file's worst frame there; of the
one-sided-gutter frames, of the lit-slope frames, of the narrow-crease frames, of those frames sharpened as a phone
sharpens them, of the frames whose other page shows as a narrow strip and of those frames drawn with no gutter shade
at all (on a seed of their own) no fewer found and no more with a side's map firing on the spine; and of those, the
lowest mean error within 300 columns of the spine. The shipped file's own weights, if kept as step 0, pass it by
definition: chosen, they mean that no kept weight is better. With --averaged-only the raw weights are measured and
shown but never chosen: only the running averages and step 0 are, as a raw weight's figures move from one kept weight
to the next by more than the margins the rule chooses by."""

import argparse
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import cv2

import flatness

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
CHOOSING_SEED, REPORT_SEED = 4848, 7007
# The bare-strip frames were drawn later, on a seed of their own that no training or choosing had used.
BARE_STRIP_SEED = 4343
# How much worse than the shipped file's worst pale-block frame a candidate's worst one may be, in pixels of edge
# error: a pale block can pull one edge off by a thousand pixels while the set's other figures still look good.
PALE_MARGIN_PX = 20.0
# The points of each edge where the extraction falls back to the single page's straight sides, and what it logs then.
FALLBACK_POINTS = 100
SINGLE_PAGE_LOG = "Use single page for final result"
FRAMES = ["--upright", "--close-ups", "1", "--one-page", "1"]
SHARPENED_CREASE = FRAMES + ["--narrow-crease", "1", "--sharpened", "1", "--sides"]
NARROW_STRIP = FRAMES + ["--narrow-strip", "1", "--sides"]
BARE_STRIP = FRAMES + ["--narrow-strip", "1", "--bare-strip", "1", "--sides"]
# Each set: its name, the seed, the pictures and the drawing options of measure_contours.py.
CHOOSING = [("wide", CHOOSING_SEED, 50, ["--ridges"]),
            ("pale frames", CHOOSING_SEED, 30, FRAMES + ["--pale-block", "0.5"]),
            ("one-sided frames", CHOOSING_SEED, 40, FRAMES + ["--one-sided-gutter", "1", "--sides"]),
            ("lit-slope frames", CHOOSING_SEED, 40, FRAMES + ["--lit-slope", "1", "--sides"]),
            ("narrow-crease frames", CHOOSING_SEED, 40, FRAMES + ["--narrow-crease", "1", "--sides"]),
            ("sharpened crease frames", CHOOSING_SEED, 40, SHARPENED_CREASE),
            ("narrow-strip frames", CHOOSING_SEED, 40, NARROW_STRIP),
            ("bare-strip frames", BARE_STRIP_SEED, 40, BARE_STRIP)]
# Sets where a side's map must not fire on the spine more often than with the shipped file.
SIDE_SETS = ("one-sided frames", "lit-slope frames", "narrow-crease frames", "sharpened crease frames",
             "narrow-strip frames", "bare-strip frames")
REPORT = [("wide", REPORT_SEED, 50, ["--ridges"]),
          ("steep", REPORT_SEED, 50, ["--steep", "0.5"]),
          ("thick frames", REPORT_SEED, 30, FRAMES + ["--thick", "0.5"]),
          ("pale frames", REPORT_SEED, 20, FRAMES + ["--pale-block", "1"]),
          ("one-sided frames", REPORT_SEED, 40, FRAMES + ["--one-sided-gutter", "1", "--sides"]),
          ("lit-slope frames", REPORT_SEED, 40, FRAMES + ["--lit-slope", "1", "--sides"]),
          ("narrow-crease frames", REPORT_SEED, 40, FRAMES + ["--narrow-crease", "1", "--sides"]),
          ("sharpened crease frames", REPORT_SEED, 40, SHARPENED_CREASE),
          ("narrow-strip frames", REPORT_SEED, 40, NARROW_STRIP),
          ("bare-strip frames", REPORT_SEED, 40, BARE_STRIP)]


def figures(text):
    """The figures of one measure_contours.py answer."""
    def part(name):
        found = re.search(rf"^{name}: mean ([\d.]+) px, median ([\d.]+) px, .*95th percentile ([\d.]+) px", text, re.M)
        return tuple(float(v) for v in found.groups()) if found else (float("inf"),) * 3
    found = re.search(r"found without the fallback: (\d+) of (\d+)", text)
    spine = re.search(r"^spine error: mean ([\d.]+) px", text, re.M)
    sides = re.search(r"side off the picture firing on the spine: (\d+) of (\d+)", text)
    pictures = [float(v) for v in re.findall(r"^\d+: found, edge error ([\d.]+) px", text, re.M)]
    return dict(found=int(found[1]), count=int(found[2]), near=part("within 300 columns of the spine"),
                further=part("further from it"), spine=float(spine[1]) if spine else float("inf"),
                worst=max(pictures, default=float("inf")), sides=int(sides[1]) if sides else 0)


def measure(folder, sets, probe, jobs):
    """Each set's figures with the model file in `folder`, measured once and kept there."""
    def one(entry):
        name, seed, count, options = entry
        answer = folder / f"{seed}-{name.replace(' ', '-')}.txt"
        if not answer.exists():
            text = subprocess.run([sys.executable, str(HERE / "measure_contours.py"), "--count", str(count), "--seed",
                                   str(seed), "--probe", str(probe), "--models", str(folder), *options],
                                  capture_output=True, text=True, check=True).stdout
            answer.write_text(text)
        return name, figures(answer.read_text())
    with ThreadPoolExecutor(jobs) as pool:
        return dict(pool.map(one, sets))


def eligible(candidate, shipped):
    wide, pale = candidate["wide"], candidate["pale frames"]
    return (all(c["found"] == c["count"] for c in (wide, pale))
            and all(candidate[name]["found"] >= shipped[name]["found"]
                    and candidate[name]["sides"] <= shipped[name]["sides"]
                    for name in SIDE_SETS)
            and wide["further"][0] <= shipped["wide"]["further"][0]
            and wide["further"][2] <= shipped["wide"]["further"][2]
            and wide["worst"] <= shipped["wide"]["worst"] and pale["spine"] <= shipped["pale frames"]["spine"]
            and pale["worst"] <= shipped["pale frames"]["worst"] + PALE_MARGIN_PX)


def line(name, sets):
    def mean_and_95th(values):
        return f"{values[0]:.2f} / {values[2]:.2f}"
    return f"{name:22}" + " | ".join(
        f"{set_name}: {f['found']}/{f['count']} near {mean_and_95th(f['near'])} further {mean_and_95th(f['further'])}"
        f" spine {f['spine']:.2f} worst {f['worst']:.1f}" + (f" sides {f['sides']}" if "--sides" in options else "")
        for set_name, f, options in sets)


def edges_found(reply):
    """Whether an edge-info answer holds the network's edges rather than the single page's straight ones."""
    counts, values, at = [], reply.split(), 12
    for _ in range(4):
        counts.append(int(values[at]))
        at += 1 + 2 * counts[-1]
    return not all(c == FALLBACK_POINTS for c in counts)


def given_back(photo, spread, split, log):
    """Whether `edges` gave the photograph back as it stands: the single page's fallback (which it logs), or the
    photograph's two halves, which it gives where the pages cannot be unfolded."""
    rows, columns = cv2.imread(str(photo)).shape[:2]
    height, width = cv2.imread(str(spread)).shape[:2]
    return SINGLE_PAGE_LOG in log or (height, width, split) == (rows, columns // 2 * 2, columns // 2)


def flattened(photo, spread, split, log):
    """Whether `edges` gave the photograph flattened and flat: not given back as it stands, and its pages' lines
    straight and level."""
    return not given_back(photo, spread, split, log) and flatness.spread_verdict(cv2.imread(str(spread)), split)[0]


def photographs(folder, photos, probe):
    """Flat, not flat or fallen back, for each photograph, by the flattened spread that the extraction gives (written
    beside the model file); where edge-info alone would say otherwise of its fallback, its verdict follows in
    brackets."""
    verdicts = []
    for photo in photos:
        spread = folder / (Path(photo).stem + "-edges.jpg")
        info = subprocess.run([str(probe), str(folder)], input=f"edge-info {photo}\n", capture_output=True, text=True,
                              check=True).stdout
        flat = subprocess.run([str(probe), str(folder)], input=f"edges {photo} {spread}\n", capture_output=True,
                              text=True, check=True)
        split = int(flat.stdout.split()[0])
        back = given_back(photo, spread, split, flat.stderr)
        found, said = (False, "") if back else flatness.spread_verdict(cv2.imread(str(spread)), split)
        verdict = f"{Path(photo).name} " + ("falls back" if back else "flat" if found else f"not flat ({said})")
        if edges_found(info) == back:
            verdict += f" (edge-info: {'found' if back else 'falls back'})"
        verdicts.append(verdict)
    return ", ".join(verdicts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--checkpoint", type=Path, action="append", default=[],
                        help="a run's --checkpoint, once for each run whose kept weights are chosen from, in order; "
                             "without it only the shipped file")
    parser.add_argument("--work", type=Path, required=True, help="folder for the exported files and the figures")
    parser.add_argument("--shipped", type=Path, default=ROOT / "resources" / "models" / "skcv0004_01.bin")
    parser.add_argument("--probe", type=Path, default=ROOT / "build" / "release" / "bin" / "skcv-probe")
    parser.add_argument("--photos", nargs="*", default=[], help="phone photographs to run through the extraction")
    parser.add_argument("--jobs", type=int, default=2, help="measures at once, each on one thread")
    parser.add_argument("--averaged-only", action="store_true",
                        help="choose among the running averages and step 0 only, the raw weights only measured")
    options = parser.parse_args()
    shipped_folder = options.work / "shipped"
    shipped_folder.mkdir(parents=True, exist_ok=True)
    (shipped_folder / "skcv0004_01.bin").write_bytes(options.shipped.read_bytes())
    shipped = measure(shipped_folder, CHOOSING, options.probe, options.jobs)
    print(line("shipped", [(n, shipped[n], o) for n, _, _, o in CHOOSING]), flush=True)
    chosen = None
    if options.checkpoint:
        kept = [weights for checkpoint in options.checkpoint
                for weights in sorted(checkpoint.parent.glob(f"{checkpoint.stem}.*.pt"),
                                      key=lambda p: (int(re.search(r"\.(\d+)(-averaged)?\.pt$", p.name)[1]), p.name))]
        best = None
        for weights in kept:
            step, averaged = re.search(r"\.(\d+)(-averaged)?\.pt$", weights.name).groups()
            choosable = not options.averaged_only or averaged or step == "0"
            folder = options.work / weights.stem
            folder.mkdir(parents=True, exist_ok=True)
            if not (folder / "skcv0004_01.bin").exists():
                subprocess.run([sys.executable, str(HERE / "train_contours.py"), "--export-only", "--checkpoint",
                                str(weights), "--out", str(folder)], capture_output=True, check=True)
            result = measure(folder, CHOOSING, options.probe, options.jobs)
            ok = eligible(result, shipped)
            mark = ("* " if choosable else "+ ") if ok else "  "
            print(line(mark + weights.stem, [(n, result[n], o) for n, _, _, o in CHOOSING]), flush=True)
            if ok and choosable and (best is None or result["wide"]["near"][0] < best[1]):
                best = (folder, result["wide"]["near"][0])
        chosen = best[0] if best else None
        print(f"chosen on seed {CHOOSING_SEED}: {chosen.name if chosen else 'none'}", flush=True)
    print(f"report, seed {REPORT_SEED}:")
    for folder in [shipped_folder] + ([chosen] if chosen else []):
        result = measure(folder, REPORT, options.probe, options.jobs)
        print(line(folder.name, [(n, result[n], o) for n, _, _, o in REPORT]), flush=True)
        if options.photos:
            print(f"{'':22}photographs: {photographs(folder, options.photos, options.probe)}", flush=True)


if __name__ == "__main__":
    main()
