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
# Vector pictures: SVG and PDF by the name, from render and plot alike; an
# unknown type names those that work and writes nothing.
"$batch" render "$work/g.cxf" "$work/r.svg" || fail "render to svg exited $?"
grep -q '<svg width="400" height="300"' "$work/r.svg" || fail "the svg is not the bitmap's size"
"$batch" render "$work/g.cxf" "$work/r.pdf" || fail "render to pdf exited $?"
[ "$(head -c 4 "$work/r.pdf")" = "%PDF" ] || fail "not a pdf file"
"$batch" plot --size=200x100 --out="$work/o.svg" -- 'x' || fail "plot --out=svg exited $?"
grep -q '<svg width="200" height="100"' "$work/o.svg" || fail "plot did not write the svg"
expect_output "Unknown Image Type $work/r.gif (use .png, .bmp, .svg or .pdf)" "$batch" render "$work/g.cxf" "$work/r.gif"
[ $? -eq 1 ] || fail "an unknown image type must exit 1"
[ ! -e "$work/r.gif" ] || fail "an unknown image type wrote a file"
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

expect_output "The Function Definition: UnKnown Symbol at Character 5" "$batch" plot --out="$work/bad.png" -- 'sin(y)'
[ $? -eq 1 ] || fail "bad definition must exit 1"
# One of several definitions refused is named by its place and text.
expect_output "definition 2 \"sin(y)\": The Function Definition: UnKnown Symbol at Character 5" \
    "$batch" plot --out="$work/bad.png" -- 'x' 'sin(y)' 'x^2'
[ $? -eq 1 ] || fail "bad second definition must exit 1"
head -c 65 "$work/g.cxf" > "$work/short.cxf"
expect_output "$work/short.cxf: File is not a Curvex data file, and can not be opened." "$batch" info "$work/short.cxf"
[ $? -eq 1 ] || fail "short file must exit 1"
expect_output "The Function Definition: UnKnown Symbol at Character 5" \
    "$batch" plot --polar --out="$work/bad.png" -- 'sin(y)'
[ $? -eq 1 ] || fail "bad polar definition must exit 1"
expect_output "Values Must be in (20 <= Size <= 2000)" "$batch" plot --size=10x10 --out="$work/bad.png" -- 'x'
[ $? -eq 1 ] || fail "bad size must exit 1"
set --
for k in $(seq 51); do set -- "$@" "$k*x"; done
expect_output "definition 51 \"51*x\": This Window Can Not Accept More Than 50 Functions" \
    "$batch" plot --size=100x100 --out="$work/bad.png" -- "$@"
[ $? -eq 1 ] || fail "a 51st definition must exit 1"
[ ! -e "$work/bad.png" ] || fail "a refused plot must write no picture"

