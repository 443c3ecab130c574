#pragma once

// Small inline wrappers over the x87 instructions that the engine computes with.
// Every operand and result is an 80-bit extended real held on the x87 stack.

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended real");

namespace curvex::x87 {

// Status word bits of the three faults the engine reports.
inline constexpr std::uint16_t InvalidFlag = 0x01;
inline constexpr std::uint16_t ZeroDivideFlag = 0x04;
inline constexpr std::uint16_t OverflowFlag = 0x08;
inline constexpr std::uint16_t FaultFlags = InvalidFlag | ZeroDivideFlag | OverflowFlag;

inline std::uint16_t StatusWord()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=am"(sw)::"memory");
    return sw;
}

inline void ClearFlags() { asm volatile("fnclex" ::: "memory"); }

inline std::uint16_t ControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw)::"memory");
    return cw;
}

// The tag word: two bits per register, all ones when the register stack is
// empty. (fnstenv masks the exceptions, so the environment is loaded back.)
inline std::uint16_t TagWord()
{
    std::uint16_t env[14];
    asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(env)::"memory");
    return env[4];
}

inline long double Sin(long double x)
{
    asm("fsin" : "+t"(x));
    return x;
}

inline long double Cos(long double x)
{
    asm("fcos" : "+t"(x));
    return x;
}

inline void SinCos(long double x, long double& s, long double& c) { asm("fsincos" : "=t"(c), "=u"(s) : "0"(x)); }

// arctan(y / x) with the quadrant of (x, y).
inline long double Atan2(long double y, long double x)
{
    long double r;
    asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

inline long double Atan(long double x) { return Atan2(x, 1.0L); }

// y * log2(x)
inline long double YLog2X(long double x, long double y)
{
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

inline long double Sqrt(long double x)
{
    asm("fsqrt" : "+t"(x));
    return x;
}

inline long double Abs(long double x)
{
    asm("fabs" : "+t"(x));
    return x;
}

// Round to an integer in the current rounding mode (nearest).
inline long double RoundInt(long double x)
{
    asm("frndint" : "+t"(x));
    return x;
}

// The nearest integer (ties to even, the current rounding mode), converted:
// static_cast<int>(nearbyint(x)) for x within the int range, without the
// environment save of nearbyint or the control word switches of the cast.
inline int RoundToInt(long double x)
{
    int r;
    asm("fistpl %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

inline long double F2xm1(long double x)
{
    asm("f2xm1" : "+t"(x));
    return x;
}

// x * 2^trunc(n)
inline long double Scale(long double x, long double n)
{
    asm("fscale" : "+t"(x) : "u"(n));
    return x;
}

inline constexpr long double Pi = 3.14159265358979323846264338327950288L;
inline constexpr long double Ln2 = 0.693147180559945309417232121458176568L;
inline constexpr long double Log2E = 1.44269504088896340735992468100189214L;
inline constexpr long double TwoPow63 = 9223372036854775808.0L;

// Natural logarithm as log2(x) * ln 2.
inline long double Ln(long double x) { return YLog2X(x, Ln2); }

// e^x as 2^(x log2 e), split into integer and fractional parts.
inline long double Exp(long double x)
{
    const long double t = x * Log2E;
    const long double i = RoundInt(t);
    return Scale(F2xm1(t - i) + 1.0L, i);
}

// Truncation toward zero for any magnitude, keeping the sign of zero. Rounds
// to nearest and steps back, as changing the control word stalls the pipeline.
inline long double Trunc(long double x)
{
    const long double ax = Abs(x);
    if (!(ax < TwoPow63))
        return x; // already integral, or not finite
    long double r = RoundInt(ax);
    if (r > ax)
        r = r - 1.0L;
    return x < 0.0L || (x == 0.0L && __builtin_signbitl(x)) ? -r : r;
}

inline long double Frac(long double x) { return x - Trunc(x); }

} // namespace curvex::x87
