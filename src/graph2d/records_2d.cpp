/*
 * Saves and restores the 2D window's function objects, view and settings as fixed-size records.
 * One template per record lists its fields, and both the encoder and the decoder run through it,
 * so the two directions cannot drift apart. The order of calls in a template is therefore the file
 * layout: moving, adding or resizing a field makes existing files unreadable. A function object
 * takes two records in a row, its own and then its calculator's.
 */
#include "graph2d/records_2d.h"

#include "navigation/zoom_2d.h"
#include "persist/record_block.h"
#include "window/window_records.h"

namespace curvex {
namespace {

// The fields fill the 135 bytes exactly: 4 skipped, 51 for each text, 1 for each of three flags,
// 10 for each bound, 4 for the colour and 2 for the width.
template <class Io, class Settings> void Func2DFields(Io& io, Settings& object)
{
    io.Skip(4); // calculator reference: written as zeros, ignored on reading
    io.Str(object.LoBoundStr, StrCapacity50);
    io.Str(object.HiBoundStr, StrCapacity50);
    io.Bool(object.NoLoBound);
    io.Bool(object.NoHiBound);
    io.Ext(object.LoBound);
    io.Ext(object.HiBound);
    io.Bool(object.AsymFixUp);
    io.Color(object.Color);
    io.Int16(object.LineWidth, 1, MaxLineWidth);
}

template <class Io, class View> void View2DFields(Io& io, View& view)
{
    io.Ext(view.Zoom, {MinZoom2D, MaxZoom2D});
    io.Ext(view.CenterPixX);
    io.Ext(view.CenterPixY);
}

template <class Io, class Settings> void Settings2DFields(Io& io, Settings& settings)
{
    io.Bool(settings.ShowAxisLines);
    io.Color(settings.AxisColor);
    io.Int16(settings.AxisWidth, 1, MaxLineWidth);
    io.Byte(settings.AxisStyle, 0, MaxPenStyle);
    io.Color(settings.BackColor);
    io.Bool(settings.ShowTickMarks);
    io.Str(settings.TickIncrStr, StrCapacity50);
    io.Ext(settings.TickIncr, {0.0L, TExtRange{}.Hi});
    io.Color(settings.TickColor);
    io.Int16(settings.TickLength, 1, MaxLineWidth);
    io.Bool(settings.ShowLabels);
    io.Int16(settings.LabelDecimals, 0, MaxLabelDecimals);
}

} // namespace

void WriteFunc2D(TGraphFileWriter& writer, const TFunc2DObj& object)
{
    WriteRecord(writer, Func2DRecordSize, [&](TRecordEncoder& io) { Func2DFields(io, object.Settings()); });
    WriteFuncCalc(writer, object.Calc());
}

bool ReadFunc2D(TGraphFileReader& reader, TFunc2DObj& object)
{
    TFunc2DSettings settings = object.Settings();
    const bool read = ReadRecord(reader, Func2DRecordSize, [&](TRecordDecoder& io) {
        Func2DFields(io, settings);
        // The order of the bounds matters only while both are in force: 5 and 2 pass if either
        // flag is set, and equal bounds pass too.
        io.Check(settings.NoLoBound || settings.NoHiBound || settings.LoBound <= settings.HiBound);
    });
    object.SetSettings(settings);
    // The calculator record lies directly behind this one, so it is read only if the first was
    // read in full.
    return read && ReadFuncCalc(reader, TVarSet::vsX, object.Calc());
}

void WriteView2D(TGraphFileWriter& writer, const TView2D& view)
{
    WriteRecord(writer, View2DRecordSize, [&](TRecordEncoder& io) { View2DFields(io, view); });
}

bool ReadView2D(TGraphFileReader& reader, TView2D& view)
{
    return ReadRecord(reader, View2DRecordSize, [&](TRecordDecoder& io) { View2DFields(io, view); });
}

void WriteSettings2D(TGraphFileWriter& writer, const TSettings2D& settings)
{
    WriteRecord(writer, Settings2DRecordSize, [&](TRecordEncoder& io) { Settings2DFields(io, settings); });
}

bool ReadSettings2D(TGraphFileReader& reader, TSettings2D& settings)
{
    return ReadRecord(reader, Settings2DRecordSize, [&](TRecordDecoder& io) { Settings2DFields(io, settings); });
}

} // namespace curvex
