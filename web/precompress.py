#!/usr/bin/env python3
"""Writes a gzip copy (name.gz) beside each named file of the site, so a server can send the
compressed bytes as they are, with Content-Encoding: gzip. The copies carry no time stamp, so the
same build gives the same bytes. Usage: precompress.py SITE_DIR FILE..."""
import gzip
import os
import sys

site, names = sys.argv[1], sys.argv[2:]
for name in names:
    path = os.path.join(site, name)
    with open(path, "rb") as f:
        data = f.read()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    tmp = path + ".gz.tmp"
    with open(tmp, "wb") as f:
        f.write(packed)
    os.replace(tmp, path + ".gz")
