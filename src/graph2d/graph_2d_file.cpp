#include "graph2d/graph_2d_file.h"

#include "graph2d/func_2d_win.h"
#include "graph2d/records_2d.h"
#include "window/window_records.h"

namespace curvex {

bool WriteView2DGraph(const std::string& path, int bmpHeight, int bmpWidth, const TView2D& view,
                      const TFontSpec& labelFont, const TFuncList& functions, const TLabelList& labels,
                      const TFloodFillList& fills, const TView2DRecords& records)
{
    TGraphFileWriter writer;
    if (!writer.Create(path))
        return false;
    writer.WriteHeader(records.KindCode);
    writer.WriteInt16(bmpHeight);
    writer.WriteInt16(bmpWidth);
    WriteView2D(writer, view);
    records.WriteSettings(writer);
    writer.WriteFont(labelFont);
    writer.WriteInt16(static_cast<int>(functions.size()));
    for (const auto& function : functions)
        records.WriteFunction(writer, *function);
    WriteLabelsAndFills(writer, labels, fills);
    return writer.Finish();
}

namespace {

bool ReadBody(TGraphFileReader& reader, const TView2DRecords& records, TView2DContent& content)
{
    if (!reader.ReadCount(content.BmpHeight, MinBmpSize, MaxBmpSize) ||
        !reader.ReadCount(content.BmpWidth, MinBmpSize, MaxBmpSize) || !ReadView2D(reader, content.View) ||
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
    return ReadLabelsAndFills(reader, content.BmpWidth, content.BmpHeight, content.Labels, content.Fills);
}

TView2DRecords Records2D(TSettings2D& settings, const TFunc2DFactory& newFunc)
{
    return {
        Cartesian2DKind().Code,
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
        reader.Close();
        return false;
    }
    if (!reader.Close())
        return false;
    content = std::move(read);
    return true;
}

bool Write2DGraph(const std::string& path, int bmpHeight, int bmpWidth, const TView2D& view,
                  const TSettings2D& settings, const TFontSpec& labelFont, const TFuncList& functions,
                  const TLabelList& labels, const TFloodFillList& fills)
{
    TSettings2D copy = settings;
    return WriteView2DGraph(path, bmpHeight, bmpWidth, view, labelFont, functions, labels, fills,
                            Records2D(copy, nullptr));
}

bool Load2DGraphData(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    TSettings2D settings;
    TGraph2DData read;
    if (!LoadView2DGraphData(reader, Records2D(settings, newFunc), read))
        return false;
    read.Settings = settings;
    data = std::move(read);
    return true;
}

bool Read2DGraph(const std::string& path, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    TGraphFileReader reader;
    int kind = 0;
    if (!reader.Open(path, kind))
        return false;
    if (kind != Cartesian2DKind().Code) {
        ReportCorruptFile();
        reader.Close();
        return false;
    }
    return Load2DGraphData(reader, newFunc, data);
}

} // namespace curvex
