#!/usr/bin/python3
"""Writes the small faces the Windows tests install, each covering Chinese
(GB2312) as 宋体's stand-ins do. The stroke rule is tried on one per
combination that decides it, each a single digit 1 drawn as a thin stroke:
  StrokeTest Bare    no bitmap strike, gasp asks for no greyscale, no hinting
  StrokeTest Strike  the same with a bitmap strike at 12 ppem
  StrokeTest Grey    the same but gasp asks for greyscale
  StrokeTest Hinted  the same with a hinting program (prep)
and a face named 宋体 itself, installed while the window is open, whose
lines are more than twice as tall as its em (tall-song.ttf): the calendar's
digits and the Chinese it shows, each drawn as a block.
Usage: make_test_fonts.py FOLDER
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


def rectangle(left, right, top):
    pen = TTGlyphPen(None)
    pen.moveTo((left, 0))
    for point in [(right, 0), (right, top), (left, top)]:
        pen.lineTo(point)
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
    builder.setupGlyf({".notdef": empty, "one": rectangle(480, 520, 700)})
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


def tall_song():
    characters = "0123456789周一二三四五六日今天年月"
    names = [f"u{ord(c):04X}" for c in characters]
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder([".notdef"] + names)
    builder.setupCharacterMap({ord(c): name for c, name in zip(characters, names)})
    builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), **{name: rectangle(100, 400, 700) for name in names}})
    builder.setupHorizontalMetrics({".notdef": (500, 0), **{
        name: (500 if c.isdigit() else 1000, 100) for c, name in zip(characters, names)}})
    builder.setupHorizontalHeader(ascent=1500, descent=-700)
    builder.setupNameTable({"familyName": "宋体", "styleName": "Regular"}, mac=False)
    builder.setupOS2(sTypoAscender=1500, sTypoDescender=-700, usWinAscent=1500, usWinDescent=700,
                     ulCodePageRange1=1 << GB2312_CODE_PAGE_BIT)
    builder.setupPost()
    return builder.font


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, options in [("Bare", {}), ("Strike", {"strike": True}), ("Grey", {"grey": True}),
                          ("Hinted", {"hinted": True})]:
        face(f"StrokeTest {name}", **options).save(os.path.join(folder, f"stroke-test-{name.lower()}.ttf"))
    tall_song().save(os.path.join(folder, "tall-song.ttf"))


main()
