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

// The texts the GUI's fields can hold; longer ones are refused, not cut.
inline constexpr int DefinitionCapacity = 250;
inline constexpr int ValueCapacity = 50;
// False after a message on standard error when text is longer than capacity.
bool CheckLength(const QString& text, int capacity, const char* what);

} // namespace curvex
