// The graph file records of the 3D function objects: a type byte, the
// object's record, then its calculator record.

#include "graph3d/c3d_func_obj.h"
#include "graph3d/rot_func_obj.h"
#include "persist/record_block.h"
#include "window/window_records.h"

#include <type_traits>

namespace curvex {
namespace {

// The size is the sum of what C3DFields passes: 1 byte for DepVar, 4 skipped, 4 for the colour, 4
// strings of 51 (a length byte and 50 characters), 4 extended values of 10, 4 integers of 2 and 1
// for RoundDown. A changed field changes this number.
constexpr int C3DRecordSize = 262;
// Likewise for RotFields: 4 + 6 * 51 + 6 * 10 + 1 + 4 * 2 + 4 + 1 = 384.
constexpr int RotRecordSize = 384;
constexpr int StrCapacity50 = 50;
constexpr int MaxWireLines = 100;
constexpr TExtRange Func3DRange{-Func3DLimit, Func3DLimit};

// Gives the layout once for both directions, with Io as encoder or decoder. The order of the calls
// is the order in the file, so moving one makes existing files unreadable.
template <class Io, class Settings> void C3DFields(Io& io, Settings& object)
{
    // The enum goes through a byte copy. SaveToDisk passes const settings, for which the copy back
    // is left out at compile time.
    auto depVar = static_cast<std::uint8_t>(object.DepVar);
    io.Byte(depVar, static_cast<int>(TVarSet::vsYZ), static_cast<int>(TVarSet::vsXY));
    if constexpr (!std::is_const_v<Settings>)
        object.DepVar = static_cast<TVarSet>(depVar);
    io.Skip(4); // calculator reference: written as zeros, ignored on reading
    io.Color(object.Color);
    io.Str(object.Var1LoStr, StrCapacity50);
    io.Str(object.Var1HiStr, StrCapacity50);
    io.Ext(object.Var1Lo, Func3DRange);
    io.Ext(object.Var1Hi, Func3DRange);
    io.Int16(object.Var1Lines, 0, MaxWireLines);
    // Only a first limit: the real one depends on Var2Lines, which comes later in the record, so
    // ReadFromDisk checks it afterwards.
    io.Int16(object.Var1Detail, 0, MaxWireDetail(0));
    io.Str(object.Var2LoStr, StrCapacity50);
    io.Str(object.Var2HiStr, StrCapacity50);
    io.Ext(object.Var2Lo, Func3DRange);
    io.Ext(object.Var2Hi, Func3DRange);
    io.Int16(object.Var2Lines, 0, MaxWireLines);
    io.Int16(object.Var2Detail, 0, MaxWireDetail(0));
    io.Bool(object.RoundDown);
}

template <class Io, class Settings> void RotFields(Io& io, Settings& object)
{
    io.Skip(4);
    io.Str(object.BeginXStr, StrCapacity50);
    io.Str(object.EndXStr, StrCapacity50);
    io.Ext(object.BeginX, Func3DRange);
    io.Ext(object.EndX, Func3DRange);
    io.Byte(object.RotAxis, RotAboutX, RotAboutLine);
    io.Str(object.LineP1XStr, StrCapacity50);
    io.Str(object.LineP1YStr, StrCapacity50);
    io.Str(object.LineP2XStr, StrCapacity50);
    io.Str(object.LineP2YStr, StrCapacity50);
    io.Ext(object.LineP1X, Func3DRange);
    io.Ext(object.LineP1Y, Func3DRange);
    io.Ext(object.LineP2X, Func3DRange);
    io.Ext(object.LineP2Y, Func3DRange);
    io.Int16(object.Circles, 0, MaxWireLines);
    io.Int16(object.CircleDetail, 0, MaxWireDetail(0));
    io.Int16(object.Lines, 0, MaxWireLines);
    io.Int16(object.LineDetail, 0, MaxWireDetail(0));
    io.Color(object.Color);
    io.Bool(object.RoundDown);
}

// Stands ahead of the record and is not part of its size. ReadFromDisk does not read it, so the
// reader must already be past it.
void WriteType(TGraphFileWriter& writer, std::uint8_t type) { writer.WriteBlock(&type, 1); }

} // namespace

void TC3DFuncObj::SaveToDisk(TGraphFileWriter& writer) const
{
    WriteType(writer, Func3DTypeSurface);
    WriteRecord(writer, C3DRecordSize, [&](TRecordEncoder& io) { C3DFields(io, FuncSettings); });
    WriteFuncCalc(writer, Definition);
}

bool TC3DFuncObj::ReadFromDisk(TGraphFileReader& reader)
{
    // Details as the dialog limits them: the grid stays within about 100 x 100 points.
    TC3DSettings& s = FuncSettings;
    // The calculator record is read only after the surface record has passed, and with the DepVar
    // just read. Fields are decoded straight into FuncSettings, so after false the object may hold
    // partly read settings.
    return ReadRecord(
               reader, C3DRecordSize,
               [&](TRecordDecoder& io) {
        C3DFields(io, s);
        io.Check(s.Var1Lo <= s.Var1Hi && s.Var2Lo <= s.Var2Hi);
        io.Check(s.Var1Detail <= MaxWireDetail(s.Var2Lines) && s.Var2Detail <= MaxWireDetail(s.Var1Lines));
               }) &&
        ReadFuncCalc(reader, s.DepVar, Definition);
}

void TRotFuncObj::SaveToDisk(TGraphFileWriter& writer) const
{
    WriteType(writer, Func3DTypeRotated);
    WriteRecord(writer, RotRecordSize, [&](TRecordEncoder& io) { RotFields(io, FuncSettings); });
    WriteFuncCalc(writer, Definition);
}

bool TRotFuncObj::ReadFromDisk(TGraphFileReader& reader)
{
    TRotSettings& s = FuncSettings;
    // The rotated record has no variable set: its definition depends on X alone, hence the fixed
    // vsX below.
    return ReadRecord(
               reader, RotRecordSize,
               [&](TRecordDecoder& io) {
        RotFields(io, s);
        io.Check(s.BeginX <= s.EndX);
        io.Check(s.CircleDetail <= MaxWireDetail(s.Lines) && s.LineDetail <= MaxWireDetail(s.Circles));
               }) &&
        ReadFuncCalc(reader, TVarSet::vsX, Definition);
}

} // namespace curvex
