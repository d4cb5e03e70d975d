#!/usr/bin/env bash
# dayglass-cli side by side with the calendar tools of a Debian system, whole-process times
# and their ratios:
#   year pages     `page standard Y` against `ncal -y Y` and `cal -y Y`, Y = 1901 to 2100
#   Hebrew dates   `days` over 1 January 2021 to 31 December 2294 (100,076 days) against
#                  `hebcal -d -x -h --years 274 2021`, the Hebrew date of the same days
#   every day      `days 1 1826214`, on its own
# A peer that is not installed is skipped (Debian packages ncal and hebcal). With hyperfine
# installed it does the timing and the median of the runs counts (a busy machine makes a few
# runs slow); otherwise each command runs RUNS times under the shell clock and the mean counts.
# Output goes to /dev/null throughout.
# Usage: cli_peers.sh [DAYGLASS_CLI] [RUNS]   (defaults: build/cli/dayglass-cli, 10)
set -eu

cli=${1:-build/cli/dayglass-cli}
runs=${2:-10}
first_year=1901
last_year=2100
hebcal_years=274
hebcal_first_year=2021
hebcal_first_day=737793 # 1 January 2021
hebcal_last_day=837868  # 31 December 2294
last_day_handled=1826214

[ -x "$cli" ] || {
    echo "cli_peers: $cli is not an executable; build first or name it" >&2
    exit 1
}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-peers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

have() {
    command -v "$1" >/dev/null 2>&1
}

# Wall-clock seconds of one run of a shell command.
seconds_per_run() {
    if have hyperfine; then
        hyperfine --style none --warmup 1 --runs "$runs" --export-csv "$scratch/times.csv" \
            "$1" >/dev/null
        awk -F, 'NR == 2 { print $4 }' "$scratch/times.csv" # the median
        return
    fi
    sh -c "$1" >/dev/null # a warm-up run
    local start end
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do
        sh -c "$1" >/dev/null
    done
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.6f\n", ns / n / 1e9 }'
}

every_year() {
    echo "for y in \$(seq $first_year $last_year); do $1 \$y; done >/dev/null"
}

# name, our command, peer command, the ratio to reach
compare() {
    local ours peer
    ours=$(seconds_per_run "$2")
    peer=$(seconds_per_run "$3")
    awk -v name="$1" -v ours="$ours" -v peer="$peer" -v goal="$4" 'BEGIN {
        printf "%-34s %9.1f ms %9.1f ms   ratio %.2f (goal at most %s)\n",
            name, ours * 1000, peer * 1000, ours / peer, goal }'
}

echo "timing with $(have hyperfine && echo hyperfine || echo the shell clock), $runs runs each"
printf '%-34s %12s %12s\n' "" "dayglass-cli" "peer"
for peer in ncal cal; do
    if have "$peer"; then
        compare "page, $first_year-$last_year / $peer -y" "$(every_year "$cli page standard")" \
            "$(every_year "$peer -y")" 0.8
    else
        echo "page / $peer -y: skipped, $peer is not installed"
    fi
done
if have hebcal; then
    compare "days, $((hebcal_last_day - hebcal_first_day + 1)) days / hebcal" \
        "$cli days $hebcal_first_day $hebcal_last_day >/dev/null" \
        "hebcal -d -x -h --years $hebcal_years $hebcal_first_year >/dev/null" 0.5
else
    echo "days / hebcal: skipped, hebcal is not installed"
fi
whole=$(seconds_per_run "$cli days 1 $last_day_handled >/dev/null")
awk -v s="$whole" 'BEGIN { printf "%-34s %9.1f ms   (goal under 500 ms)\n", "days, the whole range", s * 1000 }'
