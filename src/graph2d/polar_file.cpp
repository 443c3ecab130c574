/*
 * Writes and reads the records of a polar window, its settings and its curves, from one field list
 * per record. Each list is a template run by an encoder or a decoder, so both directions share one
 * field order and one set of limits. PolarRecords wraps the record functions as callbacks for the
 * shared 2D body code. A whole file is loaded into locals first, and the caller's data is replaced
 * only once everything has been read.
 */
#include "graph2d/polar_file.h"

#include "graph2d/records_2d.h"
#include "persist/record_block.h"
#include "window/window_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curvex {
namespace {

// None is taken as the highest tick type, so an enumerator placed after it would fall outside the
// accepted range.
constexpr int MaxTickType = static_cast<int>(TPolarTickType::None);

// The order of the calls is the file layout: moving, adding or dropping one shifts the fields
// after it and breaks files already written.
template <class Io, class Settings> void PolarFuncFields(Io& io, Settings& object)
{
    const TExtRange bounds{-PolarBoundLimit, PolarBoundLimit};
    io.Skip(4); // calculator reference: written as zeros, ignored on reading
    io.Str(object.LoBoundStr, StrCapacity50);
    io.Str(object.HiBoundStr, StrCapacity50);
    io.Ext(object.LoBound, bounds);
    io.Ext(object.HiBound, bounds);
    io.Int16(object.Samples, MinPolarSamples, MaxPolarSamples);
    io.Color(object.Color);
    io.Int16(object.LineWidth, 1, MaxLineWidth);
}

// Only the first AxisCount angles are written and read; the rest of the
// array is written as zeros and skipped on reading, whatever it holds.
template <class Io, class Settings> void AxisFields(Io& io, Settings& settings)
{
    // The largest value below 360, so 359.5 passes and 360, the same direction as 0, does not.
    const TExtRange angles{0.0L, std::nextafter(360.0L, 0.0L)};
    // The count comes before the angles because the loop below uses it, in both directions, to
    // tell stored entries from padding.
    io.Int16(settings.AxisCount, 0, MaxPolarAxes);
    for (int i = 0; i < MaxPolarAxes; ++i) {
        if (i >= settings.AxisCount) {
            io.Skip(ExtBytes);
            continue;
        }
        io.Ext(settings.AxisAngles[static_cast<std::size_t>(i)], angles);
        // Angles must rise strictly: 0, 90, 180 passes, 0, 90, 90 does not. The test for i == 0
        // comes first because the first angle has no predecessor to index.
        io.Check(i == 0 || settings.AxisAngles[static_cast<std::size_t>(i)] >
                               settings.AxisAngles[static_cast<std::size_t>(i - 1)]);
    }
}

template <class Io, class Settings> void SettingsPolarFields(Io& io, Settings& settings)
{
    io.Color(settings.BackColor);
    AxisFields(io, settings);
    io.Color(settings.AxisColor);
    io.Int16(settings.AxisWidth, 1, MaxLineWidth);
    io.Byte(settings.AxisStyle, 0, MaxPenStyle);
    io.Str(settings.TickIncrStr, StrCapacity50);
    io.Ext(settings.TickIncr, {0.0L, TExtRange{}.Hi});
    io.Byte(settings.TickType, 0, MaxTickType);
    io.Color(settings.TickColor);
    io.Int16(settings.DashLength, 1, MaxLineWidth);
    io.Int16(settings.CircleWidth, 1, MaxLineWidth);
    io.Byte(settings.CircleStyle, 0, MaxPenStyle);
    io.Bool(settings.ShowLabels);
    io.Int16(settings.LabelDecimals, 0, MaxLabelDecimals);
    io.Bool(settings.RestrictRadius);
    io.Str(settings.RestrictAmtStr, StrCapacity50);
    // The smallest positive long double as lower limit keeps zero out, whereas TickIncr above may
    // be zero.
    io.Ext(settings.RestrictAmt, {std::numeric_limits<long double>::denorm_min(), TExtRange{}.Hi});
}

// The first two callbacks hold settings by reference, so it must outlive the returned records; the
// reading one fills it in place.
TView2DRecords PolarRecords(TSettingsPolar& settings)
{
    return {
        [&settings](TGraphFileWriter& writer) { WriteSettingsPolar(writer, settings); },
        [&settings](TGraphFileReader& reader) { return ReadSettingsPolar(reader, settings); },
        [](TGraphFileWriter& writer, const TGraphFuncObj& f) {
        WritePolarFunc(writer, static_cast<const TPolarFuncObj&>(f));
        },
        [](TGraphFileReader& reader) -> std::unique_ptr<TGraphFuncObj> {
            auto function = std::make_unique<TPolarFuncObj>();
            // A curve that fails to read is destroyed here with whatever it had taken in, and null
            // reports the failure.
            if (!ReadPolarFunc(reader, *function))
                return nullptr;
            return function;
        },
        };
}

} // namespace

void WritePolarFunc(TGraphFileWriter& writer, const TPolarFuncObj& object)
{
    WriteRecord(writer, PolarFuncRecordSize, [&](TRecordEncoder& io) { PolarFuncFields(io, object.Settings()); });
    WriteFuncCalc(writer, object.Calc());
}

bool ReadPolarFunc(TGraphFileReader& reader, TPolarFuncObj& object)
{
    TPolarFuncSettings settings = object.Settings();
    const bool read = ReadRecord(reader, PolarFuncRecordSize, [&](TRecordDecoder& io) {
        PolarFuncFields(io, settings);
        io.Check(settings.LoBound <= settings.HiBound);
    });
    // The settings are stored even when the record failed, so after false the object's contents do
    // not count; the callback in PolarRecords discards it. The calculator record is read only
    // after a good first record.
    object.SetSettings(settings);
    return read && ReadFuncCalc(reader, TVarSet::vsPolar, object.Calc());
}

void WriteSettingsPolar(TGraphFileWriter& writer, const TSettingsPolar& settings)
{
    WriteRecord(writer, SettingsPolarRecordSize, [&](TRecordEncoder& io) { SettingsPolarFields(io, settings); });
}

bool ReadSettingsPolar(TGraphFileReader& reader, TSettingsPolar& settings)
{
    if (!ReadRecord(reader, SettingsPolarRecordSize, [&](TRecordDecoder& io) { SettingsPolarFields(io, settings); }))
        return false;
    // Decoding skips the angles past AxisCount, which would leave old values in the array; with a
    // count of 4, entries 4 onward become zero.
    std::fill(settings.AxisAngles.begin() + settings.AxisCount, settings.AxisAngles.end(), 0.0L);
    return true;
}

void WritePolarGraphBody(TGraphFileWriter& writer, const TView2DBody& body, const TSettingsPolar& settings)
{
    // PolarRecords needs a mutable object for its reading callback, so the const settings are
    // copied; the copy lives until the body is written.
    TSettingsPolar copy = settings;
    WriteView2DBody(writer, body, PolarRecords(copy));
}

bool LoadPolarGraphData(TGraphFileReader& reader, TGraphPolarData& data)
{
    TSettingsPolar settings;
    TGraphPolarData read;
    if (!LoadView2DGraphData(reader, PolarRecords(settings), read))
        return false;
    read.Settings = settings;
    data = std::move(read);
    return true;
}

} // namespace curvex
