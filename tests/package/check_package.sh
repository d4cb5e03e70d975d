#!/bin/sh
# Builds the Debian package and checks what it holds: lintian, the AppStream metadata, the
# desktop entry, the manual pages against each program's --help, the icons and the version.
#
# check_package.sh CPACK_CONFIG WORK_FOLDER APP_ID
set -u
config=$1
work=$2
app_id=$3

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$config" -B "$work/cpack" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
deb=$(find "$work/cpack" -maxdepth 1 -name '*.deb')
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb"), version $version"
dpkg-deb -c "$deb" | awk '{ print $1, $6 }'

# Errors and warnings refuse the package; information tags are only shown.
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors or warnings"
echo "lintian:"
grep -v 'running with root privileges' "$work/lintian.log"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

metainfo=$share/metainfo/$app_id.metainfo.xml
appstreamcli validate --pedantic --no-net --no-color "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli refuses the metadata"
echo "appstreamcli validate --pedantic --no-net:"
cat "$work/appstream.log"
# The id's capitals are the desktop's usual spelling; every other finding fails.
if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v -q 'cid-contains-uppercase-letter'; then
    fail "appstreamcli reports findings on the metadata"
fi
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metadata's release is not version $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $app_id.desktop"

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate fails"
[ -s "$work/desktop.log" ] && fail "desktop-file-validate: $(cat "$work/desktop.log")"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not show the icon $app_id"
program=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/$program" ] || fail "the desktop entry starts $program, which is not installed"
# Qt names the window's class after the program: docks match the window to the entry by it.
grep -qx "StartupWMClass=$program" "$desktop" || fail "the desktop entry's StartupWMClass is not $program"

# Only the program's own icon goes into the theme.
others=$(find "$share/icons" -type f ! -name "$app_id.png")
[ -z "$others" ] || fail "icons that nothing shows: $others"
[ -n "$(find "$share/icons" -type f -name "$app_id.png")" ] || fail "no icon $app_id.png"

zcat "$share/doc/dayglass/changelog.gz" | head -n 1 | grep -q "^dayglass ($version) " ||
    fail "the changelog does not begin with version $version"

# Every option and command that a program's --help names has an entry of its own in the
# program's manual page.
for name in dayglass dayglass-cli; do
    page=$share/man/man1/$name.1.gz
    if ! LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >"$work/$name.txt" 2>"$work/$name.warnings" ||
        [ -s "$work/$name.warnings" ]; then
        fail "man -l $name.1.gz: $(cat "$work/$name.warnings")"
    fi
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$name" --help) ||
        fail "$name --help fails"
    options=$(printf '%s\n' "$help" | grep -o -E -- '--[a-z][a-z-]*' | sort -u)
    commands=$(printf '%s\n' "$help" | sed -n -E 's/^  ([a-z]+) .*/\1/p')
    [ -n "$options" ] || fail "$name --help names no option"
    for entry in $options $commands; do
        grep -q -E -- "^ {7}$entry( |=|$)" "$work/$name.txt" ||
            fail "$name.1 has no entry for $entry, which $name --help names"
    done
done

# The desktop program answers --version without a display, with the package's version.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/dayglass" --version)
[ "$said" = "dayglass $version" ] || fail "dayglass --version says '$said', not 'dayglass $version'"

[ "$failures" -eq 0 ] || exit 1
echo "the package passes"
