"""Whether a flattened page is flat, by its text lines and rules: traced across the page band by band, how far they
bow from a straight line and how much they lean. A spread that the extraction gives back flattened can still be
warped, its lines bent and turned where an edge was traced wrong; this is what a reader sees of it."""

import cv2
import numpy as np

# Pages are measured at this height, whatever their size, so that the limits below are alike for all.
WORK_ROWS = 1600
# Pages wider than this many times their height are not measured.
WIDEST = 4
# The paper behind the print: a closing wider than any stroke, and how much darker than it ink is, in grey levels.
PAPER_PX = 41
INK_STEP = 30
# Print is sparse: where more than PICTURE_INK of a square of PICTURE_PX is ink, it is a picture, left out.
PICTURE_PX = 61
PICTURE_INK = 0.6
# The print is cut into STRIPS upright strips and BANDS bands across. In each band, the rows of ink of neighbouring
# strips are slid against each other until they match best, by at most SHIFT_PX rows (less than half the lines'
# pitch, so that a line never matches its neighbour): chained across the page, the shifts trace the band's lines.
STRIPS = 12
# Narrower strips hold too little of a line to match: a narrow strip of a page has fewer of them, or none.
STRIP_PX = 40
BANDS = 6
SHIFT_PX = 10
# Neighbouring strips whose rows of ink correlate less than this at their best shift are not matched.
MATCH = 0.7
# A strip's rows must hold this much ink, as a share of its area in the band, to be matched at all.
INK_SHARE = 0.01
# A band is traced where at least this many neighbouring strips chain; a page is flat only with this many traced.
CHAIN_STRIPS = 6
BANDS_NEEDED = 2
# Flat: no band's lines bow by more than BOW_SHARE of their length from the straight line through them, they lean by
# at most LEAN_DEGREES on the median, and the bands agree on their lean within LEAN_SPREAD_DEGREES, as a page turned
# in one part only does not.
BOW_SHARE = 0.004
LEAN_DEGREES = 1.0
LEAN_SPREAD_DEGREES = 1.0


def _ink(grey):
    """Print darker than the paper about it, without pictures, whose texture matches anywhere."""
    paper = cv2.morphologyEx(grey, cv2.MORPH_CLOSE, cv2.getStructuringElement(cv2.MORPH_ELLIPSE, (PAPER_PX,) * 2))
    ink = ((paper.astype(np.int16) - grey) > INK_STEP).astype(np.float32)
    picture = cv2.blur(ink, (PICTURE_PX, PICTURE_PX)) > PICTURE_INK
    picture = cv2.dilate(picture.astype(np.uint8), np.ones((PICTURE_PX, PICTURE_PX), np.uint8)) > 0
    ink[picture] = 0
    return ink


def _shift(upper, lower):
    """The rows by which `lower`'s profile lies below `upper`'s, to a fraction of a row, or None where the two do not
    match well enough to tell: unrelated print, as in two columns of text or a picture, matches anywhere."""
    a = upper[SHIFT_PX:-SHIFT_PX] - upper[SHIFT_PX:-SHIFT_PX].mean()
    scores = []
    for d in range(-SHIFT_PX, SHIFT_PX + 1):
        b = lower[SHIFT_PX + d:len(lower) - SHIFT_PX + d]
        b = b - b.mean()
        scores.append(np.dot(a, b) / max(np.sqrt(np.dot(a, a) * np.dot(b, b)), 1e-9))
    scores = np.array(scores)
    best = int(np.argmax(scores))
    if scores[best] < MATCH or best in (0, len(scores) - 1):
        return None
    left, mid, right = scores[best - 1:best + 2]
    curve = left - 2 * mid + right
    return best - SHIFT_PX + (0.5 * (left - right) / curve if curve < 0 else 0.0)


def _longest_chain(profiles):
    """The longest run of neighbouring strips whose profiles match, each strip's index with its rows below the
    first's."""
    inked = [p.mean() >= INK_SHARE for p in profiles]
    chains, chain = [], [(0, 0.0)] if inked[0] else []
    for strip in range(1, len(profiles)):
        shift = _shift(profiles[strip - 1], profiles[strip]) if inked[strip] and chain else None
        if shift is not None:
            chain.append((strip, chain[-1][1] + shift))
        else:
            chains.append(chain)
            chain = [(strip, 0.0)] if inked[strip] else []
    chains.append(chain)
    return max(chains, key=len)


