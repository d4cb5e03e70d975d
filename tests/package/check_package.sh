#!/bin/sh
# Builds the Debian package and checks what it holds: lintian, the hardening, the AppStream
# metadata, the desktop entry, the manual pages against each program's --help, the icons, the
# shell completions and the version.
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

# Errors and warnings refuse the package; of the information and pedantic tags only those
# known here pass: sections the compiler leaves, French words and the program's own message
# captions taken for misspellings, and the command-line program, whose calls to the C
# library that could be fortified all have sizes that the compiler cannot know.
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors or warnings"
echo "lintian --pedantic:"
grep -v 'running with root privileges' "$work/lintian.log"
unexplained=$(grep -E '^[IPX]: ' "$work/lintian.log" | grep -v -E \
    -e ': binary-has-unneeded-section \.comment \[usr/bin/dayglass(-cli)?\]$' \
    -e ': spelling-error-in-binary (Langage Language|MINIMUN MINIMUM|exemple example) \[usr/bin/dayglass\]$' \
    -e ': hardening-no-fortify-functions \[usr/bin/dayglass-cli\]$')
[ -z "$unexplained" ] || fail "lintian tags that are not known: $unexplained"

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

# Both programs hardened as Debian's packages are: read-only relocations bound at start and
# a stack protector.
for name in dayglass dayglass-cli; do
    binary=$root/usr/bin/$name
    readelf -l -W "$binary" | grep -q GNU_RELRO || fail "$name has no read-only relocations"
    readelf -d -W "$binary" | grep -q -E 'FLAGS.*BIND_NOW' || fail "$name is not bound at start"
    readelf --dyn-syms -W "$binary" | grep -q __stack_chk_fail || fail "$name has no stack protector"
done
readelf --dyn-syms -W "$root/usr/bin/dayglass" | grep -q -E '__[a-z]+_chk' ||
    fail "dayglass calls no fortified function"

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
for element in '<summary xml:lang="fr">' '<p xml:lang="fr">' '<url type="bugtracker">https://' \
    '<url type="vcs-browser">https://' '<color type="primary" scheme_preference="light">#' \
    '<color type="primary" scheme_preference="dark">#'; do
    grep -q -F "$element" "$metainfo" || fail "the metadata has no $element"
done

desktop=$share/applications/$app_id.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate fails"
[ -s "$work/desktop.log" ] && fail "desktop-file-validate: $(cat "$work/desktop.log")"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not show the icon $app_id"
program=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/$program" ] || fail "the desktop entry starts $program, which is not installed"
# Qt names the window's class after the program: docks match the window to the entry by it.
grep -qx "StartupWMClass=$program" "$desktop" || fail "the desktop entry's StartupWMClass is not $program"
grep -q '^Keywords\[fr\]=calendrier;' "$desktop" || fail "the desktop entry has no French keywords"
# The entry, the metadata and the program's help count the calendars alike.
calendars=$("$root/usr/bin/$program" --help | sed -n 's/.* in \([a-z]*\) calendars.*/\1/p')
[ -n "$calendars" ] || fail "$program --help names no number of calendars"
grep -qx "Comment=One whole year on a page, in $calendars calendars" "$desktop" ||
    fail "the desktop entry does not say $calendars calendars as $program --help does"
grep -qF "<summary>One whole year on a page, in $calendars calendars</summary>" "$metainfo" ||
    fail "the metadata does not say $calendars calendars as $program --help does"

# Only the program's own icon goes into the theme, as bitmaps and once scalable.
others=$(find "$share/icons" -type f ! -name "$app_id.png" ! -path "*/scalable/apps/$app_id.svg")
[ -z "$others" ] || fail "icons that nothing shows: $others"
[ -n "$(find "$share/icons" -type f -name "$app_id.png")" ] || fail "no icon $app_id.png"
# The scalable icon, drawn large, is the picture of the largest bitmap.
svg=$share/icons/hicolor/scalable/apps/$app_id.svg
largest=$share/icons/hicolor/256x256/apps/$app_id.png
if rsvg-convert -w 256 -h 256 -b white "$svg" -o "$work/svg.png" &&
    convert "$largest" -background white -flatten "$work/png.png"; then
    difference=$(compare -metric RMSE "$work/svg.png" "$work/png.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    echo "scalable icon against the 256-pixel one: root-mean-square difference $difference"
    awk -v d="$difference" 'BEGIN { exit !(d < 0.1) }' ||
        fail "the scalable icon differs from the bitmaps ($difference)"
else
    fail "the scalable icon $svg cannot be drawn"
fi

# dayglass-cli's completions, where each shell finds those of the installed packages.
XDG_DATA_DIRS=$share bash --norc --noprofile -c \
    '. /usr/share/bash-completion/bash_completion && _completion_loader dayglass-cli;
     complete -p dayglass-cli' 2>/dev/null | grep -q -- '-F _dayglass_cli ' ||
    fail "bash-completion does not load the completion of dayglass-cli"
found=$(zsh -f -c 'fpath=("$1" $fpath); autoload -U compinit; compinit -u -D;
                   print -r -- $_comps[dayglass-cli]' zsh "$share/zsh/vendor-completions")
[ "$found" = _dayglass-cli ] || fail "zsh does not find the completion of dayglass-cli"
# fish loads a command's completion once the command is found, reading a configuration of
# its own in the home folder given.
mkdir -p "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_DATA_DIRS=$share PATH=$root/usr/bin:$PATH fish -c 'complete -C "dayglass-cli obs"' |
    grep -q '^observances' || fail "fish does not find the completion of dayglass-cli"

zcat "$share/doc/dayglass/changelog.gz" | head -n 1 | grep -q "^dayglass ($version) " ||
    fail "the changelog does not begin with version $version"

# Every option and command that a program's --help names, and every option of the help of
# each of dayglass-cli's commands, has an entry of its own in the program's manual page.
for name in dayglass dayglass-cli; do
    page=$share/man/man1/$name.1.gz
    if ! LC_ALL=C MANWIDTH=80 man --warnings -l "$page" >"$work/$name.txt" 2>"$work/$name.warnings" ||
        [ -s "$work/$name.warnings" ]; then
        fail "man -l $name.1.gz: $(cat "$work/$name.warnings")"
    fi
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$name" --help) ||
        fail "$name --help fails"
    commands=$(printf '%s\n' "$help" | sed -n -E 's/^  ([a-z]+) .*/\1/p')
    every_help=$help
    if [ "$name" = dayglass-cli ]; then
        for command in $commands; do
            command_help=$("$root/usr/bin/$name" help "$command") ||
                fail "$name help $command fails"
            every_help="$every_help
$command_help"
        done
    fi
    options=$(printf '%s\n' "$every_help" | grep -o -E -- '--[a-z][a-z-]*' | sort -u)
    [ -n "$options" ] || fail "$name --help names no option"
    for entry in $options $commands; do
        grep -q -E -- "^ {7}$entry( |=|$)" "$work/$name.txt" ||
            fail "$name.1 has no entry for $entry, which the help of $name names"
    done
done

# The desktop program answers --version without a display, with the package's version.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/dayglass" --version)
[ "$said" = "dayglass $version" ] || fail "dayglass --version says '$said', not 'dayglass $version'"

[ "$failures" -eq 0 ] || exit 1
echo "the package passes"
