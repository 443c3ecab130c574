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

expect_output "The Function Definition: UnKnown Symbol at Character 5" "$batch" plot -- 'sin(y)'
[ $? -eq 1 ] || fail "bad definition must exit 1"
head -c 65 "$work/g.cxf" > "$work/short.cxf"
expect_output "File is not a Curvex date file, and can not be opened." "$batch" info "$work/short.cxf"
[ $? -eq 1 ] || fail "short file must exit 1"
expect_output "Values Must be in (20 <= Size <= 2000)" "$batch" plot --size=10x10 -- 'x'
[ $? -eq 1 ] || fail "bad size must exit 1"
long="$(printf '%0251d' 1)"
expect_output "curvex-batch: a definition is longer than 250 characters" \
    "$batch" plot --save="$work/long.cxf" -- 'x' "$long"
[ $? -eq 1 ] || fail "a long definition must exit 1"
[ ! -e "$work/long.cxf" ] || fail "a refused plot must save nothing"

# A picture that cannot be written whole leaves the old one as it was.
echo "old picture" > "$work/old.png"
expect_output "Error Writing To File" sh -c "ulimit -f 2; exec \"\$0\" render \"\$1\" \"\$2\"" "$batch" "$work/g.cxf" "$work/old.png"
[ $? -eq 1 ] || fail "a render past the file size limit must exit 1"
[ "$(cat "$work/old.png")" = "old picture" ] || fail "a failed render replaced the old picture"
[ "$(ls "$work" | grep -c old.png)" -eq 1 ] || fail "a failed render left a temporary file"

# Byte patches with both checksums made right again.
patch_bytes() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc 2>/dev/null; }
sum16() { head -c "$2" "$1" | od -An -v -tu1 | awk '{ for (i = 1; i <= NF; i++) s += $i } END { print s % 65536 }'; }
put16() { patch_bytes "$1" "$2" "$(printf '\\%03o\\%03o' $(($3 % 256)) $(($3 / 256)))"; }
fix_sums() {
    put16 "$1" 61 "$(sum16 "$1" 61)"
    end=$(($(wc -c < "$1") - 2))
    put16 "$1" "$end" "$(sum16 "$1" "$end")"
}

# A crafted version text reaches the terminal escaped.
cp "$work/g.cxf" "$work/esc.cxf"
patch_bytes "$work/esc.cxf" 38 '\004\033[2J'
patch_bytes "$work/esc.cxf" 49 '\002'
fix_sums "$work/esc.cxf"
expect_output 'File Created By Version Number \x1B[2J, And Can Not Be Read By This Version' "$batch" info "$work/esc.cxf"
[ $? -eq 1 ] || fail "a newer version must exit 1"

# What is not a regular file is refused at once, never waited on.
mkfifo "$work/fifo.cxf"
expect_output "Error Opening File" timeout 20 "$batch" info "$work/fifo.cxf"
[ $? -eq 1 ] || fail "a FIFO must be refused with exit 1"
expect_output "Error Opening File" timeout 20 "$batch" render "$work" "$work/dir.png"
[ $? -eq 1 ] || fail "a folder must be refused with exit 1"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
