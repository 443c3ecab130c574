#pragma once

// The texts of curvex-batch's messages that every command shares.

#include <QString>

namespace curvex {

// text with its control characters as \xHH, so that an argument shown in a
// message cannot drive the terminal.
QString PrintableArgument(const QString& text);

// Every text the batch tool takes is an expression of the engine's capacity
// (the dialogs' fields hold fewer); longer ones are refused, never cut.
bool CheckLength(const QString& text, const QString& what);

} // namespace curvex
