#!/usr/bin/env bash
# dayglass-cli side by side with its peers, whole-process times and their ratios:
#   year pages     `page standard 2026` against `ncal -y 2026` and `cal -y 2026`, one call, and
#                  the years 1901 to 2100, one call each
#   Hebrew dates   `days` over 1 January 2021 to 31 December 2294 (100,076 days) against
#                  `hebcal -d -x -h --years 274 2021`, the Hebrew date of the same days
#   batch          `convert standard -` of 100,000 random dates of 1583 to 5000 against
#                  Node's Intl (ICU) writing the same dates in three calendars; and
#                  `convert hebrew -` of 100,000 random Hebrew dates against the standard run,
#                  and `convert KIND -` of 100,000 random dates of each of the six calendars
#                  after the seven against it too
#   every day      `days 1 1826214` and `days --json 1 1826214` against `cat` of their output,
#                  and `days --observances 1 1826214` against plain `days`
#   floor          `convert standard -` of 1,000,000 random dates against bench/convert_floor,
#                  a C program writing the same lines from closed forms, checked byte for byte
#   listings       `observances --tradition jewish --years 5760:5859 hebrew` against
#                  `hebcal -H --years 100 5760`, the Jewish days of the same hundred years, and
#                  `easter 1583 5000` against python3-dateutil's easter() in a loop in one process
# and, when an earlier build is named, each job of ours against the same job of that build.
# A peer that is not installed is skipped (Debian packages ncal, hebcal, nodejs and
# python3-dateutil).
#
# The machine's speed drifts (other work, frequency changes), so the two commands of a pair
# run in turn, A B A B ..., and each ratio is the median of the ratios of the turns; the
# times shown are the medians of each side. Output goes to /dev/null; the bytes each side
# writes are counted in a run of their own.
# Usage: cli_peers.sh [DAYGLASS_CLI] [TURNS] [EARLIER_DAYGLASS_CLI]
#        (defaults: build/cli/dayglass-cli, 11, none); the floor program is taken from the
#        build folder of DAYGLASS_CLI (bench/convert_floor), or from $CONVERT_FLOOR
set -eu

cli=${1:-build/cli/dayglass-cli}
turns=${2:-11}
earlier=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
page_year=2026
first_year=1901
last_year=2100
hebcal_years=274
hebcal_first_year=2021
hebcal_first_day=737793 # 1 January 2021
hebcal_last_day=837868  # 31 December 2294
last_day_handled=1826214
batch_dates=100000
floor_dates=1000000
floor=${CONVERT_FLOOR:-$(dirname "$cli")/../bench/convert_floor}
first_umalqura_day=227017 # 1 Muharram 1, 16 July 622 (Julian)

for program in "$cli" ${earlier:+"$earlier"}; do
    [ -x "$program" ] || {
        echo "cli_peers: $program is not an executable; build first or name it" >&2
        exit 1
    }
done
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-peers.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

have() {
    command -v "$1" >/dev/null 2>&1
}

# Wall-clock seconds of one run of a shell command, its output thrown away.
seconds_of() {
    local start end
    start=$EPOCHREALTIME
    eval "$1" >/dev/null
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f\n", e - s }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

bytes_of() {
    eval "$1" | wc -c
}

# name, our command, the peer's command, the ratio to reach
compare() {
    local a b
    eval "$2" >/dev/null # warm-up runs, which also fill the file cache
    eval "$3" >/dev/null
    : >"$scratch/ours" && : >"$scratch/peer" && : >"$scratch/ratios"
    for _ in $(seq "$turns"); do
        a=$(seconds_of "$2")
        b=$(seconds_of "$3")
        echo "$a" >>"$scratch/ours"
        echo "$b" >>"$scratch/peer"
        awk -v a="$a" -v b="$b" 'BEGIN { print a / b }' >>"$scratch/ratios"
    done
    awk -v name="$1" -v ours="$(median <"$scratch/ours")" -v peer="$(median <"$scratch/peer")" \
        -v ratio="$(median <"$scratch/ratios")" -v goal="$4" \
        -v ours_bytes="$(bytes_of "$2")" -v peer_bytes="$(bytes_of "$3")" 'BEGIN {
        printf "%-38s %9.1f ms %9.1f ms  ratio %5.2f (goal at most %s)  bytes %d / %d\n",
            name, ours * 1000, peer * 1000, ratio, goal, ours_bytes, peer_bytes }'
}

every_year() {
    echo "for y in \$(seq $first_year $last_year); do $1 \$y; done"
}

# Random dates, the same in every run (awk's generator with a fixed seed).
standard_dates() {
    awk -v n="$1" 'BEGIN {
    srand(17)
    split("31 28 31 30 31 30 31 31 30 31 30 31", length_of)
    for (i = 0; i < n; i++) {
        y = 1583 + int(rand() * (5000 - 1583 + 1))
        m = 1 + int(rand() * 12)
        leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)
        days = length_of[m] + (m == 2 && leap)
        printf "%04d-%02d-%02d\n", y, m, 1 + int(rand() * days)
    }
}'
}
standard_dates "$batch_dates" >"$scratch/standard-dates"
# Hebrew years 3764 to 8760, month slots 1 to 13 (7, Adar II, only in a leap year), days 1 to
# 29, which every month has.
awk -v n="$batch_dates" 'BEGIN {
    srand(17)
    for (i = 0; i < n; i++) {
        y = 3764 + int(rand() * (8760 - 3764 + 1))
        r = y % 19
        leap = r == 0 || r == 3 || r == 6 || r == 8 || r == 11 || r == 14 || r == 17
        m = 1 + int(rand() * (leap ? 13 : 12))
        if (!leap && m >= 7)
            m++
        printf "%04d-%02d-%02d\n", y, m, 1 + int(rand() * 29)
    }
}' >"$scratch/hebrew-dates"

