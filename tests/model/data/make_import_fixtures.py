#!/usr/bin/env python3
"""Writes the small hand-made crosswords the import tests read.

Run from this folder; the outputs are committed beside it. The .puz
checksums are computed here, independently of the program's reader.

The grid, 4 wide and 3 high (so the game pads it to 4 x 4):

    SCAB    1A SCAB  1D STA  2D ARM  3D BES
    T#RE    4A RE
    ARMS    5A ARMS
"""
import json
import struct

SOLUTION = ["SCAB", "T#RE", "ARMS"]
FILL = ["S-A-", "-#--", "--MS"]
CLUES = [  # in the format's order: by square, across before down
    "Lid over a healing cut",          # 1A
    "Station (abbr.)",                 # 1D
    "Limb",                            # 2D
    "Cr\xe8me letters",                # 3D  (è, ISO-8859-1 0xE8)
    "About",                           # 4A
    "Weapons",                         # 5A
]


def cksum(data, c=0):
    for b in data:
        c = ((c >> 1) | 0x8000) if c & 1 else c >> 1
        c = (c + b) & 0xFFFF
    return c


def puz(solution, fill, clues, title=b"Tiny", author=b"Tester", copyright=b"", notes=b"",
        extras=b"", scrambled=False, version=b"1.3"):
    w, h = len(solution[0]), len(solution)
    sol = "".join(solution).replace("#", ".").encode("latin-1")
    fil = "".join(fill).replace("#", ".").encode("latin-1")
    clue_bytes = [c.encode("latin-1") for c in clues]
    cib = struct.pack("<BBHHH", w, h, len(clues), 1, 4 if scrambled else 0)
    c_cib = cksum(cib)

    def text_sum(c):
        for s in (title, author, copyright):
            if s:
                c = cksum(s + b"\0", c)
        for s in clue_bytes:
            c = cksum(s, c)
        if notes:
            c = cksum(notes + b"\0", c)
        return c

    whole = text_sum(cksum(fil, cksum(sol, c_cib)))
    parts = [c_cib, cksum(sol), cksum(fil), text_sum(0)]
    low = bytes(ord(m) ^ (p & 0xFF) for m, p in zip("ICHE", parts))
    high = bytes(ord(m) ^ (p >> 8) for m, p in zip("ATED", parts))
    header = (struct.pack("<H", whole) + b"ACROSS&DOWN\0" + struct.pack("<H", c_cib) + low + high
              + version + b"\0" + b"\0\0" + b"\0\0" + b"\0" * 12 + cib)
    assert len(header) == 0x34
    body = sol + fil + title + b"\0" + author + b"\0" + copyright + b"\0"
    body += b"".join(c + b"\0" for c in clue_bytes) + notes + b"\0"
    return header + body + extras


def section(name, data):
    return name + struct.pack("<HH", len(data), cksum(data)) + data + b"\0"


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


squares = len(SOLUTION) * len(SOLUTION[0])
write("tiny.puz", puz(SOLUTION, FILL, CLUES))
# A rebus at (1, 1) ("SEA", first letter S), a circle at (4, 3), notes, and
# junk on both sides of the puzzle.
grbs = bytes([1] + [0] * (squares - 1))
gext = bytes([0] * (squares - 1) + [0x80])
write("extras.puz", b"From: someone\r\n\r\n"
      + puz(SOLUTION, FILL, CLUES, notes=b"A note from the author.",
            extras=section(b"GRBS", grbs) + section(b"RTBL", b" 0:SEA;") + section(b"GEXT", gext))
      + b"\r\n-- \r\ntrailing junk\r\n")
write("scrambled.puz", puz(SOLUTION, FILL, CLUES, scrambled=True))

# ipuz: the same shape with É at (4, 2), a null cell at (2, 2), a circle,
# saved letters, HTML in a clue, both clue forms and string numbers.
ipuz = {
    "version": "http://ipuz.org/v2",
    "kind": ["http://ipuz.org/crossword#1"],
    "title": "Tiny",
    "dimensions": {"width": 4, "height": 3},
    "puzzle": [[1, 0, 2, {"cell": 3, "style": {"shapebg": "circle"}}],
               [0, None, 4, 0],
               [5, 0, 0, 0]],
    "solution": [["S", "C", "A", "B"], ["T", None, "R", "\u00c9"], ["A", "R", "M", "S"]],
    "saved": [["S", "", "", ""], ["", None, "", "\u00e9"], ["", "", "", ""]],
    "clues": {
        "Across": [[1, "Lid over a <i>healing</i> cut"], {"number": "4", "clue": "Fish &amp; chips"},
                   [5, "Weapons"]],
        "Down": [[1, "Station (abbr.)"], [2, "Limb"], {"number": 3, "clue": "Bonbon"}],
    },
}
write("tiny.ipuz", json.dumps(ipuz, ensure_ascii=False, indent=1).encode("utf-8"))
write("wrapped.ipuz", b"ipuz(" + json.dumps(ipuz).encode("utf-8") + b")\n")

# xd: headed sections, a rebus ("1" is HAT), a special square, a remark on a
# clue and notes after the clues; seeds the xd fuzz target too.
write("tiny.xd", """## Metadata
Title: Tiny
Rebus: 1=HAT

## Grid
1CAB
T#re
ARMS

## Clues
A1. Lid over a healing cut ~ HATCAB
A1 ^Hint: a rebus
A4. About ~ RE
A5. Weapons ~ ARMS

D1. Station (abbr.) ~ HATTA
D2. Limb ~ ARM
D3. Cr\u00e8me letters ~ BES

## Notes
A9. not a clue
""".encode("utf-8"))
