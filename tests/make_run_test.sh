#!/bin/sh
# `make run` without a display: one line says so and what to do, before anything is built.
# Usage: make_run_test.sh SOURCE_FOLDER
set -eu
source=$1
command -v make >/dev/null 2>&1 || exit 77

work=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-make-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A make of its own, whatever make runs the tests.
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
    make -s -C "$source" run BUILD_DIR="$work/build" >"$work/out" 2>"$work/err"; then
    echo "FAIL: make run succeeded without a display"
    exit 1
fi
if [ -e "$work/build" ] || [ -s "$work/out" ]; then
    echo "FAIL: make run started building:$(echo; cat "$work/out")"
    exit 1
fi
grep -q '^make run: no display .*make test runs every test without one$' "$work/err" || {
    echo "FAIL: make run said:$(echo; cat "$work/err")"
    exit 1
}
echo "ok make run without a display: $(head -n 1 "$work/err")"
