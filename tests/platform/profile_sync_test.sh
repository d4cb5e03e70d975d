#!/bin/sh
# A settings write syncs the file, renames it over the old one, then syncs the folder, so
# that a power loss after the save keeps it: read from a system-call trace of one write.
# Usage: profile_sync_test.sh PLATFORM_TESTS_PROGRAM
set -eu
skipped=77
if ! command -v strace >/dev/null 2>&1; then
    echo "profile_sync_test: strace is not installed"
    exit $skipped
fi
# LeakSanitizer cannot run under a tracer; the sanitizers' other checks still do.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
    export ASAN_OPTIONS
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-sync.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
if ! strace -f -y -qq -e trace=rename,renameat,renameat2,fsync,fdatasync -o "$work/trace" \
    "$1" --gtest_filter=ProfileFile.OneWriteForTheSyncTrace >"$work/out" 2>&1; then
    cat "$work/out" "$work/trace"
    exit 1
fi
# The folder's sync must come after the rename that put dayglass.ini in place.
if awk '
    /rename.*"[^"]*\/dayglass\.ini"/ { renamed = 1; folder = $0
        sub(/.*, *(AT_FDCWD, *)?"/, "", folder); sub(/\/dayglass\.ini".*/, "", folder); next }
    renamed && /f(data)?sync\(/ && index($0, "<" folder ">") { synced = 1 }
    END { exit !(renamed && synced) }' "$work/trace"; then
    echo "ok the folder is synced after the rename"
else
    echo "FAIL no sync of the folder after the rename"
    cat "$work/trace"
    exit 1
fi
