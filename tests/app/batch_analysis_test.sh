#!/bin/sh
# curvex-batch roots, extrema, intersect, area and table: the printed text and
# the exit status for each case. Run under a German locale as well, where a
# careless conversion prints "1,5".
set -u
batch="$1"
failures=0
tab=$(printf '\t')

check() {
    expected_status="$1"; expected="$2"; shift 2
    actual=$("$batch" "$@" 2>&1)
    status=$?
    if [ "$actual" != "$expected" ] || [ "$status" != "$expected_status" ]; then
        echo "FAIL: $*"
        echo "  expected [$expected] status $expected_status"
        echo "  got      [$actual] status $status"
        failures=$((failures + 1))
    fi
}

# The default interval is -10 to 10.
check 0 '-9.42477796076937971576
-6.28318530717958647703
-3.14159265358979323851
0
3.14159265358979323851
6.28318530717958647703
9.42477796076937971576' roots -- 'sin(x)'
check 0 '0
3.14159265358979323851' roots --from=0 --to=pi -- 'sin(x)'
check 0 '-1.41421356237309504876
1.41421356237309504876' roots --from=3 --to=-3 -- 'x^2-2'
check 0 '' roots --from=0 --to=2 -- '1/(x-1)'
check 0 'max 1.57079632679489661926 1
min 4.71238898038468985788 -1' extrema --from=0 --to=2pi -- 'sin(x)'
check 0 '' extrema --from=0 --to=3 -- 'tan(x)'
check 0 '0.785398163397448309574 0.707106781186547524382
3.92699081698724154809 -0.707106781186547524436' intersect --from=0 --to=4 -- 'sin(x)' 'cos(x)'
check 0 '2' area --from=0 --to=pi -- 'sin(x)'
check 0 '-9' area --from=3 --to=0 -- 'x^2'
check 0 '1.5' area --from=0 --to=1 -- 'x+1'
check 1 'Division by Zero at x = 0' area --from=-1 --to=1 -- '1/x'
check 1 'The integral does not converge' area --from=0 --to=1 -- '1/x^2'
check 0 "0${tab}-2
0.25${tab}-4
0.5${tab}Division by Zero
0.75${tab}4
1${tab}2" table --from=0 --to=1 --step=0.25 -- '1/(x-0.5)'
check 0 "-1${tab}Invalid Function Domain
0${tab}0
1${tab}1" table --from=-1 --to=1 --step=1 -- 'sqrt(x)'
check 1 'The step must not be 0' table --from=0 --to=1 --step=0 -- 'x'
check 1 'The step must go from the first x towards the last' table --from=0 --to=1 --step=-1 -- 'x'

check 1 'Function Definition: UnKnown Symbol at Character 5' roots -- 'sin(y)'
check 1 'Function Definition: Empty Expression' intersect -- 'x' ''
check 1 'From: Invalid Numeric Floating Point Number at Character 3' extrema --from=1..5 -- 'x'
check 1 'Step: Expression Syntax Error' table --from=0 --to=1 --step='*' -- 'x'
check 1 'curvex-batch: the value of --to is longer than 255 characters' roots --to="$(printf '%0256d' 2)" -- 'x'

check 2 "curvex-batch area: option --from is needed
Usage: curvex-batch area --from=A --to=B [--] DEFINITION
Run 'curvex-batch area --help' for its options." area --to=1 -- 'x'
check 2 "curvex-batch table: option --step is needed
Usage: curvex-batch table --from=A --to=B --step=S [--] DEFINITION
Run 'curvex-batch table --help' for its options." table --from=0 --to=1 -- 'x'
check 2 "curvex-batch intersect: wrong number of arguments (1 given)
Usage: curvex-batch intersect [--from=A] [--to=B] [--] DEFINITION1 DEFINITION2
Run 'curvex-batch intersect --help' for its options." intersect -- 'x'
check 2 "curvex-batch roots: option --from given more than once
Usage: curvex-batch roots [--from=A] [--to=B] [--] DEFINITION
Run 'curvex-batch roots --help' for its options." roots --from=1 --from=2 -- 'x'

for command in roots extrema intersect area table; do
    "$batch" "$command" --help | grep -q "^Usage: curvex-batch $command " || {
        echo "FAIL: $command --help"
        failures=$((failures + 1))
    }
done

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
