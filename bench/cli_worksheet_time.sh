#!/usr/bin/env bash
# Times `aurivel-cli karta` as a teacher runs it: one worksheet as a whole process (aurivel-cli
# starting its Qt helper, reading Baza.txt and Konf.bin, drawing the test, setting the two A4
# pages with their fonts and four charts, writing the PDF). Prints the median of the runs;
# the target is at most 300 ms.
#
#   bench/cli_worksheet_time.sh [EXECUTABLE] [DATA_FOLDER] [DIFFICULTY]
#
# Defaults: build/src/cli/aurivel-cli (its helper aurivel-cli-karta beside it), the shipped
# data/ folder, difficulty 1. RUNS sets the number of runs (default 21); each run takes
# another seed, so the stations and the charts differ as they do between sheets. Writes only
# into a temporary folder. Use a release build (RelWithDebInfo) for figures.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
exe="${1:-$root/build/src/cli/aurivel-cli}"
data="${2:-$root/data}"
difficulty="${3:-1}"
runs="${RUNS:-21}"
target_ms=300

[ -x "$exe" ] || { echo "no executable at $exe (build it: cmake --build build --target aurivel-cli)" >&2; exit 1; }
[ -x "$(dirname "$exe")/aurivel-cli-karta" ] || { echo "no aurivel-cli-karta beside $exe" >&2; exit 1; }
[ -f "$data/Baza.txt" ] || { echo "no Baza.txt in $data" >&2; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

sheet() { "$exe" --data "$data" karta --trudnosc "$difficulty" --seed "$1" -o "$out/karta.pdf" > /dev/null; }

# Once first: it must work, and the program, Qt and the fonts are then in the cache.
sheet 1
pages=$(pdfinfo "$out/karta.pdf" 2> /dev/null | awk '/^Pages:/ { print $2 }' || true)

times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    sheet $((1000 + i))
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
done

# Microseconds, sorted; the middle one (the mean of the two middle ones for an even count).
read -r median fastest slowest < <(printf '%s\n' "${times[@]}" | sort -n | awk '
    { t[NR] = $1 }
    END {
        m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m / 1000, t[1] / 1000, t[NR] / 1000
    }')
echo "one worksheet (difficulty $difficulty): median $median ms, fastest $fastest ms," \
    "slowest $slowest ms over $runs runs; PDF $(stat -c %s "$out/karta.pdf") bytes${pages:+, $pages pages}"
if awk -v m="$median" -v t="$target_ms" 'BEGIN { exit !(m > t) }'; then
    echo "  over the target of $target_ms ms" >&2
fi
