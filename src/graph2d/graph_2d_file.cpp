/*
 * Writes and reads the body of a 2D graph file in one fixed order, with the kind's own settings
 * and function records plugged in as callbacks. Reading fills local objects and moves them to the
 * caller only after the whole body and the closing have succeeded.
 */
#include "graph2d/graph_2d_file.h"

#include "graph2d/records_2d.h"
#include "window/window_records.h"

namespace curvex {

void WriteView2DBody(TGraphFileWriter& writer, const TView2DBody& body, const TView2DRecords& records)
{
    WriteView2D(writer, body.View);
    records.WriteSettings(writer);
    writer.WriteFont(body.LabelFont);
    writer.WriteInt16(static_cast<int>(body.Functions.size()));
    for (const auto& function : body.Functions)
        records.WriteFunction(writer, *function);
    WriteLabelsAndFills(writer, body.Labels, body.Fills);
}

namespace {

bool ReadBody(TGraphFileReader& reader, const TView2DRecords& records, TView2DContent& content)
{
    // This order must match WriteView2DBody, with the bitmap size in front. The chain stops at the
    // first failed read, so later records are not taken from a wrong position.
    if (!ReadBitmapSize(reader, content.BitmapSize) || !ReadView2D(reader, content.View) ||
        !records.ReadSettings(reader) || !reader.ReadFont(content.LabelFont))
        return false;
    int count = 0;
    if (!reader.ReadCount(count, 0, MaxFunctions))
        return false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TGraphFuncObj> function = records.ReadFunction(reader);
        if (!function)
            return false;
        content.Functions.push_back(std::move(function));
    }
    return ReadLabelsAndFills(reader, content.BitmapSize, content.Labels, content.Fills);
}

// The callbacks hold references to settings and newFunc, so both must outlive the returned
// records.
TView2DRecords Records2D(TSettings2D& settings, const TFunc2DFactory& newFunc)
{
    return {
        [&settings](TGraphFileWriter& writer) { WriteSettings2D(writer, settings); },
        [&settings](TGraphFileReader& reader) { return ReadSettings2D(reader, settings); },
        [](TGraphFileWriter& writer, const TGraphFuncObj& f) {
        WriteFunc2D(writer, static_cast<const TFunc2DObj&>(f));
        },
        [&newFunc](TGraphFileReader& reader) -> std::unique_ptr<TGraphFuncObj> {
            std::unique_ptr<TFunc2DObj> function = newFunc();
            if (!ReadFunc2D(reader, *function))
                return nullptr;
            return function;
        },
        };
}

} // namespace

bool LoadView2DGraphData(TGraphFileReader& reader, const TView2DRecords& records, TView2DContent& content)
{
    TView2DContent read;
    if (!ReadBody(reader, records, read)) {
        // The read has already failed, so the result of closing cannot change the outcome.
        reader.Close();
        return false;
    }
    if (!reader.Close())
        return false;
    content = std::move(read);
    return true;
}

void Write2DGraphBody(TGraphFileWriter& writer, const TView2DBody& body, const TSettings2D& settings)
{
    // Records2D wants settings it could also read into, hence the copy. The empty factory is
    // harmless, since writing does not call ReadFunction, the one callback that uses it.
    TSettings2D copy = settings;
    WriteView2DBody(writer, body, Records2D(copy, nullptr));
}

bool Load2DGraphData(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    TSettings2D settings;
    TGraph2DData read;
    // This fills only the TView2DContent part of read; the settings arrive in the separate local
    // through the callback and are joined on afterwards.
    if (!LoadView2DGraphData(reader, Records2D(settings, newFunc), read))
        return false;
    read.Settings = settings;
    data = std::move(read);
    return true;
}

} // namespace curvex
