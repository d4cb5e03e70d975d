#!/bin/sh
# Type > Other calendars with the keyboard only, on a virtual display of its own, today fixed
# at 15 March 1995: the Persian page of 1405 and the Chinese page of 2025 (a leap sixth month)
# in English and French, Enter on a day opening the conversion window with its thirteen
# calendars, and the tooltip of the last day of the Julian page of 5000, past the last day
# handled. Screenshots go to SCREENSHOT_FOLDER: persian-1405.png, chinese-2025.png,
# conversion-thirteen.png, julian-5000-tooltip.png and their French fellows.
# Usage: other_calendars_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
patience=20

require_tools other_calendars_e2e Xvfb openbox xdotool import convert setsid

mkdir -p "$shots"
rm -f "$shots/other-calendars-failure.png"
use_temporary_folder dayglass-other-calendars

fail() { fail_showing "$shots/other-calendars-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
settings="$XDG_CONFIG_HOME/dayglass/dayglass.ini"
mkdir -p "$XDG_CONFIG_HOME/dayglass"
export CUPS_SERVER="$work/no-scheduler.sock"

run_program() {
    start_program "$work/program$1.log" env LD_PRELOAD="$libfaketime" \
        FAKETIME="@1995-03-15 12:00:00" "$dayglass"
}

yellow_box() { convert "$1" -alpha off -fill black +opaque '#FFFF00' -trim -format '%w %h' info:; }

# Whether the yellow area is a tooltip, much larger than a highlighted day.
shows_tooltip() {
    box=$(yellow_box "$1")
    [ "${box% *}" -ge 150 ] && [ "${box#* }" -ge 30 ]
}

# Date > Year (the key $2 in the menu's language), the year $3 typed over the one shown,
# Enter; waits for the caption $4.
choose_year() {
    type_keys "$main" alt+d "$2"
    dialog=$(wait_until "$patience" window_captioned "$1") || fail "no $1 dialog"
    type_keys "$dialog" ctrl+a
    xdotool type --window "$dialog" --delay 30 "$3"
    type_keys "$dialog" Return
    wait_until "$patience" is_gone "$dialog" || fail "Enter does not leave the $1 dialog"
    wait_until "$patience" caption_is "$main" "$4" ||
        fail "after the $1 dialog: caption $(xdotool getwindowname "$main"), not $4"
}

# One run in a language: $1 the suffix of its screenshots, then the keys and captions.
play() {
    suffix=$1 other=$2 persian=$3 chinese=$4 year_caption=$5 year_key=$6 julian=$7
    type_keys "$main" alt+t "$other" "$persian"
    wait_until "$patience" caption_is "$main" "$8" ||
        fail "Type > Other calendars > Persian: caption $(xdotool getwindowname "$main")"
    choose_year "$year_caption" "$year_key" 1405 "$9"
    screenshot "$shots/persian-1405$suffix.png"
    type_keys "$main" alt+t "$other" "$chinese"
    wait_until "$patience" caption_is "$main" "${10}" ||
        fail "Type > Other calendars > Chinese: caption $(xdotool getwindowname "$main")"
    choose_year "$year_caption" "$year_key" 2025 "${11}"
    screenshot "$shots/chinese-2025$suffix.png"
    echo "ok$suffix: Persian 1405 and Chinese 2025 reached with the keyboard alone"

    # Enter on the cursor's day: the conversion window, the Chinese choice checked.
    type_keys "$main" Home Return
    conversion=$(wait_until "$patience" window_captioned CONVERSION) ||
        fail "no conversion window after Enter on the Chinese page"
    wait_until "$patience" shows_face "$conversion" || fail "the conversion window is not painted"
    type_keys "$conversion" Down Down
    screenshot "$shots/conversion-thirteen$suffix.png"
    type_keys "$conversion" Escape
    wait_until "$patience" is_gone "$conversion" || fail "Escape does not leave the conversion"
    echo "ok$suffix: Enter on a Chinese day opens the conversion window"

    # The Julian page of 5000 ends past the last day handled: End puts the cursor on its last
    # day, whose tooltip follows after half a second.
    type_keys "$main" alt+t "$julian"
    choose_year "$year_caption" "$year_key" 5000 "${12}"
    type_keys "$main" End
    shoot_until "$shots/julian-5000-tooltip$suffix.png" shows_tooltip ||
        fail "no tooltip on the last day of the Julian page of 5000"
    echo "ok$suffix: the tooltip of 31 December 5000 on the Julian page"
    type_keys "$main" ctrl+q
    wait_for_program_end
}

printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$settings"
run_program 1
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window"
play "" o p c YEAR y j "1373 — Persian" "1405 — Persian" "2026 — Chinese (bingwu, Horse)" \
    "2025 — Chinese (yisi, Snake)" "5000 — Julian"

printf '[dayglass]\nLANGUAGE=FRAN\307AIS\n' >"$settings"
run_program 2
main=$(wait_until 30 window_captioned "1995 — Grégorien") || fail "no French main window"
play "-french" a p c "ANNÉE" n j "1373 — Persan" "1405 — Persan" "2026 — Chinois (bingwu, Cheval)" \
    "2025 — Chinois (yisi, Serpent)" "5000 — Julien"
