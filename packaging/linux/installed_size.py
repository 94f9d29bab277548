#!/usr/bin/env python3
"""Writes a .deb's Installed-Size again, counted from the files it holds.

cpack adds up the sizes the builder's file system gives the files and the
directories it packs, and a directory's size is the file system's own: the
same files gave one number on ext4 and another on tmpfs or btrfs. This
counts as dpkg-gencontrol does: each regular file and symbolic link in KiB,
rounded up, and 1 KiB for anything else. Nothing else in the package
changes; the control archive is compressed again without a time stamp.
Usage: installed_size.py PACKAGE.deb
"""

import gzip
import io
import re
import sys
import tarfile

AR_MAGIC = b"!<arch>\n"
HEADER = 60  # an ar member's header; its size is at 48..58


def members(data):
    """The ar archive's members, as (header, contents), in order."""
    if not data.startswith(AR_MAGIC):
        raise SystemExit("not a Debian package (no ar archive)")
    position, found = len(AR_MAGIC), []
    while position < len(data):
        header = data[position:position + HEADER]
        size = int(header[48:58])
        start = position + HEADER
        found.append((header, data[start:start + size]))
        position = start + size + size % 2
    return found


def installed_size(data_tar):
    with tarfile.open(fileobj=io.BytesIO(data_tar)) as tar:
        return sum(-(-entry.size // 1024) if entry.isfile() else
                   -(-len(entry.linkname) // 1024) if entry.issym() else 1
                   for entry in tar.getmembers() if entry.name not in (".", "./"))


def with_size(control_tar, kib):
    """The control archive again, its control file saying KIB."""
    source = tarfile.open(fileobj=io.BytesIO(control_tar))
    written = io.BytesIO()
    with source, tarfile.open(fileobj=written, mode="w", format=tarfile.GNU_FORMAT) as target:
        for entry in source.getmembers():
            contents = source.extractfile(entry).read() if entry.isfile() else None
            if entry.name in ("control", "./control"):
                contents, count = re.subn(rb"(?m)^Installed-Size: \d+$", b"Installed-Size: %d" % kib, contents)
                if count != 1:
                    raise SystemExit("no Installed-Size in the control file")
                entry.size = len(contents)
            target.addfile(entry, io.BytesIO(contents) if contents is not None else None)
    return gzip.compress(written.getvalue(), compresslevel=9, mtime=0)


def main():
    path = sys.argv[1]
    with open(path, "rb") as package:
        parts = members(package.read())
    names = [header[:16].rstrip().rstrip(b"/") for header, _ in parts]
    data = dict(zip(names, (contents for _, contents in parts)))
    if b"control.tar.gz" not in data or b"data.tar.gz" not in data:
        raise SystemExit("no control.tar.gz and data.tar.gz in the package")
    kib = installed_size(gzip.decompress(data[b"data.tar.gz"]))
    output = bytearray(AR_MAGIC)
    for name, (header, contents) in zip(names, parts):
        if name == b"control.tar.gz":
            contents = with_size(gzip.decompress(contents), kib)
            header = header[:48] + b"%-10d" % len(contents) + header[58:]
        output += header + contents + b"\n" * (len(contents) % 2)
    with open(path, "wb") as package:
        package.write(output)


if __name__ == "__main__":
    main()
