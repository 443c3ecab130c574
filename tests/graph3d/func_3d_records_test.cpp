/*
 * Saves one 3D surface and one rotated curve to a graph file and checks both directions: that the
 * bytes land at set offsets and come back as equal objects, and that damaged copies are refused
 * with the corrupt-file message. SetUp fills the two objects with values that include the edges of
 * their ranges, Save writes them surface first, and Load reads them in the same order. The offset
 * constants hold for that order alone. Damaged copies get new checksums before loading, so the
 * refusal has to come from reading the records.
 */
#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"

#include "../persist/persist_test_util.h"
#include "graph3d/func_3d_win.h"
#include "persist/graph_file.h"
#include "scripted_prompt.h"

#include <gtest/gtest.h>

namespace curvex::testing {
namespace {

// Offsets in a file holding one surface, then one rotated curve.
constexpr std::size_t SurfaceType = GraphHeaderSize;
constexpr std::size_t Surface = SurfaceType + 1;
// The surface record ends with RoundDown at offset 261. The calculator record after it has 257
// bytes: the variable set, a length byte and 255 places for the text.
constexpr std::size_t SurfaceCalc = Surface + 262;
constexpr std::size_t RotType = SurfaceCalc + 257;
constexpr std::size_t Rot = RotType + 1;
constexpr std::size_t RotCalc = Rot + 384;
constexpr std::size_t BodyEnd = RotCalc + 257;

class Func3DRecordsTest : public TPersistTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Surface3D.Calc().SetFunction(TVarSet::vsYZ, "sin(y)*z"));
        auto surface = Surface3D.Settings();
        surface.DepVar = TVarSet::vsYZ;
        surface.Color = MakeColor(1, 2, 3);
        surface.Var1LoStr = "-pi";
        surface.Var1Lo = -3.14159265358979323846L;
        // Fills the 50-character capacity of the bound text. Text and number are stored separately
        // and disagree here, so the load must keep the text as it stands instead of evaluating it.
        surface.Var2HiStr = std::string(50, '7');
        surface.Var2Hi = 700.0L;
        surface.Var1Lines = 100;
        surface.Var2Detail = 0;
        // 98 is the largest detail accepted beside Var2Lines = 1; the damage case that writes 99
        // here is refused.
        surface.Var1Detail = 98;
        surface.Var2Lines = 1;
        surface.RoundDown = true;
        Surface3D.SetSettings(surface);
        ASSERT_TRUE(Rotated.Calc().SetFunction(TVarSet::vsX, "x^2"));
        auto rotation = Rotated.Settings();
        rotation.BeginXStr = "-700";
        rotation.BeginX = -700.0L;
        rotation.RotAxis = RotAboutLine;
        rotation.LineP2YStr = "1/3";
        // One third has no exact binary form, so the exact comparison after loading fails if the
        // record keeps fewer bits than long double holds.
        rotation.LineP2Y = 1.0L / 3.0L;
        rotation.Circles = 0;
        rotation.LineDetail = 100;
        rotation.Color = clTeal;
        Rotated.SetSettings(rotation);
    }

    std::string Save()
    {
        const std::string path = PathOf("objects.cxf");
        TGraphFileWriter writer;
        EXPECT_TRUE(writer.Create(path));
        writer.WriteHeader(Cartesian3DKind().Code);
        Surface3D.SaveToDisk(writer);
        Rotated.SaveToDisk(writer);
        EXPECT_TRUE(writer.Finish());
        return path;
    }

    // Reads both objects back; false when either read fails.
    bool Load(const std::string& path, std::unique_ptr<TGraph3DFuncObj>& first,
              std::unique_ptr<TGraph3DFuncObj>& second)
    {
        // Stops at the first failure, and asks for the second object only when the first was read,
        // since its record starts where the first one ends. The final Close has to succeed too.
        TGraphFileReader reader;
        int kind = 0;
        if (!reader.Open(path, kind))
            return false;
        first = ReadFunc3D(reader);
        second = first ? ReadFunc3D(reader) : nullptr;
        return second && reader.Close();
    }

    TC3DFuncObj Surface3D;
    TRotFuncObj Rotated;
};

