#!/bin/sh
# A benchmark program honours Google Benchmark's flags: JSON (Google
# Benchmark's own document) or CSV on standard output with the ratio table on
# standard error, the console format with the table after it, --benchmark_out
# as a second report, and unknown flags refused.
#   bench_flags_test.sh BENCH RUNS TABLE_LINE CMAKE
# RUNS is a --benchmark_filter of the runs behind one line of the ratio table,
# TABLE_LINE a grep pattern of that line; CMAKE reads the JSON.
set -u
bench="$1"
runs="$2"
table="$3"
cmake="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $(basename "$bench"): $*"
    failures=$((failures + 1))
}
set -- "--benchmark_filter=$runs" --benchmark_min_time=0.001

"$bench" "$@" --benchmark_list_tests >"$work/names" 2>/dev/null || fail "listing the runs exited $?"
[ "$(wc -l <"$work/names")" -ge 2 ] || fail "the filter $runs selects fewer than two runs"

# json_names FILE: writes the names of the runs in a Google Benchmark JSON
# report, one a line, to json-names; fails when FILE is not one.
json_names() {
    "$cmake" -DREPORT="$1" -DNAMES="$work/json-names" -P "$(dirname "$0")/json_report_names.cmake" \
        >"$work/json-error" 2>&1
}

"$bench" "$@" --benchmark_format=json >"$work/out" 2>"$work/err" || fail "json run exited $?"
if json_names "$work/out"; then
    cmp -s "$work/names" "$work/json-names" || fail "the JSON report's runs differ from the filter's"
else
    fail "standard output is not a JSON report: $(cat "$work/json-error")"
fi
grep -q -- "$table" "$work/out" && fail "ratio table inside the JSON output"
grep -q -- "$table" "$work/err" || fail "ratio table missing from standard error after JSON"

"$bench" "$@" --benchmark_format=csv >"$work/out" 2>"$work/err" || fail "csv run exited $?"
head -n 1 "$work/out" | grep -q '^name,iterations,' || fail "standard output does not start with the CSV header"
[ "$(grep -vc '^name,\|^"' "$work/out")" -eq 0 ] || fail "lines other than CSV on standard output"
grep -q -- "$table" "$work/err" || fail "ratio table missing from standard error after CSV"

"$bench" "$@" --benchmark_out="$work/report.json" --benchmark_out_format=json >"$work/out" 2>/dev/null ||
    fail "run with --benchmark_out exited $?"
if json_names "$work/report.json"; then
    cmp -s "$work/names" "$work/json-names" || fail "the --benchmark_out report's runs differ from the filter's"
else
    fail "--benchmark_out did not write a JSON report: $(cat "$work/json-error")"
fi

# The console format names every run, then the table follows.
last_run=$(tail -n 1 "$work/names")
run_line=$(grep -n -F -- "$last_run" "$work/out" | head -n 1 | cut -d: -f1)
table_line=$(grep -n -- "$table" "$work/out" | head -n 1 | cut -d: -f1)
[ -n "$run_line" ] || fail "console output lacks $last_run"
[ -n "$table_line" ] && [ -n "$run_line" ] && [ "$table_line" -gt "$run_line" ] ||
    fail "ratio table does not follow the console output"

"$bench" --benchmark_nonsense=1 >/dev/null 2>&1 && fail "an unknown flag was accepted"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
