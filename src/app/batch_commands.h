#pragma once

#include <QStringList>

namespace curvex {

// Each command takes its own arguments (program name first, command name
// removed) and returns the exit status.
int RunCalcCommand(const QStringList& arguments);
int RunInfoCommand(const QStringList& arguments);
int RunRenderCommand(const QStringList& arguments);
int RunPlotCommand(const QStringList& arguments);

} // namespace curvex
