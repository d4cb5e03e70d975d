# shellcheck shell=sh disable=SC2154,SC2034 # variables shared with the sourcing script
# A virtual display of our own with a window manager, the program started on it in a process
# group of its own, its windows found as a person sees them, keys typed into them and the
# screen shot until the marked day shows or goes. Sourced by the end-to-end tests and the
# start-up benchmark.
#
# The caller sets `patience` (the seconds that any one thing may take to come), defines
# `fail MESSAGE` and calls use_temporary_folder first. HOME, XDG_CONFIG_HOME,
# XDG_RUNTIME_DIR and TMPDIR all point into that folder.

xvfb_pid=""
openbox_pid=""
program_group=""
program_waiter=""
poll_pause=0.05 # seconds between two looks of wait_until

now_ms() { date +%s%3N; }

# libfaketime, preloaded with FAKETIME="@1995-03-15 12:00:00" to start a program's clock at
# that local time and let it run on: found by the build (DAYGLASS_LIBFAKETIME), or else
# asked of its package. Its `faketime` starter is not used: killed, it leaves a semaphore
# behind, and a later starter given the same process id then fails.
libfaketime=${DAYGLASS_LIBFAKETIME:-$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' || true)}

# Ends the test as skipped (77), saying what is missing, unless every tool named is on PATH
# and libfaketime is installed. $1 names the test in the message.
require_tools() {
    test_name=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$test_name: $tool is not installed"
            exit 77
        fi
    done
    if [ ! -f "$libfaketime" ]; then
        echo "$test_name: libfaketime is not installed"
        exit 77
    fi
}

# Makes the folder `work` for everything; whatever way the script ends, the display and the
# program end and the folder goes.
use_temporary_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap 'stop_virtual_display; rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
}

# A `fail` for the tests: says what failed, keeps a picture of the screen in the file $1 and
# shows the end of every log of the work folder; then ends the script.
fail_showing() {
    shot=$1
    shift
    echo "FAIL: $*"
    import -strip -window root "$shot" 2>/dev/null || true
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log"; tail -20 "$log"; }
    done
    exit 1
}

# Runs the command until it succeeds, at most $1 seconds.
wait_until() {
    deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep "$poll_pause"
    done
}

# Xvfb picks a free display number itself and tells it on a file descriptor.
start_virtual_display() {
    mkdir -p "$work/home" "$work/config" "$work/tmp"
    mkdir -m 700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
    export TMPDIR="$work/tmp"
    # A zone without a place: the tooltips give no sunrise and sunset of the machine's zone.
    export TZ=UTC
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY

    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "$patience" test -s "$work/display" || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY

    # Openbox runs its start-up command once it manages windows; a window mapped before
    # that can stay unmapped for good.
    openbox --sm-disable --startup "touch '$work/openbox-ready'" >"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    wait_until "$patience" test -e "$work/openbox-ready" || fail "openbox did not start"
}

stop_virtual_display() {
    stop_program
    for pid in $openbox_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    openbox_pid=""
    xvfb_pid=""
}

# Starts the command (arguments 2 on) with its output in the file $1. Its process id, which
# is also its process group, is in program_group; its exit status goes to $work/program.rc.
start_program() {
    log=$1
    shift
    rm -f "$work/program.pid" "$work/program.rc"
    (
        set +e
        # shellcheck disable=SC2016 # the inner shell expands them
        setsid -w sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$work/program.pid" "$@" \
            >"$log" 2>&1
        echo $? >"$work/program.rc"
    ) &
    program_waiter=$!
    wait_until "$patience" test -s "$work/program.pid" || fail "the program did not start"
    program_group=$(cat "$work/program.pid")
}

# Waits for the program to end by itself; its exit status is then in program_status.
wait_for_program_end() {
    wait_until "$patience" test -s "$work/program.rc" || fail "the program did not end"
    wait "$program_waiter"
    program_group=""
    program_waiter=""
    program_status=$(cat "$work/program.rc")
}

