#!/usr/bin/python3
"""Prints every character the game can show: those of the string and character literals in the
given C++ sources (the game's texts all are literals in its sources), plus printable ASCII, for
reducing the page's font to them. Usage: text-chars.py SOURCE-FOLDER..."""
import pathlib
import re
import sys

# A literal with an optional encoding prefix; raw strings separately.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
RAW = re.compile(r'(?:u8|u|U|L)?R"([^(\s]{0,16})\((.*?)\)\1"', re.S)
ESCAPE = re.compile(r'\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|x[0-9a-fA-F]+|[0-7]{1,3}|.)', re.S)
SIMPLE = {"n": "\n", "t": "\t", "r": "", "0": "", "\\": "\\", '"': '"', "'": "'"}


def unescape(body):
    def one(match):
        code = match.group(1)
        if code[0] in "uU":
            return chr(int(code[1:], 16))
        # Byte escapes would be parts of UTF-8 sequences; the sources write characters as they are.
        if code[0] == "x" or code[0].isdigit():
            return ""
        return SIMPLE.get(code, code)
    return ESCAPE.sub(one, body)


def comment_free(text):
    # Drops comments but keeps literals (a "//" inside a string is no comment).
    out, i = [], 0
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]{0,16})\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
    for match in pattern.finditer(text):
        out.append(text[i:match.start()])
        token = match.group(0)
        out.append(" " if token.startswith("/") else token)
        i = match.end()
    out.append(text[i:])
    return "".join(out)


def main(folders):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = comment_free(path.read_text(encoding="utf-8"))
            for match in RAW.finditer(text):
                chars.update(match.group(2))
            for match in LITERAL.finditer(RAW.sub(" ", text)):
                chars.update(unescape(match.group(1)))
    chars = sorted(c for c in chars if c.isprintable() or c == "\u3000")
    sys.stdout.write("".join(chars))


if __name__ == "__main__":
    main(sys.argv[1:] or ["game", "platform", "app"])
