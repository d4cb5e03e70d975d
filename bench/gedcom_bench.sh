#!/usr/bin/env bash
# dayglass-cli gedcom dates over a generated GEDCOM file beside grep -c ' DATE ' of the same
# file: whole-process times, their ratio and the most memory each held (GNU time's maximum
# resident set). The file (about 200 MB unless SIZE_MB says otherwise) is written into a
# temporary folder and removed at the end. The two commands run in turn, A B A B ..., and
# the ratio is the median of the ratios of the turns; output goes to a file.
# Usage: gedcom_bench.sh [DAYGLASS_CLI] [TURNS] [SIZE_MB]
set -eu

cli=${1:-build/cli/dayglass-cli}
turns=${2:-7}
size_mb=${3:-200}
[ -x "$cli" ] || {
    echo "gedcom_bench: $cli is not an executable; build first or name it" >&2
    exit 1
}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
file=$folder/family.ged

# Families of people with births, baptisms, marriages, deaths and burials, their dates in
# every form a genealogist's file holds, and the places, names and notes around them.
python3 - "$file" "$size_mb" <<'PY'
import random, sys
path, size = sys.argv[1], int(sys.argv[2]) * 1000 * 1000
rng = random.Random(1731)
months = "JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC".split()
hebrew = "TSH CSH KSL TVT SHV ADR NSN IYR SVN TMZ AAV ELL".split()
def date():
    y = rng.randint(1600, 2020)
    d, m = rng.randint(1, 28), rng.choice(months)
    form = rng.random()
    if form < 0.55: return f"{d} {m} {y}"
    if form < 0.65: return f"ABT {y}"
    if form < 0.72: return f"{m} {y}"
    if form < 0.78: return f"BET {y} AND {y + rng.randint(1, 9)}"
    if form < 0.84: return f"@#DJULIAN@ {d} {m} {min(y, 1752)}"
    if form < 0.88: return f"{d} {rng.choice(months[:2])} {min(y, 1750)}/{(min(y, 1750) + 1) % 100:02}"
    if form < 0.92: return f"BEF {d} {m} {y}"
    if form < 0.95: return f"@#DHEBREW@ {d} {rng.choice(hebrew)} {y + 3760}"
    if form < 0.98: return f"{y}"
    return f"INT {y} (about the time of the flood)"
places = ["London, Middlesex, England", "Paris, Seine, France", "Boston, Suffolk, Massachusetts",
          "Lyon, Rhône, France", "York, Yorkshire, England", "Québec, Québec, Canada"]
with open(path, "w", encoding="utf-8", newline="\n") as out:
    out.write("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n")
    written, n = 0, 0
    while written < size:
        n += 1
        lines = [f"0 @I{n}@ INDI", f"1 NAME Jean{n} /Dupont{n % 997}/", f"1 SEX {'MF'[n % 2]}"]
        for event in rng.sample(["BIRT", "CHR", "DEAT", "BURI", "RESI"], 3):
            lines += [f"1 {event}", f"2 DATE {date()}", f"2 PLAC {rng.choice(places)}"]
        lines += [f"1 FAMC @F{n // 3}@", "1 NOTE " + "Transcribed from the parish register. " * rng.randint(0, 3)]
        block = "\n".join(lines) + "\n"
        out.write(block)
        written += len(block.encode())
    out.write("0 TRLR\n")
PY

bytes=$(stat -c %s "$file")
dates=$(grep -c ' DATE ' "$file")
echo "file: $((bytes / 1000000)) MB, $dates DATE lines; load: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# Into a file, not /dev/null: GNU grep stops at its first match when it writes to /dev/null.
seconds() {
    local start end
    start=$(date +%s%N)
    "$@" >"$folder/out"
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cat "$file" >/dev/null # both sides read it from the page cache
grep_times=() ours_times=() ratios=()
for ((turn = 0; turn < turns; ++turn)); do
    g=$(seconds grep -c ' DATE ' "$file")
    o=$(seconds "$cli" gedcom dates "$file")
    grep_times+=("$g")
    ours_times+=("$o")
    ratios+=("$(awk -v o="$o" -v g="$g" 'BEGIN { printf "%.3f", o / g }')")
done
grep_median=$(printf '%s\n' "${grep_times[@]}" | median)
ours_median=$(printf '%s\n' "${ours_times[@]}" | median)
ratio=$(printf '%s\n' "${ratios[@]}" | median)
peak() { /usr/bin/time -f %M "$@" 2>&1 >"$folder/out" | tail -1; }
printf "grep -c ' DATE '    %8.3f s   max RSS %6s KiB\n" "$(awk -v t="$grep_median" 'BEGIN { print t / 1e6 }')" "$(peak grep -c ' DATE ' "$file")"
printf "gedcom dates        %8.3f s   max RSS %6s KiB\n" "$(awk -v t="$ours_median" 'BEGIN { print t / 1e6 }')" "$(peak "$cli" gedcom dates "$file")"
printf "gedcom dates (1/20 of the file) max RSS %s KiB\n" "$(head -c $((bytes / 20)) "$file" | peak "$cli" gedcom dates -)"
echo "ratio gedcom dates / grep: $ratio (median of $turns turns)"
