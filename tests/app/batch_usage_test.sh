#!/bin/sh
# curvex-batch usage: usage errors exit 2 with the usage on standard error and
# nothing on standard output; help and the version go to standard output.
set -u
batch="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check STATUS WHERE TEXT ARGS...: WHERE (out or err) must hold TEXT and the
# other stream must be empty.
check() {
    expected_status="$1"; where="$2"; text="$3"; shift 3
    "$batch" "$@" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$where" = out ]; then other=err; else other=out; fi
    if [ "$status" != "$expected_status" ] || ! grep -qF -- "$text" "$work/$where" || [ -s "$work/$other" ]; then
        echo "FAIL: curvex-batch $*"
        echo "  expected status $expected_status and [$text] on std$where only"
        echo "  got status $status, stdout:"; sed 's/^/    /' "$work/out"
        echo "  stderr:"; sed 's/^/    /' "$work/err"
        failures=$((failures + 1))
    fi
}

check 0 out 'curvex-batch 0.' --version
check 0 out 'Usage: curvex-batch COMMAND' --help
check 2 err 'Usage: curvex-batch COMMAND'
check 2 err "unknown command 'frob'" frob
check 2 err 'Usage: curvex-batch COMMAND' --version extra
# Each command's help names it and spells its options as the top-level usage.
check 0 out 'Usage: curvex-batch calc [--x=TEXT] [--z=TEXT] [--scientific] [--] DEFINITION' calc --help
check 0 out '  --x=TEXT ' calc -h
check 0 out '  --save=FILE.cxf ' plot --help
check 0 out 'Usage: curvex-batch info FILE.cxf' info --help
check 0 out 'Usage: curvex-batch render FILE.cxf OUT.png|OUT.bmp|OUT.svg|OUT.pdf' render --help
check 2 err "Unknown option 'y'" calc --y=1 -- x
check 2 err "put -- before" calc -1/2
check 2 err "Missing value after '--x'" calc --x
check 2 err 'option --x given more than once' calc --x=1 --x=2 -- x
check 2 err 'option --scientific given more than once' calc --scientific --scientific -- x
check 2 err 'option --size given more than once' plot --size=100x100 --size=200x200 -- x
check 2 err 'option --zoom given more than once' plot --3d --zoom=2 --zoom=3 --surface=x
check 0 out '  --surface=DEF ' plot --help
check 2 err 'Usage: curvex-batch calc' calc
check 2 err 'Usage: curvex-batch calc' calc -- x x
check 2 err 'Usage: curvex-batch info FILE.cxf' info
check 2 err 'Usage: curvex-batch render' render only-one.cxf
# A program message is not a usage error.
check 1 err 'Error Opening File' info "$work/missing.cxf"
check 1 out 'Division by Zero' calc -- '1/0'
# Qt's own help options are not ours.
check 2 err "Unknown option 'help-all'" calc --help-all

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
