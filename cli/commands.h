#pragma once
// The commands of dayglass-cli. Each reads the arguments after its name, writes its result
// to out and returns the exit status; a refused command line throws UsageError, a failed
// read or write IoFailure.

#include "cli/arguments.h"
#include "cli/output.h"

inline constexpr int exitSuccess = 0;
inline constexpr int exitIoFailure = 1;
inline constexpr int exitUsage = 2;
inline constexpr int exitBeyondLimit = 3;
inline constexpr int exitProblemsFound = 4; // gedcom check found problems

// anniversary [--yahrzeit | --birthday] [--after-sunset] [--years FIRST:LAST] [--json | --ics]
//             KIND DATE
int anniversaryCommand(Arguments args, Output& out);
// convert [--old-style] [--json] [--observances] [--region CODE]
//         (KIND | region) (YEAR MONTH DAY | YYYY-MM-DD | today | -)
int convertCommand(Arguments args, Output& out);
// days [--json] [--observances] [--region CODE] FIRST LAST
int daysCommand(Arguments args, Output& out);
// easter [--json] YEAR
int easterCommand(Arguments args, Output& out);
// gedcom [--json] (dates | check) (FILE | -)
int gedcomCommand(Arguments args, Output& out);
// observances [--json] [--french] [--tradition NAME]... (KIND | --region CODE) YEAR
int observancesCommand(Arguments args, Output& out);
// page [--monday] [--french] [--old-style] [--mark SLOT DAY | --no-mark] [--color=WHEN]
//      [KIND [YEAR] | --region CODE [YEAR]]
int pageCommand(Arguments args, Output& out);
// regions [--json]
int regionsCommand(Arguments args, Output& out);
// read [--json] [--region CODE] TEXT... | read [--json] [--region CODE] -
int readCommand(Arguments args, Output& out);
// sky [--json] [--place NAME | --lat L --lon L --tz ZONE] (DATE | YEAR-MONTH | YEAR)
int skyCommand(Arguments args, Output& out);
// places [--json] [TEXT]
int placesCommand(Arguments args, Output& out);
