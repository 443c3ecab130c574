#!/bin/sh
# Every `$ curvex-batch ...` example of the README, the manual and the man
# pages prints what the text shows under it, and every relative link and
# picture of the README and the manual leads to a file.
# An example is a fenced block (a .nf block in a man page) whose first line
# starts with "$ curvex-batch": each such line is run (with the lines it
# continues with a closing backslash), and the lines up to the next one are its
# output (standard output and standard error together). The
# examples of one page run in order in one folder holding examples/*.cxf,
# waves.cxf (sin(x) and cos(2x)/2) and a text file notes.txt.
set -u
source_dir="$1"; batch="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
mkdir "$work/bin"
ln -s "$batch" "$work/bin/curvex-batch"

# The examples of a page, one line each as written, "@@" after each block.
examples() {
    case "$1" in
    *.1) sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$1" | sed 's/\\-/-/g' |
        awk '/^\.nf/ { inside = 1; first = 1; next } /^\.fi/ { if (taken) print "@@"; inside = 0; taken = 0; next }
             inside { if (first) { taken = ($0 ~ /^\$ curvex-batch /); first = 0 } if (taken) print }' ;;
    *) awk '/^```/ { if (inside) { if (taken) print "@@"; inside = 0; taken = 0 } else { inside = 1; first = 1 } next }
            inside { if (first) { taken = ($0 ~ /^\$ curvex-batch /); first = 0 } if (taken) print }' "$1" ;;
    esac
}

# Runs the command, compares what it printed with the text expected.
check() {
    [ -n "$2" ] || return 0
    got=$(cd "$folder" && PATH="$work/bin:$PATH" sh -c "$2" 2>&1)
    [ "$got" = "$3" ] || fail "$1: \$ $2
  expected: [$3]
  got:      [$got]"
}

count=0
for page in "$source_dir"/README.md "$source_dir"/docs/*.md "$source_dir"/dist/man/*.1; do
    name=${page#"$source_dir"/}
    folder="$work/run/$(echo "$name" | tr / _)"
    mkdir -p "$folder"
    cp "$source_dir"/examples/*.cxf "$folder/"
    printf 'a note\n' >"$folder/notes.txt"
    (cd "$folder" && "$batch" plot --save=waves.cxf -- 'sin(x)' 'cos(2x)/2') || fail "$name: making waves.cxf"
    examples "$page" >"$work/table"
    command=""; expected=""; continued=""
    while IFS= read -r line; do
        if [ -n "$continued" ]; then
            command="$command
$line"
            case "$line" in *\\) ;; *) continued="" ;; esac
            continue
        fi
        case "$line" in
        '$ curvex-batch '*)
            check "$name" "$command" "$expected"
            command=${line#'$ '}; expected=""; count=$((count + 1))
            case "$line" in *\\) continued=1 ;; esac ;;
        @@)
            check "$name" "$command" "$expected"
            command=""; expected="" ;;
        *)
            if [ -z "$expected" ]; then expected="$line"; else expected="$expected
$line"; fi ;;
        esac
    done <"$work/table"
    check "$name" "$command" "$expected"

    # Links and pictures: ](target), without the #section.
    [ "${page%.1}" = "$page" ] || continue
    for target in $(grep -o '](\([^)#]*\)[^)]*)' "$page" | sed 's/^](\([^)#]*\).*/\1/'); do
        case "$target" in "" | *:*) continue ;; esac
        [ -e "$(dirname "$page")/$target" ] || fail "$name links $target, which does not exist"
    done
done

[ "$count" -ge 10 ] || fail "only $count examples found"
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "$count examples print what the pages show; every link resolves"
