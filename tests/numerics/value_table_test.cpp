/*
 * Runs MakeValueTable over a list of cases and compares the returned status and rows exactly,
 * without a tolerance. Each case compiles its definition through TDefinition, wraps the calculator
 * for analysis and passes its own range and step. Refused ranges are expected to leave the row
 * list empty.
 */
#include "numerics/value_table.h"

#include "analysis_test_util.h"

namespace curvex {
namespace {

using testing::TDefinition;

// A case whose status is not Ok lists no rows. From 0 to 1 with step 0.75 the rows are 0 and 0.75,
// since the next value, 1.5, lies past To.
struct TTableCase {
    const char* Name;
    const char* Definition;
    long double From, To, Step;
    TTableStatus Status;
    std::vector<TTableRow> Rows;
};

// clang-format off
const TTableCase TableCases[] = {
    // 0.1 is not exact: the last row still falls on 1 itself.
    {"tenths", "x", 0, 1, 0.1L, TTableStatus::Ok,
     {{0 * 0.1L, 0 * 0.1L, 0}, {1 * 0.1L, 1 * 0.1L, 0}, {2 * 0.1L, 2 * 0.1L, 0}, {3 * 0.1L, 3 * 0.1L, 0}, {4 * 0.1L, 4 * 0.1L, 0}, {5 * 0.1L, 5 * 0.1L, 0}, {6 * 0.1L, 6 * 0.1L, 0}, {7 * 0.1L, 7 * 0.1L, 0}, {8 * 0.1L, 8 * 0.1L, 0}, {9 * 0.1L, 9 * 0.1L, 0}, {1, 1, 0}}},
    {"engine errors per row", "1/x", -1, 1, 0.5L, TTableStatus::Ok,
     {{-1, -1, 0}, {-0.5L, -2, 0}, {0, 0, CalcDivByZero}, {0.5L, 2, 0}, {1, 1, 0}}},
    {"downwards", "x", 1, 0, -0.5L, TTableStatus::Ok, {{1, 1, 0}, {0.5L, 0.5L, 0}, {0, 0, 0}}},
    {"a step past the end", "x", 0, 1, 0.75L, TTableStatus::Ok, {{0, 0, 0}, {0.75L, 0.75L, 0}}},
    {"one row", "x", 2, 2, 1, TTableStatus::Ok, {{2, 2, 0}}},
    {"zero step", "x", 0, 1, 0, TTableStatus::ZeroStep, {}},
    {"step of the wrong sign", "x", 0, 1, -0.1L, TTableStatus::WrongSign, {}},
    {"too many rows", "x", 0, 1, 1e-5L, TTableStatus::TooManyRows, {}},
};
// clang-format on

TEST(ValueTable, RowsStatusAndErrors)
{
    for (const TTableCase& row : TableCases) {
        SCOPED_TRACE(row.Name);
        const TDefinition f(row.Definition);
        std::vector<TTableRow> rows;
        EXPECT_EQ(MakeValueTable(TAnalysedFunction(f.Calc), row.From, row.To, row.Step, rows), row.Status);
        EXPECT_EQ(rows.size(), row.Rows.size());
        // The loop below uses one index for both lists, so a difference in length ends this case
        // and moves on to the next.
        if (rows.size() != row.Rows.size())
            continue;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].X, row.Rows[k].X) << k;
            EXPECT_EQ(rows[k].Error, row.Rows[k].Error) << k;
            // At x = 0 the row of 1/x must carry CalcDivByZero, and its Y is left unchecked.
            if (rows[k].Error == 0) {
                EXPECT_EQ(rows[k].Y, row.Rows[k].Y) << k;
            }
        }
    }
    EXPECT_FALSE(TableStatusText(TTableStatus::ZeroStep).empty());
}

} // namespace
} // namespace curvex
