/*
 * Checks the stepping that moves a zoom value in or out by an increment chosen from the band the
 * value lies in. Two tables drive the long double 2D steps and the int 3D steps: each row gives a
 * start, a direction, the expected end and whether the call reports a change. The step functions
 * edit the zoom in place, so the tests read the variable after the call. Further tests walk to
 * both 2D limits, alter increments and pin the defaults.
 */
#include "navigation/zoom_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace curvex {
namespace {

class Zoom2D : public ::testing::Test {
protected:
    TZoomIncrements2D Increments = DefaultZoomIncrements2D;
};

// On a band edge the direction picks the increment: 100 going in takes the 25 of the band above
// and gives 125, while 20 going out takes the 2 of the band below and gives 18. A step that would
// pass an edge ends on it: 1100 - 500 = 600 becomes 1000.
struct TStepCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* Name;
    bool In;
    long double From;
    long double To;
    bool Changed;
};

// Each band's step both ways, the stops on band edges and the limits.
const TStepCase StepCases[] = {
    {"InBand1", true, 1000, 1500, true},
    {"InBand1StopsAtTheTop", true, 9800, 10000, true},
    {"InBand2", true, 999, 1000, true},
    {"InBand2FromItsEdge", true, 100, 125, true},
    {"InBand3", true, 35, 40, true},
    {"InBand4FromItsEdge", true, 1, 3, true},
    {"InBand4StopsAtItsEdge", true, 19, 20, true},
    {"InBand5StopsAtItsEdge", true, 0.995L, 1, true},
    {"InBand5", true, 0.5L, 0.52L, true},
    {"InBand6", true, 0.0001L, 0.0003L, true},
    {"InAtTheLimitIsNoChange", true, 10000, 10000, false},
    {"InAboveTheLimitClamps", true, 12000, 10000, true},
    {"OutBand1", false, 2000, 1500, true},
    {"OutBand1StopsAtItsEdge", false, 1100, 1000, true},
    {"OutBand1AboveTheLimitIsNotClamped", false, 20000, 19500, true},
    {"OutBand2FromItsEdge", false, 1000, 975, true},
    {"OutBand3", false, 50, 45, true},
    {"OutBand4FromItsEdge", false, 20, 18, true},
    {"OutBand4StopsAtItsEdge", false, 3, 1, true},
    {"OutBand5FromItsEdge", false, 1, 0.98L, true},
    {"OutBand6FromItsEdge", false, 0.01L, 0.0098L, true},
    {"OutBand6StopsAtTheLimit", false, 0.0003L, 0.0001L, true},
    {"OutAtTheLimitIsNoChange", false, 0.0001L, 0.0001L, false},
    {"OutBelowTheLimitClamps", false, 0.00005L, 0.0001L, true},
};

class Zoom2DStep : public Zoom2D, public ::testing::WithParamInterface<TStepCase> {};

TEST_P(Zoom2DStep, StepsByTheBandOfTheCurrentZoom)
{
    const TStepCase& c = GetParam();
    long double zoom = c.From;
    EXPECT_EQ(c.In ? ZoomIn2D(zoom, Increments) : ZoomOut2D(zoom, Increments), c.Changed);
    // The tolerance is relative because decimal fractions such as 0.98 have no exact binary form.
    EXPECT_NEAR(static_cast<double>(zoom), static_cast<double>(c.To), 1e-12 * static_cast<double>(c.To));
}

INSTANTIATE_TEST_SUITE_P(Table, Zoom2DStep, ::testing::ValuesIn(StepCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(Zoom2D, ReachesTheLimitsExactlyAndStaysThere)
{
    long double zoom = 35;
    // The loop ends only when a step reports no change, so a step that kept returning true at the
    // limit would hang the test.
    while (ZoomIn2D(zoom, Increments)) {
    }
    EXPECT_EQ(zoom, MaxZoom2D);
    while (ZoomOut2D(zoom, Increments)) {
    }
    EXPECT_EQ(zoom, MinZoom2D);
}

TEST_F(Zoom2D, UsesTheIncrementsAsSet)
{
    // From 1000 this step would reach 11000, so the result also shows that the upper limit holds
    // for a changed increment.
    Increments[0] = 10000;
    long double zoom = 1000;
    EXPECT_TRUE(ZoomIn2D(zoom, Increments));
    EXPECT_EQ(zoom, 10000);
    Increments[3] = 0.5L;
    zoom = 10;
    EXPECT_TRUE(ZoomOut2D(zoom, Increments));
    EXPECT_EQ(zoom, 9.5L);
}

// Whole numbers allow an exact comparison. The limits are 1 and 1000, so going out from 2 by 2
// gives 1 and not 0.
struct TStep3DCase {
    const char* Name;
    bool In;
    int From;
    int To;
    bool Changed;
};

// The four bands both ways, their edges and the limits.
const TStep3DCase Step3DCases[] = {
    {"InBand4StopsAtItsEdge", true, 19, 20, true},
    {"InBand3FromItsEdge", true, 20, 25, true},
    {"InBand2FromItsEdge", true, 200, 210, true},
    {"InBand2StopsAtItsEdge", true, 495, 500, true},
    {"InBand1", true, 500, 520, true},
    {"InBand1StopsAtTheLimit", true, 990, 1000, true},
    {"InAtTheLimitIsNoChange", true, 1000, 1000, false},
    {"InAboveTheLimitClamps", true, 1200, 1000, true},
    {"OutBand3StopsAtItsEdge", false, 21, 20, true},
    {"OutBand4FromItsEdge", false, 20, 18, true},
    {"OutBand4StopsAtTheLimit", false, 2, 1, true},
    {"OutBand2FromItsEdge", false, 500, 490, true},
    {"OutBand1", false, 1000, 980, true},
    {"OutAtTheLimitIsNoChange", false, 1, 1, false},
    {"OutBelowTheLimitClamps", false, -5, 1, true},
};

class Zoom3DStep : public ::testing::TestWithParam<TStep3DCase> {
protected:
    TZoomIncrements3D Increments = DefaultZoomIncrements3D;
};

TEST_P(Zoom3DStep, StepsByTheBandOfTheCurrentZoom)
{
    const TStep3DCase& c = GetParam();
    int zoom = c.From;
    EXPECT_EQ(c.In ? ZoomIn3D(zoom, Increments) : ZoomOut3D(zoom, Increments), c.Changed);
    EXPECT_EQ(zoom, c.To);
}

INSTANTIATE_TEST_SUITE_P(Table, Zoom3DStep, ::testing::ValuesIn(Step3DCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ZoomSettings, StartWithTheirDefaults)
{
    EXPECT_EQ(DefaultZoomIncrements2D, (TZoomIncrements2D{500, 25, 5, 2, 0.02L, 0.0002L}));
    EXPECT_EQ(DefaultZoomIncrements3D, (TZoomIncrements3D{20, 10, 5, 2}));
    EXPECT_EQ(DefaultRotationAmount3D, 3);
    // The names follow the order of the increments, with the highest band at index 0.
    EXPECT_STREQ(ZoomRangeNames[0], "10,000 to 1,000");
    EXPECT_STREQ(ZoomRangeNames[5], "0.01 to 0.0001");
}

} // namespace
} // namespace curvex
