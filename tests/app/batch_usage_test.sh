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

# plot's help shows every one of its options in an example, and each example
# runs, in order, in a folder of its own.
"$batch" plot --help >"$work/plot-help"
sed -n '/^Options:/,/^$/p' "$work/plot-help" | sed -n 's/^  \(--[a-z0-9-]*\).*/\1/p' >"$work/plot-options"
sed -n '/^Examples:/,$p' "$work/plot-help" | sed -n 's/^  curvex-batch //p' >"$work/plot-examples"
[ "$(wc -l <"$work/plot-options")" -gt 30 ] || { echo "FAIL: plot --help lists too few options"; failures=$((failures + 1)); }
while read -r option; do
    [ "$option" = --help ] && continue
    grep -qE -- "(^| )$option(=| |$)" "$work/plot-examples" ||
        { echo "FAIL: no example of plot's $option"; failures=$((failures + 1)); }
done <"$work/plot-options"
mkdir "$work/examples"
while read -r example; do
    (cd "$work/examples" && eval "\"\$batch\" $example") >"$work/out" 2>&1 ||
        { echo "FAIL: plot's example failed: $example"; cat "$work/out"; failures=$((failures + 1)); }
done <"$work/plot-examples"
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
# The options of the 2D and polar windows: forms and combinations.
check 2 err '--from Can Not Be Used With --3d' plot --3d --from=1 --surface=x "$png"
check 2 err '--samples Needs --polar' plot --samples=20 "$png" -- x
check 2 err '--fixup Can Not Be Used With --polar' plot --polar --fixup "$png" -- x
check 2 err '--yrange Needs --xrange' plot --yrange=0:1 "$png" -- x
check 2 err '--zoom Can Not Be Used With --xrange' plot --xrange=0:1 --zoom=3 "$png" -- x
check 2 err '--center Can Not Be Used With --xrange' plot --xrange=0:1 --center=0,0 "$png" -- x
check 2 err "Invalid value '1' for --center (use X,Y)" plot --center=1 "$png" x
check 2 err "Invalid value '1' for --xrange (use A:B)" plot --xrange=1 "$png" x
check 2 err "Invalid value '1:2:3' for --yrange (use C:D)" plot --xrange=0:1 --yrange=1:2:3 "$png" x
check 2 err "Invalid value 'pink' for --color (use a palette name or #RRGGBB)" plot --color=pink "$png" x
check 2 err "Invalid value '#12345' for --background" plot --background=#12345 "$png" x
check 2 err "Invalid value 'wide' for --width (use a whole number N)" plot --width=wide "$png" x
check 2 err "Invalid value '1.5' for --samples" plot --polar --samples=1.5 "$png" x
check 2 err "--width applies to the definitions after it, and none follows" plot "$png" x --width=2
check 2 err "Missing value after '--from' (use --from=A)" plot --from 1 "$png" x
check 2 err "Unknown option 'fix-up'" plot --fix-up "$png" x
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
# A value the dialogs refuse gets their message, named by its option.
check 1 err '--zoom: Error View Zoom Must Be <= 10,000 and >= 0.0001' plot --zoom=20000 "$png" x
check 1 err '--zoom: Zoom Value: UnKnown Symbol at Character 1' plot --zoom=abc "$png" x
check 1 err '--center: Error Cartesian X Center Value Must Be <= 28571.4285714285714 at the Current Zoom' \
    plot --center=1000000,0 "$png" x
check 1 err '--center: Error Cartesian Y Center Value Must Be >= -2000 at the Current Zoom' \
    plot --zoom=500 --center=0,-3000 "$png" x
check 1 err '--center: Cartesian Y Center Value: UnKnown Symbol at Character 1' plot --center=1,q "$png" x
check 1 err '--xrange: Lower Bound must be <= Upper Bound' plot --xrange=3:1 "$png" x
check 1 err '--xrange: Error View Zoom Must Be <= 10,000 and >= 0.0001' plot --xrange=1:1 "$png" x
check 1 err '--yrange: Error View Zoom Must Be <= 10,000 and >= 0.0001' plot --xrange=0:1 --yrange=0:100000000 "$png" x
check 1 err '--width: Values Must be in (1 <= Line Width <= 10)' plot --width=11 "$png" x
check 1 err '--samples: Values Must be in (10 <= Samples <= 10000)' plot --polar --samples=5 "$png" x
check 1 err '--ticks: Tick Mark Increments Must Be >= 0' plot --ticks=-1 "$png" x
check 1 err '--ticks: Tick Mark Increments: UnKnown Symbol at Character 1' plot --ticks=q "$png" x
check 1 err 'Lower Bound must be <= Upper Bound' plot --from=2 --to=1 "$png" x
check 1 err 'definition 2 "x": Upper Bound: UnKnown Symbol at Character 1' plot "$png" x --to=q x
check 1 err 'Lower Bound: Must be >= -100pi and <= 100pi' plot --polar --from=-400 "$png" x
# The 3D definitions' options: the add dialogs' checks and messages, named by the option.
check 1 err '--range1: X Lower Bound Must be <= Upper Bound' plot --3d --range1=2:1 --surface=x "$png"
check 1 err '--range2: Y Upper Bound: UnKnown Symbol at Character 1' plot --3d --range2=0:q --surface=x "$png"
check 1 err 'surface 2 "y": --lines: Values Must be in (0 <= Lines <= 100)' \
    plot --3d --surface=x --lines=101,1 --surface=y "$png"
check 1 err '--detail: Values Must be in (0 <= Detail <= 18)' plot --3d --detail=19,0 --surface=x "$png"
check 1 err '--rot-range: Lower Bound must be <= Upper Bound' plot --3d --rot-range=3:1 --rotate=x "$png"
check 1 err '--axis: Point 2 Y: UnKnown Symbol at Character 1' plot --3d --axis=0,0,1,q --rotate=x "$png"
check 1 err '--rot-detail: Values Must be in (0 <= Detail <= 0)' \
    plot --3d --rot-lines=100,100 --rot-detail=1,0 --rotate=x "$png"
check 1 err 'The Function Definition: UnKnown Symbol' plot --3d --range1=0:1 --surface=q "$png"
check 2 err "Invalid value '1' for --lines (use N1,N2)" plot --3d --lines=1 --surface=x "$png"
check 2 err "Invalid value '1,a' for --rot-detail (use LINES,CIRCLES)" plot --3d --rot-detail=1,a --rotate=x "$png"
check 2 err "Invalid value '1:2:3' for --range2 (use A:B)" plot --3d --range2=1:2:3 --surface=x "$png"
check 2 err "Invalid value 'z' for --axis (use x, y or X1,Y1,X2,Y2)" plot --3d --axis=z --rotate=x "$png"
check 2 err "Invalid value 'bad' for --color (use a palette name or #RRGGBB)" plot --3d --color=bad --rotate=x "$png"
check 2 err '--lines applies to the surfaces after it, and none follows' plot --3d --lines=1,2 --rotate=x "$png"
check 2 err '--axis applies to the rotated curves after it, and none follows' plot --3d --axis=y --surface=x "$png"
check 2 err '--color applies to the definitions after it, and none follows' plot --3d --surface=x --color=red "$png"
check 2 err '--rot-lines Needs --3d' plot --rot-lines=1,2 "$png" x
# Qt's own help options are not ours.
check 2 err "Unknown option 'help-all'" calc --help-all

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
