#!/usr/bin/env python3
"""Writes a gzip copy (name.gz) beside each named file of the site, so a server can send the
compressed bytes as they are, with Content-Encoding: gzip. The copies are made with zopfli, which
spends a few seconds of the build to write gzip streams about 5% smaller than zlib's best (every
browser reads them like any other gzip); where zopfli is missing, zlib's level 9 is used. The copies
carry no time stamp, so the same build gives the same bytes. Usage: precompress.py SITE_DIR FILE..."""
import gzip
import os
import shutil
import subprocess
import sys

site, names = sys.argv[1], sys.argv[2:]
zopfli = shutil.which("zopfli")
if not zopfli:
    print("precompress.py: zopfli not found, using zlib (tools/install-deps web installs it)", file=sys.stderr)
for name in names:
    path = os.path.join(site, name)
    with open(path, "rb") as f:
        data = f.read()
    if zopfli:
        packed = subprocess.run([zopfli, "-c", "--i15", path], check=True, capture_output=True).stdout
    else:
        packed = gzip.compress(data, compresslevel=9, mtime=0)
    tmp = path + ".gz.tmp"
    with open(tmp, "wb") as f:
        f.write(packed)
    os.replace(tmp, path + ".gz")
