#include "graph2d/graph_2d_file.h"

#include "frame/window_kind.h"
#include "frame/window_records.h"
#include "graph2d/records_2d.h"

namespace curvex {

bool Write2DGraph(const std::string& path, int bmpHeight, int bmpWidth, const TView2D& view,
                  const TSettings2D& settings, const TFontSpec& labelFont, const TFuncList& functions,
                  const TLabelList& labels, const TFloodFillList& fills)
{
    TGraphFileWriter writer;
    if (!writer.Create(path))
        return false;
    writer.WriteHeader(static_cast<int>(TWindowKind::Cartesian2D));
    writer.WriteInt16(bmpHeight);
    writer.WriteInt16(bmpWidth);
    WriteView2D(writer, view);
    WriteSettings2D(writer, settings);
    writer.WriteFont(labelFont);
    writer.WriteInt16(static_cast<int>(functions.size()));
    for (const auto& function : functions)
        WriteFunc2D(writer, static_cast<const TFunc2DObj&>(*function));
    WriteLabelsAndFills(writer, labels, fills);
    return writer.Finish();
}

namespace {

bool ReadBody(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    if (!reader.ReadCount(data.BmpHeight, MinBmpSize, MaxBmpSize) ||
        !reader.ReadCount(data.BmpWidth, MinBmpSize, MaxBmpSize) || !ReadView2D(reader, data.View) ||
        !ReadSettings2D(reader, data.Settings) || !reader.ReadFont(data.LabelFont))
        return false;
    int count = 0;
    if (!reader.ReadCount(count, 0, MaxFunctions))
        return false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TFunc2DObj> function = newFunc();
        if (!ReadFunc2D(reader, *function))
            return false;
        data.Functions.push_back(std::move(function));
    }
    return ReadLabelsAndFills(reader, data.BmpHeight, data.BmpWidth, data.Labels, data.Fills);
}

} // namespace

bool Load2DGraphData(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    TGraph2DData read;
    if (!ReadBody(reader, newFunc, read)) {
        reader.Close();
        return false;
    }
    if (!reader.Close())
        return false;
    data = std::move(read);
    return true;
}

bool Read2DGraph(const std::string& path, const TFunc2DFactory& newFunc, TGraph2DData& data)
{
    TGraphFileReader reader;
    int kind = 0;
    if (!reader.Open(path, kind))
        return false;
    if (kind != static_cast<int>(TWindowKind::Cartesian2D)) {
        ReportCorruptFile();
        reader.Close();
        return false;
    }
    return Load2DGraphData(reader, newFunc, data);
}

} // namespace curvex
