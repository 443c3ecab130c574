#pragma once

// Saving and loading the content of a 3D Cartesian window.

#include "graph3d/settings_3d.h"
#include "graph3d/view_3d.h"
#include "persist/graph_file.h"
#include "platform/font.h"
#include "window/draw_label.h"
#include "window/flood_fill.h"
#include "window/graph_func_obj.h"

#include <QSize>

#include <string>

namespace curvex {

inline constexpr int View3DRecordSize = 32;
inline constexpr int Settings3DRecordSize = 19;

// The records of a 3D body before its functions.
struct TWindow3DHead {
    QSize BitmapSize{0, 0}; // until read
    TView3D View;
    TSettings3D Settings;
    TFontSpec LabelFont;
};

struct TGraph3DData : TWindow3DHead {
    TFuncList Functions; // each a TGraph3DFuncObj
    TLabelList Labels;
    TFloodFillList Fills;
};

// What a 3D window writes after the bitmap size.
struct TWindow3DBody {
    const TView3D& View;
    const TSettings3D& Settings;
    const TFontSpec& LabelFont;
    const TFuncList& Functions; // each a TGraph3DFuncObj
    const TLabelList& Labels;
    const TFloodFillList& Fills;
};

// The body of a kind-3 file after the bitmap size.
void Write3DGraphBody(TGraphFileWriter& writer, const TWindow3DBody& body);

// The body of a kind-3 file whose Open succeeded, then Close. On failure the
// file is closed, the message has been shown and data is left as it was.
bool Load3DGraphData(TGraphFileReader& reader, TGraph3DData& data);

} // namespace curvex
