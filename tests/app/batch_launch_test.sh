#!/bin/sh
# The curvex-batch launcher: the commands that only print run in the program
# linked with Qt Core alone, the others in the one with the GUI libraries; a
# program that is missing is named, and the core program refuses graphs.
set -u
launcher="$1"; core="$2"; graphs="$3"; fixture="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A tree with the launcher and one of its programs at their places.
programs=$(dirname "$core")
relative=$(realpath --relative-to="$(dirname "$launcher")" "$programs")
for kept in core graphs; do
    mkdir -p "$work/$kept/bin" "$work/$kept/bin/$relative"
    cp "$launcher" "$work/$kept/bin/"
done
cp "$core" "$work/core/bin/$relative/"
cp "$graphs" "$work/graphs/bin/$relative/"

[ "$("$work/core/bin/curvex-batch" calc 1+1)" = 2 ] || fail "calc without the graphs program"
[ "$("$work/core/bin/curvex-batch" roots --from=1 --to=4 'x-2')" = 2 ] || fail "roots without the graphs program"
"$work/core/bin/curvex-batch" --version | grep -q '^curvex-batch ' || fail "--version without the graphs program"
QT_QPA_PLATFORM=offscreen "$work/graphs/bin/curvex-batch" info "$fixture" >"$work/out" 2>&1 ||
    fail "info without the core program: $(cat "$work/out")"

for command in info render plot; do
    "$work/core/bin/curvex-batch" $command >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 1 ] && [ ! -s "$work/out" ] && grep -q "^curvex-batch: cannot run .*curvex-batch-graphs: " "$work/err" ||
        fail "$command without the graphs program: status $status, $(cat "$work/err")"
done
"$work/graphs/bin/curvex-batch" calc 1+1 >"$work/out" 2>"$work/err"
[ $? = 1 ] && grep -q "^curvex-batch: cannot run .*curvex-batch-core: " "$work/err" ||
    fail "calc without the core program: $(cat "$work/err")"

# The core program alone, as nobody should start it: graphs are not its work.
"$core" plot 'sin(x)' >"$work/out" 2>"$work/err"
[ $? = 1 ] && grep -q "^curvex-batch: plot is run by curvex-batch-graphs" "$work/err" ||
    fail "the core program given plot: $(cat "$work/err")"
# It needs no GUI library.
readelf -d "$core" | grep NEEDED | grep -q 'Qt6Gui' && fail "the core program loads the GUI library"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "launcher checks passed"
