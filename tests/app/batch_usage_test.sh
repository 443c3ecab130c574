#!/bin/sh
# curvex-batch usage: usage errors exit 2 with the usage on standard error and
# nothing on standard output; help and the version go to standard output.
set -u
batch="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check STATUS WHERE TEXT ARGS...: WHERE (out or err) must hold TEXT and the
# other stream must be empty; a usage error (2) also shows a usage line.
check() {
    expected_status="$1"; where="$2"; text="$3"; shift 3
    "$batch" "$@" >"$work/out" 2>"$work/err"
    status=$?
    if [ "$where" = out ]; then other=err; else other=out; fi
    usage_ok=true
    [ "$expected_status" != 2 ] || grep -q '^Usage: curvex-batch ' "$work/err" || usage_ok=false
    if [ "$status" != "$expected_status" ] || ! grep -qF -- "$text" "$work/$where" || [ -s "$work/$other" ] ||
        [ "$usage_ok" = false ]; then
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
check 2 err "Missing value after '--x' (use --x=TEXT)" calc --x
# A value follows '='; the next word is never taken for it.
check 2 err "Missing value after '--size' (use --size=WxH)" plot --size --out="$work/p.png" x
check 2 err "Missing value after '--size'" plot -size 100x100 --out="$work/p.png" x
check 2 err "Missing value after '--save' (use --save=FILE.cxf)" plot --save "$work/p.cxf" --out="$work/p.png" x
check 2 err "Missing value after '--surface'" plot --3d --surface --out="$work/p.png"
check 2 err "Missing value after '--z'" calc --z -- x
[ ! -e "$work/p.png" ] || { echo "FAIL: an option without its value wrote a picture"; failures=$((failures + 1)); }
check 0 out '2' calc --x=2 -- --x
check 2 err 'option --x given more than once' calc --x=1 --x=2 -- x
check 2 err 'option --scientific given more than once' calc --scientific --scientific -- x
check 2 err 'option --size given more than once' plot --size=100x100 --size=200x200 -- x
check 2 err 'option --zoom given more than once' plot --3d --zoom=2 --zoom=3 --surface=x
check 0 out '  --surface=DEF ' plot --help
check 2 err 'Usage: curvex-batch calc' calc
check 2 err 'Usage: curvex-batch calc' calc -- x x
check 2 err 'Usage: curvex-batch info FILE.cxf' info
check 2 err 'Usage: curvex-batch render' render only-one.cxf
# A value not of its option's form, options that do not go together and a
# plot with nowhere to go are usage errors; the value is shown escaped.
png="--out=$work/p.png"
check 2 err 'nothing to do: give --save=FILE.cxf, --out=IMAGE or both' plot x
check 2 err 'nothing to do' plot --3d --surface=x
check 2 err "Invalid value 'abc' for --size (use WxH)" plot --size=abc "$png" x
check 2 err "Invalid value '100x' for --size (use WxH)" plot --size=100x "$png" x
check 2 err "Invalid value '100x100x100' for --size (use WxH)" plot --size=100x100x100 "$png" x
check 2 err "Invalid value 'a\x1B[2J' for --size" plot --size="$(printf 'a\033[2J')" "$png" x
check 2 err "Invalid value 'abc' for --zoom (use a whole number N)" plot --3d --zoom=abc --surface=x "$png"
check 2 err "Invalid value '2.5' for --zoom" plot --3d --zoom=2.5 --surface=x "$png"
check 2 err "Invalid value 'w' for --dep (use x, y or z)" plot --3d --dep=w --surface=x "$png"
check 2 err "Invalid value '1,2' for --angles (use AX,AY,AZ)" plot --3d --angles=1,2 --surface=x "$png"
check 2 err "Invalid value '1,2,3,4' for --angles" plot --3d --angles=1,2,3,4 --surface=x "$png"
check 2 err '--zoom Needs --3d' plot --zoom=5 "$png" -- x
check 2 err '--surface Needs --3d' plot --surface=x "$png"
check 2 err '--polar Can Not Be Used With --3d' plot --polar --3d --surface=x "$png"
check 2 err 'A 3D Plot Takes Its Definitions With --surface and --rotate' plot --3d "$png" -- x
# A program message is not a usage error; one about a file names it.
check 1 err "$work/missing.cxf: Error Opening File" info "$work/missing.cxf"
check 1 err "$work/missing.cxf: Error Opening File" render "$work/missing.cxf" "$work/r.png"
check 1 out 'Division by Zero' calc -- '1/0'
check 1 err 'Values Must be in (20 <= Size <= 2000)' plot --size=10x10 "$png" x
check 1 err 'Values Must be in (20 <= Size <= 2000)' plot --size=99999999999x100 "$png" x
check 1 err 'Values Must be in (1 <= Zoom <= 1000)' plot --3d --zoom=1001 --surface=x "$png"
# Qt's own help options are not ours.
check 2 err "Unknown option 'help-all'" calc --help-all

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
