// Where a printed picture goes in the printable area: as it is when it fits,
// else shrunk to fit with its proportions, centred.

#include "platform/printer.h"

#include <gtest/gtest.h>

namespace curvex {
namespace {

struct TPlacementCase {
    const char* Name;
    QSizeF Picture, Page;
    QRectF Expected;
};

// Pages are in printer dots at 96 per inch: A4's printable area is about
// 794 x 1123 of them.
const TPlacementCase PlacementCases[] = {
    {"SmallStaysAtTheTopLeft", {400, 300}, {794, 1123}, {0, 0, 400, 300}},
    {"ExactlyThePageStaysAsItIs", {794, 1123}, {794, 1123}, {0, 0, 794, 1123}},
    // The default bitmap on A4: the width sets the scale, the height is centred.
    {"SquareOnPortrait", {1000, 1000}, {794, 1123}, {0, 164.5, 794, 794}},
    {"SquareOnLandscape", {1000, 1000}, {1123, 794}, {164.5, 0, 794, 794}},
    {"WideOnPortrait", {2000, 500}, {800, 1000}, {0, 400, 800, 200}},
    {"TallOnPortrait", {500, 2000}, {800, 1000}, {275, 0, 250, 1000}},
    // Too wide only, though shorter than the page.
    {"OneSideOver", {900, 100}, {800, 1000}, {0, 1000 / 2.0 - 800 / 18.0, 800, 800 / 9.0}},
    {"TallerThanAWidePage", {600, 900}, {1123, 794}, {(1123 - 600 * 794 / 900.0) / 2, 0, 600 * 794 / 900.0, 794}},
};

class PlaceOnPageTest : public ::testing::TestWithParam<TPlacementCase> {};

TEST_P(PlaceOnPageTest, KeepsTheWholePictureOnThePage)
{
    const TPlacementCase& row = GetParam();
    const QRectF placed = PlaceOnPage(row.Picture, row.Page);
    EXPECT_NEAR(placed.x(), row.Expected.x(), 1e-9);
    EXPECT_NEAR(placed.y(), row.Expected.y(), 1e-9);
    EXPECT_NEAR(placed.width(), row.Expected.width(), 1e-9);
    EXPECT_NEAR(placed.height(), row.Expected.height(), 1e-9);
    EXPECT_TRUE(QRectF(QPointF(0, 0), row.Page).contains(placed));
    EXPECT_NEAR(placed.width() * row.Picture.height(), placed.height() * row.Picture.width(), 1e-6)
        << "proportions kept";
}

INSTANTIATE_TEST_SUITE_P(Table, PlaceOnPageTest, ::testing::ValuesIn(PlacementCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace curvex
