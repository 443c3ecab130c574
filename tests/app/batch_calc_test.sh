#!/bin/sh
# curvex-batch calc: the printed text and the exit status for each case.
# Run under a German locale as well, where a careless conversion prints "1,5".
set -u
batch="$1"
failures=0

check() {
    expected_status="$1"; expected="$2"; shift 2
    actual=$("$batch" calc "$@" 2>&1)
    status=$?
    if [ "$actual" != "$expected" ] || [ "$status" != "$expected_status" ]; then
        echo "FAIL: calc $*"
        echo "  expected [$expected] status $expected_status"
        echo "  got      [$actual] status $status"
        failures=$((failures + 1))
    fi
}

check 0 '10' --x=3 --z=1 -- 'x^2+z'
check 0 '1.00000000000000E+0001' --x=3 --z=1 --scientific -- 'x^2+z'
check 0 '0.33333333333333333' -- '1/3'
check 0 '0.66666666666666667' -- '2/3'
check 0 '-0.5' -- '-1/2'
check 0 '1.5' --x=1.5 -- 'x'
check 0 '3.33333333333333E-0001' --scientific -- '1/3'
check 0 '6.28318530717958648' --x=2pi -- 'x'
check 0 '-2' -- '-2'
check 0 '1.00000000000E+0040' -- '10^40'
check 1 'Function Definition: Empty Expression' -- ''
check 1 'Function Definition: UnKnown Symbol at Character 5' -- 'sin(y)'
check 1 'Function Definition: Division by Zero' -- '1/0'
check 1 'Variable X: Empty Expression' --x= -- 'x'
check 1 'Variable X: Invalid Numeric Floating Point Number at Character 3' --x=1..5 -- 'x'
check 1 'Variable Z: Expression Syntax Error' --z='*' -- 'z'
check 1 'Error: Division by Zero' --x=0 -- '1/x'
check 1 'Error: Invalid Function Domain' --x=-1 -- 'sqrt(x)'
check 1 'Error: Factorial to Big' --x=21 -- 'fact(x)'
check 1 'Function Definition: Illegal Char at Character 2' -- 'x,y'

# Every text is taken up to the engine's 255 characters, beyond the dialogs'
# fields (250 for a definition, 50 for a value); a longer one is refused,
# never cut: cut to 255, "x+0...01" would read as "x+0...0".
zeros=$(printf '%0247d' 0)
check 0 '3' --x=2 -- "${zeros}1+x"
check 0 '3' --x=2 -- "${zeros}000001+x"
check 1 'Function Definition: Illegal Char at Character 255' -- "${zeros}000001+,"
check 1 'curvex-batch: the definition is longer than 255 characters' --x=2 -- "x+$(printf '%0254d' 1)"
check 0 '2' --x="$(printf '%0255d' 2)" -- 'x'
check 0 '2' --z="$(printf '%0255d' 2)" -- 'z'
check 1 'curvex-batch: the value of x is longer than 255 characters' --x="$(printf '%0256d' 2)" -- 'x'
check 1 'curvex-batch: the value of z is longer than 255 characters' --z="$(printf '%0256d' 2)" -- 'z'

# Printing needs no GUI platform: calc runs where none can start.
actual=$(QT_QPA_PLATFORM=no-such-platform "$batch" calc 1+1 2>&1)
if [ "$actual" != 2 ]; then
    echo "FAIL: calc without a GUI platform"
    echo "  got [$actual]"
    failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