TEST_F(Func3DRecordsTest, RoundTripWithTheRecordLayout)
{
    const TFileBytes bytes = ReadAll(Save());
    // The last two bytes are the checksum that follows the body.
    ASSERT_EQ(bytes.size(), BodyEnd + 2);
    EXPECT_EQ(bytes[SurfaceType], 1);
    EXPECT_EQ(bytes[Surface], 2);     // DepVar
    EXPECT_EQ(bytes[Surface + 5], 1); // Color, red first
    EXPECT_EQ(bytes[Surface + 9], 3); // "-pi"
    // The text field has 50 places after its length byte: "-pi" takes offsets 10 to 12, and spaces
    // pad 13 to 59, which makes 47.
    EXPECT_EQ(std::string(bytes.begin() + Surface + 13, bytes.begin() + Surface + 60), std::string(47, ' '));
    EXPECT_EQ(Int16At(bytes, Surface + 131), 100); // Var1Lines
    EXPECT_EQ(bytes[Surface + 261], 1);            // RoundDown
    EXPECT_EQ(bytes[SurfaceCalc], 2);              // the calculator's variable set
    EXPECT_EQ(bytes[RotType], 0);
    EXPECT_EQ(bytes[Rot + 126], RotAboutLine);
    EXPECT_EQ(Int16At(bytes, Rot + 371), 0);   // Circles
    EXPECT_EQ(Int16At(bytes, Rot + 377), 100); // LineDetail
    EXPECT_EQ(bytes[Rot + 379], 0);            // teal has no red
    EXPECT_EQ(bytes[RotCalc + 2], 'x');

    std::unique_ptr<TGraph3DFuncObj> first, second;
    ASSERT_TRUE(Load(PathOf("objects.cxf"), first, second));
    const auto* surface = dynamic_cast<const TC3DFuncObj*>(first.get());
    const auto* rotated = dynamic_cast<const TRotFuncObj*>(second.get());
    ASSERT_TRUE(surface && rotated);
    EXPECT_EQ(surface->GetDescription(), "X=f(y,z)=sin(y)*z");
    EXPECT_TRUE(surface->Calc().HasCode());
    EXPECT_EQ(surface->Settings().Color, Surface3D.Settings().Color);
    EXPECT_EQ(surface->Settings().Var1LoStr, "-pi");
    EXPECT_EQ(surface->Settings().Var1Lo, Surface3D.Settings().Var1Lo);
    EXPECT_EQ(surface->Settings().Var2HiStr, Surface3D.Settings().Var2HiStr);
    EXPECT_EQ(surface->Settings().Var1Detail, 98);
    EXPECT_EQ(surface->Settings().Var2Lines, 1);
    EXPECT_TRUE(surface->Settings().RoundDown);
    EXPECT_EQ(rotated->GetDescription(), "Y=f(x)=x^2");
    EXPECT_EQ(rotated->Settings().BeginX, -700.0L);
    EXPECT_EQ(rotated->Settings().RotAxis, RotAboutLine);
    EXPECT_EQ(rotated->Settings().LineP2YStr, "1/3");
    EXPECT_EQ(rotated->Settings().LineP2Y, 1.0L / 3.0L);
    EXPECT_EQ(rotated->Settings().LineDetail, 100);
    EXPECT_EQ(rotated->Settings().Color, clTeal);
}

TEST_F(Func3DRecordsTest, RefusesWhatTheProgramCannotWrite)
{
    const std::string saved = Save();
    const TFileBytes good = ReadAll(saved);
    // Each patch breaks one rule of a file that otherwise loads. For example, Var1Lines goes from
    // 100 to 101, the dependent variable becomes 3 while the calculator record still holds 2, and
    // putting '*' over the 'x' turns "x^2" into "*^2".
    const struct {
        const char* Name;
        void (*Patch)(TFileBytes&);
    } cases[] = {
        {"unknown type byte", [](TFileBytes& b) { b[SurfaceType] = 2; }},
        {"dependent variable out of range", [](TFileBytes& b) { b[Surface] = 5; }},
        {"calculator for other variables", [](TFileBytes& b) { b[Surface] = 3; }},
        {"more than 100 lines", [](TFileBytes& b) { PutInt16(b, Surface + 131, 101); }},
        {"negative detail", [](TFileBytes& b) { PutInt16(b, Surface + 259, -1); }},
        {"detail beyond what the other lines allow", [](TFileBytes& b) { PutInt16(b, Surface + 133, 99); }},
        {"bound beyond 700", [](TFileBytes& b) { PutExt(b, Surface + 111, 701.0L); }},
        {"lower above upper", [](TFileBytes& b) { PutExt(b, Surface + 111, 1.5L); }},
        {"string length beyond its capacity", [](TFileBytes& b) { b[Surface + 9] = 51; }},
        {"axis of rotation 0", [](TFileBytes& b) { b[Rot + 126] = 0; }},
        {"axis of rotation 4", [](TFileBytes& b) { b[Rot + 126] = 4; }},
        {"point beyond 700", [](TFileBytes& b) { PutExt(b, Rot + 351, -700.5L); }},
        {"rotated bounds reversed", [](TFileBytes& b) { PutExt(b, Rot + 106, 2.0L); }},
        {"circle detail beyond what the lines allow", [](TFileBytes& b) { PutInt16(b, Rot + 373, 19); }},
        {"definition that does not compile", [](TFileBytes& b) { b[RotCalc + 2] = '*'; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFileBytes bytes = good;
        c.Patch(bytes);
        FixChecksums(bytes);
        WriteAll(saved, bytes);
        TScriptedPrompt prompt;
        prompt.Expect(CorruptFileText);
        std::unique_ptr<TGraph3DFuncObj> first, second;
        EXPECT_FALSE(Load(saved, first, second));
        prompt.VerifyAllShown();
    }
    // A body cut short in the middle of a record.
    TFileBytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(Rot + 100));
    // Makes room for the two checksum bytes. The cut falls 100 bytes into the 384-byte rotated
    // record, so the surface is still complete and the second read runs out of data.
    cut.resize(cut.size() + 2);
    FixChecksums(cut);
    WriteAll(saved, cut);
    TScriptedPrompt prompt;
    prompt.Expect(CorruptFileText);
    std::unique_ptr<TGraph3DFuncObj> first, second;
    EXPECT_FALSE(Load(saved, first, second));
}

} // namespace
} // namespace curvex::testing
