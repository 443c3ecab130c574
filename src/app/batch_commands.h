#pragma once

#include "app/batch_args.h"

#include <QStringList>

namespace curvex {

// Each command takes its usage and its own arguments (program name first,
// command name removed) and returns the exit status.
int RunCalcCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunInfoCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunRenderCommand(const TBatchUsage& usage, const QStringList& arguments);
int RunPlotCommand(const TBatchUsage& usage, const QStringList& arguments);

} // namespace curvex
