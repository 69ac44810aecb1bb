"""Debian's fonts by script, split into families to train on and families held out for measuring."""

import functools
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .chance import pick

EM_PX = 64
BASELINE_PX = 68
LINE_PX = 92

_PAN_EUROPEAN = (
    ["DejaVuSans[-.C]*", "DejaVuSerif*", "DejaVuSansMono*", "LiberationSerif-*", "LiberationSans-*",
     "LiberationMono-*", "NotoSerif-*", "NotoSans-*", "OldStandard-*", "LinLibertine_R*", "LinBiolinum_R*",
     "OpenSans-*", "C059-*", "NimbusRoman-*", "NimbusSans*", "NimbusMonoPS-*", "URWBookman-*", "URWGothic-*",
     "EBGaramond*", "Inter-[BRMLI]*", "GNUTypewriter*", "PT[NM]*"],
    ["PTF*", "PTS*", "Carlito-*", "P052-*", "CharisSIL-*"])

# Script: (training families, held-out families). A family is a pattern of file names.
_FAMILIES = {
    "latin": (_PAN_EUROPEAN[0] + ["lmroman10-*", "lmroman[789]-*", "lmmono10-*", "lmsans10-*", "lmromancaps10-*",
                                  "Vollkorn-*", "NotoSerifDisplay-*", "Z003-*"],
              _PAN_EUROPEAN[1] + ["Caladea-*"]),
    "cyrillic": _PAN_EUROPEAN,
    "chinese": (["NotoSerifCJK-*", "NotoSansCJK-*", "gbsn00lp*", "gbsn00lp*", "gkai00mp*", "cwfs*"],
                ["uming*", "wqy-microhei*"]),
    "japanese": (["NotoSerifCJK-*", "NotoSansCJK-*", "ipaexg*"], ["ipaexm*", "VL-Gothic*"]),
    "korean": (["NotoSerifCJK-*", "NotoSansCJK-*", "NanumMyeongjo[.B]*", "NanumGothic[.B]*", "UnGraphic*"],
               ["UnBatang*", "UnDotum*"]),
    "display script": (["lobster*", "KaushanScript*", "LeckerliOne*", "Z003-*", "EBGaramond*Italic*", "OldStandard-I*",
                        "C059-BdIta*"], ["P052-BoldItalic*"]),
    # Print that is easily taken for writing: calligraphic and decorative faces, hairlines, and the faces of
    # thermal and dot printers.
    "display calligraphic": (["Isabella*", "RomandeADFScript*", "Z003-*", "URWBookman-LightItalic*", "lobster*",
                              "KaushanScript*", "LinLibertine_RI*", "NimbusRoman-Italic*", "EBGaramond*Italic*",
                              "Vollkorn-Italic*", "NotoSerif-*Italic*"],
                             ["P052-BoldItalic*", "C059-Italic*"]),
    # Heavy script, brush and display faces, as a page sets its headings in them.
    "display brush": (["lobster*", "KaushanScript*", "LeckerliOne*", "C059-BdIta*", "URWBookman-DemiItalic*",
                       "Inter-BlackItalic*", "YanoneKaffeesatz-Bold*", "RomandeADFScript*", "Z003-*"],
                      ["P052-BoldItalic*", "URWGothic-DemiOblique*"]),
    # Felt-tip and marker faces: round, even strokes as wide as a felt pen's, set as print.
    "display felt": (["ComicNeue-Regular*", "ComicNeue-Bold.*", "ComicNeue-Light.*", "ComicNeue-Italic*",
                      "Comfortaa-Bold*", "YanoneKaffeesatz-Bold*"],
                     ["ComicNeue-BoldItalic*", "ComicNeue-LightItalic*"]),
    "display thin": (["Inter-Thin*", "InterDisplay-Thin*", "Inter-ExtraLight*", "DejaVuSans-ExtraLight*",
                      "OpenSans-CondLight*", "YanoneKaffeesatz-*", "Comfortaa-*", "MekanusADF*", "RomandeADFStyle*",
                      "URWGothic-Book*"],
                     ["OpenSans-Light.*", "URWBookman-Light.*"]),
    "thermal": (["unifont.*", "DotGothic16*", "OCRB*", "DejaVuSansMono*", "LiberationMono-*", "NimbusMonoPS-*",
                 "GNUTypewriter*"],
                ["PTM*", "lmmono10-*"]),
    "latin hand": (["dkg*", "Breip*", "breipfont*", "BecauseWe*", "BecauseWe*", "femkeklaver*", "Humor-Sans*",
                    "Kristi*", "Delphine*", "DancingScript-*", "Ecolier-court*", "Purisa.*", "TomsonTalks*",
                    "NanumPen*", "NanumBrush*", "setofont.*", "kiloji_p*", "Joscelyn*"],
                   ["Rufscript*", "SteveHand*", "YOzRSP.*"]),
    # Traced to their centre lines, print faces give writing too: neat, in a hand that the fonts of writing lack.
    "chinese hand": (["setofont.*", "kiloji.*", "gkai00mp*", "ukai*", "cwkai*", "cwfs*", "DroidSansFallbackFull*", "NotoSansCJK-*",
                      "NotoSerifCJK-*", "gbsn00lp*", "ipaexg*"],
                     ["YOzRS_.*"]),
    "korean hand": (["NanumPen*", "NanumBrush*"], ["UnPilgi.*"]),
}


class Font:
    """A font whose glyphs are drawn once, at `EM_PX`, and kept."""

    def __init__(self, path):
        self._face = ImageFont.truetype(str(path), EM_PX, layout_engine=ImageFont.Layout.BASIC)
        self._glyphs = {}
        self._missing = self._draw("\U0010fffd")[0]

    def glyph(self, char):
        """(coverage, left, top, advance), with `top` from the top of the line; None if the font lacks `char`."""
        if char not in self._glyphs:
            glyph = self._draw(char)
            lacking = char != " " and np.array_equal(glyph[0], self._missing)
            self._glyphs[char] = None if lacking else glyph
        return self._glyphs[char]

    def _draw(self, char):
        left, top, right, bottom = self._face.getbbox(char, anchor="ls")
        top, bottom = max(top, -BASELINE_PX), min(bottom, LINE_PX - BASELINE_PX)
        image = Image.new("L", (max(right - left, 1), max(bottom - top, 1)))
        ImageDraw.Draw(image).text((-left, -top), char, fill=255, font=self._face, anchor="ls")
        return np.asarray(image), left, top + BASELINE_PX, self._face.getlength(char)


@functools.cache
def _files(pattern):
    roots = (Path("/usr/share/fonts"), Path("/usr/share/texmf/fonts/opentype"))
    files = sorted(path for root in roots for path in root.rglob(pattern) if path.suffix in (".ttf", ".otf", ".ttc"))
    if not files:
        raise FileNotFoundError(f"no font matches {pattern}: install training/packages.txt")
    return files


_open = functools.cache(Font)


def pick_font(rng, script, held_out):
    return _open(pick(rng, _files(pick(rng, _FAMILIES[script][held_out]))))
