#!/bin/sh
# DayGlass on a desktop without a session bus (no DBUS_SESSION_BUS_ADDRESS, no bus socket in
# XDG_RUNTIME_DIR): it starts, shows its page, exits through File > Exit, and no process it
# started (such as a bus started on its behalf) is left running after it.
# Usage: session_bus_e2e.sh DAYGLASS_PROGRAM SCREENSHOT_FOLDER
set -eu
# shellcheck source=tests/e2e/virtual_display.sh
. "$(dirname "$0")/virtual_display.sh"

dayglass=$1
shots=$2
patience=20

require_tools session_bus_e2e Xvfb openbox xdotool import setsid

mkdir -p "$shots"
rm -f "$shots/session-bus-failure.png"
use_temporary_folder dayglass-bus

fail() { fail_showing "$shots/session-bus-failure.png" "$@"; }

start_virtual_display
use_private_font_cache
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p "$XDG_CONFIG_HOME/dayglass"
printf '[dayglass]\nLANGUAGE=ENGLISH\n' >"$XDG_CONFIG_HOME/dayglass/dayglass.ini"
export CUPS_SERVER="$work/no-scheduler.sock"

# Every process of this run carries the mark in its environment, whatever became of its
# parent: those still running once the program has ended are left over.
mark="DAYGLASS_RUN=$work"
marked_processes() {
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$mark"; then
            pid=${environ#/proc/}
            echo "${pid%/environ} $(tr '\0' ' ' <"/proc/${pid%/environ}/cmdline" 2>/dev/null)"
        fi
    done
}

start_program "$work/program.log" env "$mark" LD_PRELOAD="$libfaketime" \
    FAKETIME="@1995-03-15 12:00:00" "$dayglass"
main=$(wait_until 30 window_captioned "1995 — Gregorian") || fail "no main window"
type_keys "$main" ctrl+q
wait_for_program_end
[ "$program_status" = 0 ] || fail "the program ended with status $program_status"
# A process left behind outlives the program for good; one that is ending goes within
# moments.
if ! wait_until 5 test -z "$(marked_processes)"; then
    left=$(marked_processes)
    pkill_list=$(echo "$left" | cut -d' ' -f1)
    for pid in $pkill_list; do kill "$pid" 2>/dev/null || true; done
    fail "left running after the program ended:$(echo; echo "$left")"
fi
echo "ok no process of the program is left after it ended"
