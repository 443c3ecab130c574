#!/bin/sh
# curvex before its window: --help and --version without a display, the usage
# on standard error for an option it does not know, and one line instead of
# Qt's platform text when no display can be reached.
set -u
curvex="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check STATUS STDOUT_TEXT STDERR_LINES ENV... -- ARGS...: an empty STDOUT_TEXT
# asks for nothing on standard output.
check() {
    expected_status="$1"; out_text="$2"; err_lines="$3"; shift 3
    env_args=""
    while [ "$1" != "--" ]; do env_args="$env_args $1"; shift; done
    shift
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $env_args "$curvex" "$@" >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    if [ -z "$out_text" ]; then out_ok=$([ -s "$work/out" ] && echo no || echo yes)
    else out_ok=$(grep -qF -- "$out_text" "$work/out" && echo yes || echo no); fi
    if [ "$status" != "$expected_status" ] || [ "$out_ok" = no ] ||
        [ "$lines" -ne "$err_lines" ] || { [ "$err_lines" -gt 0 ] && ! grep -q 'xvfb-run -a curvex' "$work/err"; }; then
        echo "FAIL: curvex $* with$env_args"
        echo "  expected status $expected_status, [$out_text] on stdout, $err_lines line(s) on stderr"
        echo "  got status $status, stdout:"; sed 's/^/    /' "$work/out"
        echo "  stderr:"; sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}

check 0 'Usage: curvex [OPTION...] [FILE.cxf...]' 0 -- --help
check 0 'Usage: curvex [OPTION...] [FILE.cxf...]' 0 -- -h
check 0 'curvex 0.' 0 -- --version
check 0 'curvex 0.' 0 -- some.cxf --version
check 1 '' 1 -- some.cxf
check 1 '' 1 -- a.cxf -style Fusion b.cxf
check 1 '' 1 -- -- -odd.cxf
# A display that cannot be reached gives the same line, not Qt's text.
check 1 '' 1 DISPLAY=:987654 XDG_RUNTIME_DIR="$work" -- some.cxf

# usage_error OPTION ARGS...: status 2, nothing on standard output, OPTION
# named and the usage on standard error.
usage_error() {
    option="$1"; shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$curvex" "$@" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" != 2 ] || [ -s "$work/out" ] || ! head -n 1 "$work/err" | grep -qF "'$option'" ||
        ! grep -qF 'Usage: curvex [OPTION...] [FILE.cxf...]' "$work/err"; then
        echo "FAIL: curvex $* should be a usage error"
        echo "  got status $status, stdout:"; sed 's/^/    /' "$work/out"
        echo "  stderr:"; sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}
usage_error frobnicate --frobnicate
usage_error x some.cxf -x
usage_error -style some.cxf -style

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
