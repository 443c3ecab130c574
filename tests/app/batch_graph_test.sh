#!/bin/sh
# curvex-batch plot, info and render: what they print, write and exit with.
set -u
batch="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_output() {
    expected="$1"; shift
    actual=$("$@" 2>&1)
    status=$?
    [ "$actual" = "$expected" ] || fail "$*: expected [$expected] got [$actual]"
    return $status
}

"$batch" plot --size=400x300 --save="$work/g.cxf" --out="$work/g.png" -- 'sin(x)' '-x/2' || fail "plot exited $?"
expect_output "kind: 2D Cartesian
bitmap: 400 x 300
function: Y=f(x)=sin(x)
function: Y=f(x)=-x/2
labels: 0
fills: 0" "$batch" info "$work/g.cxf" || fail "info exited non-zero"

# render draws exactly what plot drew.
"$batch" render "$work/g.cxf" "$work/r.png" || fail "render exited $?"
cmp -s "$work/g.png" "$work/r.png" || fail "render differs from what plot drew"
"$batch" render "$work/g.cxf" "$work/r.bmp" || fail "render to bmp exited $?"
[ "$(head -c 2 "$work/r.bmp")" = "BM" ] || fail "not a bitmap file"
size=$(wc -c < "$work/g.cxf")
[ "$size" -gt 227 ] || fail "saved file too small: $size"

# A polar window: definitions of theta, read back and drawn the same way.
"$batch" plot --polar --size=300x200 --save="$work/p.cxf" --out="$work/p.png" -- '1+cos(theta)' 'x/4' ||
    fail "plot --polar exited $?"
expect_output "kind: Polar
bitmap: 300 x 200
function: R=f(Theta)=1+cos(theta)
function: R=f(Theta)=x/4
labels: 0
fills: 0" "$batch" info "$work/p.cxf" || fail "info of a polar file exited non-zero"
"$batch" render "$work/p.cxf" "$work/pr.png" || fail "render of a polar file exited $?"
cmp -s "$work/p.png" "$work/pr.png" || fail "polar render differs from what plot drew"

expect_output "The Function Definition: UnKnown Symbol at Character 5" "$batch" plot -- 'sin(y)'
[ $? -eq 1 ] || fail "bad definition must exit 1"
head -c 65 "$work/g.cxf" > "$work/short.cxf"
expect_output "File is not a Curvex date file, and can not be opened." "$batch" info "$work/short.cxf"
[ $? -eq 1 ] || fail "short file must exit 1"
expect_output "The Function Definition: UnKnown Symbol at Character 5" "$batch" plot --polar -- 'sin(y)'
[ $? -eq 1 ] || fail "bad polar definition must exit 1"
expect_output "Values Must be in (20 <= Size <= 2000)" "$batch" plot --size=10x10 -- 'x'
[ $? -eq 1 ] || fail "bad size must exit 1"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