echo "$turns turns of each pair, A B A B ...; medians of the times and of the turns' ratios"
printf '%-38s %12s %12s\n' "" "dayglass-cli" "peer"
for peer in ncal cal; do
    if have "$peer"; then
        compare "page, one call / $peer -y" "$cli page standard $page_year" \
            "$peer -y $page_year" 0.8
        compare "page, $first_year-$last_year / $peer -y" "$(every_year "$cli page standard")" \
            "$(every_year "$peer -y")" 0.8
    else
        echo "page / $peer -y: skipped, $peer is not installed"
    fi
done
if have hebcal; then
    compare "days, $((hebcal_last_day - hebcal_first_day + 1)) days / hebcal" \
        "$cli days $hebcal_first_day $hebcal_last_day" \
        "hebcal -d -x -h --years $hebcal_years $hebcal_first_year" 0.5
else
    echo "days / hebcal: skipped, hebcal is not installed"
fi
if have node; then
    compare "convert standard -, $batch_dates / Intl" \
        "$cli convert standard - <$scratch/standard-dates" \
        "node $here/intl_convert.js <$scratch/standard-dates" 0.1
else
    echo "convert standard - / Intl: skipped, node is not installed"
fi
compare "convert hebrew - / standard -, $batch_dates" \
    "$cli convert hebrew - <$scratch/hebrew-dates" \
    "$cli convert standard - <$scratch/standard-dates" 1.5
# The six later calendars' dates of 100,000 random days from 1 Muharram 1, the first day
# that all six have, as days --calendars all writes them (fields 10 to 15) and convert reads
# them back; shuf draws the same days in every run.
"$cli" days --calendars all $first_umalqura_day $last_day_handled |
    shuf -n "$batch_dates" --random-source=<(yes 17) >"$scratch/later-days"
field=10
for kind in persian chinese umalqura ethiopic coptic indian; do
    cut -f $field "$scratch/later-days" >"$scratch/$kind-dates"
    compare "convert $kind - / standard -, $batch_dates" \
        "$cli convert $kind - <$scratch/$kind-dates" \
        "$cli convert standard - <$scratch/standard-dates" 1.5
    field=$((field + 1))
done
rm "$scratch/later-days"
if [ -x "$floor" ]; then
    standard_dates "$floor_dates" >"$scratch/floor-dates"
    if cmp -s <("$cli" convert standard - <"$scratch/floor-dates") \
        <("$floor" <"$scratch/floor-dates"); then
        compare "convert standard -, $floor_dates / floor" \
            "$cli convert standard - <$scratch/floor-dates" "$floor <$scratch/floor-dates" 1.3
    else
        echo "convert standard - / floor: the two write different bytes" >&2
        exit 1
    fi
    rm "$scratch/floor-dates"
else
    echo "convert standard - / floor: skipped, $floor is not built"
fi
if have hebcal; then
    compare "observances, 100 Hebrew years / hebcal" \
        "$cli observances --tradition jewish --years 5760:5859 hebrew" \
        "hebcal -H --years 100 5760" 1
else
    echo "observances --years / hebcal: skipped, hebcal is not installed"
fi
if python3 -c 'import dateutil.easter' 2>/dev/null; then
    compare "easter 1583 5000 / dateutil" "$cli easter 1583 5000" \
        "python3 -c 'from dateutil.easter import easter
for y in range(1583, 5001):
    d = easter(y)
    print(d.year, d.month, d.day, sep=\"\t\")'" 1
else
    echo "easter / dateutil: skipped, python3-dateutil is not installed"
fi
"$cli" days 1 $last_day_handled >"$scratch/days"
compare "days, the whole range / cat" "$cli days 1 $last_day_handled" "cat $scratch/days" 3
rm "$scratch/days"
compare "days --observances / days, the whole range" "$cli days --observances 1 $last_day_handled" \
    "$cli days 1 $last_day_handled" 1.3
"$cli" days --json 1 $last_day_handled >"$scratch/days.json"
compare "days --json, the whole range / cat" "$cli days --json 1 $last_day_handled" \
    "cat $scratch/days.json" 2
rm "$scratch/days.json"

[ -n "$earlier" ] || exit 0
echo
echo "against the earlier build $earlier"
for job in "page standard $page_year" "convert standard 2027-01-04" "page hebrew 8761" \
    "days $hebcal_first_day $hebcal_last_day" "days 1 $last_day_handled" \
    "days --json 1 $last_day_handled" "convert standard - <$scratch/standard-dates" \
    "convert hebrew - <$scratch/hebrew-dates"; do
    compare "${job%% <*}" "$cli $job" "$earlier $job" 1
done
compare "page, $first_year-$last_year" "$(every_year "$cli page standard")" \
    "$(every_year "$earlier page standard")" 1
