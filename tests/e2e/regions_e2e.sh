#!/bin/sh
# Type > Gregorian of a place with the keyboard only, in English and in French: the region
# window opens with the regions by name, typed letters shorten the list, Enter chooses, the
# caption names the region ("1712 — Sweden" once the year is 1712), and Save option on exit
# keeps it for the next start. Screenshots go to SCREENSHOT_FOLDER.
# Usage: regions_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
patience=20 # seconds that any one thing the program shows may take to come

require_tools regions_e2e Xvfb openbox xdotool import compare convert setsid

mkdir -p "$shots"
rm -f "$shots/regions-failure.png"
use_temporary_folder dayglass-regions

fail() { fail_showing "$shots/regions-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
export CUPS_SERVER="$work/no-scheduler.sock"

# The region window is 200 x 172 dialog units of 2 pixels.
region_width=400 region_height=344

# Whether the window $1 no longer looks as the picture $2 shows it.
window_changed() {
    import -strip -window "$1" "$work/now.png" &&
        ! compare -metric AE "$2" "$work/now.png" null: 2>/dev/null
}

run_program() {
    start_program "$work/$1.log" env LD_PRELOAD="$libfaketime" FAKETIME="@1995-03-15 12:00:00" \
        "$dayglass"
}

# In the language of $1 (the settings' word for it), named $9 in the pictures' names: the
# Type menu's mnemonic of the item, the region's name as typed, its caption, the Date menu's
# mnemonic of Year and the Year dialog's caption, the Gregorian caption, the region's code.
choose_place() {
    lang=$1 place_key=$2 typed=$3 caption=$4 year_key=$5 year_caption=$6 tag=$9
    settings="$XDG_CONFIG_HOME/dayglass/dayglass.ini"
    mkdir -p "$XDG_CONFIG_HOME/dayglass"
    printf '[dayglass]\nLANGUAGE=%s\nobservances=0\n' "$lang" >"$settings"
    run_program "$tag"
    main=$(wait_until "$patience" window_captioned "1995 — $7") || fail "$tag: no main window"
    type_keys "$main" alt+t "$place_key"
    region=$(wait_until "$patience" window_sized $region_width $region_height) ||
        fail "$tag: no region window"
    wait_until "$patience" shows_face "$region" || fail "$tag: the region window is not painted"
    screenshot "$shots/regions-$tag-list.png"
    import -strip -window "$region" "$work/list.png"
    # shellcheck disable=SC2086 # one key a word
    type_keys "$region" $typed
    wait_until "$patience" window_changed "$region" "$work/list.png" ||
        fail "$tag: typing left the list as it was"
    screenshot "$shots/regions-$tag-typed.png"
    type_keys "$region" Return
    wait_until "$patience" is_gone "$region" || fail "$tag: Enter left the region window open"
    wait_until "$patience" caption_is "$main" "1995 — $caption" ||
        fail "$tag: the caption is '$(xdotool getwindowname "$main")', not 1995 — $caption"
    type_keys "$main" alt+d "$year_key"
    year=$(wait_until "$patience" window_captioned "$year_caption") || fail "$tag: no Year dialog"
    type_keys "$year" End BackSpace BackSpace BackSpace BackSpace 1 7 1 2 Return
    wait_until "$patience" caption_is "$main" "1712 — $caption" ||
        fail "$tag: after Year 1712 the caption is '$(xdotool getwindowname "$main")'"
    screenshot "$shots/regions-$tag-page.png"
    type_keys "$main" alt+o v ctrl+q
    wait_for_program_end
    grep -q "^region=$8" "$settings" || fail "$tag: the region was not kept: $(cat "$settings")"
    echo "ok $tag: the region window chose $8, the caption says 1712 — $caption, kept"
}

choose_place ENGLISH p "s w e" "Sweden" y YEAR "Gregorian" SE en
choose_place "$(printf 'FRAN\307AIS')" l "s u e" "$(printf 'Su\303\250de')" n \
    "$(printf 'ANN\303\211E')" "$(printf 'Gr\303\251gorien')" SE fr

# The next start shows the region kept.
run_program again
main=$(wait_until "$patience" window_captioned "1995 — $(printf 'Su\303\250de')") ||
    fail "the next start does not show the region kept"
stop_program
echo "ok the next start shows Sweden's year"