# Ends the program and everything it started. libfaketime names its shared memory and
# semaphore in /dev/shm after the first process that loads it and removes them at a normal
# exit only: those of a killed process go with it here.
stop_program() {
    stopped_processes=""
    if [ -n "$program_group" ]; then
        stopped_processes=$(ps -o pid= -s "$program_group" 2>/dev/null || true)
        kill -TERM "-$program_group" 2>/dev/null || true
        program_group=""
    fi
    if [ -n "$program_waiter" ]; then
        wait "$program_waiter" 2>/dev/null || true
        program_waiter=""
    fi
    for pid in $stopped_processes; do
        rm -f "/dev/shm/faketime_shm_$pid" "/dev/shm/sem.faketime_sem_$pid"
    done
}

# libfaketime also fakes the times of files, so that a program started under it finds the
# machine's font cache out of date and writes it anew, and every program's next start scans
# the fonts again: such programs get a font cache of their own in the work folder.
use_private_font_cache() {
    mkdir -p "$work/fontconfig"
    cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$work/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
</fontconfig>
EOF
    export FONTCONFIG_FILE="$work/fonts.conf"
}

# --- The program's windows: mapped ones only, as a person sees them. ------------------------
program_windows() { xdotool search --onlyvisible --classname '^dayglass$' 2>/dev/null || true; }

# Prints the program's visible window captioned exactly $1.
window_captioned() {
    for id in $(program_windows); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Whether the window $1 is $2 x $3 pixels.
is_sized() {
    WIDTH="" HEIGHT=""
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
    [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ]
}

# Prints the program's visible window of $1 x $2 pixels.
window_sized() {
    for id in $(program_windows); do
        if is_sized "$id" "$1" "$2"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Types keys into the window, a pause after each so that a menu can open before the next.
type_keys() {
    window=$1
    shift
    timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null || fail "no focus for $window"
    xdotool key --delay 250 "$@"
}

is_visible() { program_windows | grep -qx "$1"; }
is_gone() { ! is_visible "$1"; }
caption_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# The splash DEPART is 175 x 168 dialog units of 2 pixels.
splash_width=350 splash_height=336

# --- Pixels. --------------------------------------------------------------------------------
screenshot() { import -strip -window root "$1"; }

# Pixels of the marked day's yellow, RGB(255, 255, 0).
yellow_pixels() {
    convert "$1" -alpha off -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        -format '%[fx:round(mean*w*h)]' info:
}

# Shoots the screen into the file $1 until the command (arguments 2 on, with the file added
# as its last argument) succeeds, at most `patience` seconds.
shoot_until() {
    shot=$1
    shift
    deadline=$(($(now_ms) + patience * 1000))
    until screenshot "$shot" && "$@" "$shot"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep "$poll_pause"
    done
}

has_highlight() { [ "$(yellow_pixels "$1")" -gt 0 ]; }
has_no_highlight() { [ "$(yellow_pixels "$1")" -eq 0 ]; }

# Shoots the screen until the yellow highlight is there ($2 = yes) or not ($2 = no).
shoot_until_highlight() {
    if [ "$2" = yes ]; then
        shoot_until "$1" has_highlight
    else
        shoot_until "$1" has_no_highlight
    fi
}

# Whether two pictures are the same, pixel for pixel.
same_picture() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# The picture of the window $1 in the file $2, or of its part $3 (WIDTHxHEIGHT+X+Y).
window_picture() {
    import -strip -window "$1" "$2" || return 1
    [ -z "${3:-}" ] || convert "$2" -crop "$3" +repage "$2"
}

# Whether the window $1 (or its part $3) no longer looks as in the picture $2.
window_changed() {
    window_picture "$1" "$work/changed.png" "${3:-}" && ! same_picture "$2" "$work/changed.png"
}

# The colour of the pixel $2,$3 of the picture $1: red, green and blue from 0 to 255.
pixel_of() {
    convert "$1" -alpha off -format \
        "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

# Whether the window $1 is painted: Qt maps a window before it paints it, and until then it
# shows what was under it. Its top left pixel is then the light grey face of dialogs.
shows_face() {
    import -strip -window "$1" "$work/face.png" &&
        [ "$(pixel_of "$work/face.png" 2 2)" = 239,239,239 ]
}

# Whether the program shows a window other than $1, such as an open menu.
shows_other_window() { program_windows | grep -qvx "$1"; }
