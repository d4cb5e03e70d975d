#!/bin/sh
# Date > Go to date as a person uses it, with the keyboard only, on a virtual display of its
# own, today fixed at 15 March 1995: Ctrl+G, a British dual year typed, its reading listed,
# Enter showing the UK page of 1732 with the day marked; a word that is no month said to be
# unreadable under the field; then in French, a Republican date typed, Down and Enter.
# Screenshots go to SCREENSHOT_FOLDER: go-to-date.png, go-to-date-unread.png,
# go-to-date-page.png and their French fellows.
# Usage: go_to_date_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
patience=20

require_tools go_to_date_e2e Xvfb openbox xdotool import convert setsid

mkdir -p "$shots"
rm -f "$shots/go-to-date-failure.png"
use_temporary_folder dayglass-go-to-date

fail() { fail_showing "$shots/go-to-date-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
settings="$XDG_CONFIG_HOME/dayglass/dayglass.ini"
mkdir -p "$XDG_CONFIG_HOME/dayglass"
export CUPS_SERVER="$work/no-scheduler.sock"

run_program() {
    start_program "$work/program$1.log" env LD_PRELOAD="$libfaketime" \
        FAKETIME="@1995-03-15 12:00:00" "$dayglass"
}

# Types the text into the dialog's field, which has the keyboard as the dialog opens, and
# waits until the dialog shows it: its readings or the reason come as it is typed.
type_into() {
    window_picture "$1" "$work/before-typing.png"
    xdotool type --window "$1" --delay 30 "$2"
    wait_until "$patience" window_changed "$1" "$work/before-typing.png" ||
        fail "typing '$2' changes nothing in the dialog"
}

# --- In English. ------------------------------------------------------------------------------
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$settings"
run_program 1
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window"
type_keys "$main" ctrl+g
dialog=$(wait_until "$patience" window_captioned "GO TO DATE") || fail "no GO TO DATE after Ctrl+G"
wait_until "$patience" shows_face "$dialog" || fail "the GO TO DATE dialog is not painted"
type_into "$dialog" "11 Fbe 1731"
screenshot "$shots/go-to-date-unread.png"
type_keys "$dialog" ctrl+a
type_into "$dialog" "11 Feb 1731/2"
screenshot "$shots/go-to-date.png"
type_keys "$dialog" Return
wait_until "$patience" is_gone "$dialog" || fail "Enter does not leave GO TO DATE"
wait_until "$patience" caption_is "$main" "1732 — Gregorian (UK)" ||
    fail "after Go to date: caption $(xdotool getwindowname "$main")"
shoot_until_highlight "$shots/go-to-date-page.png" yes || fail "the day gone to is not marked"
echo "ok Ctrl+G, 11 Feb 1731/2, Enter: the UK page of 1732 with its day marked"
type_keys "$main" ctrl+q
wait_for_program_end

# --- In French. -------------------------------------------------------------------------------
printf '[dayglass]\nLANGUAGE=FRAN\307AIS\n' >"$settings"
run_program 2
main=$(wait_until 30 window_captioned "1995 — Grégorien") || fail "no French main window"
type_keys "$main" ctrl+g
dialog=$(wait_until "$patience" window_captioned "ALLER À LA DATE") ||
    fail "no ALLER À LA DATE after Ctrl+G"
wait_until "$patience" shows_face "$dialog" || fail "the ALLER À LA DATE dialog is not painted"
type_into "$dialog" "11 Fbe 1731"
screenshot "$shots/go-to-date-unread-french.png"
type_keys "$dialog" ctrl+a
type_into "$dialog" "12 Feb 1731"
window_picture "$dialog" "$work/readings.png"
type_keys "$dialog" Down
wait_until "$patience" window_changed "$dialog" "$work/readings.png" ||
    fail "Down marks no other reading"
screenshot "$shots/go-to-date-french.png"
type_keys "$dialog" Return
wait_until "$patience" is_gone "$dialog" || fail "Entrée does not leave ALLER À LA DATE"
wait_until "$patience" caption_is "$main" "1731 — Julien" ||
    fail "after Aller à la date: caption $(xdotool getwindowname "$main")"
shoot_until_highlight "$shots/go-to-date-page-french.png" yes || fail "the day gone to is not marked"
echo "ok Ctrl+G in French, 12 Feb 1731, Down, Entrée: the Julian page of 1731 with its day marked"
type_keys "$main" ctrl+q
wait_for_program_end
