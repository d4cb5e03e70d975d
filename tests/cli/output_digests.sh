#!/usr/bin/env bash
# The bytes of dayglass-cli's long outputs, pinned by their SHA-256: the whole range of days
# (plain, JSON, with observances, in every calendar, in French), batches of about 100,000
# dates of each calendar kind through convert (lone days and a run of consecutive ones),
# and pages of every kind over its years in both languages. The fast writers of these
# outputs each take a road of their own; a change that alters one byte of any of them shows
# here by the job's name.
# Usage: output_digests.sh DAYGLASS_CLI EXPECTED_DIGESTS
#        output_digests.sh DAYGLASS_CLI        (prints the digests, to pin an intended change)
set -eu -o pipefail

cli=$1
expected=${2:-}
# The language of the words follows the locale where no option names one.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG
last_day=1826214
scratch=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-digests.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# One line "digest  name" for the output and exit status of a command.
digest() {
    local name=$1 status=0
    shift
    "$@" >"$scratch/out" 2>&1 || status=$?
    echo "exit $status" >>"$scratch/out"
    echo "$(sha256sum <"$scratch/out" | cut -d' ' -f1)  $name"
}

# The dates picked for convert: every 18th day of the range, then 1,000 days in a row (the
# day sweep's road), in each calendar's column of days --calendars all.
"$cli" days --calendars all 1 "$last_day" |
    awk 'NR % 18 == 1 || (NR > 737000 && NR <= 738000)' >"$scratch/picked"
convert_kinds="standard france uk julian hebrew islamic republican persian chinese umalqura
               ethiopic coptic indian"

convert_batch() {
    local name=$1 column=$2
    shift 2
    cut -f "$column" "$scratch/picked" | grep -v '^-$' >"$scratch/dates"
    digest "$name" "$@" - <"$scratch/dates"
}

pages() {
    local kind=$1 first=$2 last=$3 year
    for ((year = first; year <= last; year += 37)); do
        "$cli" page "$kind" "$year" || echo "exit $?"
        "$cli" page --french "$kind" "$year" || echo "exit $?"
    done
}

{
    digest days "$cli" days 1 "$last_day"
    digest days-json "$cli" days --json 1 "$last_day"
    digest days-observances "$cli" days --observances 1 "$last_day"
    digest days-observances-french-israel "$cli" days --observances --french --israel 1 "$last_day"
    digest days-all-calendars "$cli" days --calendars all 1 "$last_day"
    digest days-json-observances-french "$cli" days --json --observances --french 1 "$last_day"
    digest days-json-region-gb "$cli" days --json --region GB 1 "$last_day"

    column=3
    for kind in $convert_kinds; do
        convert_batch "convert-$kind" "$column" "$cli" convert "$kind"
        column=$((column + 1))
    done
    convert_batch convert-standard-json-french 3 "$cli" convert --json --french standard
    convert_batch convert-uk-old-style 5 "$cli" convert --old-style uk
    convert_batch convert-hebrew-observances 7 "$cli" convert --observances hebrew
    convert_batch convert-julian-all-calendars 6 "$cli" convert --calendars all julian

    # Each kind from its first year to past its last, which is refused.
    while read -r kind first last; do
        digest "pages-$kind" pages "$kind" "$first" "$last"
    done <<'EOF'
standard 1 5001
france 1 5001
uk 1 5001
julian 1 5001
hebrew 3761 8762
islamic 1 4440
republican 1 3210
persian 1 4380
chinese 1 5001
umalqura 1 4440
ethiopic 1 4995
coptic 1 4720
indian 1 4925
EOF
} >"$scratch/digests"

if [ -z "$expected" ]; then
    cat "$scratch/digests"
    exit 0
fi
if ! diff "$expected" "$scratch/digests" >"$scratch/changed"; then
    echo "output_digests: these outputs are no longer byte for byte what they were" \
        "(< pinned, > now):" >&2
    cat "$scratch/changed" >&2
    exit 1
fi
echo "output_digests: $(wc -l <"$expected") outputs as pinned"
