"""The VERSIONINFO resource of a Windows executable, as wrestool (icoutils)
extracts it: the fixed part's version numbers and the strings of the first
string table."""

import struct
import subprocess

RT_VERSION = 16
FIXED_SIGNATURE = 0xFEEF04BD


def _align(offset):
    return (offset + 3) & ~3


def _node(data, offset):
    """(key, value bytes, children, end) of the block at offset."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = _align(key_end + 2)
    # A text value's length counts UTF-16 units, a binary one's bytes.
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = _align(value_start + value_size)
    while child < end:
        node = _node(data, child)
        children.append(node)
        child = _align(node[3])
    return key, value, children, end


def read_versioninfo(path):
    """{"FileVersion": (1, 0, 0, 0), "ProductVersion": (...), "strings":
    {name: text}} from the executable at path; raises if it has none."""
    raw = subprocess.run(["wrestool", "--extract", "--raw", "--type=%d" % RT_VERSION, path], check=True,
                         capture_output=True).stdout
    if not raw:
        raise ValueError("%s has no VERSIONINFO resource" % path)
    key, fixed, children, _ = _node(raw, 0)
    if key != "VS_VERSION_INFO":
        raise ValueError("%s: the version resource is %r, not VS_VERSION_INFO" % (path, key))
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != FIXED_SIGNATURE:
        raise ValueError("%s: no VS_FIXEDFILEINFO" % path)
    quad = lambda ms, ls: (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
    strings = {}
    tables = {}
    for child_key, _, grandchildren, _ in children:
        if child_key == "StringFileInfo":
            for table_key, _, entries, _ in grandchildren:
                tables[table_key] = {name: value.decode("utf-16-le").rstrip("\0")
                                     for name, value, _, _ in entries}
    if tables:
        strings = next(iter(tables.values()))
    return {"FileVersion": quad(file_ms, file_ls), "ProductVersion": quad(product_ms, product_ls),
            "tables": sorted(tables), "strings": strings}
