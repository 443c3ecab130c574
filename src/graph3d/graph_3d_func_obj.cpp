/*
 * Holds what both kinds of 3D function share: store messages, the limit on wire detail, the range
 * rules for values and bounds, and the reader that picks the object type from the leading byte.
 */
#include "graph3d/graph_3d_func_obj.h"

#include "engine/compiler.h"
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "persist/graph_file.h"
#include "platform/prompt.h"

#include <cmath>
#include <cstdlib>

namespace curvex {

void TGraph3DFuncObj::ShowStoreError(int code)
{
    ShowError(code == 1 ? StoreFullText : code == 2 ? "Out of Memory" : "Undetermined Error");
}

int MaxWireDetail(int lines)
{
    if (lines <= 0)
        return 100;
    if (lines == 1)
        return 98;
    // For 10 lines this gives 90 / 9 = 10, and 10 + 9 * 10 = 100 just fits; for 30 lines it gives
    // 70 / 29 = 2, which uses 88.
    int n = std::abs((100 - lines) / (lines - 1));
    while (n > 0 && lines + (lines - 1) * n > 100)
        --n;
    return n;
}

bool ClampFunc3DValue(long double& value, bool roundDown)
{
    if (std::fabs(value) <= Func3DLimit)
        return true;
    // Infinity is clamped like any large value, so -1000 and minus infinity both become -700, but
    // a NaN has no side to clamp to.
    if (!roundDown || std::isnan(value))
        return false;
    value = std::copysign(Func3DLimit, value);
    return true;
}

bool EvalFunc3DNumber(const std::string& text, const std::string& name, long double& value, std::string& message)
{
    ExprError error = 0;
    value = EvalConstExpr(text, error);
    if (error)
        message = name + ": " + ErrorText(error);
    else if (!(value >= -Func3DLimit && value <= Func3DLimit))
        message = name + ": Must be >= -700 and <= +700";
    else
        return true;
    return false;
}

std::unique_ptr<TGraph3DFuncObj> ReadFunc3D(TGraphFileReader& reader)
{
    std::uint8_t type = 0;
    if (!reader.ReadBlock(&type, 1))
        return nullptr;
    std::unique_ptr<TGraph3DFuncObj> object;
    if (type == Func3DTypeRotated)
        object = std::make_unique<TRotFuncObj>();
    else if (type == Func3DTypeSurface)
        object = std::make_unique<TC3DFuncObj>();
    else {
        ReportCorruptFile();
        return nullptr;
    }
    if (!object->ReadFromDisk(reader))
        return nullptr;
    return object;
}

} // namespace curvex
