#include "graph3d/rot_func_obj.h"

#include "graph3d/line_obj.h"

namespace curvex {
namespace {

TRotDialog InstalledDialog = nullptr;

} // namespace

std::string TRotFuncObj::GetDescription() const { return ("Y=f(x)=" + Calc.FuncStr).substr(0, 255); }

bool TRotFuncObj::RunAddDialog(TColor defaultColor)
{
    Color = defaultColor;
    return InstalledDialog && InstalledDialog(*this, true);
}

bool TRotFuncObj::RunModifyDialog() { return InstalledDialog && InstalledDialog(*this, false); }

void SetRotDialog(TRotDialog dialog) { InstalledDialog = dialog; }

void TRotFuncObj::GenerateWireframe(int index, TLineObj& store)
{
    store.SetFuncColor(static_cast<std::uint8_t>(index), Color);
    store.MarkSearchStart();
}

void TRotFuncObj::SaveToDisk(TGraphFileWriter&) const {}

bool TRotFuncObj::ReadFromDisk(TGraphFileReader&) { return false; }

TRotCheck CheckRotFields(TRotFuncObj&, const TRotTexts&) { return {}; }

} // namespace curvex
