/*
 * Reads and writes the body of a 3D window: view, settings, label font, functions, then labels and
 * fills. The view and settings records each have one field list that serves both the encoder and
 * the decoder, so the two directions cannot drift apart. Reading also takes the bitmap size in
 * front, which the writer here leaves to its caller.
 */
#include "graph3d/graph_3d_file.h"

#include "graph3d/graph_3d_func_obj.h"
#include "navigation/zoom_2d.h"
#include "persist/record_block.h"
#include "window/window_records.h"

namespace curvex {
namespace {

// The order of the calls is the file layout. Three Ext fields of 10 bytes and one 16-bit zoom make
// the 32 bytes of View3DRecordSize.
template <class Io, class View> void View3DFields(Io& io, View& view)
{
    io.Ext(view.AngleX);
    io.Ext(view.AngleY);
    io.Ext(view.AngleZ);
    io.Int16(view.Zoom, MinZoom3D, MaxZoom3D);
}

// Two colours of 4 bytes and eleven one-byte flags make the 19 bytes of Settings3DRecordSize, so a
// new field changes the size and the format.
template <class Io, class Settings> void Settings3DFields(Io& io, Settings& settings)
{
    io.Color(settings.BackColor);
    io.Bool(settings.ShowXLine);
    io.Bool(settings.ShowYLine);
    io.Bool(settings.ShowZLine);
    io.Color(settings.AxisColor);
    io.Bool(settings.LabelPosX);
    io.Bool(settings.LabelNegX);
    io.Bool(settings.LabelPosY);
    io.Bool(settings.LabelNegY);
    io.Bool(settings.LabelPosZ);
    io.Bool(settings.LabelNegZ);
    io.Bool(settings.ShowPlusSigns);
    io.Bool(settings.ShowMinusSigns);
}

bool ReadBody(TGraphFileReader& reader, TGraph3DData& data)
{
    if (!ReadBitmapSize(reader, data.BitmapSize) ||
        !ReadRecord(reader, View3DRecordSize, [&](TRecordDecoder& io) { View3DFields(io, data.View); }) ||
        !ReadRecord(reader, Settings3DRecordSize, [&](TRecordDecoder& io) { Settings3DFields(io, data.Settings); }) ||
        !reader.ReadFont(data.LabelFont))
        return false;
    int count = 0;
    if (!reader.ReadCount(count, 0, MaxFunctions))
        return false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TGraph3DFuncObj> function = ReadFunc3D(reader);
        if (!function)
            return false;
        data.Functions.push_back(std::move(function));
    }
    return ReadLabelsAndFills(reader, data.BitmapSize, data.Labels, data.Fills);
}

} // namespace

void Write3DGraphBody(TGraphFileWriter& writer, const TWindow3DBody& body)
{
    WriteRecord(writer, View3DRecordSize, [&](TRecordEncoder& io) { View3DFields(io, body.View); });
    WriteRecord(writer, Settings3DRecordSize, [&](TRecordEncoder& io) { Settings3DFields(io, body.Settings); });
    writer.WriteFont(body.LabelFont);
    writer.WriteInt16(static_cast<int>(body.Functions.size()));
    for (const auto& function : body.Functions)
        static_cast<const TGraph3DFuncObj&>(*function).SaveToDisk(writer);
    WriteLabelsAndFills(writer, body.Labels, body.Fills);
}

bool Load3DGraphData(TGraphFileReader& reader, TGraph3DData& data)
{
    // Filled apart from data, which is replaced only after the whole body was read and Close
    // succeeded too.
    TGraph3DData read;
    if (!ReadBody(reader, read)) {
        reader.Close();
        return false;
    }
    if (!reader.Close())
        return false;
    data = std::move(read);
    return true;
}

} // namespace curvex