# Each kind of definition is taken up to the engine's and the files' 255
# characters (the dialogs' fields hold 250) and read back whole; a longer one
# is refused, never cut; an error in the last character is reported there.
# plot_one KIND TEXT FILE: plots TEXT as the one definition of KIND into FILE.
plot_one() {
    case "$1" in
        2d) "$batch" plot --save="$3" -- "$2" ;;
        polar) "$batch" plot --polar --save="$3" -- "$2" ;;
        surface) "$batch" plot --3d --surface="$2" --save="$3" ;;
        rotated) "$batch" plot --3d --rotate="$2" --save="$3" ;;
    esac
}
long="x+$(printf '%0254d' 1)"
for case in "2d|Y=f(x)=|a definition" "polar|R=f(Theta)=|a definition" "surface|Z=f(x,y)=|a surface" \
    "rotated|Y=f(x)=|a rotated curve"; do
    kind=${case%%|*}; rest=${case#*|}; prefix=${rest%%|*}; name=${rest#*|}
    for length in 250 255; do
        text="$(printf "%0$((length - 2))d" 1)+x"
        plot_one "$kind" "$text" "$work/$kind-$length.cxf" || fail "$kind: $length characters were refused"
        "$batch" info "$work/$kind-$length.cxf" | grep -qxF "function: $prefix$text" ||
            fail "$kind: info does not show the $length characters whole"
    done
    expect_output "curvex-batch: $name is longer than 255 characters" plot_one "$kind" "$long" "$work/$kind-256.cxf"
    [ $? -eq 1 ] || fail "$kind: 256 characters must exit 1"
    [ ! -e "$work/$kind-256.cxf" ] || fail "$kind: a refused plot must save nothing"
    expect_output "The Function Definition: Illegal Char at Character 255" \
        plot_one "$kind" "$(printf '%0252d' 1)+x," "$work/$kind-bad.cxf"
    [ $? -eq 1 ] || fail "$kind: an error at character 255 must exit 1"
done
expect_output "curvex-batch: definition 2 is longer than 255 characters" \
    "$batch" plot --save="$work/longer.cxf" -- 'x' "$long"
[ $? -eq 1 ] || fail "a long second definition must exit 1"
[ ! -e "$work/longer.cxf" ] || fail "a refused plot must save nothing"

# Every message about a file names it; a wrong picture type is refused before
# anything is written.
expect_output "Unknown Image Type $work/g.jpg (use .png, .bmp, .svg or .pdf)" \
    "$batch" plot --save="$work/typed.cxf" --out="$work/g.jpg" -- 'x'
[ $? -eq 1 ] || fail "an unknown picture type must exit 1"
[ ! -e "$work/typed.cxf" ] || fail "a plot refused for its picture type saved the graph"
expect_output "Unknown Image Type $work/g.jpg (use .png, .bmp, .svg or .pdf)" "$batch" render "$work/g.cxf" "$work/g.jpg"
[ $? -eq 1 ] || fail "render to an unknown picture type must exit 1"
expect_output "$work/none/g.cxf: Error Creating File
No such file or directory" "$batch" plot --save="$work/none/g.cxf" -- 'x'
[ $? -eq 1 ] || fail "a graph that cannot be saved must exit 1"
expect_output "Unable to Write Image File $work/none/g.png
No such file or directory" "$batch" plot --out="$work/none/g.png" -- 'x'
[ $? -eq 1 ] || fail "a picture that cannot be written must exit 1"

# A picture that cannot be written whole leaves the old one as it was.
echo "old picture" > "$work/old.png"
expect_output "Unable to Write Image File $work/old.png
File too large" sh -c "ulimit -f 2; exec \"\$0\" render \"\$1\" \"\$2\"" "$batch" "$work/g.cxf" "$work/old.png"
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
expect_output "$work/esc.cxf: File Created By Version Number \\x1B[2J, And Can Not Be Read By This Version" \
    "$batch" info "$work/esc.cxf"
[ $? -eq 1 ] || fail "a newer version must exit 1"

# What is not a regular file is refused at once, never waited on.
mkfifo "$work/fifo.cxf"
expect_output "$work/fifo.cxf: Error Opening File" timeout 20 "$batch" info "$work/fifo.cxf"
[ $? -eq 1 ] || fail "a FIFO must be refused with exit 1"
expect_output "$work: Error Opening File" timeout 20 "$batch" render "$work" "$work/dir.png"
[ $? -eq 1 ] || fail "a folder must be refused with exit 1"

# 3D: plot, info and render agree; refusals exit 1 with their message.
"$batch" plot --3d --size=300x200 --surface='x*z' --dep=y --rotate='x^2' --angles=30,20,10 --zoom=90 \
    --surface='x-z' --rotate='1-x' --save="$work/s.cxf" --out="$work/s.png" || fail "plot --3d exited $?"
expect_output "kind: 3D Cartesian
bitmap: 300 x 200
function: Y=f(x,z)=x*z
function: Y=f(x,z)=x-z
function: Y=f(x)=x^2
function: Y=f(x)=1-x
labels: 0
fills: 0" "$batch" info "$work/s.cxf" || fail "info of a 3D file exited non-zero"
"$batch" render "$work/s.cxf" "$work/t.png" || fail "render of a 3D file exited $?"
cmp -s "$work/s.png" "$work/t.png" || fail "render differs from what plot --3d drew"
out3d="--out=$work/bad3d.png"
expect_output "Values Must be in (1 <= Zoom <= 1000)" "$batch" plot --3d --zoom=0 --surface='x' "$out3d"
[ $? -eq 1 ] || fail "bad zoom must exit 1"
expect_output "Error: UnKnown Symbol at Character 1; in Field: \"Rotate Parallel to Y Axis\"" \
    "$batch" plot --3d --angles=0,q,0 --surface='x' "$out3d"
[ $? -eq 1 ] || fail "bad angle must exit 1"
expect_output "The Function Definition: UnKnown Symbol at Character 1" "$batch" plot --3d --surface='z' "$out3d"
[ $? -eq 1 ] || fail "a surface of the dependent variable must exit 1"
expect_output "surface 2 \"z\": The Function Definition: UnKnown Symbol at Character 1" \
    "$batch" plot --3d --surface='x' --surface='z' "$out3d"
[ $? -eq 1 ] || fail "the second surface, of the dependent variable, must exit 1"
expect_output "rotated curve 1 \"y\": The Function Definition: UnKnown Symbol at Character 1" \
    "$batch" plot --3d --surface='x' --rotate='y' "$out3d"
[ $? -eq 1 ] || fail "a rotated curve of y must exit 1"
# Each angle is a text of its own, up to 255 characters.
zeros=$(printf '%0255d' 0)
"$batch" plot --3d --surface=x --angles="$zeros,$zeros,$zeros" --save="$work/angles.cxf" ||
    fail "255-character angles were refused"
for case in "curvex-batch: surface 2 is longer than 255 characters|--surface=x|--surface=$long" \
    "curvex-batch: rotated curve 1 is longer than 255 characters|--rotate=$long|--surface=x" \
    "curvex-batch: the Y angle of --angles is longer than 255 characters|--angles=0,$long,0|--surface=x"; do
    message=${case%%|*}; rest=${case#*|}
    expect_output "$message" "$batch" plot --3d "${rest%%|*}" "${rest#*|}" --save="$work/longer-3d.cxf"
    [ $? -eq 1 ] || fail "$message: must exit 1"
done
[ ! -e "$work/longer-3d.cxf" ] || fail "a refused 3D plot must save nothing"

# A target that is not a regular file is refused and stays as it was: a FIFO
# (which no reader holds open) and a link to a FIFO.
mkdir "$work/special"
mkfifo "$work/special/fifo.png" "$work/special/fifo.cxf"
ln -s fifo.cxf "$work/special/link.cxf"
for target in "--out=$work/special/fifo.png" "--save=$work/special/fifo.cxf" "--save=$work/special/link.cxf"; do
    "$batch" plot "$target" x 2>"$work/err"
    [ $? -eq 1 ] || fail "plot $target must exit 1"
    grep -q "Not a regular file" "$work/err" || fail "plot $target: [$(cat "$work/err")]"
done
[ -p "$work/special/fifo.png" ] && [ -p "$work/special/fifo.cxf" ] || fail "a FIFO was replaced"
[ -L "$work/special/link.cxf" ] || fail "the link to a FIFO was replaced"
[ "$(ls -A "$work/special" | wc -l)" -eq 3 ] || fail "a refused save left files: $(ls -A "$work/special")"

# File names are used as their bytes, UTF-8 or not, whatever the locale; a
# message shows a byte that is not UTF-8 as \xHH.
for locale in C C.UTF-8; do
    graph=$(printf "$work/caf\351-$locale.cxf"); picture=$(printf "$work/out\351-$locale.png")
    LC_ALL=$locale "$batch" plot --save="$graph" x || fail "$locale: plot to a Latin-1 name exited $?"
    [ -f "$graph" ] || fail "$locale: no file of the Latin-1 name: $(ls "$work")"
    LC_ALL=$locale "$batch" info "$graph" >/dev/null || fail "$locale: info of a Latin-1 name exited $?"
    LC_ALL=$locale "$batch" render "$graph" "$picture" || fail "$locale: render to a Latin-1 name exited $?"
    [ -f "$picture" ] || fail "$locale: the picture is not under its bytes: $(ls "$work")"
    expect_output "$work/none\xE9.cxf: Error Opening File
No such file or directory" env LC_ALL=$locale "$batch" info "$(printf "$work/none\351.cxf")"
done

# Every output is checked before any is written: a job that cannot write its
# picture saves no graph file either, nor the other way round.
touch "$work/plain"
for case in "--out=$work/half.gif|Unknown Image Type" "--out=$work/missing/half.png|No such file or directory" \
    "--out=$work/plain/half.png|Not a directory"; do
    for kind in 2d 3d; do
        if [ $kind = 3d ]; then set -- --3d --surface=x; else set -- x; fi
        "$batch" plot --save="$work/half.cxf" "${case%%|*}" "$@" 2>"$work/err"
        [ $? -eq 1 ] || fail "$kind ${case%%|*}: must exit 1"
        grep -q "${case#*|}" "$work/err" || fail "$kind ${case%%|*}: [$(cat "$work/err")]"
        [ ! -e "$work/half.cxf" ] || fail "$kind ${case%%|*}: the graph file was written"
        rm -f "$work/half.cxf"
    done
done
"$batch" plot --save="$work/plain/half.cxf" --out="$work/half.png" x 2>"$work/err"
[ $? -eq 1 ] || fail "a graph file in a regular file's place must exit 1"
grep -q "half.cxf: Error Creating File" "$work/err" || fail "unwritable graph file: [$(cat "$work/err")]"
[ ! -e "$work/half.png" ] || fail "the picture was written though the graph file could not be"

# A file whose functions overflow the store still renders, after the message.
# Kept out of tests/fixtures, whose files must open without a message.
fixture="$(dirname "$0")/../graph3d/full_store_3d.cxf"
message=$("$batch" render "$fixture" "$work/full.png" 2>&1 >/dev/null)
[ $? -eq 0 ] || fail "render of a full store must exit 0"
[ "$message" = "3D Window Full, Partial Function Will be Displayed" ] || fail "full store message: [$message]"
[ -s "$work/full.png" ] || fail "no picture of the full store"
# Twelve functions of which nine find the store full: the message once.
message=$("$batch" render "$(dirname "$0")/../graph3d/full_store_twelve_3d.cxf" "$work/full12.png" 2>&1 >/dev/null)
[ "$message" = "3D Window Full, Partial Function Will be Displayed" ] || fail "full store said more than once: [$message]"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
