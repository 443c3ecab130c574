#pragma once

// The records of a polar window and the whole polar file (kind 2): the body
// of the 2D Cartesian window with the polar settings and function records.

#include "graph2d/graph_2d_file.h"
#include "graph2d/polar_func_obj.h"
#include "graph2d/settings_polar.h"

namespace curvex {

inline constexpr int PolarFuncRecordSize = 134;
inline constexpr int SettingsPolarRecordSize = 3749;

// The object's record followed by its calculator record.
void WritePolarFunc(TGraphFileWriter& writer, const TPolarFuncObj& object);
bool ReadPolarFunc(TGraphFileReader& reader, TPolarFuncObj& object);

void WriteSettingsPolar(TGraphFileWriter& writer, const TSettingsPolar& settings);
bool ReadSettingsPolar(TGraphFileReader& reader, TSettingsPolar& settings);

struct TGraphPolarData : TView2DContent {
    TSettingsPolar Settings;
};

// The body of a kind-2 file after the bitmap size; every element of
// body.Functions must be a TPolarFuncObj.
void WritePolarGraphBody(TGraphFileWriter& writer, const TView2DBody& body, const TSettingsPolar& settings);

// The body of a kind-2 file whose Open succeeded, then Close.
bool LoadPolarGraphData(TGraphFileReader& reader, TGraphPolarData& data);

} // namespace curvex
