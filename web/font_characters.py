#!/usr/bin/env python3
"""Writes the code points the page's fonts need, for pyftsubset's --unicodes-file: Latin-1,
and every other character the given source files hold, written as it is or as a \\u or \\U
escape, so a game's symbols come along."""
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")

LATIN_1 = [(0x20, 0x7E), (0xA0, 0xFF)]


def main(output, sources):
    found = set()
    for path in sources:
        with open(path, encoding="utf-8") as source:
            text = source.read()
        found.update(ord(c) for c in text if ord(c) > 0xFF)
        for short, long in ESCAPE.findall(text):
            found.add(int(short or long, 16))
    lines = [f"U+{low:04X}-{high:04X}" for low, high in LATIN_1]
    lines += [f"U+{code:04X}" for code in sorted(found) if code > 0xFF]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
