#!/usr/bin/python3
"""Measures the black-and-white enhancement network against the library's own black-and-white filter (mode 5) on
pages drawn in held-out fonts, with cup rings and folds that training never drew: the F-measure of the black text
against the truth. The network runs here (it agrees with the library to the grey level); mode 5 runs through a
program that answers `filter IMAGE MODE LEVEL RESULT`, as skcv-probe does."""

import argparse
import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np
import torch

import enhancement_net as net_module
from synthetic import degraded_pages


def f_measure(result, truth):
    found, black = result < 128, truth < 128
    hits = np.count_nonzero(found & black)
    precision, recall = hits / max(np.count_nonzero(found), 1), hits / max(np.count_nonzero(black), 1)
    return 2 * precision * recall / max(precision + recall, 1e-9)


def network_of(weights, kind):
    network = net_module.EnhanceNet(kind).eval()
    values = torch.from_numpy(np.frombuffer(Path(weights).read_bytes(), "<f4").copy())
    at = 0
    with torch.no_grad():
        for tensor in network.weights():
            tensor.copy_(values[at:at + tensor.numel()].view_as(tensor))
            at += tensor.numel()
    assert at == len(values), "the file is not a network of this kind"
    return network


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("weights", type=Path, help="rvx_bw.weights, or a candidate")
    parser.add_argument("--probe", type=Path, required=True)
    parser.add_argument("--count", type=int, default=20)
    parser.add_argument("--seed", type=int, default=7007)
    parser.add_argument("--save", type=Path, help="folder for the pictures, to look at")
    options = parser.parse_args()
    torch.set_num_threads(2)
    network = network_of(options.weights, net_module.BLACK_WHITE)
    rng = np.random.default_rng(options.seed)
    ours, theirs = [], []
    with tempfile.TemporaryDirectory() as folder:
        for index in range(options.count):
            picture, _, truth = degraded_pages.degraded_page(rng, 1024, 768, held_out=True, unseen=True)
            rgb, maps = net_module.page_inputs(picture)
            with torch.no_grad():
                out = network(rgb, maps)[0, 0].numpy()
            result = np.clip(np.rint(out * 255), 0, 255).astype(np.uint8)
            cv2.imwrite(f"{folder}/page.png", picture)
            subprocess.run([options.probe, "filter", f"{folder}/page.png", "5", "3", f"{folder}/mode5.png"], check=True,
                           capture_output=True)
            mode5 = cv2.imread(f"{folder}/mode5.png", cv2.IMREAD_GRAYSCALE)
            ours.append(f_measure(result, truth))
            theirs.append(f_measure(mode5, truth))
            if options.save:
                options.save.mkdir(parents=True, exist_ok=True)
                row = np.hstack([cv2.cvtColor(picture, cv2.COLOR_BGR2GRAY), result, mode5, truth])
                cv2.imwrite(str(options.save / f"{index:03}.png"), row)
    print(f"F-measure: network {100 * np.mean(ours):.2f} %, mode 5 {100 * np.mean(theirs):.2f} % "
          f"({options.count} pages, seed {options.seed}); network better on {sum(np.greater(ours, theirs))}")


if __name__ == "__main__":
    main()
