#!/bin/sh
# DayGlass on today's desktops, on a 1024 x 768 virtual display with a window manager:
#   at twice the scale, today 15 December 1995: the window fits the screen, today is in
#               sight at the start, the mouse wheel up and with Shift take the page to
#               January, down and with Shift bring December back;
#   under a dark desktop theme (qt6ct's "darker" colours): the page and the conversion
#               dialog keep the light grey the pictures were drawn on; the caption names the
#               calendar, in English and after File > Language in French; Help > Index opens
#               beside the main window and Escape closes it;
#   Qt's own options: -reverse mirrors the window, -platform offscreen runs without a
#               display; the window's class is the one the desktop entry names.
# Screenshots go to SCREENSHOT_FOLDER.
# Usage: screens_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
skipped=77
patience=20 # seconds that any one thing the program shows may take to come
screen_width=1024
screen_height=768

require_tools screens_e2e Xvfb openbox xdotool import convert setsid

mkdir -p "$shots"
rm -f "$shots/screens-failure.png"
use_temporary_folder dayglass-screens

fail() { fail_showing "$shots/screens-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
mkdir -p "$XDG_CONFIG_HOME/dayglass"
# No day tooltips: their yellow box would pass for the highlighted day in the shots below.
printf '[dayglass]\nLANGUAGE=ENGLISH\nobservances=0\n' >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"
export CUPS_SERVER="$work/no-scheduler.sock"

# The colour of one pixel of a window's own picture, as ImageMagick names it.
pixel_of_window() {
    import -strip -window "$1" "$work/window.png"
    convert "$work/window.png" -alpha off -format "%[pixel:p{$2,$3}]" info:
}

# Starts the program with the environment settings of arguments 3 on, and the program's own
# arguments in program_args (split at blanks).
program_args=""
run_program() {
    log=$1
    today=$2
    shift 2
    # shellcheck disable=SC2086 # the program's arguments, one a word
    start_program "$work/$log.log" env "$@" LD_PRELOAD="$libfaketime" FAKETIME="@$today" \
        "$dayglass" $program_args
}

# --- Twice the scale. ------------------------------------------------------------------------
run_program scale2 '1995-12-15 12:00:00' QT_SCALE_FACTOR=2
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window at scale 2"
eval "$(xdotool getwindowgeometry --shell "$main")"
if [ $((X + WIDTH)) -gt "$screen_width" ] || [ $((Y + HEIGHT)) -gt "$screen_height" ]; then
    fail "at scale 2 the window ($WIDTH x $HEIGHT at $X,$Y) leaves the screen"
fi
shoot_until_highlight "$shots/scale2-today.png" yes || fail "today is out of sight at the start"
echo "ok scale 2: a window of $WIDTH x $HEIGHT inside the screen, 15 December in sight"

# The wheel scrolls three lines a notch, and with Shift three characters sideways.
wheel() {
    xdotool mousemove --window "$main" 100 100
    [ "$1" = sideways ] && xdotool keydown shift
    xdotool click --repeat 12 --delay 40 "$2"
    [ "$1" = sideways ] && xdotool keyup shift
    return 0
}
wheel up 4
wheel sideways 4
shoot_until_highlight "$shots/scale2-january.png" no ||
    fail "the wheel up and Shift+wheel up leave December in sight"
wheel down 5
wheel sideways 5
shoot_until_highlight "$shots/scale2-december.png" yes ||
    fail "the wheel down and Shift+wheel down do not reach December"
echo "ok scale 2: the wheel, with and without Shift, shows January, then December again"
type_keys "$main" alt+f x
wait_for_program_end

# --- A dark desktop theme. --------------------------------------------------------------------
if [ ! -e /usr/share/qt6ct/colors/darker.conf ]; then
    echo "screens_e2e: qt6ct is not installed"
    exit $skipped
fi
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
run_program dark '1995-03-15 12:00:00' QT_QPA_PLATFORMTHEME=qt6ct
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window under the dark theme"
shoot_until_highlight "$shots/dark-main.png" yes || fail "no yellow day under the dark theme"
# The page's white, and the menu bar's light grey above it.
[ "$(pixel_of_window "$main" 4 4)" = "srgb(239,239,239)" ] ||
    fail "the menu bar under the dark theme is $(pixel_of_window "$main" 4 4)"
echo "ok dark theme: the caption names the calendar, the window keeps its light colours"

# A double-click on the yellow day opens the conversion dialog, in its light grey.
centre=$(convert "$shots/dark-main.png" -alpha off -fill black +opaque '#FFFF00' -trim \
    -format '%[fx:round(page.x+w/2)] %[fx:round(page.y+h/2)]' info:)
xdotool mousemove "${centre% *}" "${centre#* }" click --repeat 2 --delay 80 1
conversion=$(wait_until "$patience" window_captioned CONVERSION) || fail "no conversion dialog"
wait_until "$patience" shows_face "$conversion" ||
    fail "the conversion dialog's face is $(pixel_of "$work/face.png" 2 2) under the dark theme"
screenshot "$shots/dark-conversion.png"
type_keys "$conversion" Escape
wait_until "$patience" is_gone "$conversion" || fail "Escape leaves the conversion dialog open"
echo "ok dark theme: the conversion dialog keeps the grey its pictures were drawn on"

# Help, Index: beside the main window where the screen has room, else centred on it; Escape
# closes it. The program hears of the main window's move before the keys that follow it, as
# the window manager tells it before it gives the window the focus for them.
open_help() {
    timeout 10 xdotool windowmove --sync "$main" "$1" 60 || fail "the main window stays put"
    type_keys "$main" alt+h i
    help=$(wait_until "$patience" window_captioned "DayGlass Help") || fail "no help window"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    main_top=$Y main_right=$((X + WIDTH)) main_middle=$((X + WIDTH / 2))
}
help_geometry() { eval "$(xdotool getwindowgeometry --shell "$help")"; }
is_beside() { help_geometry && [ "$X" -ge "$main_right" ] && [ "$Y" -eq "$main_top" ]; }
is_centred() {
    help_geometry
    middle=$((X + WIDTH / 2))
    [ "$middle" -ge $((main_middle - 4)) ] && [ "$middle" -le $((main_middle + 4)) ]
}
# Painted, the help window shows its page on white; beside the main window, the screen under it
# is black.
shows_help_page() {
    window_picture "$help" "$work/help.png" &&
        [ "$(pixel_of "$work/help.png" 2 2)" = 255,255,255 ]
}
open_help 0
wait_until "$patience" is_beside ||
    fail "the help window at $X,$Y is not right of the main window (..$main_right) at its top $main_top"
wait_until "$patience" shows_help_page || fail "the help window is not painted"
cp "$work/help.png" "$work/help-beside.png"
screenshot "$shots/help-beside.png"
type_keys "$help" Escape
wait_until "$patience" is_gone "$help" || fail "Escape leaves the help window open"
# In the middle of the screen there is no room beside it.
open_help $(((screen_width - main_right) / 2))
wait_until "$patience" is_centred ||
    fail "the help window's middle $middle is not the main window's $main_middle"
# Over the main window, it is painted once it looks as it did beside it.
looks_as_beside() {
    window_picture "$help" "$work/help.png" && same_picture "$work/help-beside.png" "$work/help.png"
}
wait_until "$patience" looks_as_beside || fail "the help window centred is not painted as beside"
screenshot "$shots/help-centred.png"
type_keys "$help" Escape
wait_until "$patience" is_gone "$help" || fail "Escape leaves the help window open"
echo "ok Help > Index opens beside the main window, or centred on it; Escape closes it"

# File, Language: Up chooses FRANÇAIS; the caption follows the language.
type_keys "$main" alt+f l
question=$(wait_until "$patience" window_captioned DAYGLASS) || fail "no language dialog"
type_keys "$question" Up Return
wait_until "$patience" is_gone "$question" || fail "the language dialog stays"
wait_until "$patience" caption_is "$main" "1995 — Grégorien" ||
    fail "in French the caption reads $(xdotool getwindowname "$main")"
screenshot "$shots/caption-french.png"
type_keys "$main" alt+t j
wait_until "$patience" caption_is "$main" "1994 — Julien" ||
    fail "the Julian caption reads $(xdotool getwindowname "$main")"
screenshot "$shots/caption-french-julian.png"
echo "ok the caption in French: 1995 — Grégorien, then 1994 — Julien"
type_keys "$main" alt+f q
wait_for_program_end

# --- Qt's options and the desktop entry. ------------------------------------------------------
# The class of the window is the one that the desktop entry tells docks to match.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../packaging/dayglass.desktop.in")
[ -n "$entry_class" ] || fail "the desktop entry names no StartupWMClass"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"
program_args="-reverse"
run_program reverse '1995-03-15 12:00:00'
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window with -reverse"
shoot_until_highlight "$shots/reverse.png" yes || fail "no yellow day with -reverse"
xdotool search --onlyvisible --class "^$entry_class\$" | grep -qx "$main" ||
    fail "the main window's class is not $entry_class"
type_keys "$main" alt+f x
wait_for_program_end
echo "ok -reverse reaches Qt; the window's class is the desktop entry's $entry_class"

# -platform offscreen: the program runs without a display, and ends when it is stopped. The
# day does not matter here: no libfaketime, whose files a stopped program would leave.
(
    unset DISPLAY
    start_program "$work/offscreen.log" timeout 3 "$dayglass" -platform offscreen
    wait_for_program_end
    [ "$program_status" = 124 ] ||
        fail "with -platform offscreen and no display: exit status $program_status$(echo; cat "$work/offscreen.log")"
)
echo "ok -platform offscreen reaches Qt: DayGlass runs without a display"
