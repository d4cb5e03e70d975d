#!/usr/bin/env python3
"""Prints a key for each compiled source, so that scripts/lint checks with clang-tidy only
the sources whose key differs from the last clean run's.

A key covers all that clang-tidy's findings on a source depend on: the text of the source
and of every project header it includes, directly or through other headers, its compile
commands, and CONFIGURATION (the checker's version, options and configuration files).

    tidy_keys.py ROOT COMPILE_COMMANDS CONFIGURATION < SOURCES

SOURCES are the project's .cpp files, one a line, relative to ROOT; those that the compile
commands build come out as KEY, a TAB and the file, sorted by file.
"""

import hashlib
import json
import os
import re
import sys

# A project header is included with quotes, by a path from the including file's folder or
# from the top of the tree; angle brackets name the platform's headers.
QUOTED_INCLUDE = re.compile(rb'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def included_headers(root, path, cache):
    """The project files that path names in its quoted includes, relative to root."""
    if path not in cache:
        with open(os.path.join(root, path), "rb") as source:
            text = source.read()
        found = []
        for name in QUOTED_INCLUDE.findall(text):
            name = name.decode()
            for candidate in (os.path.join(os.path.dirname(path), name), name):
                candidate = os.path.normpath(candidate)
                if os.path.isfile(os.path.join(root, candidate)):
                    found.append(candidate)
                    break
        cache[path] = (text, found)
    return cache[path]


def closure(root, source, cache):
    """The source and every project header that it includes, directly or not."""
    seen = {source}
    pending = [source]
    while pending:
        for header in included_headers(root, pending.pop(), cache)[1]:
            if header not in seen:
                seen.add(header)
                pending.append(header)
    return sorted(seen)


def commands_by_file(root, database):
    """Each project file's compile commands; a file built by two targets has two."""
    with open(database, encoding="utf-8") as entries:
        commands = {}
        for entry in json.load(entries):
            path = os.path.relpath(os.path.join(entry["directory"], entry["file"]), root)
            command = entry.get("command") or " ".join(entry["arguments"])
            commands.setdefault(path, []).append(command)
    return commands


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: tidy_keys.py ROOT COMPILE_COMMANDS CONFIGURATION < SOURCES")
    root, database, configuration = sys.argv[1:]
    commands = commands_by_file(root, database)
    cache = {}
    for source in sorted({line.strip() for line in sys.stdin if line.strip()}):
        if source not in commands:
            continue
        key = hashlib.sha256(configuration.encode())
        for command in sorted(commands[source]):
            key.update(command.encode() + b"\0")
        for path in closure(root, source, cache):
            key.update(path.encode() + b"\0" + included_headers(root, path, cache)[0] + b"\0")
        print(f"{key.hexdigest()}\t{source}")


if __name__ == "__main__":
    main()
