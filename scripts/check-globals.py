#!/usr/bin/env python3
"""Lists the reader's mutable globals that are written outside their folder.

A global is a mutable `extern` variable declared in a header of one of the
reader's folders; its owner is that folder. A write is an assignment
(compound ones too), ++ or --, a mutating container call (clear, push_back,
assign, ...) or a non-const reference bound to it, found in a .cpp file of
another reader folder. A folder's writable accessors (its
`*_state_writers.h`) count as its globals: an include of one from another
reader folder is listed too. Tests, benchmarks and tools are not the reader and
are not looked at. The match is textual: comments and string literals are
left out, and a name reached as a member (after ".", "->" or "::") is not
the global.

  scripts/check-globals.py            # exit code 1 when any is found
  scripts/check-globals.py --report   # the same list, exit code 0
"""
import pathlib
import re
import sys

READER_FOLDERS = ["platform", "settings", "graphics", "input", "content", "picture", "ui",
                  "article", "export", "search", "sound", "kernel"]
MUTATING_CALLS = ["clear", "push_back", "emplace_back", "pop_back", "assign", "resize", "fill",
                  "erase", "insert", "emplace", "swap", "append", "reset"]

ROOT = pathlib.Path(__file__).resolve().parent.parent


def WithoutCommentsAndStrings(text):
    """The text with comments and the contents of literals blanked, lines kept."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.DOTALL)

    def Blank(match):
        token = match.group(0)
        if token.startswith('"'):
            return '""'
        if token.startswith("'"):
            return "' '"
        return re.sub(r"[^\n]", " ", token)

    return pattern.sub(Blank, text)


def DeclaredGlobals(header):
    """The names of the mutable variables a header declares extern."""
    names = []
    for statement in re.findall(r"^\s*extern\s+([^;]*);",
                                WithoutCommentsAndStrings(header.read_text()), re.MULTILINE):
        statement = " ".join(statement.split())
        if statement.startswith('"') or re.search(r"\bconst\b|\bconstexpr\b", statement):
            continue
        pointer = re.search(r"\(\s*\*\s*(\w+)\s*\)", statement)
        if pointer:
            names.append(pointer.group(1))
        elif "(" not in statement:
            name = re.search(r"(\w+)\s*(\[[^\]]*\]\s*)*$", statement)
            if name:
                names.append(name.group(1))
    return names


def WritePatterns(name):
    access = r"(?:\s*(?:\[[^\]\n]*\]|\.\s*\w+|->\s*\w+))*"
    start = r"(?<![\w.>:])(?<!->)" + name + r"\b"
    return [
        re.compile(start + access + r"\s*(?:[-+*/%&|^]|<<|>>)?=(?!=)"),
        re.compile(r"(?:\+\+|--)\s*" + start),
        re.compile(start + access + r"\s*(?:\+\+|--)"),
        re.compile(start + access + r"\s*\.\s*(?:" + "|".join(MUTATING_CALLS) + r")\s*\("),
    ]


def BindsReference(line, name):
    """A non-const reference bound to the global: `T& r = name...;`."""
    for match in re.finditer(r"&\s*\w+\s*=\s*(?<![\w.>:])" + name + r"\b", line):
        declaration = line[:match.start()].split(";")[-1].split("(")[-1]
        if not re.search(r"\bconst\b", declaration) and re.search(r"\w\s*$", declaration):
            return True
    return False


def Main(arguments):
    report = "--report" in arguments
    owners = {}
    for folder in READER_FOLDERS:
        for header in sorted((ROOT / folder).rglob("*.h")):
            for name in DeclaredGlobals(header):
                owners[name] = (folder, header.relative_to(ROOT))

    writes = {}
    for folder in READER_FOLDERS:
        for source in sorted((ROOT / folder).rglob("*.cpp")):
            lines = WithoutCommentsAndStrings(source.read_text()).split("\n")
            for name, (owner, header) in owners.items():
                if owner == folder:
                    continue
                patterns = WritePatterns(re.escape(name))
                for number, line in enumerate(lines, 1):
                    if any(p.search(line) for p in patterns) or BindsReference(line, re.escape(name)):
                        writes.setdefault(name, []).append(f"{source.relative_to(ROOT)}:{number}")

    writerIncludes = []
    for folder in READER_FOLDERS:
        for source in sorted(list((ROOT / folder).rglob("*.cpp")) + list((ROOT / folder).rglob("*.h"))):
            text = source.read_text()
            for match in re.finditer(r'#include\s+"(\w+)/\w+_state_writers\.h"', text):
                if match.group(1) != folder:
                    number = text.count("\n", 0, match.start()) + 1
                    writerIncludes.append(f"{source.relative_to(ROOT)}:{number} includes {match.group(0)[10:-1]}")

    for name in sorted(writes, key=lambda n: (str(owners[n][1]), n)):
        print(f"{name} ({owners[name][1]}) written in: {' '.join(writes[name])}")
    for line in writerIncludes:
        print(line)
    count = len(writes) + len(writerIncludes)
    print(f"{len(writes)} global{'' if len(writes) == 1 else 's'} written outside"
          f" {'its' if len(writes) == 1 else 'their'} folder, {len(writerIncludes)} writable"
          f" accessor{'' if len(writerIncludes) == 1 else 's'} included by another folder"
          f" ({len(owners)} mutable globals declared in the reader's headers)")
    return 0 if report or count == 0 else 1


if __name__ == "__main__":
    sys.exit(Main(sys.argv[1:]))
