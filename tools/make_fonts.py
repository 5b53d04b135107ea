#!/usr/bin/env python3
"""Writes graphics/font_tables.inc: the reader's nine fonts.

Every code-page byte (code page 437 with the magazine's Hungarian letters)
takes the glyph of its Unicode character from Debian's console fonts
(package console-setup-linux), 80h being the low double quote; the heavy,
slanted, small-capital and serif looks are derived here, and the 9Eh dash is
drawn here. Codes a font does not cover stay blank. Run it only to
regenerate the committed tables:

    tools/make_fonts.py [/usr/share/consolefonts] > graphics/font_tables.inc
"""
import os
import sys
import unicodedata

from psf import code_page, read_psf

# Each family is read from its Latin-2 set first (the Hungarian letters),
# then from the sets with the code page's symbols and block elements.
CHARSETS = ('Lat2', 'Uni2', 'FullGreek')
# Characters no source has, drawn with a close relative.
STAND_INS = {'►': '▶', '◄': '◀'}

SMALL_COVERAGE = set(range(0x01, 0x20)) | set(range(0x21, 0xFF))


def codes(*spans):
    """The set of codes in the given (first, last) spans and single codes."""
    result = set()
    for span in spans:
        first, last = span if isinstance(span, tuple) else (span, span)
        result |= set(range(first, last + 1))
    return result


TITLE1_COVERAGE = codes((0x21, 0x3F), (0x41, 0x82), 0x86, 0x8D, (0x8F, 0x90), (0x93, 0x9A),
                        0x9E, (0xA0, 0xA3), 0xA7, 0xFF)
TITLE2_COVERAGE = codes((0x01, 0x0B), (0x0D, 0x1F), (0x21, 0xFF))
TITLE3_COVERAGE = codes(0x21, (0x2A, 0x2F), (0x41, 0x7F), (0x8D, 0x90), 0x95, (0x97, 0x9A),
                        0xA0, (0xA2, 0xA3), 0xA7)

DASH = 0x9E
LOW_DOUBLE_QUOTE = 0x80


def font_code_page():
    """The code page of the graphics fonts: 80h is the low opening double
    quote of the magazine's texts."""
    table = code_page()
    table[LOW_DOUBLE_QUOTE] = '\u201E'
    return table


# Rows of the 8 x 16 fonts: capitals from row 2, x-height from row 5,
# baseline row 11.
CAP_TOP, X_TOP, BASELINE = 2, 5, 11


class Family:
    """One console font design in one size: rows of width-bit integers,
    bit width - 1 the leftmost pixel."""

    def __init__(self, directory, name):
        self.sets = []
        for charset in CHARSETS:
            height, width, glyphs, mapping = read_psf(
                os.path.join(directory, f'{charset}-{name}.psf.gz'))
            self.sets.append((glyphs, mapping))
        self.height, self.width = height, width

    def glyph(self, char):
        char = STAND_INS.get(char, char)
        row_bytes = (self.width + 7) // 8
        for glyphs, mapping in self.sets:
            if char in mapping:
                data = glyphs[mapping[char]]
                return [int.from_bytes(data[r * row_bytes:(r + 1) * row_bytes], 'big')
                        >> (row_bytes * 8 - self.width) for r in range(self.height)]
        return None


def is_line_drawing(char):
    """Box-drawing and block characters, which must keep joining their
    neighbours and so keep their shape in every look."""
    return 0x2500 <= ord(char) <= 0x259F


def runs(row, width):
    """The (first, last) columns of the runs of set pixels in a row."""
    result, start = [], None
    for column in range(width + 1):
        on = column < width and row >> (width - 1 - column) & 1
        if on and start is None:
            start = column
        elif not on and start is not None:
            result.append((start, column - 1))
            start = None
    return result


def pixel(row, width, column):
    return 0 <= column < width and row >> (width - 1 - column) & 1


def with_pixel(row, width, column):
    return row | 1 << (width - 1 - column)


# --- derived looks -----------------------------------------------------------

def columns_mask(width, first, last):
    """The bits of columns first..last of a width-bit row (clipped)."""
    first, last = max(first, 0), min(last, width - 1)
    return ((1 << (last - first + 1)) - 1) << (width - 1 - last) if first <= last else 0


def grow(row, first, last, towards):
    """The row with the run first..last one pixel wider on the first side
    in towards that stays inside columns 0-6 and keeps a clear pixel before
    the next stroke."""
    for column in towards:
        beyond = column + (1 if column > last else -1)
        if 0 <= column <= 6 and not pixel(row, 8, column) and not pixel(row, 8, beyond):
            return with_pixel(row, 8, column)
    return row


