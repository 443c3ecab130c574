#pragma once

// A surface of a 3D window: one coordinate as a function of the two others
// (X=f(y,z), Y=f(x,z) or Z=f(x,y)), drawn as a grid of wire lines.

#include "engine/func_calc.h"
#include "graph3d/graph_3d_func_obj.h"

#include <string>

namespace curvex {

// What a surface holds besides its definition, as its dialog and its file record have it.
struct TC3DSettings {
    TVarSet DepVar = TVarSet::vsXZ; // vsYZ: X=f(y,z), vsXZ: Y=f(x,z), vsXY: Z=f(x,y)
    TColor Color = clBlue;
    std::string Var1LoStr = "-1"; // as typed, at most 50 characters
    std::string Var1HiStr = "1";
    long double Var1Lo = -1.0L;
    long double Var1Hi = 1.0L;
    int Var1Lines = 6;  // 0..100, lines parallel to variable 1's axis
    int Var1Detail = 2; // extra points between two crossings
    std::string Var2LoStr = "-1";
    std::string Var2HiStr = "1";
    long double Var2Lo = -1.0L;
    long double Var2Hi = 1.0L;
    int Var2Lines = 6;
    int Var2Detail = 2;
    bool RoundDown = false; // values beyond 700 clamped (true) or dropped
};

class TC3DFuncObj : public TDefinedFuncObj<TGraph3DFuncObj, TC3DSettings> {
public:
    std::string GetDescription() const override;
    std::string FullDescription() const override;
    bool RunAddDialog(TColor defaultColor) override;
    bool RunModifyDialog() override;
    void GenerateWireframe(int index, TLineObj& store) override;
    void SaveToDisk(TGraphFileWriter& writer) const override;
    bool ReadFromDisk(TGraphFileReader& reader) override;
};

// The description prefix ("Y=f(x,z)=" ...) and the letters of variables 1
// and 2 for a dependent variable; anything but vsYZ and vsXY reads as vsXZ.
const char* C3DPrefix(TVarSet depVar);
char C3DVar1Letter(TVarSet depVar);
char C3DVar2Letter(TVarSet depVar);

// Where a failed check of the surface dialog sends the focus.
enum class TC3DField { None, Var1Lo, Var1Hi, Var2Lo, Var2Hi, Definition };

struct TC3DCheck {
    bool Ok = false;
    std::string Message;
    TC3DField Focus = TC3DField::None;
    long double Var1Lo = 0.0L;
    long double Var1Hi = 0.0L;
    long double Var2Lo = 0.0L;
    long double Var2Hi = 0.0L;
};

struct TC3DTexts {
    std::string Definition;
    std::string Var1Lo, Var1Hi, Var2Lo, Var2Hi;
};

// Checks the four bounds in the dialog's order and compiles the definition
// for depVar into object.Calc (which keeps its previous definition when the
// text does not compile).
TC3DCheck CheckC3DFields(TC3DFuncObj& object, TVarSet depVar, const TC3DTexts& texts);

// The bounds of a passed check into settings: the texts (at most 50
// characters, as the fields hold) and their values.
void StoreC3DBounds(const TC3DTexts& texts, const TC3DCheck& check, TC3DSettings& settings);

} // namespace curvex
