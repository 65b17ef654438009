#!/usr/bin/env python3
"""Copies a UTF-8 source file into code page 850.

The program's texts are cp850 bytes: gcc makes them from the UTF-8 sources
with -fexec-charset=CP850. clang only knows UTF-8 as its execution character
set, so the fuzzing build compiles cp850 copies of the sources instead: clang
keeps the bytes of a narrow literal as they stand in the file, which gives
the same bytes as gcc's conversion. gcc already refuses a literal that cp850
cannot hold, so a character without a cp850 byte can only stand in a comment;
it becomes "?" there.

usage: cp850_source.py INPUT OUTPUT
"""
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    data = text.encode("cp850", errors="replace")
    os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
    temporary = target + ".tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, target)


if __name__ == "__main__":
    main()