def heavy(rows):
    """Three-pixel stems from two-pixel ones: every vertical run of at most
    two pixels (the same run in the row above or below) grows by one towards
    the middle of the cell (a stem in the middle to the right), where that
    keeps a clear pixel between it and the next stroke; column 7 stays the
    gap between characters. A bar grows to the right with the stem it caps,
    so that I and l stay centred; other bars, diagonals and accents keep
    their weight."""
    def neighbours(table, r):
        return [table[i] for i in (r - 1, r + 1) if 0 <= i < len(table)]

    stems = list(rows)
    for r, row in enumerate(rows):
        for first, last in runs(row, 8):
            stem = columns_mask(8, first, last)
            around = columns_mask(8, first - 1, last + 1)
            if last - first <= 1 and any(n & around == stem for n in neighbours(rows, r)):
                towards = [last + 1, first - 1] if first + last <= 7 else [first - 1, last + 1]
                stems[r] = grow(stems[r], first, last, towards)
    added = [new & ~old for new, old in zip(stems, rows)]
    result = list(stems)
    for r, row in enumerate(rows):
        for first, last in runs(row, 8):
            capped = any(a & columns_mask(8, last, last + 1) for a in neighbours(added, r))
            if last - first > 1 and capped:
                result[r] = grow(result[r], first, last, [last + 1])
    return result


def slanted(rows):
    """Leans the glyph right: 2 pixels at the top, 1 from row 4, none from
    row 8 to the baseline, back 1 below it. The result is moved sideways to
    keep column 7 clear where it can without losing its left edge; a pixel
    that still falls outside the cell stays at its edge."""
    shifts = [2 if r < 4 else 1 if r < 8 else 0 if r <= BASELINE else -1 for r in range(16)]
    # On a 16-column canvas with the cell at columns 4..11.
    canvas = [row << 4 >> shift if shift >= 0 else row << 4 << -shift
              for row, shift in zip(rows, shifts)]
    used = 0
    for row in canvas:
        used |= row
    if not used:
        return list(rows)
    left = 16 - used.bit_length()
    right = 16 - (used & -used).bit_length()
    offset = min(max(4, right - 6), left)
    result = []
    for row in canvas:
        cell = 0
        for column in range(16):
            if row >> (15 - column) & 1:
                cell = with_pixel(cell, 8, min(max(column - offset, 0), 7))
        result.append(cell)
    return result


def shrink_rows(rows, count):
    """Drops rows until count are left, each time the inner row most like a
    neighbour (so straight stems lose rows before bars and bends do)."""
    rows = list(rows)
    while len(rows) > count:
        def cost(i):
            return min(bin(rows[i] ^ rows[i - 1]).count('1'), bin(rows[i] ^ rows[i + 1]).count('1'))
        middle = (len(rows) - 1) / 2
        best = min(range(1, len(rows) - 1), key=lambda i: (cost(i), abs(i - middle)))
        del rows[best]
    return rows


def small_capital(family, char):
    """The small capital of a Latin lower-case letter: its capital squeezed
    into the x-height, with the lower-case letter's accents kept."""
    if not unicodedata.name(char, '').startswith('LATIN SMALL LETTER'):
        return None
    parts = unicodedata.normalize('NFD', char)
    capital = family.glyph(parts[0].upper()) if len(parts[0].upper()) == 1 else None
    lower = family.glyph(char)
    if capital is None or lower is None:
        return None
    body = shrink_rows(capital[CAP_TOP:BASELINE + 1], BASELINE + 1 - X_TOP)
    accents = lower if len(parts) > 1 else [0] * 16
    return accents[:X_TOP] + body + accents[BASELINE + 1:]


def with_serifs(rows, width, capital):
    """Adds one-pixel serifs to the free ends of vertical stems (runs of at
    most two pixels that go on straight for at least two more rows and have
    nothing beyond their end, so dots stay dots), where a serif touches no
    other stroke: on both sides at the foot, at the top on both sides of a
    capital and on the left of a small letter."""
    result = list(rows)
    for r, row in enumerate(rows):
        for first, last in runs(row, width):
            if last - first > 1:
                continue
            around = columns_mask(width, first - 1, last + 1)
            stem = columns_mask(width, first, last)
            for step in (1, -1):
                beyond = r - step
                free = beyond < 0 or beyond >= len(rows) or not rows[beyond] & around
                straight = all(0 <= r + step * i < len(rows) and
                               rows[r + step * i] & around == stem for i in (1, 2))
                if not (free and straight):
                    continue
                sides = [(first - 1, first - 2), (last + 1, last + 2)]
                if step == 1 and not capital:
                    sides = sides[:1]
                for column, outside in sides:
                    if 0 <= column < width and not pixel(row, width, outside):
                        result[r] = with_pixel(result[r], width, column)
    return result


