#!/bin/sh
# Prints year pages through a CUPS daemon of the test's own, listening on a loopback port,
# whose default queue keeps the PDF it receives; the text of each PDF must be the page.
# Then, with no printer at all, the PDF that DayGlass offers to save instead.
# Usage: print_through_cups.sh PRINT_PAGE_PROGRAM PPD_FILE
set -eu

print_page=$1
ppd=$2
skipped=77

cupsd=/usr/sbin/cupsd
for tool in "$cupsd" lpadmin lpstat lpoptions cancel pdftotext cupsreject cupsaccept; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "print_through_cups: $tool is not installed"
        exit $skipped
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/dayglass-print.XXXXXX")
cupsd_pid=""
finish() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT INT TERM

chmod 755 "$work"
mkdir -p "$work/etc" "$work/spool" "$work/cache" "$work/state" "$work/log" "$work/out" \
    "$work/tmp" "$work/home"
# Filters run as another user: they need to write their temporary files.
chmod 1777 "$work/tmp" "$work/out"
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
CONF

# A free port: cupsd ends at once when it cannot listen on the one tried.
start_cupsd() {
    port=$1
    cat >"$work/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
Order allow,deny
Allow localhost
</Location>
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
CONF
    "$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" \
        >"$work/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    tries=0
    while [ $tries -lt 50 ]; do
        if ! kill -0 "$cupsd_pid" 2>/dev/null; then
            wait "$cupsd_pid" 2>/dev/null || true
            cupsd_pid=""
            return 1
        fi
        # lpstat -r succeeds either way: only its words tell.
        if CUPS_SERVER=127.0.0.1:$port LC_ALL=C lpstat -r 2>/dev/null |
            grep -qx 'scheduler is running'; then
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}

port=""
attempt=0
while [ $attempt -lt 20 ]; do
    candidate=$((20000 + ($$ * 7 + attempt * 1543) % 40000))
    if start_cupsd "$candidate"; then
        port=$candidate
        break
    fi
    attempt=$((attempt + 1))
done
if [ -z "$port" ]; then
    echo "print_through_cups: no CUPS daemon could be started"
    cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null || true
    exit 1
fi

export CUPS_SERVER="127.0.0.1:$port"
export HOME="$work/home"
export QT_QPA_PLATFORM=offscreen
lpadmin -p DayGlassPDF -v "file://$work/out/page.pdf" -P "$ppd" -E 2>/dev/null
lpadmin -d DayGlassPDF

# The words of each line in order, whatever the spacing and the page breaks.
words() {
    tr -d '\f' | tr -s ' \t' ' ' | sed 's/^ //; s/ $//' | grep -v '^$' || true
}

failures=0
# The PDF $1 is one page whose words are those of $work/expected.txt; $2 names the case.
expect_the_page() {
    pages=$(pdfinfo "$1" | sed -n 's/^Pages: *//p')
    pdftotext -layout "$1" - | words >"$work/printed.txt"
    if [ "$pages" != 1 ] || ! cmp -s "$work/expected.txt" "$work/printed.txt"; then
        echo "FAIL $2: $pages page(s)"
        diff "$work/expected.txt" "$work/printed.txt" || true
        failures=$((failures + 1))
    else
        echo "ok $2"
    fi
}

print_and_check() {
    kind=$1
    year=$2
    language=$3
    rm -f "$work/out/page.pdf"
    "$print_page" "$kind" "$year" "$language" | iconv -f CP1252 -t UTF-8 | words \
        >"$work/expected.txt"
    tries=0
    while [ $tries -lt 600 ]; do # up to a minute on a loaded machine
        if [ -s "$work/out/page.pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ]; then
            break
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    if [ ! -s "$work/out/page.pdf" ]; then
        echo "FAIL kind $kind year $year: nothing printed"
        tail -20 "$work/log/error_log" 2>/dev/null || true
        failures=$((failures + 1))
        return
    fi
    expect_the_page "$work/out/page.pdf" "kind $kind year $year language $language"
}

print_and_check 1 1995 1 # a standard year in English
print_and_check 5 5755 2 # a Hebrew leap year, French accents in its caption
print_and_check 7 14 1   # the short last Republican year

# A folder for temporary files that cannot be used is no reason not to print: the job goes
# to CUPS from memory.
TMPDIR="$work/etc/cupsd.conf/tmp" print_and_check 1 1995 1

# The options the user keeps for the queue reach the job, as with lp: one that holds it
# keeps the page from printing.
lpoptions -p DayGlassPDF -o job-hold-until=indefinite
rm -f "$work/out/page.pdf"
"$print_page" 1 1995 1 >/dev/null 2>&1
if [ -z "$(lpstat -o DayGlassPDF 2>/dev/null)" ] || [ -e "$work/out/page.pdf" ]; then
    echo "FAIL the queue's kept options did not reach the job"
    failures=$((failures + 1))
else
    echo "ok the queue's kept options reach the job"
fi
cancel -a DayGlassPDF
lpoptions -p DayGlassPDF -r job-hold-until

# A queue that rejects jobs: told, naming the printer and CUPS's reason, in the language.
cupsreject -r "closed for the test" DayGlassPDF
rejected_and_told() {
    language=$1
    expected=$2
    rm -f "$work/out/page.pdf"
    "$print_page" 1 1995 "$language" 2>"$work/told.txt" >/dev/null
    if ! grep -qxF "$expected" "$work/told.txt" ||
        ! grep -q 'DayGlassPDF.*not accepting jobs' "$work/told.txt"; then
        echo "FAIL rejected job in language $language was not told"
        cat "$work/told.txt"
        failures=$((failures + 1))
    elif [ -e "$work/out/page.pdf" ]; then
        echo "FAIL rejected job was printed"
        failures=$((failures + 1))
    else
        echo "ok rejected job told in language $language"
    fi
}
rejected_and_told 1 'The printer "DayGlassPDF" did not accept the page:'
rejected_and_told 2 "L'imprimante « DayGlassPDF » n'a pas accepté la page :"
cupsaccept DayGlassPDF

# No printer at all: the offer of a PDF answered Yes writes the same sheet into the file the
# save dialog was given; answered No, it writes nothing.
pdf_and_check() {
    kind=$1
    year=$2
    language=$3
    saved="$work/out/saved $kind.pdf"
    CUPS_SERVER="$work/no-scheduler.sock" "$print_page" "$kind" "$year" "$language" yes "$saved" |
        iconv -f CP1252 -t UTF-8 | words >"$work/expected.txt"
    if [ ! -s "$saved" ]; then
        echo "FAIL kind $kind year $year: no PDF saved"
        failures=$((failures + 1))
        return
    fi
    expect_the_page "$saved" "PDF of kind $kind year $year language $language"
}

pdf_and_check 1 1995 1
pdf_and_check 5 5755 2
rm -f "$work/out/page.pdf"
CUPS_SERVER="$work/no-scheduler.sock" "$print_page" 1 1995 1 no >/dev/null
if [ -n "$(find "$work/home" "$work/out" -name '*.pdf' ! -name 'saved *')" ]; then
    echo "FAIL answered No, a PDF was written"
    failures=$((failures + 1))
else
    echo "ok answered No, nothing written"
fi

[ $failures -eq 0 ]
