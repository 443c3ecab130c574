#!/bin/sh
# A benchmark program honours Google Benchmark's flags: JSON on standard
# output with the ratio table on standard error, the console format with the
# table after it, and unknown flags refused.
set -u
# Optional: the runs to make (a benchmark filter), the first run's name and
# the start of its line in the ratio table; engine_bench's by default.
bench="$1"
filter="${2:-^BM_(Engine|Native)/E1$}"
first="${3:-BM_Native/E1}"
table="${4:-E1 .*SIN(X)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
run="--benchmark_filter=$filter --benchmark_min_time=0.001"

"$bench" $run --benchmark_format=json >"$work/out" 2>"$work/err" || fail "json run exited $?"
[ "$(head -c 1 "$work/out")" = "{" ] && [ "$(tail -c 2 "$work/out" | head -c 1)" = "}" ] ||
    fail "standard output is not one JSON object"
grep -q "\"name\": \"$first\"" "$work/out" || fail "JSON lacks the run"
grep -q "^$table" "$work/out" && fail "ratio table inside the JSON output"
grep -q "^$table" "$work/err" || fail "ratio table missing from standard error"

"$bench" $run >"$work/out" 2>/dev/null || fail "console run exited $?"
grep -n "$first" "$work/out" >/dev/null || fail "console output lacks the run"
[ "$(grep -n "^$table" "$work/out" | head -1 | cut -d: -f1)" -gt "$(grep -n "$first" "$work/out" | head -1 | cut -d: -f1)" ] ||
    fail "ratio table does not follow the console output"

"$bench" --benchmark_nonsense=1 >/dev/null 2>&1 && fail "an unknown flag was accepted"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