# --- the nine fonts ----------------------------------------------------------

def dash(height, width, dash_rows):
    return [(1 << width) - 1 if r in dash_rows else 0 for r in range(height)]


def hyphen_rows(family):
    return {r for r, row in enumerate(family.glyph('-')) if row}


def build(coverage, height, width, glyph_of, dash_rows):
    """The 256 glyphs of a font: glyph_of(char) for every covered code (the
    dash rows across the whole glyph for 9Eh), blank elsewhere; fails loudly
    for a covered code without a glyph."""
    table = []
    for byte, char in enumerate(font_code_page()):
        if byte not in coverage:
            table.append([0] * height)
        elif byte == DASH:
            table.append(dash(height, width, dash_rows))
        else:
            glyph = glyph_of(char)
            if glyph is None:
                sys.exit(f'no glyph for {byte:#04x} {char!r}')
            table.append(glyph)
    return table


def make_fonts(directory):
    vga = Family(directory, 'VGA16')
    thin = Family(directory, 'Terminus16')
    bold = Family(directory, 'TerminusBold16')
    title_bold = Family(directory, 'TerminusBold20x10')
    title_thin = Family(directory, 'Terminus20x10')
    title_tall = Family(directory, 'TerminusBold24x12')
    stroke = {7}  # the 9Eh dash of the 8 x 16 fonts

    def from_family(family, change=lambda rows: rows):
        def glyph_of(char):
            rows = family.glyph(char)
            return rows if rows is None or is_line_drawing(char) else change(rows)
        return glyph_of

    def caps(char):
        return small_capital(bold, char) or bold.glyph(char)

    def title3(char):
        family = title_thin if unicodedata.category(char) == 'Ll' else title_bold
        return family.glyph(char)

    def title1(char):
        rows = title_bold.glyph(char)
        if rows is None or not char.isalpha():
            return rows
        return with_serifs(rows, 10, char.isupper())

    small = SMALL_COVERAGE
    return [
        ('BaseFont1', 'rounded: VGA16', 16, build(small, 16, 8, from_family(vga), stroke)),
        ('BaseFont2', 'plain, two-pixel stems: TerminusBold16', 16,
         build(small, 16, 8, from_family(bold), stroke)),
        ('Font2', 'thin: Terminus16', 16, build(small, 16, 8, from_family(thin), stroke)),
        ('Font3', 'heavy: TerminusBold16 with wider stems', 16,
         build(small, 16, 8, from_family(bold, heavy), {7, 8})),  # a heavier dash
        ('Font4', 'slanted: Terminus16 leaned right', 16,
         build(small, 16, 8, from_family(thin, slanted), stroke)),
        ('CapsFont', 'small capitals: TerminusBold16', 16, build(small, 16, 8, caps, stroke)),
        ('TitleFont1', 'square with serifs: TerminusBold20x10 with serifs added', 20,
         build(TITLE1_COVERAGE, 20, 10, title1, hyphen_rows(title_bold))),
        ('TitleFont2', 'tall rounded: TerminusBold24x12', 24,
         build(TITLE2_COVERAGE, 24, 12, from_family(title_tall), hyphen_rows(title_tall))),
        ('TitleFont3', 'bold capitals, thin lower case: TerminusBold20x10, Terminus20x10', 20,
         build(TITLE3_COVERAGE, 20, 10, title3, hyphen_rows(title_bold))),
    ]


# --- output ------------------------------------------------------------------

def table_lines(height, glyphs):
    """The glyphs in the reader's layouts, one glyph a line: 8 x 16 fonts one
    byte a row; title fonts a byte pair a row (the glyph right-aligned in 16
    columns) after one unused byte."""
    if height == 16:
        return [list(glyph) for glyph in glyphs]
    return [[0]] + [[byte for row in glyph for byte in (row >> 8, row & 0xFF)] for glyph in glyphs]


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/consolefonts'
    out = ["// Generated by tools/make_fonts.py from Debian's console fonts "
           "(console-setup-linux); see NOTICE.",
           '// Terminus Font: Copyright (c) 2010 Dimitar Toshkov Zhekov, '
           'SIL Open Font License 1.1.',
           '// VGA16 (u_vga16): Copyright 2000, 2001 Dmitry Bolkhovityanov, MIT-style licence.']
    for name, description, height, glyphs in make_fonts(directory):
        lines = table_lines(height, glyphs)
        out.append('')
        out.append(f'// {name}, {description}.')
        out.append(f'const uint8_t {name}[{sum(len(line) for line in lines)}] = {{')
        out += ['    ' + ', '.join(f'0x{b:02X}' for b in line) + ',' for line in lines]
        out.append('};')
    print('\n'.join(out))


if __name__ == '__main__':
    main()
