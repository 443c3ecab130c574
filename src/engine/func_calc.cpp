/*
 * Compiles a definition into locals against the variable names of its set and moves the result
 * into the object only on success, so a failed compile changes nothing but Error.
 */
#include "engine/func_calc.h"

#include "engine/compiler.h"

#include <array>

namespace curvex {
namespace {

std::span<const std::string> VariableNames(TVarSet set)
{
    // Indexed by the numeric value of TVarSet, so rows must keep the enum's order.
    static const std::array<std::string, 2> Names[] = {
        {"X", ""}, {"X", "THETA"}, {"Y", "Z"}, {"X", "Z"}, {"X", "Y"},
    };
    const auto& names = Names[static_cast<int>(set)];
    return {names.data(), set == TVarSet::vsX ? 1u : 2u};
}

} // namespace

bool TFuncCalc::SetFunction(std::uint8_t set, const std::string& text)
{
    if (set > static_cast<std::uint8_t>(TVarSet::vsXY))
        return false;
    const auto varSet = static_cast<TVarSet>(set);
    std::unique_ptr<TCalcInstr[]> code;
    int codeLen = 0;
    Error = CompileExpression(text, VariableNames(varSet), code, codeLen);
    if (Error != 0)
        return false;
    if (varSet == TVarSet::vsPolar) {
        // X and THETA are two names for the one angle in slot 1.
        for (int i = 0; i < codeLen; ++i) {
            if (code[i].Op == OpVar2)
                code[i].Op = OpVar1;
        }
        // Must follow the loop, so that it sees the rewritten opcodes.
        BindRoutines(code.get(), codeLen);
    }
    Program = std::move(code);
    ProgramLen = codeLen;
    VarSet = varSet;
    // The compiler's own cut: of 300 characters, 255 stay.
    Text = text.substr(0, MaxExprLen);
    Compiled = true;
    return true;
}

} // namespace curvex
