#!/bin/sh
# Start-up of the real program on a virtual display, measured from outside as a person sees
# it, over RUNS starts (5 unless given), with English chosen already so that no language
# question comes:
#   start to splash   from starting the process to the splash mapped on the screen
#   splash shown      from the splash mapped to the splash gone, and the processor time the
#                     program used meanwhile (the five seconds must not spin it)
#   splash to page    from the splash gone to the first paint of the main window, whose
#                     caption then becomes the year
#   resident memory   VmRSS, and its peak VmHWM, one second after the first paint
# The windows are polled with xdotool, which costs a few milliseconds a look: each time is
# late by that much at most.
# Usage: startup_bench.sh DAYGLASS_PROGRAM [RUNS]
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/../tests/e2e/virtual_display.sh"

dayglass=$1
runs=${2:-5}
patience=20
poll_pause=0

use_temporary_folder dayglass-bench

fail() {
    echo "startup_bench: $*" >&2
    exit 1
}

start_virtual_display
mkdir -p "$XDG_CONFIG_HOME/dayglass"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"
year=$(date +%Y)
ticks_per_second=$(getconf CLK_TCK)

# Processor time of the process so far, in milliseconds (user and system).
cpu_ms() {
    # Fields 14 and 15 of stat; the name in field 2 holds no blank here.
    awk -v tps="$ticks_per_second" '{ print int(($14 + $15) * 1000 / tps) }' "/proc/$1/stat"
}

memory_kib() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf 'run  start-splash  splash-shown  splash-CPU  splash-page  VmRSS    VmHWM\n'
: >"$work/figures"
run=1
while [ "$run" -le "$runs" ]; do
    started=$(now_ms)
    start_program "$work/program.log" "$dayglass"
    pid=$program_group
    splash=$(wait_until "$patience" window_sized "$splash_width" "$splash_height") ||
        fail "no splash"
    splash_seen=$(now_ms)
    cpu_at_splash=$(cpu_ms "$pid")
    wait_until "$patience" is_gone "$splash" || fail "the splash stays"
    splash_gone=$(now_ms)
    cpu_after_splash=$(cpu_ms "$pid")
    wait_until "$patience" window_captioned "$year — Gregorian" >/dev/null || fail "no page of $year"
    painted=$(now_ms)
    sleep 1
    rss=$(memory_kib "$pid" VmRSS)
    hwm=$(memory_kib "$pid" VmHWM)
    stop_program

    line="$((splash_seen - started)) $((splash_gone - splash_seen))"
    line="$line $((cpu_after_splash - cpu_at_splash)) $((painted - splash_gone)) $rss $hwm"
    echo "$line" >>"$work/figures"
    # shellcheck disable=SC2086 # one figure a word
    printf '%3d  %9d ms  %9d ms  %7d ms  %8d ms  %5d KiB  %5d KiB\n' "$run" $line
    run=$((run + 1))
done

column() { awk -v n="$1" '{ print $n }' "$work/figures" | median; }
printf 'median %6d ms  %9d ms  %7d ms  %8d ms  %5d KiB  %5d KiB\n' \
    "$(column 1)" "$(column 2)" "$(column 3)" "$(column 4)" "$(column 5)" "$(column 6)"
