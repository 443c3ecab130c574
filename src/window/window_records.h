#pragma once

// The records every window kind writes: a function's calculator, and the
// labels and fills that end each body. Each is one block, read back with
// every field checked against what the program can produce; every Read
// returning false has already shown its message.

#include "engine/func_calc.h"
#include "persist/graph_file.h"
#include "platform/canvas.h"
#include "window/draw_label.h"
#include "window/flood_fill.h"

#include <QByteArray>
#include <QSize>

#include <functional>
#include <memory>
#include <string>

namespace curvex {

inline constexpr int FuncCalcRecordSize = 257;
inline constexpr int PenLabelRecordSize = 17;
inline constexpr int TextLabelRecordSize = 303;
inline constexpr int FloodFillRecordSize = 9;

inline constexpr int MinBmpSize = 20;
inline constexpr int MaxBmpSize = 2000;
inline constexpr int MaxLineWidth = 10;
inline constexpr int MaxPenStyle = static_cast<int>(TPenStyle::DashDotDot);

// Kind byte and text; reading recompiles the text, which must be for set.
void WriteFuncCalc(TGraphFileWriter& writer, const TFuncCalc& calc);
bool ReadFuncCalc(TGraphFileReader& reader, TVarSet set, TFuncCalc& calc);

// Type byte, then the record of that type.
void WriteLabel(TGraphFileWriter& writer, const TDrawLabel& label);
bool ReadLabel(TGraphFileReader& reader, std::unique_ptr<TDrawLabel>& label);

// The seed must lie on a bitmap of the given size.
void WriteFloodFill(TGraphFileWriter& writer, const TFloodFillRec& fill);
bool ReadFloodFill(TGraphFileReader& reader, QSize bitmap, TFloodFillRec& fill);

// The bitmap size after the header, height then width in the file, each
// MinBmpSize..MaxBmpSize.
bool ReadBitmapSize(TGraphFileReader& reader, QSize& size);

// Writes a whole graph file at path: the header with the kind's code, the
// bitmap size (height, then width), then writeBody. True only when the file
// was completely written and replaced the previous one; on failure the
// previous file is left untouched.
bool WriteGraphFile(const std::string& path, int kindCode, QSize bitmap,
                    const std::function<void(TGraphFileWriter&)>& writeBody);
// The same file's bytes in memory.
QByteArray GraphFileImage(int kindCode, QSize bitmap, const std::function<void(TGraphFileWriter&)>& writeBody);

// The sections every window kind ends its body with: the labels, then the fills.
void WriteLabelsAndFills(TGraphFileWriter& writer, const TLabelList& labels, const TFloodFillList& fills);
bool ReadLabelsAndFills(TGraphFileReader& reader, QSize bitmap, TLabelList& labels, TFloodFillList& fills);

} // namespace curvex
