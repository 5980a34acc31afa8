#!/usr/bin/env python3
"""Writes TKORVANE.bmp, the 24 x 24, 16-colour palette picture of the component: a form field
with a tick. Run it from anywhere; the bitmap lands beside this script."""
import os
import struct

# The sixteen standard colours, as blue, green, red.
PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0x80), (0x00, 0x80, 0x00), (0x00, 0x80, 0x80),
    (0x80, 0x00, 0x00), (0x80, 0x00, 0x80), (0x80, 0x80, 0x00), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]

# One character a pixel, top row first: '.' silver (the transparent colour, as in the bottom-left
# corner), 'k' black, 'g' grey, 'w' white, 'G' dark green, 'L' lime.
PICTURE = """
........................
........................
..gggggggggggggggggggg..
..gwwwwwwwwwwwwwwwwwwk..
..gwwwwwwwwwwwwwwwwwwk..
..gwwkkkkkkkkkwwwwwwwk..
..gwwwwwwwwwwwwwwwwLGk..
..gwwkkkkkkwwwwwwwLLGk..
..gwwwwwwwwwwwwwwLLGwk..
..gkkkkkkkkkkkkkLLGkkk..
...............LLG......
..gggggggggggLLLG.......
..gwwwwwwwLLwLLGwwwwwk..
..gwwkkkkkLLLLGkwwwwwk..
..gwwwwwwwwLLGwwwwwwwk..
..gwwkkkkkkkGwwwwwwwwk..
..gwwwwwwwwwwwwwwwwwwk..
..gkkkkkkkkkkkkkkkkkkk..
........................
..gggggggggggggggggggg..
..gwwkkkkkkkkwwwwwwwwk..
..gwwwwwwwwwwwwwwwwwwk..
..gkkkkkkkkkkkkkkkkkkk..
........................
"""

INDEX = {'.': 7, 'k': 0, 'g': 8, 'w': 15, 'G': 2, 'L': 10}


def main():
    rows = [line for line in PICTURE.strip().splitlines()]
    assert len(rows) == 24 and all(len(r) == 24 for r in rows)
    stride = 12  # 24 pixels of 4 bits, already a multiple of 4 bytes
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        for x in range(0, 24, 2):
            pixels.append(INDEX[row[x]] << 4 | INDEX[row[x + 1]])
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (b, g, r) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack('<IiiHHIIiiII', 40, 24, 24, 1, 4, 0, stride * 24, 2835, 2835, 16, 0)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'TKORVANE.bmp')
    with open(path, 'wb') as out:
        out.write(header + info + palette + bytes(pixels))


if __name__ == '__main__':
    main()
