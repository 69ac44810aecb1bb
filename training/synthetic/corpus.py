"""Running text in five scripts, from Debian's fortune files, word list and message catalogues."""

import functools
import re
from pathlib import Path

from .chance import pick, pick_weighted

SCRIPT_SHARES = {"latin": 0.46, "cyrillic": 0.12, "chinese": 0.22, "japanese": 0.1, "korean": 0.1}
SQUARE_SCRIPTS = ("chinese", "japanese", "korean")

_FORTUNES = Path("/usr/share/games/fortunes")
_CATALOGUES = ("coreutils", "dpkg", "apt")

# Script: (files, what a usable run of characters looks like)
_SOURCES = {
    "latin": ([_FORTUNES / name for name in ("literature", "science", "wisdom", "law", "education", "de/wusstensie",
                                             "es/ciencia.fortunes", "es/refranes.fortunes")],
              r"[ -~À-ÿ]{25,}"),
    "cyrillic": ([_FORTUNES / "ru" / name for name in ("book", "knowledge", "art", "time", "education")],
                 r"[А-я][А-я ,.!?:-]{20,}"),
    "chinese": ([_FORTUNES / name for name in ("chinese", "tang300")], r"[一-鿿][一-鿿，。、；：？“”（）0-9]{8,}"),
    "japanese": ([Path(f"/usr/share/locale/ja/LC_MESSAGES/{name}.mo") for name in _CATALOGUES], r"[、-ヿ一-鿿]{8,}"),
    "korean": ([Path(f"/usr/share/locale/ko/LC_MESSAGES/{name}.mo") for name in _CATALOGUES], r"[가-힣][가-힣 .,]{8,}"),
}


@functools.cache
def _text(script):
    files, run = _SOURCES[script]
    runs = [found for file in files for found in re.findall(run, file.read_text("utf-8", "ignore"))]
    return re.sub(" +", " ", ("" if script in ("chinese", "japanese") else " ").join(runs))


@functools.cache
def words():
    return Path("/usr/share/dict/american-english").read_text("utf-8").split()


def pick_script(rng):
    return pick_weighted(rng, SCRIPT_SHARES)


def prose(rng, script, length):
    if script == "latin" and rng.random() < 0.1:
        return " ".join(pick(rng, words()) for _ in range(length // 6 + 1))[:length]
    text = _text(script)
    start = rng.integers(len(text) - length)
    return text[start:start + length]


def number(rng):
    digits = str(rng.integers(10 ** rng.integers(1, 7)))
    return pick(rng, ("{}", "{}", "{}", "{}.50", "${}", "{}%", "({})", "-{}", "1,{}", "{}/4")).format(digits)


def formula(rng, length):
    terms = ("x", "y", "a", "b", "n", "f(x)", "2", "A", "B", "(", ")", "[", "]", "α", "π", "∑", "√", "∫", "{", "}")
    signs = (" + ", " − ", " = ", " × ", " ÷ ", " < ", "/", "", "", ", ", " → ", "(      )")
    return "".join((pick(rng, terms) if rng.random() < 0.6 else str(rng.integers(200))) + pick(rng, signs)
                   for _ in range(length // 3 + 1))
