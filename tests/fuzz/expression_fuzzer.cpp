// libFuzzer harness over the compiler and the evaluation machine: any bytes
// are compiled as a definition under every variable set and, when they
// compile, run at special and fuzzer-chosen values of the variables. After
// every run the x87 register stack must be empty, the control word unchanged,
// and a second run must give the same error and the same result bits.

#include "engine/calc_machine.h"
#include "engine/compiler.h"
#include "engine/func_calc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using namespace curvex;

struct TFpuEnv {
    std::uint16_t Control, pad0, Status, pad1, Tags, pad2;
    std::uint32_t Rest[4];
};

TFpuEnv ReadFpuEnv()
{
    TFpuEnv env{};
    asm volatile("fnstenv %0\n\tfldenv %0" : "+m"(env)::"memory");
    return env;
}

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

constexpr long double Specials[] = {
    0.0L,
    -0.0L,
    1.0L,
    -1.0L,
    std::numeric_limits<long double>::infinity(),
    -std::numeric_limits<long double>::infinity(),
    std::numeric_limits<long double>::quiet_NaN(),
    std::numeric_limits<long double>::denorm_min(),
    -std::numeric_limits<long double>::denorm_min(),
    std::numeric_limits<long double>::min(),
    std::numeric_limits<long double>::max(),
    -std::numeric_limits<long double>::max(),
    3.14159265358979323846L,
    1e4000L,
    170.0L,
    1755.0L,
};

long double FromBytes(const std::uint8_t* data)
{
    long double value = 0.0L;
    std::memcpy(&value, data, 10);
    return value;
}

void RunChecked(const TFuncCalc& calc, long double v1, long double v2, std::uint16_t control)
{
    std::int32_t error1 = 0, error2 = 0;
    const long double first = RunProgram(calc.Code(), calc.CodeLen(), v1, v2, error1);
    TFpuEnv env = ReadFpuEnv();
    Require(env.Tags == 0xFFFF);
    Require(env.Control == control);
    const long double second = RunProgram(calc.Code(), calc.CodeLen(), v1, v2, error2);
    env = ReadFpuEnv();
    Require(env.Tags == 0xFFFF);
    Require(env.Control == control);
    Require(error1 == error2);
    if (error1 == 0)
        Require(std::memcmp(&first, &second, 10) == 0);
}

} // namespace

// Input: one byte choosing the chosen values' use, then 20 bytes of two
// extended reals, then the definition text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t head = 21;
    const std::uint16_t control = ReadFpuEnv().Control;
    long double chosen1 = 0.0L, chosen2 = 0.0L;
    std::uint8_t mode = 0;
    std::string text;
    if (size >= head) {
        mode = data[0];
        chosen1 = FromBytes(data + 1);
        chosen2 = FromBytes(data + 11);
        text.assign(reinterpret_cast<const char*>(data + head), size - head);
    } else {
        text.assign(reinterpret_cast<const char*>(data), size);
    }
    for (std::uint8_t set = 0; set <= 5; ++set) {
        TFuncCalc calc;
        const bool compiled = calc.SetFunction(set, text);
        Require(ReadFpuEnv().Tags == 0xFFFF);
        Require(ReadFpuEnv().Control == control);
        if (!compiled)
            continue;
        Require(calc.CodeLen() > 0);
        RunChecked(calc, chosen1, chosen2, control);
        const long double special = Specials[mode % std::size(Specials)];
        RunChecked(calc, special, chosen2, control);
        RunChecked(calc, chosen1, special, control);
        if (mode & 0x80)
            for (const long double value : Specials)
                RunChecked(calc, value, value, control);
    }
    return 0;
}
