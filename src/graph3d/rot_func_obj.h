#pragma once

// A curve y = f(x) between two x bounds rotated about the X axis, the Y axis
// or a line of the XY plane, drawn as copies of the curve (lines) and the
// paths of curve points around the axis (circles).

#include "engine/func_calc.h"
#include "graph3d/graph_3d_func_obj.h"

#include <string>

namespace curvex {

enum TRotAxis : std::uint8_t { RotAboutX = 1, RotAboutY = 2, RotAboutLine = 3 };

// What a rotated curve holds besides its definition, as its dialog and its file record have it.
struct TRotSettings {
    std::string BeginXStr = "0"; // as typed, at most 50 characters
    std::string EndXStr = "1";
    long double BeginX = 0.0L;
    long double EndX = 1.0L;
    std::uint8_t RotAxis = RotAboutX; // a TRotAxis
    std::string LineP1XStr = "0";     // the line through point 1 and point 2
    std::string LineP1YStr = "0";
    std::string LineP2XStr = "1";
    std::string LineP2YStr = "1";
    long double LineP1X = 0.0L;
    long double LineP1Y = 0.0L;
    long double LineP2X = 1.0L;
    long double LineP2Y = 1.0L;
    int Circles = 6;      // 0..100
    int CircleDetail = 2; // extra points on each circle between two lines
    int Lines = 6;        // 0..100
    int LineDetail = 2;   // extra points on each line between two circles
    TColor Color = clBlue;
    bool RoundDown = false; // values beyond 700 clamped (true) or dropped
};

class TRotFuncObj : public TDefinedFuncObj<TGraph3DFuncObj, TRotSettings> {
public:
    std::string GetDescription() const override;
    std::string FullDescription() const override;
    bool RunAddDialog(TColor defaultColor) override;
    bool RunModifyDialog() override;
    void GenerateWireframe(int index, TLineObj& store) override;
    void SaveToDisk(TGraphFileWriter& writer) const override;
    bool ReadFromDisk(TGraphFileReader& reader) override;
};

// Where a failed check of the rotation dialog sends the focus.
enum class TRotField { None, BeginX, EndX, LineP1X, LineP1Y, LineP2X, LineP2Y, Definition };

struct TRotCheck {
    bool Ok = false;
    std::string Message;
    TRotField Focus = TRotField::None;
    long double BeginX = 0.0L;
    long double EndX = 0.0L;
    long double LineP1X = 0.0L;
    long double LineP1Y = 0.0L;
    long double LineP2X = 0.0L;
    long double LineP2Y = 0.0L;
};

struct TRotTexts {
    std::string Definition;
    std::string BeginX, EndX;
    std::string LineP1X, LineP1Y, LineP2X, LineP2Y;
};

// Checks the six numbers in the dialog's order, then the bound order, and
// compiles the definition into object.Calc (kept when it does not compile).
TRotCheck CheckRotFields(TRotFuncObj& object, const TRotTexts& texts);

// The six numbers of a passed check into settings: the texts (at most 50
// characters, as the fields hold) and their values.
void StoreRotNumbers(const TRotTexts& texts, const TRotCheck& check, TRotSettings& settings);

} // namespace curvex
