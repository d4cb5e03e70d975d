#!/usr/bin/env python3
"""Seeds of the date and GEDCOM harnesses: every string of the reader's tests, each alone as
a date and within a GEDCOM file of each version, and the GEDCOM fixtures as they are.

    write_reader_seeds.py SOURCE_FOLDER SEEDS_FOLDER
"""
import pathlib
import re
import sys

source, seeds = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
tests = [source / "tests/engine/date_reader_test.cpp", source / "tests/cli/reader_commands_test.cpp"]
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescaped(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape").encode("latin-1")


texts = sorted({unescaped(m.group(1).encode("utf-8").decode("latin-1"))
                for test in tests for m in literal.finditer(test.read_text(encoding="utf-8"))})
(seeds / "date").mkdir(parents=True, exist_ok=True)
(seeds / "gedcom").mkdir(parents=True, exist_ok=True)
for k, text in enumerate(texts):
    (seeds / "date" / f"{k:04}").write_bytes(text)
    for version in (b"5.5.1", b"7.0"):
        gedcom = b"0 HEAD\n1 GEDC\n2 VERS " + version + b"\n0 @I1@ INDI\n1 BIRT\n2 DATE " + text + b"\n0 TRLR\n"
        (seeds / "gedcom" / f"{k:04}-{version.decode()}").write_bytes(gedcom)
for fixture in (source / "tests/cli/fixtures").glob("*.ged"):
    (seeds / "gedcom" / fixture.name).write_bytes(fixture.read_bytes())
