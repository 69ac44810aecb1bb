#!/usr/bin/python3
"""Shows that a handwriting run with --resume, stopped and gone on with, ends where an unbroken run ends: the same
weights, optimiser, average and kept check, to the bit. Trains a few steps from the shipped files three times (about
two minutes); fails with the first thing that differs."""

import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import torch

import learning

HERE = Path(__file__).resolve().parent


def _run(folder, steps, leave_at):
    """Runs the short training in `folder`, its own copy of the shipped files, in segments of `steps`, planned over
    four of them, leaving at step `leave_at`."""
    subprocess.run([sys.executable, str(HERE / "train_handwriting.py"), "--from-shipped", "--deeper", "--out",
                    str(folder), "--checkpoint", str(folder / "run.pt"), "--resume", "--steps", str(4 * steps),
                    "--save-every", str(steps), "--check-every", str(steps // 2), "--leave-at", str(leave_at),
                    "--held-out", "3",
                    "--kinds-held-out", "1", "--average", "0.9", "--rate", "1e-4", "--seed", "5",
                    "--threads", "2", "--across-share", "0.2", "--across-rules", "0.5", "--across-apart",
                    "--keep-checked"], check=True, cwd=HERE)


def _differences(first, second, where=""):
    """Where the two saved states differ."""
    if isinstance(first, dict) and isinstance(second, dict):
        if first.keys() != second.keys():
            return [f"{where}: keys {sorted(first)} against {sorted(second)}"]
        return [found for key in first for found in _differences(first[key], second[key], f"{where}.{key}")]
    if isinstance(first, (list, tuple)) and isinstance(second, (list, tuple)):
        if len(first) != len(second):
            return [f"{where}: {len(first)} items against {len(second)}"]
        return [found for index, (one, other) in enumerate(zip(first, second))
                for found in _differences(one, other, f"{where}[{index}]")]
    if isinstance(first, torch.Tensor):
        same = isinstance(second, torch.Tensor) and first.shape == second.shape and torch.equal(first, second)
        return [] if same else [f"{where}: tensors differ"]
    return [] if first == second else [f"{where}: {first!r} against {second!r}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--steps", type=int, default=6, help="steps of each segment, even")
    steps = parser.parse_args().steps
    with tempfile.TemporaryDirectory() as temporary:
        unbroken, stopped = Path(temporary) / "unbroken", Path(temporary) / "stopped"
        for folder in (unbroken, stopped):
            folder.mkdir()
            for name in ("skcv0008_01.bin", "skcv0008_02.bin"):
                shutil.copy(learning.MODELS / name, folder)
        _run(unbroken, steps, 2 * steps)
        _run(stopped, steps, steps)
        halfway = torch.load(stopped / "run.pt")
        if halfway["step"] != steps:
            raise SystemExit(f"the stopped run left at step {halfway['step']}, not {steps}")
        _run(stopped, steps, 2 * steps)
        ends = [torch.load(folder / "run.pt") for folder in (unbroken, stopped)]
        kept = [torch.load(folder / "run.kept.pt") for folder in (unbroken, stopped)]
        # The minutes trained are the clock's, not the run's.
        found = _differences(*({**end, "seconds": 0} for end in ends), "checkpoint")
        found += _differences(kept[0], kept[1], "kept")
        # The weights and offsets of every check, those after the resume among them.
        checked = [sorted(folder.glob("run.kept.*.pt")) for folder in (unbroken, stopped)]
        if [path.name for path in checked[0]] != [path.name for path in checked[1]] or len(checked[0]) < 8:
            found.append(f"checks {[path.name for path in checked[0]]} against {[path.name for path in checked[1]]}")
        for first, second in zip(*checked):
            found += _differences(torch.load(first), torch.load(second), first.name)
        if torch.equal(halfway["network"]["scores.bias"], ends[1]["network"]["scores.bias"]):
            found.append("the weights did not move after the resume")
        if found:
            raise SystemExit("the resumed run differs from the unbroken one:\n  " + "\n  ".join(found))
        print(f"resumed after step {steps}: at step {2 * steps} the same weights, optimiser, average and choice "
              f"(kept step {kept[0]['step']}), and the same {len(checked[0])} checks as the unbroken run")


if __name__ == "__main__":
    main()
