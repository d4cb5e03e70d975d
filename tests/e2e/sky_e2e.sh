#!/bin/sh
# The sky over Jerusalem on Friday 5 March 2027 at 18:30, after the day's sunset, in the
# program on a virtual display, keys only: Option > Place chooses Jerusalem from the letters
# typed; the reader then hears, in the day's description, its sunrise and sunset, Shabbat's
# candles and the Hebrew and Islamic dates from sunset; the cursor's tooltip is shot into
# SCREENSHOT_FOLDER/sky-tooltip.png; the place is kept by Exit with the save option; the
# Hebrew page of the next start marks 27 Adar, Saturday's date, as today.
# Usage: sky_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu

if [ -z "${DAYGLASS_PRIVATE_BUS:-}" ] && command -v dbus-run-session >/dev/null 2>&1; then
    DAYGLASS_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
reader="/usr/bin/python3 $(dirname "$0")/reader.py"
bus_launcher=/usr/libexec/at-spi-bus-launcher
skipped=77
now='2027-03-05 18:30:00'
patience=20

require_tools sky_e2e Xvfb openbox xdotool import convert setsid dbus-run-session
if [ ! -x "$bus_launcher" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "sky_e2e: at-spi2-core or python3-pyatspi is not installed"
    exit $skipped
fi

mkdir -p "$shots"
use_temporary_folder dayglass-sky
bus_pid=""
trap 'stop_virtual_display; [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { fail_showing "$shots/sky-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
settings="$XDG_CONFIG_HOME/dayglass/dayglass.ini"
mkdir -p "$XDG_CONFIG_HOME/dayglass"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$settings"

# Whether the yellow area is the tooltip, much larger than the cursor's day.
yellow_box() { convert "$1" -alpha off -fill black +opaque '#FFFF00' -trim -format '%w %h' info:; }
shows_tooltip() {
    box=$(yellow_box "$1")
    [ "${box% *}" -ge 150 ] && [ "${box#* }" -ge 100 ]
}

tree_has() { $reader tree 2>/dev/null | grep -qF -- "$1"; }
expect_in_tree() {
    wait_until "$patience" tree_has "$1" || fail "the reader does not find: $1$(echo; $reader tree)"
}

# The clocks of Jerusalem, whatever the machine's zone.
run_program() {
    start_program "$work/$1.log" env TZ=Asia/Jerusalem QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        LD_PRELOAD="$libfaketime" FAKETIME="@$now" "$dayglass"
}

run_program first
main=$(wait_until 30 window_captioned "2027 — Gregorian") || fail "no main window for 2027"
type_keys "$main" alt+o p
place=$(wait_until "$patience" window_captioned PLACE) || fail "no place window"
type_keys "$place" j e r u s Return
wait_until "$patience" is_gone "$place" || fail "the place window stays"
# The cursor leaves today and comes back: its description and tooltip follow.
type_keys "$main" Right Left
expect_in_tree 'Hebrew: 26 Adar 5787'
expect_in_tree 'from sunset: 27 Adar 5787'
expect_in_tree 'from sunset: 27 Ramadân 1448'
expect_in_tree 'Sunrise 06:02, sunset 17:40'
expect_in_tree 'Candle lighting 17:00'
shoot_until "$shots/sky-tooltip.png" shows_tooltip ||
    fail "no tooltip: the yellow area is $(yellow_box "$shots/sky-tooltip.png")"
echo "ok Option > Place chose Jerusalem by keys; the day's sky and dates from sunset are read"

type_keys "$main" alt+o v alt+f x
wait_for_program_end
grep -qx 'place=Jerusalem' "$settings" || fail "the place is not kept:$(echo; cat "$settings")"
echo "ok Exit with the save option keeps the place"

# After sunset the Hebrew page's today is Saturday's date, 27 Adar.
sed -i 's/^type=.*/type=5/' "$settings"
run_program second
main=$(wait_until 30 window_captioned "5787 — Hebrew") || fail "no Hebrew page of 5787"
expect_in_tree '(Today: Saturday 27 Adar 5787'
echo "ok after sunset the Hebrew page marks 27 Adar as today"
