#!/bin/sh
# DayGlass as a person meets it, on a virtual display of its own with a window manager,
# driven with real keys and clicks, today fixed at Wednesday 15 March 1995:
#   first run:  the splash for five seconds, the language question, OK, the year 1995 with
#               today on yellow, the conversion dialog kept at its size when resized and left
#               with Escape and with the window manager's close, a wide letter typed after
#               "1995" in the Year field refused, Print offering a PDF as there is no printer
#               and saving it through the save dialog,
#               then a double-click on today converted into Hebrew and shown on its page
#               (5755), the Type menu to Julian (1994) and Hebrew (5754), the save option,
#               Exit writing the options;
#   second run: no question, the saved Hebrew calendar at today's year 5755 with today on
#               yellow, the language changed to French with a click on the flag, Print
#               offering a PDF in French, declined, the language changed to English
#               and back to French with the arrow keys, Quit from the French menu;
#   third run:  a file where the settings folder should be: the question again, then a
#               message box saying the options cannot be saved; Exit still exits.
# The printing system is a scheduler socket that does not exist: no printer at all.
# Screenshots go to SCREENSHOT_FOLDER; main.png is the main window of the first run.
# Usage: dayglass_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
today='1995-03-15 12:00:00'
patience=20 # seconds that any one thing the program shows may take to come

require_tools dayglass_e2e Xvfb openbox xdotool import convert compare setsid pdftotext

mkdir -p "$shots"
rm -f "$shots/failure.png"
use_temporary_folder dayglass-e2e

fail() { fail_showing "$shots/failure.png" "$@"; }

start_virtual_display
use_private_font_cache
settings="$XDG_CONFIG_HOME/dayglass/dayglass.ini"
export CUPS_SERVER="$work/no-scheduler.sock"

# --- Pixels. --------------------------------------------------------------------------------
# Width and height of the box around every yellow pixel.
yellow_box() { convert "$1" -alpha off -fill black +opaque '#FFFF00' -trim -format '%w %h' info:; }

colours_in() { convert "$1" -alpha off -format '%k' info:; }

# Whether the yellow area is the tooltip, much larger than the highlighted day.
shows_tooltip() {
    box=$(yellow_box "$1")
    [ "${box% *}" -ge 150 ] && [ "${box#* }" -ge 100 ]
}

