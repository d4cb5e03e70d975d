#!/bin/sh
# Builds the fuzz harnesses with clang, or runs one of them for a number of seconds.
#   fuzz.sh build SOURCE_FOLDER BUILD_FOLDER
#   fuzz.sh run BUILD_FOLDER dib|profile|date|gedcom SECONDS
# A run grows the corpus kept in BUILD_FOLDER/corpus/NAME from the seeds, and fails on the
# first input that breaks the harness; that input is left in BUILD_FOLDER/crashes.
set -eu

clang_compiler() {
    for candidate in clang++ clang++-14; do
        if command -v "$candidate" >/dev/null 2>&1; then
            echo "$candidate"
            return
        fi
    done
    echo "fuzz.sh: no clang++ (scripts/install-deps installs it)" >&2
    exit 1
}

case "${1:-}" in
build)
    [ $# -eq 3 ] || { echo "usage: fuzz.sh build SOURCE_FOLDER BUILD_FOLDER" >&2; exit 2; }
    cmake -S "$2" -B "$3" -DDAYGLASS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$(clang_compiler)" >/dev/null
    cmake --build "$3" -j "${FUZZ_JOBS:-2}"
    ;;
run)
    [ $# -eq 4 ] || { echo "usage: fuzz.sh run BUILD_FOLDER dib|profile|date|gedcom SECONDS" >&2; exit 2; }
    build=$2
    name=$3
    harness=$build/tests/fuzz/${name}_fuzzer
    [ -x "$harness" ] || { echo "fuzz.sh: no $harness (fuzz.sh build first)" >&2; exit 1; }
    mkdir -p "$build/corpus/$name" "$build/crashes"
    "$harness" -max_total_time="$4" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/crashes/$name-" \
        "$build/corpus/$name" "$build/tests/fuzz/seeds/$name"
    ;;
*)
    echo "usage: fuzz.sh build SOURCE_FOLDER BUILD_FOLDER | run BUILD_FOLDER NAME SECONDS" >&2
    exit 2
    ;;
esac