def _strip_edges(ink):
    """The columns that part the print into strips, or None where it is too narrow for enough of them. The strips
    cover the print, not the blank margins, so that a hook by the page's side is traced too."""
    inked = np.flatnonzero(ink.mean(0) >= INK_SHARE)
    if not len(inked):
        return None
    first, last = np.percentile(inked, (1, 99)).astype(int)
    strips = min(STRIPS, (last + 1 - first) // STRIP_PX)
    return np.linspace(first, last + 1, strips + 1).astype(int) if strips >= CHAIN_STRIPS else None


def lines_of(page):
    """The page's lines, band by band, each as (bow, lean): the bow the largest distance, in shares of the traced
    length, of the chained shifts from the straight line fitted through them, and the lean in degrees, positive
    falling to the right."""
    grey = cv2.cvtColor(page, cv2.COLOR_BGR2GRAY) if page.ndim == 3 else page
    columns = round(grey.shape[1] * WORK_ROWS / grey.shape[0])
    # A page many times wider than high is no page, and at the working height it would take gigabytes.
    if columns > WIDEST * WORK_ROWS:
        return []
    grey = cv2.resize(grey, (max(STRIPS, columns), WORK_ROWS), interpolation=cv2.INTER_AREA)
    ink = _ink(grey)
    edges = _strip_edges(ink)
    if edges is None:
        return []
    centres = (edges[:-1] + edges[1:]) / 2
    band_rows = np.linspace(0, WORK_ROWS, BANDS + 1).astype(int)
    result = []
    for top, bottom in zip(band_rows[:-1], band_rows[1:]):
        low, high = max(0, top - SHIFT_PX), min(WORK_ROWS, bottom + SHIFT_PX)
        chain = _longest_chain([ink[low:high, a:b].mean(1) for a, b in zip(edges[:-1], edges[1:])])
        if len(chain) < CHAIN_STRIPS:
            continue
        chained, rows = np.array(chain).T
        xs = centres[chained.astype(int)]
        slope, offset = np.polyfit(xs, rows, 1)
        bow = np.abs(rows - (slope * xs + offset)).max() / (xs[-1] - xs[0])
        # Rows and columns of the working copy are scaled alike, so the lean is the page's own.
        result.append((float(bow), float(np.degrees(np.arctan(slope)))))
    return result


def verdict(page):
    """'flat', 'warped: ' and what is wrong, or 'not measured' when too few bands of the page hold lines to tell;
    and the bands' (bow, lean). Any band traced can show a page warped, but it takes BANDS_NEEDED to show it flat."""
    lines = lines_of(page)
    if not lines:
        return "not measured", lines
    bows, leans = np.array(lines).T
    bow, lean, spread = bows.max(), np.median(leans), leans.max() - leans.min()
    faults = ([f"lines bow {bow * 100:.2f} % of their length"] if bow > BOW_SHARE else []) + \
        ([f"lines lean {lean:.2f} degrees"] if abs(lean) > LEAN_DEGREES else []) + \
        ([f"lines disagree on their lean by {spread:.2f} degrees"] if spread > LEAN_SPREAD_DEGREES else [])
    if faults:
        return "warped: " + ", ".join(faults), lines
    return ("flat" if len(lines) >= BANDS_NEEDED else "not measured"), lines


def spread_verdict(spread, split):
    """Whether a flattened spread whose right page begins at column `split` is flat: no page warped and at least one
    measured flat (a narrow strip of the other page may hold too few lines to tell); and what each page showed."""
    pages = [("left", spread[:, :split]), ("right", spread[:, split:])]
    said = [(name, verdict(page)[0] if page.shape[1] > 0 else "not measured") for name, page in pages]
    flat = any(v == "flat" for _, v in said) and not any(v.startswith("warped") for _, v in said)
    return flat, "; ".join(f"{name} page {v}" for name, v in said)
