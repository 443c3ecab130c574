#pragma once

// Saving and loading the content of the windows with a TView2D: the 2D
// Cartesian window (kind 1) and, through the same body, the polar window.

#include "graph2d/func_2d_obj.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"
#include "persist/graph_file.h"
#include "platform/font.h"
#include "window/draw_label.h"
#include "window/flood_fill.h"
#include "window/graph_func_obj.h"
#include "window/window_kind.h"

#include <QSize>

#include <functional>
#include <memory>
#include <string>

namespace curvex {

// What a body with a TView2D holds besides the kind's settings record.
struct TView2DContent {
    QSize BitmapSize{0, 0}; // until read
    TView2D View;
    TFontSpec LabelFont;
    TFuncList Functions;
    TLabelList Labels;
    TFloodFillList Fills;
};

// What a window with a TView2D writes after the bitmap size, besides the
// kind's settings record.
struct TView2DBody {
    const TView2D& View;
    const TFontSpec& LabelFont;
    const TFuncList& Functions;
    const TLabelList& Labels;
    const TFloodFillList& Fills;
};

// The kind's records of such a body: its settings and its function objects
// (each with its calculator record).
struct TView2DRecords {
    std::function<void(TGraphFileWriter&)> WriteSettings;
    std::function<bool(TGraphFileReader&)> ReadSettings;
    std::function<void(TGraphFileWriter&, const TGraphFuncObj&)> WriteFunction;
    // A new object read from the file, or nothing when the read failed.
    std::function<std::unique_ptr<TGraphFuncObj>(TGraphFileReader&)> ReadFunction;
};

// The body after the bitmap size: view, settings, label font, functions,
// labels and fills.
void WriteView2DBody(TGraphFileWriter& writer, const TView2DBody& body, const TView2DRecords& records);

// The body of a file whose Open succeeded, then Close. On failure the file is
// closed, the message has been shown and content is left empty.
bool LoadView2DGraphData(TGraphFileReader& reader, const TView2DRecords& records, TView2DContent& content);

struct TGraph2DData : TView2DContent {
    TSettings2D Settings;
};

// Makes the function objects a load fills in; the window passes its own kind
// of object, so that this library need not link the window's.
using TFunc2DFactory = std::function<std::unique_ptr<TFunc2DObj>()>;

// The body of a kind-1 file after the bitmap size; every element of
// body.Functions must be a TFunc2DObj.
void Write2DGraphBody(TGraphFileWriter& writer, const TView2DBody& body, const TSettings2D& settings);

// The body of a kind-1 file whose Open succeeded, then Close. On failure the
// file is closed, the message has been shown and data is left empty.
bool Load2DGraphData(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data);

} // namespace curvex
