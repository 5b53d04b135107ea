#!/usr/bin/env python3
"""Writes the demo issue's plain embedded texts in the magazine's code page.

The text animations (files 57, 58, 59) and the downloadable text files are
stored in the issue as they are, so their bytes must already be code page 437
with the Hungarian letters and CR LF line ends. Their sources are UTF-8 text
files beside them; run this after editing one:

    tools/make_demo_texts.py            # from the top of the repository

In an animation source, {@G} {@N} {@Y} {@R} {@B} {@W} and {@5} ... {@9}
change the colour and {@V} pauses (each becomes 7Fh and the letter). A text
file takes no markup. Both refuse a character without a code-page byte and a
line too long for the screen it is shown on.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEMO = ROOT / "demo"

# (source, output, kind, widest line in characters)
TEXTS = [
    ("animations/057-zaro.txt", "animations/057.ani", "animation", 79),
    ("animations/058-nyito.txt", "animations/058.ani", "animation", 79),
    ("animations/059-nyito.txt", "animations/059.ani", "animation", 79),
    ("files/tippek.txt", "files/tippek.dat", "text", 75),
    ("files/plazma.txt", "files/plazma.pas", "text", 75),
]

# The letters that the magazine's code page puts where code page 437 has
# other glyphs, and its two typographic bytes.
HUNGARIAN = {
    "ő": 0x93, "ű": 0x96, "Á": 0x8F, "Í": 0x8D, "Ó": 0x95, "Ő": 0xA7,
    "Ú": 0x97, "Ű": 0x98, "„": 0x80, "–": 0x9E, "—": 0x9E,
}
ANIMATION_COMMANDS = "GNYRBW56789V"
ESCAPE = re.compile(r"\{@([^}]*)\}")


def fail(source, line, message):
    sys.exit(f"{source}:{line}: {message}")


def character_byte(ch, source, line):
    if ch in HUNGARIAN:
        return HUNGARIAN[ch]
    try:
        encoded = ch.encode("cp437")
    except UnicodeEncodeError:
        fail(source, line, f"character {ch!r} has no byte in the code page")
    if encoded[0] < 0x20 or encoded[0] == 0x7F:
        fail(source, line, f"control character {ch!r}")
    return encoded[0]


def convert_line(text, kind, source, line):
    out = bytearray()
    shown = 0
    at = 0
    while at < len(text):
        match = ESCAPE.match(text, at)
        if match:
            body = match.group(1)
            if kind != "animation" or len(body) != 1 or body not in ANIMATION_COMMANDS:
                fail(source, line, f"unknown markup {{@{body}}}")
            out += bytes([0x7F, ord(body)])
            at = match.end()
            continue
        out.append(character_byte(text[at], source, line))
        shown += 1
        at += 1
    return out, shown


def convert(source_path, kind, widest):
    result = bytearray()
    text = source_path.read_text(encoding="utf-8")
    for number, line in enumerate(text.splitlines(), 1):
        converted, shown = convert_line(line.rstrip(), kind, source_path, number)
        if shown > widest:
            fail(source_path, number, f"{shown} characters; at most {widest} fit")
        result += converted + b"\r\n"
    return bytes(result)


def main():
    for source, output, kind, widest in TEXTS:
        data = convert(DEMO / source, kind, widest)
        (DEMO / output).write_bytes(data)
        print(f"demo/{output}: {len(data)} bytes")


if __name__ == "__main__":
    main()
