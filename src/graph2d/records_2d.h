#pragma once

// The 2D window's records in the graph data file: its function objects, view
// and settings, each one block read back with every field checked. Every Read
// returning false has already shown its message.

#include "graph2d/func_2d_obj.h"
#include "graph2d/settings_2d.h"
#include "graph2d/view_2d.h"
#include "persist/graph_file.h"

namespace curvex {

inline constexpr int Func2DRecordSize = 135;
inline constexpr int View2DRecordSize = 30;
inline constexpr int Settings2DRecordSize = 83;
// Capacity of the bound and increment texts; limit of the label decimals.
inline constexpr int StrCapacity50 = 50;
inline constexpr int MaxLabelDecimals = 8;

// The object's record followed by its calculator record.
void WriteFunc2D(TGraphFileWriter& writer, const TFunc2DObj& object);
bool ReadFunc2D(TGraphFileReader& reader, TFunc2DObj& object);

void WriteView2D(TGraphFileWriter& writer, const TView2D& view);
bool ReadView2D(TGraphFileReader& reader, TView2D& view);

void WriteSettings2D(TGraphFileWriter& writer, const TSettings2D& settings);
bool ReadSettings2D(TGraphFileReader& reader, TSettings2D& settings);

} // namespace curvex
