#!/usr/bin/python3
"""Measures the contour network through the image library: renders of open books at 4608 x 3456 from another seed,
fonts and backgrounds than the training's, their edges found by skcv-probe and compared with the geometry."""

import argparse
import subprocess
import tempfile
from pathlib import Path

import cv2
import numpy as np

from synthetic import hands, spreads
from synthetic.chance import RollingPool

ROOT = Path(__file__).resolve().parent.parent
PHOTO = (4608, 3456)
# Drawn at a quarter and enlarged: drawing at full size would take minutes a picture.
DRAWN = (1152, 864)
FALLBACK_POINTS = 100
# Columns on either side of the spine whose edge error counts apart, where the pages curl into the gutter.
NEAR_SPINE_PX = 300
# With --ridges, map rows farther than this from the true edge belong to something else.
RIDGE_REACH_PX = 120
# With --sides, how near the true spine (in pixels of the 512 frame) a side map's firing counts as firing on it.
SIDE_ON_SPINE_PX = 24


def enlarged_lines(lines, factor):
    return [(line + 0.5) * factor - 0.5 for line in lines]


def parse(reply):
    values = reply.split()
    lines = np.array(values[:12], float).reshape(3, 4)
    at, curves = 12, []
    for _ in range(8):
        count = int(values[at])
        curves.append(np.array(values[at + 1:at + 1 + 2 * count], float).reshape(-1, 2))
        at += 1 + 2 * count
    return lines, curves[:4], curves[4:]


def edge_errors(found, truth, spine):
    """Signed errors in y of the found edge against the true one, at the found columns inside the true span, whether
    each of those columns lies within `NEAR_SPINE_PX` of the true spine, and the share of the found columns inside."""
    order = np.argsort(truth[:, 0])
    xs, ys = truth[order, 0], truth[order, 1]
    inside = (found[:, 0] >= xs[0]) & (found[:, 0] <= xs[-1])
    (top_x, top_y), (bottom_x, bottom_y) = spine[0], spine[-1]
    columns, rows = found[inside, 0], found[inside, 1]
    spine_x = top_x + (bottom_x - top_x) * (rows - top_y) / (bottom_y - top_y) if bottom_y != top_y else top_x
    near = np.abs(columns - spine_x) <= NEAR_SPINE_PX
    return rows - np.interp(columns, xs, ys), near, inside.mean() if len(found) else 0


def ridge_offsets(edge_map, truth, spine, photo_size):
    """Where the network's ridge of one edge lies, column by column of its map: the signed offset in y of its centre
    (the rows above one half, weighted by their values, as the tracing weights them) from the true edge, its height,
    both in pixels of the photograph, and whether the column lies within `NEAR_SPINE_PX` of the true spine."""
    to_photo = np.array(photo_size, float) / (2 * np.array(edge_map.shape[::-1]))
    order = np.argsort(truth[:, 0])
    xs, ys = truth[order, 0], truth[order, 1]
    (top_x, top_y), (bottom_x, bottom_y) = spine[0], spine[-1]
    result = []
    for column in np.flatnonzero((edge_map > 127).any(0)):
        x = 2 * column * to_photo[0]
        if not xs[0] <= x <= xs[-1]:
            continue
        true_y = np.interp(x, xs, ys)
        rows = np.flatnonzero(edge_map[:, column] > 127)
        rows = rows[np.abs(2 * rows * to_photo[1] - true_y) < RIDGE_REACH_PX]
        if not len(rows):
            continue
        weights = edge_map[rows, column].astype(float)
        centre = 2 * (rows * weights).sum() / weights.sum() * to_photo[1]
        spine_x = top_x + (bottom_x - top_x) * (true_y - top_y) / (bottom_y - top_y) if bottom_y != top_y else top_x
        result.append((centre - true_y, 2 * len(rows) * to_photo[1], abs(x - spine_x) <= NEAR_SPINE_PX))
    return np.array(result).reshape(-1, 3)


def side_on_spine(side_map, truth, photo_size):
    """The pixels of the map of an outer side that lies off the picture that fire (above one half) within
    `SIDE_ON_SPINE_PX` of the true spine, and the map's highest value there: what makes a phone photograph of one page
    fall back when its spine looks like a page's outer side."""
    to_frame = 512 / np.array(photo_size, float)
    (top_x, top_y), (bottom_x, bottom_y) = truth[0] * to_frame, truth[-1] * to_frame
    rows, columns = np.mgrid[0:side_map.shape[0], 0:side_map.shape[1]]
    spine_x = top_x + (bottom_x - top_x) * (2 * rows - top_y) / (bottom_y - top_y) if bottom_y != top_y else top_x
    near = np.abs(2 * columns - spine_x) <= SIDE_ON_SPINE_PX
    return int(((side_map > 127) & near).sum()), side_map[near].max() / 255


