/*
 * Turns a function of two variables into the wire lines of a 3D surface and checks the fields that
 * define one. CheckC3DFields evaluates the bounds and compiles the definition into the object, and
 * StoreC3DBounds then copies the accepted bounds into settings. GenerateWireframe works from the
 * object's settings and compiled code, evaluating the grid row by row while WalkWireGrid fills the
 * store. DepVar decides throughout which coordinates the two variables and the function value
 * stand for.
 */
#include "graph3d/c3d_func_obj.h"

#include "engine/x87_run.h"

#include "graph3d/dialogs_3d.h"
#include "graph3d/line_obj.h"
#include "graph3d/wire_grid.h"

#include <cstdint>
#include <new>

namespace curvex {
namespace {

// Variable 1, variable 2 and the function value in the coordinates depVar gives them.
bool SurfacePoint(TVarSet depVar, long double a, long double b, long double f, TWirePoint& point)
{
    // With a = 1, b = 2 and f = 5 the point is (5, 1, 2) for vsYZ, (1, 2, 5) for vsXY and (1, 5,
    // 2) otherwise. The caller keeps the returned flag as the point's Valid.
    switch (depVar) {
    case TVarSet::vsYZ: return ToWirePoint(f, a, b, point);
    case TVarSet::vsXY: return ToWirePoint(a, b, f, point);
    default: return ToWirePoint(a, f, b, point);
    }
}

} // namespace

const char* C3DPrefix(TVarSet depVar)
{
    return depVar == TVarSet::vsYZ ? "X=f(y,z)=" : depVar == TVarSet::vsXY ? "Z=f(x,y)=" : "Y=f(x,z)=";
}

char C3DVar1Letter(TVarSet depVar) { return depVar == TVarSet::vsYZ ? 'Y' : 'X'; }

// Paired with C3DVar1Letter this gives Y and Z, X and Y, or X and Z; the pairs must agree with the
// order of coordinates in SurfacePoint.
char C3DVar2Letter(TVarSet depVar) { return depVar == TVarSet::vsXY ? 'Y' : 'Z'; }

// The prefix takes 9 characters, so at most 246 of the definition remain.
std::string TC3DFuncObj::GetDescription() const { return FullDescription().substr(0, 255); }

std::string TC3DFuncObj::FullDescription() const { return C3DPrefix(FuncSettings.DepVar) + Definition.FuncStr(); }

bool TC3DFuncObj::RunAddDialog(TColor defaultColor)
{
    // Set first so that the dialog opens with this colour; it stays set when the dialog is
    // cancelled.
    FuncSettings.Color = defaultColor;
    return Dialogs3D().EditSurface(*this, true);
}

bool TC3DFuncObj::RunModifyDialog() { return Dialogs3D().EditSurface(*this, false); }

void TC3DFuncObj::GenerateWireframe(int index, TLineObj& store)
{
    const TC3DSettings& surface = FuncSettings;
    // The tag has 8 bits, so index must lie in 0..255 for functions to keep separate tags.
    const auto tag = static_cast<std::uint8_t>(index);
    store.SetFuncColor(tag, surface.Color);
    store.MarkSearchStart();
    // One empty family is allowed: counts of 6 and 0 go on to the grid. The colour and the search
    // start are set above, so the store has them even when nothing is drawn.
    if ((surface.Var1Lines <= 0 && surface.Var2Lines <= 0) || !Definition.HasCode())
        return;
    int result = StoreAdded;
    try {
        // Rows run along variable 2 and carry the lines parallel to variable 1.
        const TWireGrid grid{WireFamily(surface.Var1Lines, surface.Var2Detail, surface.Var2Lines),
                             WireFamily(surface.Var2Lines, surface.Var1Detail, surface.Var1Lines)};
        const std::size_t rows = grid.LineRows.size();
        const std::size_t cols = grid.LineCols.size();
        // Variable 1 takes the same values in each row, so they are computed once. The two buffers
        // below are reused from row to row.
        std::vector<long double> colValues(cols);
        for (std::size_t c = 0; c < cols; ++c)
            colValues[c] = GridValue(surface.Var1Lo, surface.Var1Hi, c, cols);
        std::vector<long double> values(cols);
        std::vector<std::int32_t> errors(cols);
        // The evaluation in the walk takes its program from these globals, so they must be set
        // first, and the definition must not be recompiled until the walk ends.
        CurProgram = Definition.Code();
        CurProgramLen = Definition.CodeLen();
        result = WalkWireGrid(store, tag, grid, [&](std::size_t r, std::vector<TGridPoint>& row) {
            const long double b = GridValue(surface.Var2Lo, surface.Var2Hi, r, rows);
            // A row at a time on the register path, variable 1 in the register.
            CalcVars[2] = b;
            RunCurrentProgramAtEach(colValues.data(), values.data(), errors.data(), static_cast<int>(cols));
            for (std::size_t c = 0; c < cols; ++c) {
                // A copy that the clamp may change: with RoundDown a value of 900 is drawn as 700,
                // without it the point is skipped.
                long double f = values[c];
                if (errors[c] != 0 || !ClampFunc3DValue(f, surface.RoundDown))
                    continue;
                row[c].Valid = SurfacePoint(surface.DepVar, colValues[c], b, f, row[c].Point);
            }
        });
    } catch (const std::bad_alloc&) {
        // Takes the same path as a failed walk: the message is shown below, after the grid and the
        // buffers have been released.
        result = StoreOutOfMemory;
    }
    if (result != StoreAdded)
        ShowStoreError(result);
}

TC3DCheck CheckC3DFields(TC3DFuncObj& object, TVarSet depVar, const TC3DTexts& texts)
{
    // Ok starts as false, so each early return is a refusal.
    TC3DCheck check;
    const std::string letter1(1, C3DVar1Letter(depVar));
    const std::string letter2(1, C3DVar2Letter(depVar));
    const struct {
        const std::string& Text;
        std::string Name;
        long double& Value;
        TC3DField Field;
    } numbers[] = {
        {texts.Var1Lo, letter1 + " Lower Bound", check.Var1Lo, TC3DField::Var1Lo},
        {texts.Var1Hi, letter1 + " Upper Bound", check.Var1Hi, TC3DField::Var1Hi},
        {texts.Var2Lo, letter2 + " Lower Bound", check.Var2Lo, TC3DField::Var2Lo},
        {texts.Var2Hi, letter2 + " Upper Bound", check.Var2Hi, TC3DField::Var2Hi},
    };
    for (const auto& number : numbers)
        if (!EvalFunc3DNumber(number.Text, number.Name, number.Value, check.Message)) {
            check.Focus = number.Field;
            return check;
        }
    // Equal bounds pass, such as 1 and 1; 2 and 1 are refused, with the focus on the lower bound.
    if (check.Var1Lo > check.Var1Hi) {
        check.Message = letter1 + " Lower Bound Must be <= Upper Bound";
        check.Focus = TC3DField::Var1Lo;
        return check;
    }
    if (check.Var2Lo > check.Var2Hi) {
        check.Message = letter2 + " Lower Bound Must be <= Upper Bound";
        check.Focus = TC3DField::Var2Lo;
        return check;
    }
    // Comes last because success replaces the object's definition; a refused bound must leave the
    // old one in place.
    if (!object.Calc().SetFunction(depVar, texts.Definition)) {
        check.Message = "The Function Definition: " + ErrorText(object.Calc().ErrorCode());
        check.Focus = TC3DField::Definition;
        return check;
    }
    check.Ok = true;
    return check;
}

void StoreC3DBounds(const TC3DTexts& texts, const TC3DCheck& check, TC3DSettings& settings)
{
    // Only the stored texts are cut; the values below come from evaluating the full texts. The
    // dependent variable is left to the caller.
    settings.Var1LoStr = texts.Var1Lo.substr(0, 50);
    settings.Var1HiStr = texts.Var1Hi.substr(0, 50);
    settings.Var2LoStr = texts.Var2Lo.substr(0, 50);
    settings.Var2HiStr = texts.Var2Hi.substr(0, 50);
    settings.Var1Lo = check.Var1Lo;
    settings.Var1Hi = check.Var1Hi;
    settings.Var2Lo = check.Var2Lo;
    settings.Var2Hi = check.Var2Hi;
}

} // namespace curvex
