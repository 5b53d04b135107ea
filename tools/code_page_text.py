#!/usr/bin/env python3
"""Writes a UTF-8 text file as the code-page bytes the issue stores: code
page 437 with the magazine's Hungarian letters, lines ended by CR LF, and
{@c} (one character) as the command byte 7Fh followed by c, as the text
animations use them (colours, {@V} a pause). The demo's text animations and
downloadable text files are made so from the .txt beside them:

    tools/code_page_text.py demo/animations/059-nyito.txt > demo/animations/059.ani
    tools/code_page_text.py demo/files/tippek.txt > demo/files/tippek.dat
"""
import re
import sys

from psf import code_page

COMMAND = re.compile(r'\{@(.)\}')


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: code_page_text.py TEXT.txt > OUT')
    byte_of = {char: byte for byte, char in enumerate(code_page()) if byte >= 0x20}
    lines = open(sys.argv[1], encoding='utf-8').read().split('\n')
    out = bytearray()
    for number, line in enumerate(lines, 1):
        column = 0
        while column < len(line):
            command = COMMAND.match(line, column)
            if command:
                out += bytes([0x7F, ord(command.group(1))])
                column = command.end()
                continue
            char = line[column]
            if char not in byte_of:
                sys.exit(f'{sys.argv[1]}:{number}:{column + 1}: {char!r} has no code-page byte')
            out.append(byte_of[char])
            column += 1
        if number < len(lines):
            out += b'\r\n'
    sys.stdout.buffer.write(bytes(out))


if __name__ == '__main__':
    main()
