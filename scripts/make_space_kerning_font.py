#!/usr/bin/python3
"""Makes tests/data/space-kerning.ttf: a font of plain boxes for Hebrew
letters, digits and a space, whose kerning pulls a letter towards a space
before it, so that a text shaped word by word measures wider than the text
shaped whole. The tests use it to show that such a font is caught out and
measured whole. Needs python3-fonttools (Debian), only to make the font
again; the tests read the committed file."""

import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

LETTERS = {f"he{i}": 0x5D0 + i for i in range(27)}  # alef to tav
DIGITS = {f"d{i}": 0x30 + i for i in range(10)}


def box(width):
    pen = TTGlyphPen(None)
    if width:
        pen.moveTo((50, 0))
        pen.lineTo((50, 600))
        pen.lineTo((width - 50, 600))
        pen.lineTo((width - 50, 0))
        pen.closePath()
    return pen.glyph()


def main(path):
    order = [".notdef", "space"] + list(LETTERS) + list(DIGITS)
    widths = {".notdef": 500, "space": 300}
    widths.update({name: 500 for name in LETTERS})
    widths.update({name: 550 for name in DIGITS})
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(order)
    cmap = {0x20: "space"}
    cmap.update({code: name for name, code in {**LETTERS, **DIGITS}.items()})
    builder.setupCharacterMap(cmap)
    builder.setupGlyf({name: box(0 if name == "space" else widths[name]) for name in order})
    builder.setupHorizontalMetrics({name: (widths[name], 0 if name == "space" else 50) for name in order})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": "ZORV Space Kerning", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    letters = " ".join(LETTERS)
    addOpenTypeFeaturesFromString(builder.font, f"""
languagesystem DFLT dflt;
languagesystem hebr dflt;
@letters = [{letters}];
feature kern {{
    pos space @letters -200;
}} kern;
""")
    builder.save(path)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/data/space-kerning.ttf")
