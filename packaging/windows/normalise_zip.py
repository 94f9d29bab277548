#!/usr/bin/env python3
"""Writes a .zip again so that the same files always give the same bytes.

Entries in name order, each stamped with the given time (UTC), with its
Unix mode and nothing else: no owner, group or local time of the builder.
Usage: normalise_zip.py ARCHIVE.zip SOURCE_DATE_EPOCH
"""

import sys
import time
import zipfile


def main():
    path, epoch = sys.argv[1], int(sys.argv[2])
    # DOS times start in 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(path) as source:
        entries = sorted(((info, source.read(info)) for info in source.infolist()), key=lambda e: e[0].filename)
    with zipfile.ZipFile(path, "w") as target:
        for old, data in entries:
            info = zipfile.ZipInfo(old.filename, stamp)
            info.create_system = 3  # Unix, so that the mode is read
            info.external_attr = old.external_attr & 0xFFFF0000
            info.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    main()
