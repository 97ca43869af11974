#!/usr/bin/env bash
# The Debian package as a school gets it: built with CPack, unpacked, and the program started
# offscreen from the unpacked tree, first by a user with an empty home folder, then by a
# teacher who keeps files of their own; aurivel-cli and its helpers run from there too.
# Usage: installed_program.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: installed_program.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not build the package" >&2
    exit 1
fi
debs=("$scratch"/cpack/aurivel_*.deb)
deb=${debs[0]}
check "one package named aurivel" test "${#debs[@]}" -eq 1 -a "$(dpkg-deb -f "$deb" Package)" = aurivel
check "its dependencies name Qt's libraries and the window system's plugins" \
    bash -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6 && dpkg-deb -f '$deb' Depends | grep -q qt6-qpa-plugins"

# Debian's own checker, where the set-up installed it: no error and no warning.
if command -v lintian >/dev/null; then
    if lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1; then
        echo "ok: lintian finds nothing to report"
    else
        cat "$scratch/lintian.log" >&2
        fail "lintian reports errors or warnings"
    fi
fi
check "Qt's Polish texts come with the package" \
    bash -c "dpkg-deb -f '$deb' Depends | grep -q qt6-translations-l10n"

dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for file in bin/aurivel bin/aurivel-cli bin/aurivel-cli-map bin/aurivel-cli-karta \
    lib/aurivel/modules/aurivel-sound.so lib/aurivel/modules/aurivel-svg.so \
    share/man/man1/aurivel.1.gz \
    share/man/man1/aurivel-cli.1.gz share/doc/aurivel/copyright share/doc/aurivel/changelog.gz \
    share/doc/aurivel/README.md share/doc/aurivel/docs/aurivel-cli.md \
    share/applications/pl.aurivel.Aurivel.desktop share/metainfo/pl.aurivel.Aurivel.metainfo.xml \
    share/icons/hicolor/scalable/apps/pl.aurivel.Aurivel.svg; do
    check "$file is installed" test -f "$usr/$file"
done
for size in 16 22 24 32 48 64 128 256; do
    check "the ${size}x$size icon is a PNG" \
        bash -c "head -c 8 '$usr/share/icons/hicolor/${size}x$size/apps/pl.aurivel.Aurivel.png' | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a'"
done
# The shared folder holds what `make run` gathers into its run folder, byte for byte.
check "share/aurivel holds every file the build made" \
    diff -r "$build/packaging/data" "$usr/share/aurivel"
for file in Baza.txt mapa1.bmp mapa2.bmp mapa3.bmp czolo.bmp Brak.bmp start.wav Pomoc.html; do
    check "share/aurivel/$file is shipped" test -s "$usr/share/aurivel/$file"
done

# Starts the unpacked program once, in a clean environment with the given variables; it ends
# itself when the title screen is up. A message box would keep it waiting: the time limit ends
# such a run, which then fails.
start() {
    env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$@" \
        timeout 60 "$usr/bin/aurivel" --quit-after-title >"$scratch/run.log" 2>&1
}

# A first start reads the installed files and writes only its options, into
# ~/.local/share/aurivel: nothing is copied.
home=$scratch/pupil
mkdir -p "$home"
status=0
start HOME="$home" || status=$?
if [ "$status" -eq 0 ]; then echo "ok: the first start ended cleanly"; else
    cat "$scratch/run.log" >&2
    fail "the first start ended with $status"
fi
user=$home/.local/share/aurivel
check "the user's folder holds only Konf.bin after a start" \
    test "$(ls -A "$user" 2>/dev/null)" = Konf.bin
check "nothing was written into the shared folder" test ! -e "$usr/share/aurivel/Konf.bin"

# --version and --help answer without a display.
check "aurivel --version answers without a window" \
    bash -c "env -i PATH=/usr/bin:/bin '$usr/bin/aurivel' --version | grep -qx 'aurivel [0-9.]*'"

# aurivel-cli from an empty folder finds the installed database, and a teacher's own
# database (named as a FAT stick names it) in $XDG_DATA_HOME/aurivel wins over it.
mkdir -p "$scratch/empty"
caption() {
    (cd "$scratch/empty" && env -i PATH=/usr/bin:/bin "$@" "$usr/bin/aurivel-cli" caption 1)
}
check "aurivel-cli reads the installed database from anywhere" \
    bash -c "$(declare -f caption); usr='$usr' scratch='$scratch' caption HOME='$home' | grep -q '^Aasiaat - '"
xdg=$scratch/teacher-data
mkdir -p "$xdg/aurivel"
sed 's/^Aasiaat\r$/Moja stacja\r/' "$usr/share/aurivel/Baza.txt" >"$xdg/aurivel/BAZA.TXT"
check "a teacher's own database wins, under any case of its name" \
    bash -c "$(declare -f caption); usr='$usr' scratch='$scratch' caption HOME='$home' XDG_DATA_HOME='$xdg' | grep -q '^Moja stacja - '"
if (cd "$scratch/empty" && env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$usr/bin/aurivel-cli" chart 1 --size 260x200 -o "$scratch/x.png" >"$scratch/chart.log" 2>&1); then
    check "aurivel-cli chart 1 drew the installed station" test -s "$scratch/x.png"
else
    cat "$scratch/chart.log" >&2
    fail "aurivel-cli chart 1 from an empty folder"
fi

# The program with the teacher's folder: their database is read, and only Konf.bin is added.
status=0
start HOME="$home" XDG_DATA_HOME="$xdg" || status=$?
if [ "$status" -eq 0 ]; then echo "ok: the teacher's start ended cleanly"; else
    cat "$scratch/run.log" >&2
    fail "the teacher's start ended with $status"
fi
check "the teacher's folder holds their database and Konf.bin, nothing copied" \
    test "$(ls -A "$xdg/aurivel" | sort | tr '\n' ' ')" = "BAZA.TXT Konf.bin "
check "XDG_DATA_HOME is followed" test "$(ls -A "$home/.local/share/aurivel")" = Konf.bin

# aurivel-cli from the installed tree, with its map helper found beside it.
if env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$usr/bin/aurivel-cli" --data "$usr/share/aurivel" \
    map --layer opady --size 320x160 -o "$scratch/map.png" >"$scratch/cli.log" 2>&1; then
    check "aurivel-cli map wrote a picture" test -s "$scratch/map.png"
else
    cat "$scratch/cli.log" >&2
    fail "aurivel-cli map from the installed tree"
fi
# And the worksheet, whose helper is found beside it the same way.
if env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$usr/bin/aurivel-cli" --data "$usr/share/aurivel" \
    karta --trudnosc 1 --seed 7 -o "$scratch/karta.pdf" >"$scratch/karta.log" 2>&1; then
    check "aurivel-cli karta wrote a worksheet" test -s "$scratch/karta.pdf"
else
    cat "$scratch/karta.log" >&2
    fail "aurivel-cli karta from the installed tree"
fi

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "every check passed"
