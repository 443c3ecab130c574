#pragma once

// Saving and loading the content of a 2D Cartesian window.

#include "frame/draw_label.h"
#include "frame/flood_fill.h"
#include "frame/graph_func_obj.h"
#include "graph2d/func_2d_obj.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"
#include "persist/graph_file.h"
#include "platform/font.h"

#include <functional>
#include <memory>
#include <string>

namespace curvex {

struct TGraph2DData {
    int BmpHeight = 0;
    int BmpWidth = 0;
    TView2D View;
    TSettings2D Settings;
    TFontSpec LabelFont;
    TFuncList Functions; // each a TFunc2DObj
    TLabelList Labels;
    TFloodFillList Fills;
};

// Makes the function objects a load fills in.
using TFunc2DFactory = std::function<std::unique_ptr<TFunc2DObj>()>;

// Saves a whole kind-1 file at path; every element of functions must be a
// TFunc2DObj. True only when the file was completely written and replaced
// the previous one; on failure the previous file is left untouched.
bool Write2DGraph(const std::string& path, int bmpHeight, int bmpWidth, const TView2D& view,
                  const TSettings2D& settings, const TFontSpec& labelFont, const TFuncList& functions,
                  const TLabelList& labels, const TFloodFillList& fills);

// The body of a kind-1 file whose Open succeeded, then Close. On failure the
// file is closed, the message has been shown and data is left empty.
bool Load2DGraphData(TGraphFileReader& reader, const TFunc2DFactory& newFunc, TGraph2DData& data);

// Open, a kind other than 1 refused as corrupt, then Load2DGraphData.
bool Read2DGraph(const std::string& path, const TFunc2DFactory& newFunc, TGraph2DData& data);

} // namespace curvex
