#pragma once

#include "app/batch_args.h"

#include <QStringList>

namespace curvex {

// roots, extrema, intersect, area and table: the analysis tools of the 2D
// window on definitions of x, printed with 21 significant digits.
int RunRootsCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunExtremaCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunIntersectCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunAreaCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunTableCommand(const TBatchUsage& usage, const QStringList& arguments);

} // namespace curvex
