#!/usr/bin/env bash
# Times `aurivel-cli chart` for one station as a whole process: start, reading Baza.txt and
# Konf.bin, drawing and writing the picture. The target is at most 100 ms a run.
#
#   bench/cli_chart_time.sh [EXECUTABLE] [DATA_FOLDER] [STATION] [SIZE]
#
# Defaults: build/src/cli/aurivel-cli, the shipped data/ folder, station 1, 260x200 (the
# chart window of a small screen). RUNS sets the number of runs (default 50). Uses hyperfine
# when it is installed, else a loop of runs timed here. Writes only into a temporary folder.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/src/cli/aurivel-cli}"
data="${2:-$root/data}"
station="${3:-1}"
size="${4:-260x200}"
runs="${RUNS:-50}"
target_ms=100

[ -x "$exe" ] || { echo "no executable at $exe (build it: cmake --build build --target aurivel-cli)" >&2; exit 1; }
[ -f "$data/Baza.txt" ] || { echo "no Baza.txt in $data" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

for format in png svg; do
    command=("$exe" --data "$data" chart "$station" --size "$size" -o "$out/chart.$format")
    "${command[@]}" # once first: it must work, and the files are then in the cache

    if command -v hyperfine > /dev/null; then
        hyperfine --warmup 5 --runs "$runs" --shell=none --export-json "$out/$format.json" \
            "${command[*]}" > /dev/null
        figures=$(python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%.1f %.1f %.1f" % (r["mean"] * 1000, r["stddev"] * 1000, r["max"] * 1000))' "$out/$format.json")
        read -r mean sd max <<< "$figures"
        echo "chart $size $format: mean $mean ms ± $sd ms, slowest $max ms over $runs runs (hyperfine)"
    else
        start=$(date +%s%N)
        for ((i = 0; i < runs; i++)); do "${command[@]}"; done
        end=$(date +%s%N)
        mean=$(( (end - start) / runs / 1000 ))
        mean=$(printf '%d.%03d' $((mean / 1000)) $((mean % 1000)))
        echo "chart $size $format: mean $mean ms over $runs runs (shell loop)"
    fi
    awk -v m="$mean" -v t="$target_ms" 'BEGIN { exit !(m <= t) }' ||
        echo "  over the target of $target_ms ms" >&2
done
