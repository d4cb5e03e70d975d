#!/bin/sh
# The calendar file of DayGlass in a real calendar client, on a virtual display, today fixed
# at Wednesday 15 March 1995, with the keyboard only: Option > Israel, then File > Save as
# calendar file through the save dialog; khal, with a configuration and data folder of the
# test's own, imports the file and lists back every event, on the days and under the names
# that dayglass-cli observances --israel gives for the same year; then Option > Weekly
# readings and the day cursor on Saturday 18 March, its tooltip; Date > Anniversaries and
# Enter on the second line shows 18 March 1997 marked; in French the window's own texts.
# The screenshots and khal's listing go to SCREENSHOT_FOLDER.
# Usage: calendar_file_e2e.sh DAYGLASS_PROGRAM DAYGLASS_CLI SCREENSHOT_FOLDER
set -eu

# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
cli=$2
shots=$3
today='1995-03-15 12:00:00'
patience=20

require_tools calendar_file_e2e Xvfb openbox xdotool import convert setsid khal
mkdir -p "$shots"
use_temporary_folder dayglass-calendar-file
trap 'stop_virtual_display; rm -rf "$work"' EXIT
fail() { fail_showing "$shots/calendar-file-failure.png" "$@"; }

# Whether the yellow area is the tooltip, much larger than the highlighted day.
yellow_box() { convert "$1" -alpha off -fill black +opaque '#FFFF00' -trim -format '%w %h' info:; }
shows_tooltip() {
    box=$(yellow_box "$1")
    [ "${box% *}" -ge 150 ] && [ "${box#* }" -ge 100 ]
}

start_virtual_display
use_private_font_cache

# The settings file holds code-page-1252 bytes: FRAN\307AIS, which %b writes out.
run_in() {
    mkdir -p "$XDG_CONFIG_HOME/dayglass"
    printf '[dayglass]\nLANGUAGE=%b\n' "$1" >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"
    start_program "$work/program.log" env LD_PRELOAD="$libfaketime" FAKETIME="@$today" \
        "$dayglass"
    main=$(wait_until 30 window_captioned "$2") || fail "no main window captioned $2"
}

# --- The file, saved by the desktop program. -----------------------------------------------
run_in ENGLISH "1995 — Gregorian"
type_keys "$main" alt+o i
saved="$work/observances 1995.ics"
type_keys "$main" alt+f c
save=$(wait_until "$patience" window_captioned "Save as calendar file") ||
    fail "File > Save as calendar file opened no save dialog"
wait_until "$patience" shows_face "$save" || fail "the save dialog is not painted"
screenshot "$shots/save-as-calendar-file.png"
type_keys "$save" ctrl+a
xdotool type --delay 20 "$saved"
type_keys "$save" Return
wait_until "$patience" test -s "$saved" || fail "no calendar file written at $saved"
wait_until "$patience" is_gone "$save" || fail "the save dialog stays"

# --- khal imports it and lists it back. ------------------------------------------------------
khal_home="$work/khal"
mkdir -p "$khal_home/calendar"
cat >"$khal_home/config" <<END
[calendars]
[[dayglass]]
path = $khal_home/calendar
type = calendar

[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
END
khal_run() { XDG_DATA_HOME="$khal_home/data" khal -c "$khal_home/config" "$@"; }
khal_run import --batch "$saved" >"$work/khal-import.log" 2>&1 ||
    fail "khal did not import the file:$(echo; cat "$work/khal-import.log")"
khal_run list --day-format "" --format "{start-date}	{title}" 1995-01-01 1995-12-31 |
    sed '/^$/d' | sort >"$shots/khal-list.txt"
"$cli" observances --english --israel standard 1995 | grep -v '^note' |
    awk -F '\t' '{ print $1 "\t" $4 }' | sort >"$work/expected.txt"
[ -s "$work/expected.txt" ] || fail "dayglass-cli listed nothing for 1995"
diff "$work/expected.txt" "$shots/khal-list.txt" >"$work/khal.diff" ||
    fail "khal lists other events than dayglass-cli:$(echo; head -20 "$work/khal.diff")"
grep -qx "1995-04-21	Pesach (day 7)" "$shots/khal-list.txt" ||
    fail "no Pesach (day 7) of Israel on 21 April 1995"
if grep -q "Pesach (day 8)" "$shots/khal-list.txt"; then
    fail "Israel keeps no eighth day of Pesach"
fi

# --- The tooltip of a Sabbath with its reading, then its anniversaries, Enter on the second.
type_keys "$main" alt+o r Right Right Right
shoot_until "$shots/tooltip-reading.png" shows_tooltip || fail "no tooltip on 18 March 1995"
type_keys "$main" alt+d a
anniversaries=$(wait_until "$patience" window_captioned ANNIVERSARIES) ||
    fail "Date > Anniversaries opened no window"
wait_until "$patience" shows_face "$anniversaries" || fail "the anniversaries are not painted"
type_keys "$anniversaries" Down
screenshot "$shots/anniversaries.png"
type_keys "$anniversaries" Return
wait_until "$patience" is_gone "$anniversaries" || fail "Enter left the anniversaries open"
wait_until "$patience" caption_is "$main" "1997 — Gregorian" ||
    fail "Enter showed no 1997 page: $(xdotool getwindowname "$main")"
screenshot "$shots/anniversary-shown.png"
stop_program

# --- In French. ----------------------------------------------------------------------------
run_in "FRAN\\307AIS" "1995 — Grégorien"
type_keys "$main" alt+d v
anniversaries=$(wait_until "$patience" window_captioned ANNIVERSAIRES) ||
    fail "Date > Anniversaires opened no window"
wait_until "$patience" shows_face "$anniversaries" || fail "the anniversaries are not painted"
screenshot "$shots/anniversaires.png"
type_keys "$anniversaries" Escape
wait_until "$patience" is_gone "$anniversaries" || fail "Escape left the anniversaries open"
type_keys "$main" alt+f
screenshot "$shots/menu-fichier.png"
type_keys "$main" Escape
stop_program
echo "calendar_file_e2e: $(wc -l <"$shots/khal-list.txt") events listed back by khal"
