#!/usr/bin/env python3
"""Renders heart.svg into the icons the two builds and the desktop use.

Writes heart-16.png and heart-24.png (palette PNGs, the window's icon) and
heart.ico holding the same two images at 8 bits per pixel, as Windows expects
of a 256-colour icon, beside 32 and 48 px images in 32-bit colour for the
large icon and Explorer's views, and a 256 px PNG for its largest; and
hicolor/NN.png in full colour for the desktop's icon theme. Needs
rsvg-convert (librsvg2-bin) and ImageMagick's convert; run it again after
editing the SVG and commit what it writes.
"""

import pathlib
import struct
import subprocess
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
SIZES = (16, 24)
TRUE_COLOUR_SIZES = (32, 48)
PNG_SIZE = 256
THEME_SIZES = (16, 24, 32, 48, 64, 128, 256)


def render_png(size):
    return subprocess.run(
        ["rsvg-convert", "-w", str(size), "-h", str(size), str(HERE / "heart.svg")],
        check=True, capture_output=True).stdout


def render_rgba(size):
    """Returns size*size RGBA pixels quantised to at most 256 opaque colours."""
    png = render_png(size)
    # An 8-bit icon has a 1-bit mask: decide each pixel's transparency first,
    # then let ImageMagick choose the palette for the opaque ones.
    raw = subprocess.run(
        ["convert", "png:-", "-channel", "A", "-threshold", "50%", "+channel",
         "+dither", "-colors", "255", "-depth", "8", "rgba:-"],
        input=png, check=True, capture_output=True).stdout
    assert len(raw) == size * size * 4, "unexpected raw image size"
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def palette_of(pixels):
    """Index 0 is the transparent colour; the opaque colours follow."""
    colours = sorted({p[:3] for p in pixels if p[3]})
    if len(colours) > 255:
        sys.exit("more than 255 opaque colours after quantisation")
    palette = [(0, 0, 0)] + colours
    index = {c: i for i, c in enumerate(palette)}
    return palette, [index[p[:3]] if p[3] else 0 for p in pixels]


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, size, palette, indices):
    rows = b"".join(b"\0" + bytes(indices[y * size:(y + 1) * size]) for y in range(size))
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
        + png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
        + png_chunk(b"tRNS", b"\0")
        + png_chunk(b"IDAT", zlib.compress(rows, 9))
        + png_chunk(b"IEND", b""))


def mask_of(size, transparent):
    """The 1-bit AND mask, bottom-up: set where the pixel is transparent."""
    row_bytes = ((size + 31) // 32) * 4
    mask = b""
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            bits |= (1 if transparent(y * size + x) else 0) << (row_bytes * 8 - 1 - x)
        mask += bits.to_bytes(row_bytes, "big")
    return mask


def ico_image(size, palette, indices):
    """A BITMAPINFOHEADER, a 256-entry palette, bottom-up pixels, then the mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    colours += b"\0" * (4 * (256 - len(palette)))
    pixel_row = (size + 3) // 4 * 4
    pixels = b"".join(bytes(indices[y * size:(y + 1) * size]) + b"\0" * (pixel_row - size)
                      for y in reversed(range(size)))
    return header + colours + pixels + mask_of(size, lambda i: indices[i] == 0)


def true_colour_ico_image(size):
    """A BITMAPINFOHEADER, bottom-up BGRA pixels with their alpha, then the mask."""
    raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"],
                         input=render_png(size), check=True, capture_output=True).stdout
    assert len(raw) == size * size * 4, "unexpected raw image size"
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b""
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = raw[(y * size + x) * 4:(y * size + x) * 4 + 4]
            pixels += bytes((b, g, r, a))
    return header + pixels + mask_of(size, lambda i: raw[i * 4 + 3] == 0)


def main():
    images = []
    for size in SIZES:
        palette, indices = palette_of(render_rgba(size))
        write_png(HERE / f"heart-{size}.png", size, palette, indices)
        images.append((size, 8, ico_image(size, palette, indices)))
    for size in TRUE_COLOUR_SIZES:
        images.append((size, 32, true_colour_ico_image(size)))
    images.append((PNG_SIZE, 32, render_png(PNG_SIZE)))

    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, bits, data in images:
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    (HERE / "heart.ico").write_bytes(directory + b"".join(data for _, _, data in images))

    (HERE / "hicolor").mkdir(exist_ok=True)
    for size in THEME_SIZES:
        (HERE / "hicolor" / f"{size}.png").write_bytes(render_png(size))


if __name__ == "__main__":
    main()
