#!/usr/bin/env bash
# Times `aurivel-cli chart` as a teacher runs it:
#   1. one station's chart as a whole process (start, reading Baza.txt and Konf.bin, drawing,
#      writing), PNG and SVG: target at most 10 ms a run;
#   2. every station of the database in one process (`chart all -o FOLDER/`), PNG: target at
#      most 3 s for 1000 stations;
#   3. when gnuplot is installed, gnuplot drawing a comparable chart (precipitation bars and a
#      temperature line, same size, PNG) of every station in one process, and the ratio.
#
#   bench/cli_chart_time.sh [EXECUTABLE] [DATA_FOLDER] [STATION] [SIZE]
#
# Defaults: build/src/cli/aurivel-cli, the shipped data/ folder, station 1, 800x600. RUNS sets
# the runs of part 1 (default 50), RUNS_ALL those of parts 2 and 3 (default 3; the best run
# counts). GNUPLOT_TERMINAL chooses gnuplot's terminal (default png, libgd's, which like
# Aurivel draws without smoothing; pngcairo smooths and is slower). Uses hyperfine for part 1
# when it is installed, else a loop of runs timed here. Writes only into a temporary folder.
# Use a release build (RelWithDebInfo) for figures.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/src/cli/aurivel-cli}"
data="${2:-$root/data}"
station="${3:-1}"
size="${4:-800x600}"
runs="${RUNS:-50}"
runs_all="${RUNS_ALL:-3}"
terminal="${GNUPLOT_TERMINAL:-png}"
target_one_ms=10
target_all_s_per_1000=3

[ -x "$exe" ] || { echo "no executable at $exe (build it: cmake --build build --target aurivel-cli)" >&2; exit 1; }
[ -f "$data/Baza.txt" ] || { echo "no Baza.txt in $data" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

now_ns() { date +%s%N; }
# Milliseconds between two times in nanoseconds, with three decimals.
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) / 1e6 }'; }
over() { awk -v m="$1" -v t="$2" 'BEGIN { exit !(m > t) }'; }

# 1. One chart, whole process.
for format in png svg; do
    command=("$exe" --data "$data" chart "$station" --size "$size" -o "$out/chart.$format")
    "${command[@]}" # once first: it must work, and the files are then in the cache

    if command -v hyperfine > /dev/null; then
        hyperfine --shell=none --warmup 5 --runs "$runs" --export-json "$out/$format.json" \
            "${command[*]}" > /dev/null 2>&1
        figures=$(python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%.1f %.1f %.1f %.1f" % (r["mean"] * 1000, r["stddev"] * 1000, r["min"] * 1000, r["max"] * 1000))' "$out/$format.json")
        read -r mean sd min max <<< "$figures"
        echo "one chart $size $format: mean $mean ms ± $sd ms, fastest $min ms, slowest $max ms over $runs runs (hyperfine)"
    else
        start=$(now_ns)
        for ((i = 0; i < runs; i++)); do "${command[@]}"; done
        mean=$(awk -v t="$(ms_between "$start" "$(now_ns)")" -v n="$runs" 'BEGIN { printf "%.1f", t / n }')
        echo "one chart $size $format: mean $mean ms over $runs runs (shell loop)"
    fi
    ! over "$mean" "$target_one_ms" || echo "  over the target of $target_one_ms ms" >&2
done
echo "  PNG file: $(stat -c %s "$out/chart.png") bytes"

# The best of RUNS_ALL runs of a command, in milliseconds; the command's output is dropped.
best_ms() {
    local best="" start t
    for ((i = 0; i < runs_all; i++)); do
        start=$(now_ns)
        "$@" > /dev/null
        t=$(ms_between "$start" "$(now_ns)")
        if [ -z "$best" ] || over "$best" "$t"; then best=$t; fi
    done
    echo "$best"
}

# 2. Every station in one process.
stations=$("$exe" --data "$data" table | tail -n +2 | wc -l)
all_ms=$(best_ms "$exe" --data "$data" chart all --size "$size" -o "$out/all/")
files=$(find "$out/all" -type f | wc -l)
[ "$files" -eq "$stations" ] || { echo "chart all wrote $files files for $stations stations" >&2; exit 1; }
echo "chart all $size png: $stations charts in $(awk -v t="$all_ms" 'BEGIN { printf "%.2f", t / 1000 }') s" \
    "($(awk -v t="$all_ms" -v n="$stations" 'BEGIN { printf "%.2f", t / n }') ms a chart," \
    "$(du -sk "$out/all" | cut -f1) kB on disk), best of $runs_all"
target_all_ms=$(awk -v n="$stations" -v t="$target_all_s_per_1000" 'BEGIN { print n * t }')
! over "$all_ms" "$target_all_ms" || echo "  over the target of $target_all_s_per_1000 s for 1000 charts" >&2

# 3. gnuplot, the same stations' bars and lines in one process.
if ! command -v gnuplot > /dev/null; then
    echo "gnuplot: not installed, no comparison (Debian: gnuplot-nox)"
    exit 0
fi
# Blocks of 12 months (month, temperature, precipitation) from the station table, one block
# a station, as gnuplot's "index" takes them.
"$exe" --data "$data" table |
    awk -F'\t' 'NR > 1 { for (m = 1; m <= 12; m++) printf "%d %s %s\n", m, $(9 + m), $(21 + m); printf "\n\n" }' \
        > "$out/stations.dat"
mkdir -p "$out/gnuplot"
width=${size%[xX]*}
height=${size#*[xX]}
cat > "$out/charts.gp" << EOF
set terminal $terminal size $width,$height
set style fill solid 1.0 border -1
set boxwidth 0.8
set xrange [0.5:12.5]
set xtics 1,1,12
set ytics nomirror
set y2tics
set y2range [0:*]
set key off
do for [i=0:$((stations - 1))] {
    set output sprintf("$out/gnuplot/%04d.png", i + 1)
    plot "$out/stations.dat" index i using 1:3 axes x1y2 with boxes lc rgb "#2060c0", \\
         "" index i using 1:2 with lines lw 2 lc rgb "red"
}
EOF
# Its notes on empty ranges (a station without rain) are no concern here.
quiet_gnuplot() { gnuplot "$@" 2> /dev/null; }
gnuplot_ms=$(best_ms quiet_gnuplot "$out/charts.gp")
echo "gnuplot ($terminal) $size: $stations charts in $(awk -v t="$gnuplot_ms" 'BEGIN { printf "%.2f", t / 1000 }') s," \
    "$(du -sk "$out/gnuplot" | cut -f1) kB on disk, best of $runs_all"
echo "gnuplot / aurivel-cli: $(awk -v g="$gnuplot_ms" -v a="$all_ms" 'BEGIN { printf "%.1f", g / a }') times the time"
