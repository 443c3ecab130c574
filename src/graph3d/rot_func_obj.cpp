/*
 * Turns a curve y = f(x) about the x axis, the y axis or a free line and stores the resulting
 * surface as wireframe segments. GenerateWireframe evaluates the curve once per column, then lets
 * WalkWireGrid ask for one row of points per rotation angle, which TRotation computes from those
 * same values. For the dialog, CheckRotFields evaluates the entered texts into a TRotCheck and
 * sets the function, and StoreRotNumbers then copies texts and numbers into the settings.
 */
#include "graph3d/rot_func_obj.h"

#include "engine/number_text.h"
#include "engine/x87_run.h"
#include "graph3d/dialogs_3d.h"
#include "graph3d/line_obj.h"
#include "graph3d/wire_grid.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace curvex {
namespace {

constexpr long double TwoPi = 6.283185307179586477L;

// Line rows of the angle rows 1..N, then row N + 1 (the unrotated curve
// again, so that the circles close) without a line. Empty: nothing to draw.
std::vector<char> RotationRows(int lines, int circleDetail, int circles)
{
    std::vector<char> rows;
    if (circles <= 0)
        rows.assign(static_cast<std::size_t>(std::max(lines, 0)), 1);
    else if (lines <= 0) {
        // Without lines the detail alone decides how finely the circles are divided: 3 gives four
        // quarter turns. With no detail either, rows stays empty.
        if (circleDetail > 0)
            rows.assign(static_cast<std::size_t>(circleDetail + 1), 0);
    } else {
        // Each line row is followed by circleDetail rows that only shape the circles: 2 lines with
        // detail 2 give 1 0 0 1 0 0, and the closing row makes seven.
        const std::size_t step = static_cast<std::size_t>(std::max(circleDetail, 0) + 1);
        rows.assign(static_cast<std::size_t>(lines) * step, 0);
        for (std::size_t r = 0; r < rows.size(); r += step)
            rows[r] = 1;
    }
    if (!rows.empty())
        rows.push_back(0);
    return rows;
}

// The turn of the curve about its axis: for a line through two points, its
// direction and pivot; its angle comes from the direction vector.
struct TRotation {
    std::uint8_t Axis = RotAboutX;
    long double PivotX = 0.0L;
    long double PivotY = 0.0L;
    long double SinTheta = 0.0L;
    long double CosTheta = 1.0L;

    explicit TRotation(const TRotSettings& object)
    {
        Axis = object.RotAxis;
        // An unknown axis value falls back to the x axis.
        if (Axis != RotAboutY && Axis != RotAboutLine)
            Axis = RotAboutX;
        if (Axis != RotAboutLine)
            return;
        // Two equal points define no direction, so the curve turns about the x axis instead.
        if (object.LineP1X == object.LineP2X && object.LineP1Y == object.LineP2Y) {
            Axis = RotAboutX;
            return;
        }
        long double r = 0.0L;
        long double theta = 0.0L;
        // Only the angle is used; the length r is dropped.
        CartesianToPolar(object.LineP2X - object.LineP1X, object.LineP2Y - object.LineP1Y, r, theta);
        PivotX = object.LineP1X;
        PivotY = object.LineP1Y;
        SinTheta = std::sin(theta);
        CosTheta = std::cos(theta);
    }

    // The curve point (x, f) turned by the angle whose sine and cosine are given.
    bool Point(long double x, long double f, long double sinPhi, long double cosPhi, TWirePoint& point) const
    {
        switch (Axis) {
        case RotAboutY: return ToWirePoint(x * cosPhi, f, x * sinPhi, point);
        case RotAboutLine: {
            // Pivot to the origin, the line onto the x direction, turn about it, and back.
            const long double u = x - PivotX;
            // For a line at height 1 with direction angle 0, the point (2, 3) turned by half a
            // turn has v = 2 and w = -2, and ends at (2, -1) with depth coordinate 0.
            const long double v = f - PivotY;
            const long double u1 = u * CosTheta + v * SinTheta;
            const long double v1 = -u * SinTheta + v * CosTheta;
            const long double w = v1 * cosPhi;
            const long double u2 = u1 * CosTheta - w * SinTheta;
            const long double w2 = u1 * SinTheta + w * CosTheta;
            return ToWirePoint(u2 + PivotX, w2 + PivotY, v1 * sinPhi, point);
        }
        default: return ToWirePoint(x, f * cosPhi, f * sinPhi, point);
        }
    }
};

} // namespace

std::string TRotFuncObj::GetDescription() const { return FullDescription().substr(0, 255); }

std::string TRotFuncObj::FullDescription() const { return "Y=f(x)=" + Definition.FuncStr(); }

bool TRotFuncObj::RunAddDialog(TColor defaultColor)
{
    // The colour is set before the dialog opens and stays set whatever the dialog returns.
    FuncSettings.Color = defaultColor;
    return Dialogs3D().EditRotated(*this, true);
}

bool TRotFuncObj::RunModifyDialog() { return Dialogs3D().EditRotated(*this, false); }