# The highlight covers the two digits of one day: about two characters of the 14-pixel page
# font wide and one line high, mostly yellow around the digits.
expect_one_day_highlighted() {
    box=$(yellow_box "$1")
    width=${box% *}
    height=${box#* }
    count=$(yellow_pixels "$1")
    if [ "$width" -lt 12 ] || [ "$width" -gt 24 ] || [ "$height" -lt 12 ] ||
        [ "$height" -gt 22 ] || [ "$count" -lt $((width * height / 2)) ]; then
        fail "$1: the yellow is $width x $height pixels ($count of them), not one day's digits"
    fi
}

# The splash picture, not an empty box: its many colours in the window.
shows_picture() {
    import -strip -window "$1" "$work/window.png" && [ "$(colours_in "$work/window.png")" -ge 8 ]
}

# The settings file line KEY=VALUE exactly (names as the program spells them).
expect_setting() {
    grep -qx "$1" "$settings" || fail "$settings lacks '$1':$(echo; cat "$settings")"
}

# The program's exit status 0 once it ends by itself.
expect_clean_exit() {
    wait_for_program_end
    [ "$program_status" = 0 ] || fail "exit status $program_status"
}

run_program() {
    start_program "$work/program$1.log" env LD_PRELOAD="$libfaketime" FAKETIME="@$today" \
        "$dayglass"
}

# --- First run. -----------------------------------------------------------------------------
run_program 1
started=$(now_ms)
splash=$(wait_until "$patience" window_sized "$splash_width" "$splash_height") ||
    fail "no splash of $splash_width x $splash_height"
splash_seen=$(now_ms)
wait_until "$patience" shows_picture "$splash" ||
    fail "the splash shows $(colours_in "$work/window.png") colours: no picture"
screenshot "$shots/splash.png"
wait_until "$patience" is_gone "$splash" || fail "the splash stays"
splash_shown=$(($(now_ms) - splash_seen))
[ "$splash_shown" -ge 4500 ] || fail "the splash went after $splash_shown ms, not five seconds"
echo "ok splash on screen $((splash_seen - started)) ms after the start, for $splash_shown ms"

question=$(wait_until "$patience" window_captioned DAYGLASS) || fail "no language question"
# LANGUE is 156 x 125 dialog units.
wait_until "$patience" window_sized 312 250 >/dev/null || fail "the language dialog's size"
wait_until "$patience" shows_face "$question" || fail "the language question is not painted"
screenshot "$shots/language.png"
import -strip -window "$question" "$work/question.png"
for flag in 40x40+53+98 40x40+53+149; do
    convert "$work/question.png" -crop "$flag" +repage "$work/flag.png"
    [ "$(colours_in "$work/flag.png")" -ge 3 ] || fail "no flag picture at $flag"
done
echo "ok language question with both flags"

type_keys "$question" Return
main=$(wait_until "$patience" window_captioned "1995 — Gregorian") || fail "no main window captioned 1995 — Gregorian"
shoot_until_highlight "$shots/main.png" yes || fail "no yellow day on the 1995 page"
expect_one_day_highlighted "$shots/main.png"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' | cmp -s - "$settings" ||
    fail "after the first run's question $settings holds:$(echo; cat "$settings")"
echo "ok main window 1995 with today highlighted; settings file LANGUAGE=ENGLISH"

# A double-click on today's yellow digits opens the conversion dialog.
centre=$(convert "$shots/main.png" -alpha off -fill black +opaque '#FFFF00' -trim \
    -format '%[fx:round(page.x+w/2)] %[fx:round(page.y+h/2)]' info:)
open_conversion() {
    xdotool mousemove "${centre% *}" "${centre#* }" click --repeat 2 --delay 80 1
    conversion=$(wait_until "$patience" window_captioned CONVERSION) ||
        fail "no conversion dialog after a double-click on today"
    wait_until "$patience" shows_face "$conversion" || fail "the conversion dialog is not painted"
}

# Resting on today for half a second shows its tooltip, a yellow box much larger than the
# highlighted day; leaving the day takes it away and leaves the page as it was.
xdotool mousemove "${centre% *}" "${centre#* }"
shoot_until "$shots/day-tooltip.png" shows_tooltip ||
    fail "no tooltip on today: the yellow area is $(yellow_box "$shots/day-tooltip.png")"
box=$(yellow_box "$shots/day-tooltip.png")
box_width=${box% *}
box_height=${box#* }
xdotool mousemove --window "$main" 3 3
shoot_until "$work/tooltip-gone.png" same_picture "$shots/main.png" ||
    fail "the page is not as it was once the pointer left the day"
echo "ok a tooltip of $box_width x $box_height on today after half a second, gone off the day"

# Shrunk or enlarged, it keeps the size of CONF (281 x 184 dialog units); Escape, then the
# window manager's close (Alt+F4), leave it with the page as it was.
open_conversion
for asked in "150 120" "700 700"; do
    # A move asked after the size: the window manager takes them in turn, so once the dialog
    # has moved the size has been dealt with, and the program may only have to answer it.
    eval "$(xdotool getwindowgeometry --shell "$conversion")"
    # shellcheck disable=SC2086 # the width and the height
    timeout 10 xdotool windowsize "$conversion" $asked \
        windowmove --sync "$conversion" $((X + 10)) "$Y" || fail "the conversion dialog stays put"
    wait_until "$patience" is_sized "$conversion" 562 368 ||
        fail "the conversion dialog, asked $asked, became $WIDTH x $HEIGHT"
done
type_keys "$conversion" Escape
wait_until "$patience" is_gone "$conversion" || fail "Escape does not close the conversion dialog"
open_conversion
type_keys "$conversion" alt+F4
wait_until "$patience" is_gone "$conversion" ||
    fail "the window manager cannot close the conversion dialog"
caption_is "$main" "1995 — Gregorian" ||
    fail "after leaving the conversion: caption $(xdotool getwindowname "$main")"
shoot_until_highlight "$work/left-conversion.png" yes ||
    fail "no yellow day after leaving the conversion"
compare -metric AE "$shots/main.png" "$work/left-conversion.png" null: 2>/dev/null ||
    fail "the page changed after leaving the conversion dialog"
echo "ok conversion dialog: kept at $WIDTH x $HEIGHT when shrunk or enlarged;" \
    "Escape and Alt+F4 leave the page as it was"

# Date, Year: the field shows 1995; End and a wide W would not fit and are refused, so
# Enter keeps 1995 without a message, and today stays marked.
type_keys "$main" alt+d y
year_dialog=$(wait_until "$patience" window_captioned YEAR) || fail "no Year dialog"
type_keys "$year_dialog" End W
screenshot "$shots/year-wide-letter.png"
type_keys "$year_dialog" Return
# An emptied field would give the MINIMUN message, which keeps the Year dialog until it is
# answered: the dialog gone, the message would be there.
wait_until "$patience" is_gone "$year_dialog" || fail "the Year dialog stays after Enter"
window_captioned MINIMUN >/dev/null && fail "a W after 1995 emptied the Year field"
shoot_until_highlight "$work/year-kept.png" yes || fail "the Year dialog unmarked today"
caption_is "$main" "1995 — Gregorian" || fail "after the Year dialog: caption $(xdotool getwindowname "$main")"
echo "ok Year field: W after 1995 refused, Enter keeps 1995"

# File, Print without any printer: a stop message says so; Enter closes it.
# The question is answered with the key $3: Return is Yes, Escape No.
expect_no_printer_message() {
    box=$(wait_until "$patience" window_captioned "$1") || fail "no '$1' message after Print"
    wait_until "$patience" shows_face "$box" || fail "the '$1' message is not painted"
    screenshot "$2"
    type_keys "$box" "$3"
    wait_until "$patience" is_gone "$box" || fail "the '$1' message stays"
}
type_keys "$main" alt+f p
expect_no_printer_message "NO PRINTER" "$shots/no-printer.png" Return
# Yes: the save dialog, a file name typed over the one it offers, Return.
saved_pdf="$work/the page.pdf"
save=$(wait_until "$patience" window_captioned "Save the page as PDF") || fail "no save dialog after Yes"
wait_until "$patience" shows_face "$save" || fail "the save dialog is not painted"
screenshot "$shots/save-as-pdf.png"
type_keys "$save" ctrl+a
xdotool type --delay 20 "$saved_pdf"
type_keys "$save" Return
wait_until "$patience" test -s "$saved_pdf" || fail "no PDF written at $saved_pdf"
wait_until "$patience" is_gone "$save" || fail "the save dialog stays"
pdftotext -layout "$saved_pdf" - | grep -q "The year 1995 of the standard Gregorian calendar" ||
    fail "the PDF does not read as the page:$(echo; pdftotext -layout "$saved_pdf" - | head -5)"
echo "ok Print without a printer: the NO PRINTER question, Yes, the page saved as a PDF"

# Hebrew, then the binoculars show 13 Adar II 5755 marked on its page.
open_conversion
screenshot "$shots/conversion.png"
# CONF: the HEBREW radio button at 20,90 dialog units, the binoculars at 83..123, 315..355;
# the radio buttons stand in 20..115, 43..125, between the two fields.
radio_buttons=190x164+40+86
window_picture "$conversion" "$work/radio-buttons.png" "$radio_buttons"
xdotool mousemove --window "$conversion" 48 192 click 1
wait_until "$patience" window_changed "$conversion" "$work/radio-buttons.png" "$radio_buttons" ||
    fail "the HEBREW button does not take the click"
xdotool mousemove --window "$conversion" 103 335 click 1
wait_until "$patience" caption_is "$main" "5755 — Hebrew" ||
    fail "after the conversion: caption $(xdotool getwindowname "$main")"
shoot_until_highlight "$work/converted.png" yes || fail "the converted day is not marked"
expect_one_day_highlighted "$work/converted.png"
echo "ok double-click on 15 March 1995 converted into Hebrew: 5755 with the day marked"

# Type, Julian: the Julian year holding 1 Tishri 5755 (24 August 1994), nothing marked.
type_keys "$main" alt+t j
wait_until "$patience" caption_is "$main" "1994 — Julian" || fail "Julian: caption $(xdotool getwindowname "$main")"
shoot_until_highlight "$work/julian.png" no || fail "Julian 1994 still highlights a day"
# Type, Hebrew: 1 January 1994 Julian is 2 Shevat 5754.
type_keys "$main" alt+t h
wait_until "$patience" caption_is "$main" "5754 — Hebrew" || fail "Hebrew: caption $(xdotool getwindowname "$main")"
echo "ok Type menu: Julian 1994, Hebrew 5754"

# Option, Save option on exit; File, Exit.
type_keys "$main" alt+o v alt+f x
expect_clean_exit
expect_setting LANGUAGE=ENGLISH
expect_setting day=1
expect_setting style=0
expect_setting type=5
echo "ok Exit with the save option: day=1 style=0 type=5, exit status 0"

# --- Second run: the saved options, no question. --------------------------------------------
run_program 2
splash=$(wait_until "$patience" window_sized "$splash_width" "$splash_height") || fail "no splash on the second run"
wait_until "$patience" is_gone "$splash" || fail "the splash stays on the second run"
# Today, 15 March 1995, is 13 Adar II 5755. A language question would hold the window back.
main=$(wait_until "$patience" window_captioned "5755 — Hebrew") ||
    fail "no main window captioned 5755 on the second run"
window_captioned DAYGLASS >/dev/null && fail "the language question came again"
shoot_until_highlight "$shots/hebrew.png" yes || fail "no yellow day on the Hebrew page"
expect_one_day_highlighted "$shots/hebrew.png"
type_keys "$main" alt+t
wait_until "$patience" shows_other_window "$main" || fail "the Type menu does not open"
screenshot "$shots/type-menu.png"
type_keys "$main" Escape
echo "ok second run: the saved Hebrew calendar at 5755 with today highlighted"

# File, Language: a click on the French flag, OK. The choice is written at once.
type_keys "$main" alt+f l
question=$(wait_until "$patience" window_captioned DAYGLASS) || fail "no language dialog"
timeout 10 xdotool windowactivate --sync "$question" 2>/dev/null || fail "no focus for the dialog"
wait_until "$patience" shows_face "$question" || fail "the language dialog is not painted"
window_picture "$question" "$work/language-before.png"
xdotool mousemove --window "$question" 73 169 click 1
wait_until "$patience" window_changed "$question" "$work/language-before.png" ||
    fail "a click on the French flag changes nothing"
screenshot "$shots/language-french.png"
xdotool key Return
french_language_written() { LC_ALL=C grep -qix "language=FRAN$(printf '\307')AIS" "$settings"; }
wait_until "$patience" french_language_written || fail "FRANÇAIS not written:$(echo; cat "$settings")"
wait_until "$patience" is_gone "$question" || fail "the language dialog stays"
screenshot "$shots/french.png"
type_keys "$main" alt+f i
expect_no_printer_message "PAS D'IMPRIMANTE" "$shots/no-printer-french.png" Escape
window_captioned "Enregistrer la page en PDF" >/dev/null && fail "Escape (Non) opened the save dialog"
echo "ok Imprimer without a printer: the PAS D'IMPRIMANTE question, Non saves nothing"
# Fichier, Langage with keys only: Down chooses ENGLISH, Enter writes it; then File,
# Language: Up chooses FRANÇAIS again, the focus on its button.
language_written() { LC_ALL=C grep -qix "language=$1" "$settings"; }
choose_language_by_key() {
    type_keys "$main" alt+f l
    question=$(wait_until "$patience" window_captioned DAYGLASS) || fail "no language dialog"
    wait_until "$patience" shows_face "$question" || fail "the language dialog is not painted"
    window_picture "$question" "$work/language-before.png"
    type_keys "$question" "$1"
    wait_until "$patience" window_changed "$question" "$work/language-before.png" ||
        fail "$1 changes nothing in the language dialog"
    screenshot "$2"
    type_keys "$question" Return
    wait_until "$patience" is_gone "$question" || fail "the language dialog stays after Return"
}
choose_language_by_key Down "$shots/language-keys-english.png"
wait_until "$patience" language_written ENGLISH || fail "ENGLISH not written:$(echo; cat "$settings")"
choose_language_by_key Up "$shots/language-keys-french.png"
wait_until "$patience" language_written "FRAN$(printf '\307')AIS" ||
    fail "FRANÇAIS not written by keys:$(echo; cat "$settings")"
echo "ok the language chosen with Down and Up, written at once each time"
# Fichier, Quitter: only the French menu has that mnemonic. Without the save option the
# saved calendar stays.
type_keys "$main" alt+f q
expect_clean_exit
expect_setting type=5
echo "ok French chosen with a click on its flag, written at once; Quitter ends the program"

# --- Third run: a file where the settings folder should be. ---------------------------------
# The first-run question comes again; the answer cannot be saved, and a message box says so
# before the main window opens. Exit with the save option then tells nothing more.
rm -rf "$XDG_CONFIG_HOME/dayglass"
echo "not a folder" >"$XDG_CONFIG_HOME/dayglass"
run_program 3
question=$(wait_until "$patience" window_captioned DAYGLASS) ||
    fail "no language question on the third run"
type_keys "$question" Return
box=$(wait_until "$patience" window_captioned DayGlass) || fail "no message box about the settings"
wait_until "$patience" shows_face "$box" || fail "the message box about the settings is not painted"
screenshot "$shots/not-saved.png"
type_keys "$box" Return
main=$(wait_until "$patience" window_captioned "1995 — Gregorian") ||
    fail "no main window after the message box"
type_keys "$main" alt+o v alt+f x
expect_clean_exit
[ "$(cat "$XDG_CONFIG_HOME/dayglass")" = "not a folder" ] ||
    fail "the file in the folder's place changed"
echo "ok settings that cannot be saved: told once in a message box, Exit still exits"
