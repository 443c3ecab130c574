#include "window/window_records.h"

#include "engine/compiler.h"
#include "persist/record_block.h"
#include "platform/canvas.h"

namespace curvex {
namespace {

template <class Io, class Label> void PenLabelFields(Io& io, Label& label)
{
    io.Byte(label.PenStyle, 0, MaxPenStyle);
    io.Int16(label.ColorIndex);
    io.Color(label.PenColor);
    io.Int16(label.PenWidth, 1, MaxLineWidth);
    io.Int16(label.X1);
    io.Int16(label.Y1);
    io.Int16(label.X2);
    io.Int16(label.Y2);
}

template <class Io, class Label> void TextLabelFields(Io& io, Label& label)
{
    io.Int16(label.X1);
    io.Int16(label.Y1);
    io.Int16(label.X2);
    io.Int16(label.Y2);
    io.Str(label.Text, TDrawText::MaxTextLength);
    FontFields(io, label.TheTextFont);
}

// Style: a fill style, never Clear.
template <class Io, class Fill> void FloodFillFields(Io& io, Fill& fill)
{
    io.Int16(fill.X);
    io.Int16(fill.Y);
    io.Color(fill.Color);
    io.Byte(fill.Style, 0, static_cast<int>(TBrushStyle::DiagCross));
}

} // namespace

void WriteFuncCalc(TGraphFileWriter& writer, const TFuncCalc& calc)
{
    WriteRecord(writer, FuncCalcRecordSize, [&](TRecordEncoder& io) {
        io.Byte(static_cast<std::uint8_t>(calc.Kind()));
        io.Str(calc.FuncStr(), MaxExprLen);
    });
}

bool ReadFuncCalc(TGraphFileReader& reader, TVarSet set, TFuncCalc& calc)
{
    std::string text;
    if (!ReadRecord(reader, FuncCalcRecordSize, [&](TRecordDecoder& io) {
            std::uint8_t kind = 0;
            io.Byte(kind, static_cast<int>(set), static_cast<int>(set));
            io.Str(text, MaxExprLen);
        }))
        return false;
    if (!calc.SetFunction(set, text)) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

void WriteLabel(TGraphFileWriter& writer, const TDrawLabel& label)
{
    const std::uint8_t type = static_cast<std::uint8_t>(label.LabelTypeCode());
    writer.WriteBlock(&type, 1);
    if (type == LabelCodeText)
        WriteRecord(writer, TextLabelRecordSize,
                    [&](TRecordEncoder& io) { TextLabelFields(io, static_cast<const TDrawText&>(label)); });
    else
        WriteRecord(writer, PenLabelRecordSize, [&](TRecordEncoder& io) { PenLabelFields(io, label); });
}

bool ReadLabel(TGraphFileReader& reader, std::unique_ptr<TDrawLabel>& label)
{
    std::uint8_t type = 0;
    if (!reader.ReadBlock(&type, 1))
        return false;
    label = type == 2 ? nullptr : CreateLabel(type); // 2 is the fill tool, never a label
    if (!label) {
        ReportCorruptFile();
        return false;
    }
    if (type == LabelCodeText)
        return ReadRecord(reader, TextLabelRecordSize,
                          [&](TRecordDecoder& io) { TextLabelFields(io, static_cast<TDrawText&>(*label)); });
    return ReadRecord(reader, PenLabelRecordSize, [&](TRecordDecoder& io) { PenLabelFields(io, *label); });
}

void WriteFloodFill(TGraphFileWriter& writer, const TFloodFillRec& fill)
{
    WriteRecord(writer, FloodFillRecordSize, [&](TRecordEncoder& io) { FloodFillFields(io, fill); });
}

bool ReadFloodFill(TGraphFileReader& reader, int bmpWidth, int bmpHeight, TFloodFillRec& fill)
{
    return ReadRecord(reader, FloodFillRecordSize, [&](TRecordDecoder& io) {
        FloodFillFields(io, fill);
        io.Check(fill.Style != static_cast<std::uint8_t>(TBrushStyle::Clear));
        io.Check(fill.X >= 0 && fill.X < bmpWidth && fill.Y >= 0 && fill.Y < bmpHeight);
    });
}

void WriteLabelsAndFills(TGraphFileWriter& writer, const TLabelList& labels, const TFloodFillList& fills)
{
    writer.WriteInt16(static_cast<int>(labels.size()));
    for (const auto& label : labels)
        WriteLabel(writer, *label);
    writer.WriteInt16(static_cast<int>(fills.size()));
    for (const auto& fill : fills)
        WriteFloodFill(writer, fill);
}

bool ReadLabelsAndFills(TGraphFileReader& reader, int bmpWidth, int bmpHeight, TLabelList& labels,
                        TFloodFillList& fills)
{
    int count = 0;
    if (!reader.ReadCount(count, 0, MaxLabels))
        return false;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TDrawLabel> label;
        if (!ReadLabel(reader, label))
            return false;
        labels.push_back(std::move(label));
    }
    if (!reader.ReadCount(count, 0, MaxFloodFills))
        return false;
    for (int i = 0; i < count; ++i) {
        TFloodFillRec fill{};
        if (!ReadFloodFill(reader, bmpWidth, bmpHeight, fill))
            return false;
        fills.push_back(fill);
    }
    return true;
}

} // namespace curvex
