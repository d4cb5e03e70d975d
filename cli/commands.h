#pragma once
// The commands of dayglass-cli. Each reads the arguments after its name, writes its result
// to out and returns the exit status; a refused command line throws UsageError.

#include <iosfwd>

#include "cli/arguments.h"

inline constexpr int exitSuccess = 0;
inline constexpr int exitWriteFailure = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitBeyondLimit = 3;

// convert [--old-style] KIND YEAR MONTH DAY
int convertCommand(Arguments args, std::ostream& out);
// days FIRST LAST
int daysCommand(Arguments args, std::ostream& out);
// easter YEAR
int easterCommand(Arguments args, std::ostream& out);
// page [--monday] [--french] [--old-style] [--mark SLOT DAY | --no-mark] [--color=WHEN]
//      [KIND [YEAR]]
int pageCommand(Arguments args, std::ostream& out);
