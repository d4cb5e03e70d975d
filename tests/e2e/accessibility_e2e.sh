#!/bin/sh
# DayGlass as a screen reader meets it, through AT-SPI on a private session bus, on a virtual
# display, today fixed at Wednesday 15 March 1995:
#   the page read as text is what dayglass-cli page prints, named after its year and
#   calendar, with today named and selected; the keyboard road with keys only: Enter on the
#   page, Down to HEBREW, Ctrl+Enter shows 13 Adar II 5755 marked, and Escape leaves the
#   dialog without a change; a radio button and the binoculars pressed through their
#   actions; the day cursor moved with Right, Down and Page Down, each day announced in full,
#   and Enter converting that day, not today; Tab reaching every picture button of every
#   dialog by its name; the picture buttons of the Easter, Year and language dialogs named
#   and pressed; the Year dialog left with Escape; Next announces the page's new name and
#   text; the region window names the place chosen.
# What the reader finds of each window goes to SCREENSHOT_FOLDER/reader-*.txt.
# Usage: accessibility_e2e.sh DAYGLASS_PROGRAM DAYGLASS_CLI SCREENSHOT_FOLDER
set -eu

if [ -z "${DAYGLASS_PRIVATE_BUS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
    DAYGLASS_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
cli=$2
shots=$3
reader="/usr/bin/python3 $(dirname "$0")/reader.py"
bus_launcher=/usr/libexec/at-spi-bus-launcher
skipped=77
today='1995-03-15 12:00:00'
patience=20

require_tools accessibility_e2e Xvfb openbox xdotool import convert setsid dbus-run-session
if [ ! -x "$bus_launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "accessibility_e2e: at-spi2-core or python3-pyatspi is not installed"
    exit $skipped
fi

mkdir -p "$shots"
rm -f "$shots/reader-failure.png"
use_temporary_folder dayglass-reader

bus_pid=""
trap 'stop_virtual_display; [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { fail_showing "$shots/reader-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!

# No language question: English is saved.
mkdir -p "$XDG_CONFIG_HOME/dayglass"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"

# --- What the reader finds. -----------------------------------------------------------------
tree_has() { $reader tree 2>/dev/null | grep -qF -- "$1"; }
marked_is() { $reader marked 2>/dev/null | grep -qxF -- "$1"; }

# Waits for a line of the tree; the tree then goes to reader-$2.txt.
expect_in_tree() {
    wait_until "$patience" tree_has "$1" || fail "the reader does not find: $1$(echo; $reader tree)"
    [ -z "${2:-}" ] || $reader tree >"$shots/reader-$2.txt"
}

expect_marked() {
    wait_until "$patience" marked_is "$1" || fail "the page's mark is not '$1':$(echo; $reader marked)"
}

press() { $reader press "$1" || fail "no press for $1"; }

# Tab in window $1 until the picture button $2 has the focus, at most eight times.
tab_to() {
    for _ in 1 2 3 4 5 6 7 8; do
        tree_has "push button \"$2\" focused" && return 0
        type_keys "$1" Tab
    done
    expect_in_tree "push button \"$2\" focused"
}

# --- The page. ------------------------------------------------------------------------------
start_program "$work/program.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LD_PRELOAD="$libfaketime" FAKETIME="@$today" "$dayglass"
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window captioned 1995 — Gregorian"
# The description: the day's name, then what its tooltip shows, one line each.
expect_in_tree 'text "1995, standard Gregorian calendar" (Today: Wednesday 15 March 1995' main
expect_in_tree 'Hebrew: 13 Ve Adar 5755'
expect_in_tree 'Fast of Esther) focused'

# The window reads the page lines alone: its title is the window's name.
LD_PRELOAD="$libfaketime" FAKETIME="@$today" "$cli" page --no-title --color=never >"$work/cli-page.txt"
$reader page >"$work/reader-page.txt"
cmp -s "$work/cli-page.txt" "$work/reader-page.txt" ||
    fail "the page read differs from dayglass-cli page:$(echo; diff "$work/cli-page.txt" "$work/reader-page.txt")"
expect_marked "selection 327 329 15"
echo "ok the 1995 page reads as dayglass-cli page prints it ($(wc -l <"$work/cli-page.txt") lines), today named and selected"

# --- The keyboard road: Enter, Down to HEBREW, Ctrl+Enter. ----------------------------------
type_keys "$main" Return
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "Enter opened no conversion dialog"
expect_in_tree 'radio button "GREGORIEN-STANDARD" checked focused'
expect_in_tree 'push button "See calendar" [Press]' conversion
type_keys "$conversion" Down Down
expect_in_tree 'radio button "HEBREW" checked focused'
expect_in_tree 'text "Result" = " Wednesday, 13 VE ADAR 5755 "' conversion-hebrew
import -strip -window root "$shots/reader-conversion-hebrew.png"
type_keys "$conversion" ctrl+Return
wait_until "$patience" caption_is "$main" "5755 — Hebrew" || fail "after Ctrl+Enter: caption $(xdotool getwindowname "$main")"
expect_in_tree 'text "5755, Hebrew calendar" (Converted day: Wednesday 13 Ve Adar 5755'
expect_marked "selection 1227 1229 13"
import -strip -window root "$shots/reader-keyboard-road.png"
echo "ok the keyboard road: Enter, Down, Down, Ctrl+Enter shows 5755 with 13 Adar II selected"

# Escape leaves the conversion dialog as the exit arrow does.
type_keys "$main" Return
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "no conversion dialog on 5755"
type_keys "$conversion" Down Escape
wait_until "$patience" is_gone "$conversion" || fail "Escape leaves the conversion dialog open"
caption_is "$main" "5755 — Hebrew" || fail "after Escape: caption $(xdotool getwindowname "$main")"
expect_marked "selection 1227 1229 13"
echo "ok Escape leaves the conversion dialog, the page as it was"

# --- Pressing through the actions: back to the standard Gregorian 1995. ---------------------
type_keys "$main" Return
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "no conversion dialog on 5755"
expect_in_tree 'radio button "HEBREW" checked focused'
press GREGORIEN-STANDARD
expect_in_tree 'radio button "GREGORIEN-STANDARD" checked'
press "See calendar"
wait_until "$patience" caption_is "$main" "1995 — Gregorian" || fail "the binoculars' press: caption $(xdotool getwindowname "$main")"
expect_in_tree 'text "1995, standard Gregorian calendar" (Converted day: Wednesday 15 March 1995'
echo "ok a radio button and the binoculars pressed through their actions show 1995"

# --- The day cursor: three moves, each day announced; Enter converts the cursor's day. -------
type_keys "$main" Right
expect_marked "description Thursday 16 March 1995"
expect_marked "selection 330 332 16"
type_keys "$main" Down
expect_marked "description Thursday 23 March 1995"
type_keys "$main" Page_Down
expect_marked "description Sunday 23 April 1995"
import -strip -window root "$shots/reader-day-cursor.png"
echo "ok Right, Down and Page Down move the day cursor, each day announced in full"
type_keys "$main" Return
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "Enter on 23 April opened nothing"
expect_in_tree 'text "From" = " Sunday, 23 APRIL 1995 "' conversion-cursor-day
tab_to "$conversion" "See calendar"
tab_to "$conversion" "Exit..."
type_keys "$conversion" Escape
wait_until "$patience" is_gone "$conversion" || fail "Escape leaves the conversion dialog open"
type_keys "$main" Return
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "Enter on 23 April opened nothing"
type_keys "$conversion" Down ctrl+Return
wait_until "$patience" caption_is "$main" "1995 — Julian" || fail "the cursor's day into Julian: caption $(xdotool getwindowname "$main")"
expect_in_tree 'text "1995, Julian calendar" (Converted day: Sunday 10 April 1995'
echo "ok Enter converts the cursor's day, 23 April 1995, into 10 April 1995 Julian; Tab reaches both pictures"
type_keys "$main" alt+t g s ctrl+Home
wait_until "$patience" caption_is "$main" "1995 — Gregorian" || fail "back to Gregorian: caption $(xdotool getwindowname "$main")"
expect_marked "description Today: Wednesday 15 March 1995"
echo "ok Type > Gregorian > Standard and Ctrl+Home bring today back under the cursor"

# --- The other dialogs' picture buttons. ----------------------------------------------------
type_keys "$main" alt+d e
easter=$(wait_until "$patience" window_captioned EASTER) || fail "no Easter dialog"
expect_in_tree 'push button "Previous year" [Press]' easter
expect_in_tree 'text "Year of Easter" = "1995" focused'
tab_to "$easter" "Next year"
tab_to "$easter" "Previous year"
tab_to "$easter" Exit
press "Next year"
expect_in_tree 'text "Easter Sunday" = " 7 APRIL 1996 "'
press Exit
wait_until "$patience" is_gone "$easter" || fail "the Easter exit's press leaves it open"

type_keys "$main" alt+d y
year=$(wait_until "$patience" window_captioned YEAR) || fail "no Year dialog"
expect_in_tree 'push button "Exit" [Press]' year
expect_in_tree 'text "WICH YEAR ?" = "1995" focused'
tab_to "$year" Exit
press Exit
wait_until "$patience" is_gone "$year" || fail "the Year exit's press leaves it open"
type_keys "$main" alt+d y
year=$(wait_until "$patience" window_captioned YEAR) || fail "no Year dialog"
type_keys "$year" Escape
wait_until "$patience" is_gone "$year" || fail "Escape leaves the Year dialog open"

type_keys "$main" alt+f l
question=$(wait_until "$patience" window_captioned DAYGLASS) || fail "no language dialog"
expect_in_tree 'push button "Français" [Press]' language
expect_in_tree 'radio button "ENGLISH" checked focused'
tab_to "$question" English
tab_to "$question" Français
tab_to "$question" Exit
press Français
expect_in_tree 'push button "Sortie"'
expect_in_tree 'radio button "FRANÇAIS" checked'
press Sortie
wait_until "$patience" is_gone "$question" || fail "the language exit's press leaves it open"
expect_in_tree 'text "1995, standard Gregorian calendar"'
echo "ok Tab reaches every picture button by its name; Easter's arrows and exit, the Year exit, the flags and Sortie pressed through their actions; Escape leaves the Year dialog"

# Date, Next: readers hear the new name and the new text.
$reader listen 4 >"$work/heard.txt" &
listener=$!
wait_until "$patience" grep -q listening "$work/heard.txt" || fail "the listener does not listen"
type_keys "$main" alt+d n
wait "$listener" || fail "the listener failed"
wait_until "$patience" caption_is "$main" "1996 — Gregorian" || fail "Next: caption $(xdotool getwindowname "$main")"
for change in "object:property-change:accessible-name" "object:text-changed:delete 0" \
    "object:text-changed:insert 0"; do
    grep -q "^$change" "$work/heard.txt" || fail "Next announced no $change:$(echo; cat "$work/heard.txt")"
done
expect_in_tree 'text "1996, standard Gregorian calendar"'
echo "ok Next announces the page's new name and text to readers"

# A day-cursor move is a caret move for readers, which follow the caret by those.
$reader listen 3 >"$work/heard.txt" &
listener=$!
wait_until "$patience" grep -q listening "$work/heard.txt" || fail "the listener does not listen"
type_keys "$main" Right
wait "$listener" || fail "the listener failed"
grep -q "^object:text-caret-moved" "$work/heard.txt" ||
    fail "Right told readers no caret move:$(echo; cat "$work/heard.txt")"
echo "ok a day-cursor move is told as a caret move"

# The region window reads as the list of the places that match, the chosen one named.
type_keys "$main" alt+t p
region=$(wait_until "$patience" window_captioned "GREGORIAN OF A PLACE") || fail "no region window"
type_keys "$region" n l g Down
expect_in_tree 'text "GREGORIAN OF A PLACE" (Groningen (NL-GR))' region
type_keys "$region" Escape
wait_until "$patience" is_gone "$region" || fail "Escape left the region window open"
echo "ok the region window names the place chosen to readers"

type_keys "$main" alt+f x
wait_for_program_end
[ "$program_status" = 0 ] || fail "exit status $program_status"
echo "ok Exit"
