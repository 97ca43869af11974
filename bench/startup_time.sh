#!/usr/bin/env bash
# Times the program's start as a pupil sees it: from exec to the title screen drawn, against a
# bare Qt window of the same size on the same display (the floor), in paired runs; prints the
# medians, the median of the pairs' ratios (target at most 1.1), the processor time and page
# faults each spent until then (the steadier figures on a busy machine; the main thread's time
# is the path to the title where other cores take the rest) and the program's resident memory
# once started (target at most 33 MB at the title).
#
#   bench/startup_time.sh [BUILD_FOLDER] [DATA_FOLDER]
#
# Defaults: build/ and build/run/ (`make data` prepares it). RUNS sets the pairs (default 30).
# Uses the display in DISPLAY, else starts Xvfb on a 1024 x 768 screen, and the session bus in
# DBUS_SESSION_BUS_ADDRESS, else one of its own. Use a release build (RelWithDebInfo) for
# figures.
set -euo pipefail

# A desktop session has a session bus, which Qt's accessibility bridge talks to as a window
# comes up. Without one, each program would start dbus-launch to look for a bus, a fork in
# the middle of start-up that a pupil's desktop never sees; both programs run under one bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session > /dev/null; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
# Absolute: each run starts from inside the data folder.
build="$(cd "${1:-$root/build}" && pwd)"
data="$(cd "${2:-$build/run}" && pwd)"
runs="${RUNS:-30}"
probe="$build/bench/startup_probe"
bare="$build/bench/bare_window"

for exe in "$probe" "$bare"; do
    [ -x "$exe" ] || { echo "no $exe (build with -DAURIVEL_BENCH=ON -DAURIVEL_GUI=ON)" >&2; exit 1; }
done
[ -f "$data/Baza.txt" ] || { echo "no Baza.txt in $data (make data)" >&2; exit 1; }

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp 2> /dev/null &
    xvfb=$!
    read -r -u "$fd" number
    export DISPLAY=":$number"
fi
trap '[ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null; rm -f "$out"' EXIT
export QT_QPA_PLATFORM=xcb
out="$(mktemp)"

# Prints "milliseconds cpu_milliseconds main_thread_cpu_milliseconds page_faults rss_shown_kb
# rss_settled_kb" of one run of the given executable, all but the last at the title drawn.
one_run() {
    local start
    start=$(date +%s%N)
    (cd "$data" && "$1" > "$out" 2> /dev/null)
    awk -v start="$start" '
        $1 == "shown_ns" { ms = ($2 - start) / 1e6 }
        $1 == "cpu_shown_us" { cpu = $2 / 1e3 }
        $1 == "main_cpu_shown_us" { main = $2 / 1e3 }
        $1 == "faults_shown" { faults = $2 }
        $1 == "rss_shown_kb" { shown = $2 }
        $1 == "rss_settled_kb" { settled = $2 }
        END {
            if (ms == "") exit 1
            printf "%.3f %.3f %.3f %d %d %d\n", ms, cpu, main, faults, shown, settled
        }' "$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

one_run "$probe" > /dev/null # once first: the files are then in the cache
one_run "$bare" > /dev/null
program_ms=() bare_ms=() ratios=() program_cpu=() bare_cpu=() cpu_ratios=()
program_main=() bare_main=() main_ratios=()
program_faults=() bare_faults=() program_rss=() program_rss_shown=()
ratio() { awk -v p="$1" -v b="$2" 'BEGIN { printf "%.4f", p / b }'; }
for ((i = 0; i < runs; i++)); do
    read -r ms cpu main faults shown settled < <(one_run "$probe")
    program_ms+=("$ms") program_cpu+=("$cpu") program_main+=("$main") program_faults+=("$faults")
    program_rss_shown+=("$shown") program_rss+=("$settled")
    read -r bms bcpu bmain bfaults _ _ < <(one_run "$bare")
    bare_ms+=("$bms") bare_cpu+=("$bcpu") bare_main+=("$bmain") bare_faults+=("$bfaults")
    # Each pair ran back to back, so a machine that slows down for a while slows both alike.
    ratios+=("$(ratio "$ms" "$bms")") cpu_ratios+=("$(ratio "$cpu" "$bcpu")")
    main_ratios+=("$(ratio "$main" "$bmain")")
done

m() { printf '%s\n' "$@" | median; }
awk -v p="$(m "${program_ms[@]}")" -v b="$(m "${bare_ms[@]}")" -v q="$(m "${ratios[@]}")" \
    -v pc="$(m "${program_cpu[@]}")" -v bc="$(m "${bare_cpu[@]}")" -v qc="$(m "${cpu_ratios[@]}")" \
    -v pm="$(m "${program_main[@]}")" -v bm="$(m "${bare_main[@]}")" -v qm="$(m "${main_ratios[@]}")" \
    -v pf="$(m "${program_faults[@]}")" -v bf="$(m "${bare_faults[@]}")" \
    -v rs="$(m "${program_rss_shown[@]}")" -v r="$(m "${program_rss[@]}")" -v n="$runs" 'BEGIN {
    printf "exec to title drawn, median of %d: aurivel %.1f ms, bare Qt window %.1f ms\n", n, p, b
    printf "ratio %.2f, the median of the runs paired (target at most 1.1)\n", q
    printf "processor time until then: aurivel %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", pc, bc, qc
    printf "  of the main thread: aurivel %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", pm, bm, qm
    printf "page faults until then: aurivel %d, bare Qt window %d\n", pf, bf
    printf "resident memory: %.1f MB at the title, %.1f MB a second later (target at most 33 MB at the title)\n", rs / 1024, r / 1024
}'
