#pragma once

// The base of every function object a graph window holds: the window, the
// function list editor and the graph files use these operations without
// knowing the concrete kind.

#include "engine/func_calc.h"
#include "platform/color.h"

#include <memory>
#include <string>
#include <vector>

namespace curvex {

class TGraphFuncObj {
public:
    virtual ~TGraphFuncObj() = default;
    // The line for this function in the function list editor (at most 255 characters).
    virtual std::string GetDescription() const = 0;
    // That line whole, however long the definition (the batch tool's info).
    virtual std::string FullDescription() const { return GetDescription(); }
    // Takes defaultColor and runs the add dialog; true when the user confirmed
    // and the object holds the accepted values.
    virtual bool RunAddDialog(TColor defaultColor) = 0;
    // Runs the modify dialog on the current values; true when confirmed.
    virtual bool RunModifyDialog() = 0;
};

// A function object of one definition and a record of the values that go with
// it (bounds, colour, lines), which its dialog and its file record take whole.
template <class Base, class SettingsRecord> class TDefinedFuncObj : public Base {
public:
    TFuncCalc& Calc() { return Definition; }
    const TFuncCalc& Calc() const { return Definition; }
    const SettingsRecord& Settings() const { return FuncSettings; }
    void SetSettings(const SettingsRecord& settings) { FuncSettings = settings; }

protected:
    TFuncCalc Definition;
    SettingsRecord FuncSettings;
};

// A window's functions in drawing order; the window owns them.
using TFuncList = std::vector<std::unique_ptr<TGraphFuncObj>>;

inline constexpr int MaxFunctions = 50;

} // namespace curvex
