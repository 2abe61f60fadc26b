#!/usr/bin/env python3
"""Writes the code points the page's fonts need, for pyftsubset's --unicodes-file: Latin-1,
and every other character the given source files hold, so a game's symbols come along."""
import sys

LATIN_1 = [(0x20, 0x7E), (0xA0, 0xFF)]


def main(output, sources):
    found = set()
    for path in sources:
        with open(path, encoding="utf-8") as source:
            found.update(ord(c) for c in source.read() if ord(c) > 0xFF)
    lines = [f"U+{low:04X}-{high:04X}" for low, high in LATIN_1]
    lines += [f"U+{code:04X}" for code in sorted(found)]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
