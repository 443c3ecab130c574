#pragma once

// The body records of the graph data file, each written as one block and read
// back with every field checked against what the program can produce. A
// refused record is reported as corrupt data; every Read returning false has
// already shown its message.

#include "engine/func_calc.h"
#include "frame/draw_label.h"
#include "frame/flood_fill.h"
#include "graph2d/func_2d_obj.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"
#include "persist/graph_file.h"
#include "persist/record_codec.h"
#include "platform/canvas.h"

#include <cassert>
#include <memory>

namespace curvex {

inline constexpr int FuncCalcRecordSize = 257;
inline constexpr int Func2DRecordSize = 135;
inline constexpr int View2DRecordSize = 30;
inline constexpr int Settings2DRecordSize = 83;
inline constexpr int PenLabelRecordSize = 17;
inline constexpr int TextLabelRecordSize = 303;
inline constexpr int FloodFillRecordSize = 9;

inline constexpr int MinBmpSize = 20;
inline constexpr int MaxBmpSize = 2000;
inline constexpr int MaxLineWidth = 10;
inline constexpr int StrCapacity50 = 50;
inline constexpr int MaxPenStyle = static_cast<int>(TPenStyle::DashDotDot);
inline constexpr int MaxLabelDecimals = 8;

// Writes the record that fields(encoder) assembles as one block of size bytes.
template <class Fields> void WriteRecord(TGraphFileWriter& writer, [[maybe_unused]] std::size_t size, Fields fields)
{
    TBytes image;
    TRecordEncoder encoder(image);
    fields(encoder);
    assert(image.size() == size);
    writer.WriteBlock(image.data(), image.size());
}

// Reads size bytes and decodes them with fields(decoder); a refused field is
// reported as corrupt data.
template <class Fields> bool ReadRecord(TGraphFileReader& reader, std::size_t size, Fields fields)
{
    TBytes image(size);
    if (!reader.ReadBlock(image.data(), size))
        return false;
    TRecordDecoder decoder(image.data(), size);
    fields(decoder);
    if (!decoder.Ok()) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

// Kind byte and text; reading recompiles the text, which must be for set.
void WriteFuncCalc(TGraphFileWriter& writer, const TFuncCalc& calc);
bool ReadFuncCalc(TGraphFileReader& reader, TVarSet set, TFuncCalc& calc);

// The object's record followed by its calculator record.
void WriteFunc2D(TGraphFileWriter& writer, const TFunc2DObj& object);
bool ReadFunc2D(TGraphFileReader& reader, TFunc2DObj& object);

void WriteView2D(TGraphFileWriter& writer, const TView2D& view);
bool ReadView2D(TGraphFileReader& reader, TView2D& view);

void WriteSettings2D(TGraphFileWriter& writer, const TSettings2D& settings);
bool ReadSettings2D(TGraphFileReader& reader, TSettings2D& settings);

// Type byte, then the record of that type.
void WriteLabel(TGraphFileWriter& writer, const TDrawLabel& label);
bool ReadLabel(TGraphFileReader& reader, std::unique_ptr<TDrawLabel>& label);

// The seed must lie on a bitmap of the given size.
void WriteFloodFill(TGraphFileWriter& writer, const TFloodFillRec& fill);
bool ReadFloodFill(TGraphFileReader& reader, int bmpHeight, int bmpWidth, TFloodFillRec& fill);

// The sections every window kind ends its body with: the labels, then the fills.
void WriteLabelsAndFills(TGraphFileWriter& writer, const TLabelList& labels, const TFloodFillList& fills);
bool ReadLabelsAndFills(TGraphFileReader& reader, int bmpHeight, int bmpWidth, TLabelList& labels,
                        TFloodFillList& fills);

} // namespace curvex
