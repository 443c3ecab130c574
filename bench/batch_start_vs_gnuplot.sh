#!/bin/sh
# Times the start of a batch command that only prints, `curvex-batch calc 1+1`,
# as a whole process, against gnuplot printing the same sum (when installed).
# Each figure is the mean of RUNS runs in a row; the two alternate ROUNDS
# times and the medians and their ratio (goal 0.6) are printed.
#   bench/batch_start_vs_gnuplot.sh [BATCH] [RUNS] [ROUNDS]
set -eu
batch="${1:-build/bin/curvex-batch}"
runs="${2:-50}"
rounds="${3:-5}"
[ -x "$batch" ] || { echo "no $batch: run make first" >&2; exit 1; }
peer=$(command -v gnuplot || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Microseconds since the epoch.
now() { date +%s%N | cut -c1-16; }
# The mean time of one run of "$@", in milliseconds with two decimals.
mean_ms() {
    t0=$(now)
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$@" > /dev/null
        i=$((i + 1))
    done
    t1=$(now)
    echo "$(((t1 - t0) / runs))" | awk '{ printf "%.2f\n", $1 / 1000 }'
}

: > "$work/curvex.ms"
: > "$work/peer.ms"
r=0
while [ "$r" -lt "$rounds" ]; do
    mean_ms "$batch" calc 1+1 >> "$work/curvex.ms"
    [ -z "$peer" ] || mean_ms "$peer" -e "print 1+1" >> "$work/peer.ms"
    r=$((r + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
curvex=$(median "$work/curvex.ms")
if [ -z "$peer" ]; then
    echo "curvex-batch calc 1+1: $curvex ms (gnuplot is not installed, Debian: gnuplot-nox, so no ratio)"
    exit 0
fi
other=$(median "$work/peer.ms")
echo "curvex-batch calc 1+1: $curvex ms, gnuplot -e 'print 1+1': $other ms, ratio $(echo "$curvex $other" | awk '{ printf "%.2f", $1 / $2 }') (goal 0.6)"
