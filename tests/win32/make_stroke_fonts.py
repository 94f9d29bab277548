#!/usr/bin/python3
"""Writes the small faces the stroke rule is tried on, one per combination
that decides it, each a single digit 1 drawn as a thin stroke and covering
Chinese (GB2312) as 宋体's stand-ins do:
  StrokeTest Bare    no bitmap strike, gasp asks for no greyscale, no hinting
  StrokeTest Strike  the same with a bitmap strike at 12 ppem
  StrokeTest Grey    the same but gasp asks for greyscale
  StrokeTest Hinted  the same with a hinting program (prep)
Usage: make_stroke_fonts.py FOLDER
"""
import os
import struct
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables.DefaultTable import DefaultTable

GB2312_CODE_PAGE_BIT = 18


def stroke():
    pen = TTGlyphPen(None)
    for x, y in [(480, 0), (520, 0), (520, 700), (480, 700)]:
        (pen.moveTo if (x, y) == (480, 0) else pen.lineTo)((x, y))
    pen.closePath()
    return pen.glyph()


def strike_at(ppem):
    """An EBLC table with one strike record of that size and no glyphs."""
    line_metrics = bytes(12)
    record = struct.pack(">IIII", 56, 0, 0, 0) + line_metrics + line_metrics + struct.pack(
        ">HHBBBB", 1, 1, ppem, ppem, 1, 1)
    table = DefaultTable("EBLC")
    table.data = struct.pack(">II", 0x00020000, 1) + record
    return table


def face(name, strike=False, grey=False, hinted=False):
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder([".notdef", "one"])
    builder.setupCharacterMap({0x31: "one"})
    empty = TTGlyphPen(None).glyph()
    builder.setupGlyf({".notdef": empty, "one": stroke()})
    builder.setupHorizontalMetrics({".notdef": (500, 0), "one": (1000, 480)})
    builder.setupHorizontalHeader(ascent=880, descent=-120)
    builder.setupNameTable({"familyName": name, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=880, sTypoDescender=-120, usWinAscent=880, usWinDescent=120,
                     ulCodePageRange1=1 << GB2312_CODE_PAGE_BIT)
    builder.setupPost()
    font = builder.font
    gasp = newTable("gasp")
    gasp.version = 1
    # Bit 1 asks for greyscale; without it, black and white.
    gasp.gaspRange = {0xFFFF: 0x000A if grey else 0x0008}
    font["gasp"] = gasp
    if strike:
        font["EBLC"] = strike_at(12)
    if hinted:
        prep = newTable("prep")
        prep.program = ttProgram.Program()
        prep.program.fromBytecode(b"\x00")  # SVTCA[y]: sets a vector, changes nothing
        font["prep"] = prep
    return font


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, options in [("Bare", {}), ("Strike", {"strike": True}), ("Grey", {"grey": True}),
                          ("Hinted", {"hinted": True})]:
        face(f"StrokeTest {name}", **options).save(os.path.join(folder, f"stroke-test-{name.lower()}.ttf"))


main()
