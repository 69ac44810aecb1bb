#!/usr/bin/python3
"""Shows that with --learn-last only the last levels on the way up and the scores learn: a few steps from the shipped
files move their weights, while every other weight, each batch norm's scale, shift and statistics among them, stays
as shipped to the bit. Fails with the first thing that differs."""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import torch

import learning
import train_handwriting as th

HERE = Path(__file__).resolve().parent
LEVELS = 2


def main():
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for name in ("skcv0008_01.bin", "skcv0008_02.bin"):
            shutil.copy(learning.MODELS / name, folder)
        shipped = th.read_model(folder, deeper=True).state_dict()
        # A high rate and the ranking term, so that a weight that should stay cannot hide in a small step; the run
        # leaves at its checkpoint of step 4.
        subprocess.run([sys.executable, str(HERE / "train_handwriting.py"), "--from-shipped", "--deeper", "--out",
                        str(folder), "--checkpoint", str(folder / "run.pt"), "--resume", "--steps", "8", "--leave-at", "4",
                        "--save-every", "4", "--held-out", "0", "--average", "0.9", "--rate", "1e-2", "--seed", "5",
                        "--threads", "2", "--rank-weight", "0.5", "--learn-last", str(LEVELS)], check=True, cwd=HERE)
        trained = torch.load(folder / "run.pt")
    learnt = set(th.learn_last(th.Segmenter(deeper=True), LEVELS))
    levels = len(th.WIDTHS) - 1
    expected = {f"{part}.{index}.{rest}" for index in range(levels - LEVELS, levels)
                for part, rest in (("up", "0.weight"), ("narrow", "weight"), ("narrow", "bias"))}
    expected |= {"scores.weight", "scores.bias"}
    found = [] if learnt == expected else [f"learns {sorted(learnt)}, not {sorted(expected)}"]
    for what, state in (("weights", trained["network"]), ("average", trained["averaged"])):
        for name, value in shipped.items():
            moved = not torch.equal(value, state[name])
            if moved != (name in learnt):
                found.append(f"{what}: {name} {'moved' if moved else 'stayed'}")
    if found:
        raise SystemExit("--learn-last trained what it should not:\n  " + "\n  ".join(found))
    print(f"ok: the {len(learnt)} weights of the last {LEVELS} levels and the scores moved, the other "
          f"{len(shipped) - len(learnt)} stayed as shipped")


if __name__ == "__main__":
    main()
