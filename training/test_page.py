"""The page of the library's colour figure test (tests/skcv_scan/nimbo_rvx/enhancement_networks_test.cpp), drawn
here pixel for pixel as the test draws it, and the test's checks, so that a candidate of the colour network can be
judged on it before it is built in: print in the plotter's faces, which training never uses, and six flat colour
patches, under even light and under light falling to half."""

import cv2
import numpy as np

SIZE = (900, 1200)  # rows, columns
PHOTO = (150, 420, 360, 300)  # x, y, width, height
# BGR, as the test writes them.
COLOURS = ((40, 60, 200), (180, 90, 30), (60, 170, 60), (30, 190, 220), (150, 40, 150), (200, 200, 90))
NAMES = ("red", "blue", "green", "yellow", "purple", "teal")
_WORDS = ("scanning", "the", "of", "Ledger", "page", "1974", "margin", "and", "volume", "Preface", "ink", "paper",
          "index", "chapter", "XII", "(see", "note)", "42%")
_FACES = (cv2.FONT_HERSHEY_SIMPLEX, cv2.FONT_HERSHEY_COMPLEX, cv2.FONT_HERSHEY_TRIPLEX, cv2.FONT_HERSHEY_DUPLEX,
          cv2.FONT_HERSHEY_COMPLEX_SMALL)


class _Engine:
    """The standard library's 32-bit Mersenne twister and its uniform real distribution."""

    def __init__(self, seed):
        self._bits = np.random.MT19937()
        self._bits._legacy_seeding(seed)

    def __call__(self):
        return int(self._bits.random_raw())

    def uniform(self, low, high):
        canonical = (self() + self() * 2.0 ** 32) / 2.0 ** 64
        return low + (high - low) * min(canonical, np.nextafter(1, 0))


def printed_truth(seed):
    rows, cols = SIZE
    random = _Engine(seed)
    truth = np.full(SIZE, 255, np.uint8)
    y = 40
    while y < rows - 30:
        scale = random.uniform(0.5, 1.1)
        face = _FACES[random() % len(_FACES)]
        thickness = 2 if scale > 0.8 else 1
        x = 30
        while x < cols - 120:
            word = _WORDS[random() % len(_WORDS)]
            cv2.putText(truth, word, (x, y), face, scale, 0, thickness, cv2.LINE_AA)
            x += cv2.getTextSize(word, face, scale, thickness)[0][0] + 14
        y += int(34 * scale) + 8
    return np.where(truth > 127, 255, 0).astype(np.uint8)


def _photographed(scene, seed):
    blurred = cv2.GaussianBlur(scene, (0, 0), 0.9)
    noise = np.empty_like(scene)
    cv2.setRNGSeed(seed)
    cv2.randn(noise, (0, 0, 0), (2.5, 2.5, 2.5))
    picture = np.clip(np.rint(blurred + noise), 0, 255).astype(np.uint8)
    return cv2.imdecode(cv2.imencode(".jpg", picture, (cv2.IMWRITE_JPEG_QUALITY, 85))[1], cv2.IMREAD_COLOR)


def page():
    """(truth of the print, clean page as float BGR)."""
    truth = printed_truth(6)
    clean = np.full(SIZE + (3,), 250, np.float32)
    clean[truth < 128] = 30
    x, y = PHOTO[:2]
    for i, colour in enumerate(COLOURS):
        left, top = x + i % 3 * 120, y + i // 3 * 150
        clean[top:top + 150, left:left + 120] = colour
    return truth, clean


def camera(clean, far):
    cols = SIZE[1]
    row = np.float32(1) + np.float32(far - 1) * np.arange(cols, dtype=np.float32) / np.float32(cols - 1)
    return _photographed(clean * row[None, :, None], 8)


def _median(values):
    return int(np.partition(values, len(values) // 2)[len(values) // 2])


def patch_errors(result, clean):
    """Each patch's distance from its truth in the a*b* plane, well inside the patch, as the test measures it."""
    lab = cv2.cvtColor(result, cv2.COLOR_BGR2Lab).astype(np.float64)
    truth_lab = cv2.cvtColor(np.rint(clean).astype(np.uint8), cv2.COLOR_BGR2Lab).astype(np.float64)
    x, y = PHOTO[:2]
    errors = []
    for i in range(6):
        top, left = y + i // 3 * 150 + 25, x + i % 3 * 120 + 25
        inner = (slice(top, top + 100), slice(left, left + 70))
        got, want = lab[inner].reshape(-1, 3).mean(0), truth_lab[inner].reshape(-1, 3).mean(0)
        errors.append(float(np.hypot(*(got[1:] - want[1:]))))
    return errors


def checks(run):
    """The test's figures for `run` (camera picture → result, 8-bit BGR): a dictionary of them and whether each of
    the test's checks holds."""
    truth, clean = page()
    even_seen = camera(clean, 1.0)
    even, fallen = run(even_seen), run(camera(clean, 0.5))
    near_print = cv2.erode(truth, None, iterations=5)
    x, y, wide, tall = PHOTO
    near_print[y - 6:y + tall + 6, x - 6:x + wide + 6] = 0
    paper = near_print == 255
    grey = cv2.cvtColor(fallen, cv2.COLOR_BGR2GRAY)
    bands = [_median(grey[:, b * 150:(b + 1) * 150][paper[:, b * 150:(b + 1) * 150]]) for b in range(8)]
    text = truth < 128
    text[:, :SIZE[1] // 2] = False
    text[y:y + tall, x:x + wide] = False
    fall_text = _median(grey[text])
    even_text = _median(cv2.cvtColor(even, cv2.COLOR_BGR2GRAY)[text])
    seen_text = _median(cv2.cvtColor(even_seen, cv2.COLOR_BGR2GRAY)[text])
    errors = patch_errors(fallen, clean)
    figures = {"lowest": min(bands), "spread": max(bands) - min(bands), "text": fall_text, "even text": even_text,
               "seen text": seen_text, "patches": errors, "patches under even light": patch_errors(even, clean)}
    held = (min(bands) >= 230 and max(bands) - min(bands) <= 10 and fall_text <= even_text + 10 and
            even_text <= seen_text + 10 and max(errors) <= 12)
    return figures, held, (even, fallen)


def describe(figures, held):
    patches = ", ".join(f"{n} {e:.1f} ({v:.1f})" for n, e, v in
                        zip(NAMES, figures["patches"], figures["patches under even light"]))
    return (f"paper lowest {figures['lowest']}, spread {figures['spread']}; text {figures['text']} (even light "
            f"{figures['even text']}, the camera's {figures['seen text']}); patches in a*b* under the fall (even "
            f"light): {patches}; {'holds' if held else 'fails'}")
