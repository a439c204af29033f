#!/usr/bin/env python3
"""Writes the seed saves of the stored-value fuzz target in the byte layout FuzzedDataProvider reads:
integers from the end of the input, strings from its front (a backslash doubled, "\\" + other ends one)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = ["dbPreferenceBasic", "gameTimesRecord", "levelRecord", "levelScreenShotRecord", "unlockRecord",
          "assetRecord", "scoreRecord", "levelSuccessFlow"]
NULL, SMALL, INT64, TEXT, BLOB = 0, 1, 2, 4, 5


class Seed:
    def __init__(self, level, language, left_out=0):
        self.front = bytearray()
        self.back = []  # in the order they are consumed
        self.back += [level, language, left_out]

    def row(self, table, *values):
        self.back.append(TABLES.index(table))
        for v in values:
            if v is None:
                self.back.append(NULL)
            elif isinstance(v, int) and -20 <= v <= 100:
                self.back += [SMALL, v + 20]
            elif isinstance(v, int):
                self.back.append(INT64)
                # 8 bytes, most significant first, as an unsigned offset from the lowest int64
                u = (v + 2**63) % 2**64
                self.back += list(u.to_bytes(8, "big"))
            else:
                raw = v.encode() if isinstance(v, str) else v
                self.back.append(TEXT if isinstance(v, str) else BLOB)
                self.front += raw.replace(b"\\", b"\\\\") + b"\\x"
        return self

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def main():
    out = os.path.join(HERE, "corpus")
    os.makedirs(out, exist_ok=True)
    png_path = os.path.join(HERE, "..", "png", "corpus", "rgb_4x3")
    picture = open(png_path, "rb").read()
    seeds = {
        "a_player_save": Seed(3, 0)
        .row("dbPreferenceBasic", 1, 1, 1, 3, 2, 1, 2020, 2021)
        .row("assetRecord", 0, 50)
        .row("gameTimesRecord", -1, 7).row("gameTimesRecord", -2, 1).row("gameTimesRecord", 3, 2)
        .row("levelRecord", 3, 0, 1, 3, 1, 0).row("levelRecord", 4, 0, 1, 0, 0, 0)
        .row("levelScreenShotRecord", 3, picture)
        .row("scoreRecord", 3, "2026/01/02 03:04:05", 3)
        .row("levelSuccessFlow", 3, 1, "0,0;1,0;1,2;")
        .row("unlockRecord", 0, 0, 1),
        "counts_at_the_limits": Seed(10, 2)
        .row("gameTimesRecord", -1, 2**63 - 1).row("gameTimesRecord", -2, -2**63)
        .row("levelRecord", 10, 1, 1, 2147483647, 2147483647, -2147483648)
        .row("assetRecord", 0, 2147483648)
        .row("scoreRecord", 10, "", -5),
        "texts_where_numbers_go": Seed(0, 1)
        .row("dbPreferenceBasic", "x", "1e999", "-0", "9" * 30, None, "", "2012", "\\")
        .row("levelRecord", "0", "a", "1", "3.5", None, None)
        .row("levelSuccessFlow", 0, 1, "0,2;0,2;-1,-1;99,99;"),
        "tables_left_out": Seed(40, 0, left_out=0b10101010).row("levelRecord", 40, 3, 1, 9, 1, 0)
        .row("levelScreenShotRecord", 40, b"\x89PNG\r\n\x1a\n broken"),
    }
    for name, seed in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(seed.bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main())