void TRotFuncObj::GenerateWireframe(int index, TLineObj& store)
{
    const TRotSettings& curve = FuncSettings;
    // The index has to fit into 8 bits. Above 49 the store ignores the colour and DrawWire falls
    // back to black.
    const auto tag = static_cast<std::uint8_t>(index);
    store.SetFuncColor(tag, curve.Color);
    // Starting the search here keeps this surface from sharing vertices with functions stored
    // earlier.
    store.MarkSearchStart();
    if ((curve.Lines <= 0 && curve.Circles <= 0) || !Definition.HasCode())
        return;
    int result = StoreAdded;
    try {
        // Rows are rotation angles, columns x values of the curve.
        const TWireGrid grid{RotationRows(curve.Lines, curve.CircleDetail, curve.Circles),
                             WireFamily(curve.Circles, curve.LineDetail, curve.Lines)};
        if (grid.LineRows.empty())
            return;
        // The last row closes the turn, so the full circle is divided by one less than the number
        // of rows.
        const std::size_t angles = grid.LineRows.size() - 1;
        const std::size_t cols = grid.LineCols.size();
        std::vector<long double> xs(cols);
        std::vector<long double> fs(cols);
        std::vector<char> valid(cols);
        // RunCurrentProgramAtEach takes no program argument, so the current program must be set
        // before the call.
        CurProgram = Definition.Code();
        CurProgramLen = Definition.CodeLen();
        std::vector<std::int32_t> errors(cols);
        for (std::size_t c = 0; c < cols; ++c)
            xs[c] = GridValue(curve.BeginX, curve.EndX, c, cols);
        RunCurrentProgramAtEach(xs.data(), fs.data(), errors.data(), static_cast<int>(cols));
        // The clamp runs only on values computed without an error; a column that fails either test
        // gets no points at any angle.
        for (std::size_t c = 0; c < cols; ++c)
            valid[c] = errors[c] == 0 && ClampFunc3DValue(fs[c], curve.RoundDown);
        const TRotation rotation(curve);
        result = WalkWireGrid(store, tag, grid, [&](std::size_t r, std::vector<TGridPoint>& row) {
            // The first and last rows bypass sine, cosine and the line transform, whose rounding
            // could separate them. Both yield identical points, so the circles close on the same
            // vertices.
            const bool unrotated = r == 0 || r == angles;
            const long double phi = static_cast<long double>(r) / static_cast<long double>(angles) * TwoPi;
            const long double sinPhi = unrotated ? 0.0L : std::sin(phi);
            const long double cosPhi = unrotated ? 1.0L : std::cos(phi);
            for (std::size_t c = 0; c < cols; ++c)
                if (valid[c])
                    row[c].Valid = unrotated ? ToWirePoint(xs[c], fs[c], 0.0L, row[c].Point)
                                             : rotation.Point(xs[c], fs[c], sinPhi, cosPhi, row[c].Point);
        });
    } catch (const std::bad_alloc&) {
        // Running out of memory for the local arrays is reported just like a failed block of the
        // store. Segments added before the failure are not taken back here.
        result = StoreOutOfMemory;
    }
    if (result != StoreAdded)
        ShowStoreError(result);
}

TRotCheck CheckRotFields(TRotFuncObj& object, const TRotTexts& texts)
{
    TRotCheck check;
    const struct {
        const std::string& Text;
        const char* Name;
        // The table refers straight into check, so each evaluated number lands in the result.
        long double& Value;
        TRotField Field;
    } numbers[] = {
        {texts.BeginX, "Lower Bound", check.BeginX, TRotField::BeginX},
        {texts.EndX, "Upper Bound", check.EndX, TRotField::EndX},
        {texts.LineP1X, "Point 1 X", check.LineP1X, TRotField::LineP1X},
        {texts.LineP1Y, "Point 1 Y", check.LineP1Y, TRotField::LineP1Y},
        {texts.LineP2X, "Point 2 X", check.LineP2X, TRotField::LineP2X},
        {texts.LineP2Y, "Point 2 Y", check.LineP2Y, TRotField::LineP2Y},
    };
    // The first bad field ends the check and receives the focus. The line's points are evaluated
    // even when another axis is chosen.
    for (const auto& number : numbers)
        if (!EvalFunc3DNumber(number.Text, number.Name, number.Value, check.Message)) {
            check.Focus = number.Field;
            return check;
        }
    // Equal bounds are accepted.
    if (check.BeginX > check.EndX) {
        check.Message = "Lower Bound must be <= Upper Bound";
        check.Focus = TRotField::BeginX;
        return check;
    }
    // The definition comes last because SetFunction works on the object itself; a bad number
    // therefore returns before the object is touched.
    if (!object.Calc().SetFunction(TVarSet::vsX, texts.Definition)) {
        check.Message = "The Function Definition: " + ErrorText(object.Calc().ErrorCode());
        check.Focus = TRotField::Definition;
        return check;
    }
    check.Ok = true;
    return check;
}

// Expects a check that came back with Ok set: after a failure the later numbers have not been
// evaluated.
void StoreRotNumbers(const TRotTexts& texts, const TRotCheck& check, TRotSettings& settings)
{
    // Each stored text is cut to 50 characters, while the number beside it was evaluated from the
    // whole text.
    settings.BeginXStr = texts.BeginX.substr(0, 50);
    settings.EndXStr = texts.EndX.substr(0, 50);
    settings.LineP1XStr = texts.LineP1X.substr(0, 50);
    settings.LineP1YStr = texts.LineP1Y.substr(0, 50);
    settings.LineP2XStr = texts.LineP2X.substr(0, 50);
    settings.LineP2YStr = texts.LineP2Y.substr(0, 50);
    settings.BeginX = check.BeginX;
    settings.EndX = check.EndX;
    settings.LineP1X = check.LineP1X;
    settings.LineP1Y = check.LineP1Y;
    settings.LineP2X = check.LineP2X;
    settings.LineP2Y = check.LineP2Y;
}

} // namespace curvex
