#!/bin/sh
# Times `curvex-batch plot` of the 50 curves sin(k*x)+x/k into a 1000 x 1000
# PNG, as a whole process, against gnuplot's png terminal plotting the same
# curves with 1000 samples. The two run in alternation; the medians and their
# ratio are printed.
#   bench/batch_plot_vs_gnuplot.sh [BATCH] [RUNS]
set -eu
batch="${1:-build/bin/curvex-batch}"
runs="${2:-21}"
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (Debian: gnuplot-nox)" >&2; exit 1; }
[ -x "$batch" ] || { echo "no $batch: run make first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

set --
k=1
while [ "$k" -le 50 ]; do
    set -- "$@" "sin($k*x)+x/$k"
    k=$((k + 1))
done

# The default 2D view spans x = +-499/35 across 1000 columns.
cat > "$work/curves.gp" <<EOF
set terminal png size 1000,1000
set output '$work/gnuplot.png'
set samples 1000
set xrange [-14.257:14.286]
unset key
plot for [k=1:50] sin(k*x)+x/k
EOF

# Milliseconds since the epoch.
now() { date +%s%N | cut -c1-13; }

: > "$work/curvex.ms"
: > "$work/gnuplot.ms"
i=0
while [ "$i" -lt "$runs" ]; do
    t0=$(now)
    "$batch" plot --size=1000x1000 --out="$work/curvex.png" -- "$@"
    t1=$(now)
    gnuplot "$work/curves.gp"
    t2=$(now)
    echo $((t1 - t0)) >> "$work/curvex.ms"
    echo $((t2 - t1)) >> "$work/gnuplot.ms"
    i=$((i + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
curvex=$(median "$work/curvex.ms")
gnuplot=$(median "$work/gnuplot.ms")
echo "curvex-batch plot: median $curvex ms over $runs runs ($(wc -c < "$work/curvex.png") bytes)"
echo "gnuplot png:       median $gnuplot ms over $runs runs ($(wc -c < "$work/gnuplot.png") bytes)"
awk -v a="$curvex" -v b="$gnuplot" 'BEGIN { printf "ratio %.2f (goal 0.30)\n", a / b }'
