"""Debian console fonts (PSF 1 and 2) with their Unicode tables, and the
reader's code page that picks glyphs from them by Unicode character.

read_psf answers (height, width, glyphs, mapping): glyphs as byte strings
of rows (each row ceil(width / 8) bytes, bit 7 of the first byte leftmost)
and mapping from a Unicode character to the index of its first glyph.
"""
import gzip
import struct

# The magazine's Hungarian letters in place of eight code page 437 characters.
OVERRIDES = {0x8D: 'Í', 0x8F: 'Á', 0x93: 'ő', 0x95: 'Ó', 0x96: 'ű', 0x97: 'Ú',
             0x98: 'Ű', 0xA7: 'Ő'}
LOW = ("\u0020\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642"
       "\u2640\u266A\u266B\u263C\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8"
       "\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")


def code_page():
    """The Unicode character of each of the 256 bytes."""
    table = list(LOW) + [chr(i) for i in range(0x20, 0x7F)] + ['\u2302']
    table += list(bytes(range(0x80, 0x100)).decode('cp437'))
    for byte, char in OVERRIDES.items():
        table[byte] = char
    return table


def read_psf(path):
    data = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
    if data[:2] == b'\x36\x04':
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
        mapping = {}
        if mode & 2:
            pos, index = 4 + count * height, 0
            while index < count and pos + 1 < len(data):
                (value,) = struct.unpack_from('<H', data, pos)
                pos += 2
                if value == 0xFFFF:
                    index += 1
                elif value != 0xFFFE:
                    mapping.setdefault(chr(value), index)
        return height, 8, glyphs, mapping
    magic, _, header, flags, count, size, height, width = struct.unpack_from('<8I', data)
    assert magic == 0x864AB572
    glyphs = [data[header + i * size:header + (i + 1) * size] for i in range(count)]
    mapping = {}
    if flags & 1:
        pos, index = header + count * size, 0
        text = data[pos:]
        for entry in text.split(b'\xff')[:count]:
            for char in entry.split(b'\xfe')[0].decode('utf-8', 'ignore'):
                mapping.setdefault(char, index)
            index += 1
    return height, width, glyphs, mapping