def spine_errors(found_line, truth):
    """Signed errors in x of the found spine against the true one, at the true spine's two ends."""
    (x1, y1, x2, y2), errors = found_line, []
    for tx, ty in truth[[0, -1]]:
        x_found = x1 + (x2 - x1) * (ty - y1) / (y2 - y1) if y2 != y1 else x1
        errors.append(x_found - tx)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--count", type=int, default=50)
    parser.add_argument("--seed", type=int, default=7007)
    parser.add_argument("--models", type=Path, default=ROOT / "resources" / "models")
    parser.add_argument("--probe", type=Path, default=ROOT / "build" / "release" / "bin" / "skcv-probe")
    parser.add_argument("--keep", type=Path, help="folder to keep the pictures in")
    parser.add_argument("--close-ups", type=float, default=0.0,
                        help="share of pictures taken close to one page, the other running off the side")
    parser.add_argument("--upright", action="store_true", help="draw the pictures upright, as phones take them")
    spreads.add_drawing_options(parser, one_page_of="those close-ups")
    parser.add_argument("--ridges", action="store_true",
                        help="also tell where the network's ridges of the four edges lie against the true edges, "
                             "before the tracing and the refinement")
    parser.add_argument("--sides", action="store_true",
                        help="also tell, on the pictures that one page's outer side runs off, whether that side's map "
                             "fires on the spine")
    options = parser.parse_args()
    cv2.setNumThreads(1)
    rng = np.random.default_rng(options.seed)
    pages = RollingPool(rng, lambda: hands.page_texture(rng, int(rng.uniform(900, 1400)), True), uses=2,
                        capacity=20)
    drawn, photo_size = (DRAWN[::-1], PHOTO[::-1]) if options.upright else (DRAWN, PHOTO)
    factor = photo_size[0] / drawn[0]
    folder = Path(tempfile.mkdtemp()) if options.keep is None else options.keep
    folder.mkdir(parents=True, exist_ok=True)
    probe = subprocess.Popen([str(options.probe), str(options.models)], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    found_all, edge_all, near_all, spine_all, cover = 0, [], [], [], []
    # The same by edge, in the order of the curves: right top, right bottom, left top, left bottom.
    by_edge = [([], []) for _ in range(4)]
    ridges = [[] for _ in range(4)]
    # With --sides: for each picture with one outer side off it, the pixels its map fires with by the spine.
    sides_off, sides_firing = 0, []
    for index in range(options.count):
        spread = spreads.book_photo(rng, pages, drawn, held_out=True, empty_share=0, close_up_share=options.close_ups,
                                    steep_share=options.steep, one_page_share=options.one_page,
                                    thick_share=options.thick, pale_block_share=options.pale_block,
                                    one_sided_gutter_share=options.one_sided_gutter,
                                    lit_slope_share=options.lit_slope,
                                    narrow_crease_share=options.narrow_crease,
                                    sharpened_share=options.sharpened,
                                    narrow_strip_share=options.narrow_strip,
                                    gutter_curl_share=options.gutter_curl,
                                    bare_strip_share=options.bare_strip)
        photo = cv2.resize(spread.image, photo_size, interpolation=cv2.INTER_LINEAR)
        truth = enlarged_lines(spread.lines, factor)
        path = folder / f"spread{index:02}.jpg"
        cv2.imwrite(str(path), photo, (cv2.IMWRITE_JPEG_QUALITY, 92))
        print("edge-info", path, file=probe.stdin, flush=True)
        reply = probe.stdout.readline()
        if not reply:
            raise RuntimeError("the probe has ended")
        lines, curves, _ = parse(reply)
        # The curves come right top, right bottom, left top, left bottom.
        truths = [truth[spreads.RIGHT_TOP], truth[spreads.RIGHT_BOTTOM], truth[spreads.LEFT_TOP],
                  truth[spreads.LEFT_BOTTOM]]
        fallback = all(len(curve) == FALLBACK_POINTS for curve in curves)
        errors, near = [], []
        for curve, true_edge in zip(curves, truths):
            signed, near_spine, share = edge_errors(curve, true_edge, truth[spreads.SPINE])
            errors.append(signed)
            near.append(near_spine)
            cover.append(share)
        spine = spine_errors(lines[1], truth[spreads.SPINE])
        off = [channel for channel in (spreads.LEFT_SIDE, spreads.RIGHT_SIDE)
               if not any(0 <= x < photo_size[0] for x in truth[channel][:, 0])]
        side_note = ""
        if (options.ridges and not fallback) or (options.sides and len(off) == 1):
            print("contour-maps", path, folder / f"maps{index:02}", file=probe.stdin, flush=True)
            probe.stdout.readline()
        if options.sides and len(off) == 1:
            side_map = cv2.imread(str(folder / f"maps{index:02}-{off[0]}.png"), cv2.IMREAD_GRAYSCALE)
            firing, highest = side_on_spine(side_map, truth[spreads.SPINE], photo_size)
            sides_off += 1
            sides_firing.append(firing)
            side_note = f", {'left' if off[0] == spreads.LEFT_SIDE else 'right'} side off: {firing} px on the spine " \
                        f"(highest {highest:.2f})"
        if options.ridges and not fallback:
            # The maps come left top, right top, left bottom, right bottom.
            for edge, (channel, true_edge) in enumerate(zip((1, 3, 0, 2), truths)):
                edge_map = cv2.imread(str(folder / f"maps{index:02}-{channel}.png"), cv2.IMREAD_GRAYSCALE)
                ridges[edge].append(ridge_offsets(edge_map, true_edge, truth[spreads.SPINE], photo_size))
        if not fallback:
            found_all += 1
            edge_all.extend(errors)
            near_all.extend(near)
            spine_all.extend(spine)
            for (edge_errors_of, edge_near_of), signed, near_spine in zip(by_edge, errors, near):
                edge_errors_of.append(signed)
                edge_near_of.append(near_spine)
        mean_abs = np.mean(np.abs(np.concatenate(errors))) if not fallback else float("nan")
        print(f"{index}: {'fallback' if fallback else 'found'}, edge error {mean_abs:.1f} px, "
              f"spine {np.round(spine, 1).tolist()}{side_note}", flush=True)
    edges = np.concatenate(edge_all) if edge_all else np.zeros(1)
    near = np.concatenate(near_all) if near_all else np.zeros(1, bool)
    spine = np.array(spine_all) if spine_all else np.zeros(1)
    print(f"found without the fallback: {found_all} of {options.count}")
    for name, part in (("edge error", edges), (f"within {NEAR_SPINE_PX} columns of the spine", edges[near]),
                       ("further from it", edges[~near])):
        if len(part):
            print(f"{name}: mean {np.abs(part).mean():.2f} px, median {np.median(np.abs(part)):.2f} px, "
                  f"signed mean {part.mean():+.2f} px, 95th percentile {np.percentile(np.abs(part), 95):.2f} px "
                  f"({len(part)} columns)")
    for name, (edge_errors_of, edge_near_of) in zip(("right top", "right bottom", "left top", "left bottom"), by_edge):
        if edge_errors_of:
            part, part_near = np.abs(np.concatenate(edge_errors_of)), np.concatenate(edge_near_of)
            signed = np.concatenate(edge_errors_of)
            print(f"{name}: within {NEAR_SPINE_PX} columns of the spine mean {part[part_near].mean():.2f} px, signed "
                  f"{signed[part_near].mean():+.2f} px; further {part[~part_near].mean():.2f} px, signed "
                  f"{signed[~part_near].mean():+.2f} px")
    for name, parts in zip(("right top", "right bottom", "left top", "left bottom"), ridges):
        if parts:
            offsets = np.concatenate(parts)
            near_of = offsets[:, 2] > 0
            print(f"{name} ridge: within {NEAR_SPINE_PX} columns of the spine centre {offsets[near_of, 0].mean():+.2f} "
                  f"px, height {offsets[near_of, 1].mean():.1f} px; further centre {offsets[~near_of, 0].mean():+.2f} "
                  f"px, height {offsets[~near_of, 1].mean():.1f} px")
    print(f"spine error: mean {np.abs(spine).mean():.2f} px, signed mean {spine.mean():+.2f} px")
    if options.sides:
        print(f"side off the picture firing on the spine: {sum(1 for n in sides_firing if n)} of {sides_off} pictures "
              f"({sum(sides_firing)} px)")
    print(f"share of each true edge's columns covered: {np.mean(cover):.3f}")
    probe.stdin.close()
    probe.wait()


if __name__ == "__main__":
    main()
