#!/usr/bin/env bash
# The screenshot tool over the shared files: a 1024 x 768 PNG of the program's windows. The
# tool itself fails when the program reports a problem, which the picture would show. A
# picture of one colour packs into a few kilobytes; the windows, the map and the chart do not.
# Usage: screenshot.sh AURIVEL_SCREENSHOT DATA_FOLDER
set -euo pipefail
tool=${1:?} data=${2:?}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
QT_QPA_PLATFORM=offscreen timeout 60 "$tool" "$data" "$scratch/shot.png"
header=$(head -c 24 "$scratch/shot.png" | od -An -tx1 | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || { echo "FAIL: not a PNG" >&2; exit 1; }
width=$((16#${header:32:8})) height=$((16#${header:40:8}))
[ "$width" -eq 1024 ] && [ "$height" -eq 768 ] || { echo "FAIL: ${width}x$height" >&2; exit 1; }
size=$(stat -c %s "$scratch/shot.png")
[ "$size" -gt 40000 ] || { echo "FAIL: only $size bytes: an empty picture" >&2; exit 1; }
echo "ok: ${width}x$height, $size bytes"
