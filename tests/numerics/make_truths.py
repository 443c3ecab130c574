#!/usr/bin/env python3
# The 50-digit truths of analysis_accuracy_test.cpp, computed with mpmath
# from closed forms or its own root finder and quadrature, never by Curvex.
from mpmath import mp, mpf, pi, sqrt, exp, log, e, erf, findroot, cos, sin, quad, lambertw

mp.dps = 60


def show(name, value):
    print(f"{name:28s} {mp.nstr(value, 50)}")


show("sqrt(2)", sqrt(2))
show("ln(3)", log(3))
show("pi", pi)
show("pi/2", pi / 2)
show("pi/4", pi / 4)
show("3pi/2", 3 * pi / 2)
show("5pi/4", 5 * pi / 4)
show("sqrt(2)/2", sqrt(2) / 2)
show("x^3-2x-5", findroot(lambda x: x**3 - 2 * x - 5, 2))
show("cos(x)-x", findroot(lambda x: cos(x) - x, 0.7))
show("exp(x)-x-2 lower", findroot(lambda x: exp(x) - x - 2, -1.8))
show("exp(x)-x-2 upper", findroot(lambda x: exp(x) - x - 2, 1.1))
show("exp(upper)", exp(findroot(lambda x: exp(x) - x - 2, 1.1)))
show("exp(lower)", exp(findroot(lambda x: exp(x) - x - 2, -1.8)))
show("1/e", 1 / e)
show("-1/e", -1 / e)
show("e-1", e - 1)
show("sqrt(pi)erf(3)", sqrt(pi) * erf(3))
show("(4/3)sqrt(2)", mpf(4) / 3 * sqrt(2))
show("int x^2 cos x 0..2", quad(lambda x: x**2 * cos(x), [0, 2]))
show("2sin(2)+... check", 4 * cos(2) + 2 * sin(2) - 0)
show("int 1/(2+sin x) 0..2pi", quad(lambda x: 1 / (2 + sin(x)), [0, 2 * pi]))
show("2pi/sqrt(3)", 2 * pi / sqrt(3))
show("xexp(x)=1", lambertw(1))
for k in range(1, 7):
    show(f"({k}+1/2)/pi", (k + mpf(1) / 2) / pi)
