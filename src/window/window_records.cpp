/*
 * Turns calculators, labels, fills and the bitmap size into the records of a graph file and back.
 * Labels and fills have one field list each, a template run with an encoder to write and a decoder
 * to read, so both directions share the same order and limits. A label passes through a plain
 * TLabelRecord, which lets a whole record be decoded before the label changes. WriteGraph lays out
 * the whole file for both the disk and the memory version.
 */
#include "window/window_records.h"

#include "engine/compiler.h"
#include "persist/record_block.h"
#include "platform/canvas.h"

#include <string>

namespace curvex {
namespace {

// A label's record: the pen (unused by text) and the two points, then a text
// label's text and font.
struct TLabelRecord {
    std::uint8_t PenStyle = 0;
    int ColorIndex = 0;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string Text;
    TFontSpec Font;
};

// Serves writing and reading: ReadLabel also calls it on a newly created label, so fields that the
// label's record type leaves out keep that label's own values.
TLabelRecord RecordOf(const TDrawLabel& label)
{
    TLabelRecord record;
    record.PenStyle = label.PenStyle();
    record.ColorIndex = label.ColorIndex();
    record.PenColor = label.PenColor();
    record.PenWidth = label.PenWidth();
    record.X1 = label.X1();
    record.Y1 = label.Y1();
    record.X2 = label.X2();
    record.Y2 = label.Y2();
    // The type code alone justifies the cast: a label with LabelCodeText must be a TDrawText.
    if (label.LabelTypeCode() == LabelCodeText) {
        const auto& text = static_cast<const TDrawText&>(label);
        record.Text = text.Text();
        record.Font = text.TextFont();
    }
    return record;
}

void TakeRecord(TDrawLabel& label, const TLabelRecord& record)
{
    label.SetPoints(record.X1, record.Y1, record.X2, record.Y2);
    if (label.LabelTypeCode() != LabelCodeText) {
        label.SetPen({record.PenStyle, record.ColorIndex, record.PenColor, record.PenWidth});
        return;
    }
    auto& text = static_cast<TDrawText&>(label);
    text.SetText(record.Text);
    text.SetTextFont(record.Font);
}

// Label is const when encoding and mutable when decoding. The fields fill the record exactly: 1 +
// 2 + 4 + 2 + 4 * 2 = 17 bytes, PenLabelRecordSize. Reordering or resizing one makes existing
// files unreadable.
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
    FontFields(io, label.Font);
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
            // Lower and upper limit are both set, so a calculator saved for another variable set
            // is refused.
            io.Byte(kind, static_cast<int>(set), static_cast<int>(set));
            io.Str(text, MaxExprLen);
        }))
        return false;
    // The text fitted its field but may still not compile. ReadRecord has reported its own
    // failures; this one has to be reported here.
    if (!calc.SetFunction(set, text)) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

void WriteLabel(TGraphFileWriter& writer, const TDrawLabel& label)
{
    const std::uint8_t type = static_cast<std::uint8_t>(label.LabelTypeCode());
    // The type byte is a block of its own because the reader needs it to know which record, and
    // which size, follows.
    writer.WriteBlock(&type, 1);
    const TLabelRecord record = RecordOf(label);
    if (type == LabelCodeText)
        WriteRecord(writer, TextLabelRecordSize, [&](TRecordEncoder& io) { TextLabelFields(io, record); });
    else
        WriteRecord(writer, PenLabelRecordSize, [&](TRecordEncoder& io) { PenLabelFields(io, record); });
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
    TLabelRecord record = RecordOf(*label);
    const bool read =
        type == LabelCodeText
            ? ReadRecord(reader, TextLabelRecordSize, [&](TRecordDecoder& io) { TextLabelFields(io, record); })
            : ReadRecord(reader, PenLabelRecordSize, [&](TRecordDecoder& io) { PenLabelFields(io, record); });
    // The label takes the fields only once the whole record has passed. After a failed read, label
    // still holds a new object with its initial values, so callers must go by the result.
    if (read)
        TakeRecord(*label, record);
    return read;
}

void WriteFloodFill(TGraphFileWriter& writer, const TFloodFillRec& fill)
{
    WriteRecord(writer, FloodFillRecordSize, [&](TRecordEncoder& io) { FloodFillFields(io, fill); });
}

bool ReadFloodFill(TGraphFileReader& reader, QSize bitmap, TFloodFillRec& fill)
{
    return ReadRecord(reader, FloodFillRecordSize, [&](TRecordDecoder& io) {
        FloodFillFields(io, fill);
        // The range in FloodFillFields makes no exception for Clear, so it is refused separately.
        io.Check(fill.Style != static_cast<std::uint8_t>(TBrushStyle::Clear));
        // On a 600 by 400 bitmap the seed may have X from 0 to 599 and Y from 0 to 399.
        io.Check(fill.X >= 0 && fill.X < bitmap.width() && fill.Y >= 0 && fill.Y < bitmap.height());
    });
}

void WriteLabelsAndFills(TGraphFileWriter& writer, const TLabelList& labels, const TFloodFillList& fills)
{
    // Each count precedes its items, as the reader sizes its loops by it. Lists longer than
    // MaxLabels or MaxFloodFills would give a file that ReadLabelsAndFills refuses.
    writer.WriteInt16(static_cast<int>(labels.size()));
    for (const auto& label : labels)
        WriteLabel(writer, *label);
    writer.WriteInt16(static_cast<int>(fills.size()));
    for (const auto& fill : fills)
        WriteFloodFill(writer, fill);
}

// Appends to both lists without clearing them, and on failure leaves the items read so far, so
// callers should pass empty lists and drop them when it returns false.
bool ReadLabelsAndFills(TGraphFileReader& reader, QSize bitmap, TLabelList& labels, TFloodFillList& fills)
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
        if (!ReadFloodFill(reader, bitmap, fill))
            return false;
        fills.push_back(fill);
    }
    return true;
}

bool ReadBitmapSize(TGraphFileReader& reader, QSize& size)
{
    int height = 0, width = 0;
    // Height comes first in the file, while QSize takes the width first: 400 then 600 gives
    // QSize(600, 400). The caller's size changes only when both values are in range.
    if (!reader.ReadCount(height, MinBmpSize, MaxBmpSize) || !reader.ReadCount(width, MinBmpSize, MaxBmpSize))
        return false;
    size = QSize(width, height);
    return true;
}

namespace {

// The order is fixed by the readers: the header's code picks the kind, and ReadBitmapSize expects
// the height before the width.
void WriteGraph(TGraphFileWriter& writer, int kindCode, QSize bitmap,
                const std::function<void(TGraphFileWriter&)>& writeBody)
{
    writer.WriteHeader(kindCode);
    writer.WriteInt16(bitmap.height());
    writer.WriteInt16(bitmap.width());
    writeBody(writer);
}

} // namespace

bool WriteGraphFile(const std::string& path, int kindCode, QSize bitmap,
                    const std::function<void(TGraphFileWriter&)>& writeBody)
{
    TGraphFileWriter writer;
    // When the file can't be created, writeBody is never called.
    if (!writer.Create(path))
        return false;
    WriteGraph(writer, kindCode, bitmap, writeBody);
    // The steps of WriteGraph return nothing, so success is known only from Finish.
    return writer.Finish();
}

QByteArray GraphFileImage(int kindCode, QSize bitmap, const std::function<void(TGraphFileWriter&)>& writeBody)
{
    TGraphFileWriter writer;
    writer.CreateImage();
    WriteGraph(writer, kindCode, bitmap, writeBody);
    writer.Finish();
    return writer.Image();
}

} // namespace curvex
