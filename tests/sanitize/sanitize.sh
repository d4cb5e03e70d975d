#!/bin/sh
# Builds DayGlass with AddressSanitizer and UndefinedBehaviorSanitizer, or runs the unit tests
# of such a build; the first report of either stops the test that made it, and fails the run.
#   sanitize.sh build SOURCE_FOLDER BUILD_FOLDER JOBS COMPILER [LAUNCHER]
#   sanitize.sh run BUILD_FOLDER JOBS
set -eu

case "${1:-}" in
build)
    if [ $# -ne 5 ] && [ $# -ne 6 ]; then
        echo "usage: sanitize.sh build SOURCE_FOLDER BUILD_FOLDER JOBS COMPILER [LAUNCHER]" >&2
        exit 2
    fi
    cmake -S "$2" -B "$3" -DDAYGLASS_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$5" -DCMAKE_CXX_COMPILER_LAUNCHER="${6:-}" >/dev/null
    cmake --build "$3" -j "$4"
    ;;
run)
    [ $# -eq 3 ] || { echo "usage: sanitize.sh run BUILD_FOLDER JOBS" >&2; exit 2; }
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export ASAN_OPTIONS UBSAN_OPTIONS
    ctest --test-dir "$2" -L unit -j "$3" --output-on-failure
    ;;
*)
    echo "usage: sanitize.sh build SOURCE BUILD JOBS COMPILER [LAUNCHER] | run BUILD JOBS" >&2
    exit 2
    ;;
esac
