#!/bin/sh
# Runs a test program as root without the rights that let root pass over file permissions,
# so that the cases about unreadable files and folders run on a machine where tests run as
# root. Any other user runs those cases in the ordinary test run: nothing to add, skipped.
set -eu
[ "$(id -u)" -eq 0 ] || exit 77

without_rights() {
    setpriv --inh-caps=-dac_override,-dac_read_search \
        --bounding-set=-dac_override,-dac_read_search "$@"
}

# A machine that does not let a process give up these rights cannot run the cases: skipped.
if ! without_rights true 2>/dev/null; then
    echo "run_without_file_rights: cannot drop the file rights here" >&2
    exit 77
fi

locked=$(mktemp)
trap 'rm -f "$locked"' EXIT
chmod 000 "$locked"
if without_rights cat "$locked" 2>/dev/null; then
    echo "run_without_file_rights: a file of mode 000 can still be read" >&2
    exit 1
fi
without_rights "$@"
