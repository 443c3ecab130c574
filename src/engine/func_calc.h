#pragma once

#include "engine/calc_machine.h"
#include "engine/expr_error.h"

#include <cstdint>
#include <memory>
#include <string>

namespace curvex {

// The variable set a definition is compiled for, stored as one byte.
enum class TVarSet : std::uint8_t {
    vsX = 0,
    vsPolar = 1,
    vsYZ = 2,
    vsXZ = 3,
    vsXY = 4,
};

// One function definition: the text as typed, its variable set and its
// compiled program. A failed SetFunction keeps the previous definition.
class TFuncCalc {
public:
    TFuncCalc() = default;
    TFuncCalc(const TFuncCalc&) = delete;
    TFuncCalc& operator=(const TFuncCalc&) = delete;

    // set is the raw byte, so that values out of range can be refused.
    bool SetFunction(std::uint8_t set, const std::string& text);
    bool SetFunction(TVarSet set, const std::string& text) { return SetFunction(static_cast<std::uint8_t>(set), text); }

    TVarSet Kind() const { return VarSet; }
    // The accepted definition, at most MaxExprLen characters.
    const std::string& FuncStr() const { return Text; }
    // The last SetFunction's error; 0 after a success.
    ExprError ErrorCode() const { return Error; }
    bool HasCode() const { return Compiled; }
    const TCalcInstr* Code() const { return Program.get(); }
    int CodeLen() const { return ProgramLen; }

private:
    TVarSet VarSet = TVarSet::vsX;
    std::string Text;
    ExprError Error = 0;
    bool Compiled = false;
    std::unique_ptr<TCalcInstr[]> Program;
    int ProgramLen = 0;
};

} // namespace curvex
