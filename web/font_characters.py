#!/usr/bin/env python3
"""Writes the code points the page's fonts need, for pyftsubset's --unicodes-file: printable
ASCII, and every other character the given source files hold, written as it is or as a \\u
or \\U escape, so a game's symbols come along. The rest of Latin-1 would be a third of each
font, fetched before the first frame and never shown; a character missing from the subset
is drawn in the browser's own sans-serif."""
import re
import sys

ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")

ASCII = (0x20, 0x7E)


def main(output, sources):
    found = set()
    for path in sources:
        with open(path, encoding="utf-8") as source:
            text = source.read()
        found.update(ord(c) for c in text if ord(c) > ASCII[1])
        for short, long in ESCAPE.findall(text):
            found.add(int(short or long, 16))
    lines = [f"U+{ASCII[0]:04X}-{ASCII[1]:04X}"]
    lines += [f"U+{code:04X}" for code in sorted(found) if code > ASCII[1]]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
