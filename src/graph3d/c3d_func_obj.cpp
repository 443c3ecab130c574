#include "graph3d/c3d_func_obj.h"

#include "graph3d/line_obj.h"

namespace curvex {
namespace {

TC3DDialog InstalledDialog = nullptr;

} // namespace

const char* C3DPrefix(TVarSet depVar)
{
    return depVar == TVarSet::vsYZ ? "X=f(y,z)=" : depVar == TVarSet::vsXY ? "Z=f(x,y)=" : "Y=f(x,z)=";
}

char C3DVar1Letter(TVarSet depVar) { return depVar == TVarSet::vsYZ ? 'Y' : 'X'; }

char C3DVar2Letter(TVarSet depVar) { return depVar == TVarSet::vsXY ? 'Y' : 'Z'; }

std::string TC3DFuncObj::GetDescription() const { return (C3DPrefix(DepVar) + Calc.FuncStr).substr(0, 255); }

bool TC3DFuncObj::RunAddDialog(TColor defaultColor)
{
    Color = defaultColor;
    return InstalledDialog && InstalledDialog(*this, true);
}

bool TC3DFuncObj::RunModifyDialog() { return InstalledDialog && InstalledDialog(*this, false); }

void SetC3DDialog(TC3DDialog dialog) { InstalledDialog = dialog; }

void TC3DFuncObj::GenerateWireframe(int index, TLineObj& store)
{
    store.SetFuncColor(static_cast<std::uint8_t>(index), Color);
    store.MarkSearchStart();
}

void TC3DFuncObj::SaveToDisk(TGraphFileWriter&) const {}

bool TC3DFuncObj::ReadFromDisk(TGraphFileReader&) { return false; }

TC3DCheck CheckC3DFields(TC3DFuncObj&, TVarSet, const TC3DTexts&) { return {}; }

} // namespace curvex
