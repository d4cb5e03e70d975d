// dayglass-cli: the calendar engine from the command line.

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/commands.h"

namespace {

struct Command {
    std::string_view name;
    std::string_view synopsis;
    std::string_view summary;
    int (*run)(Arguments args, std::ostream& out);
};

constexpr Command commands[] = {
    {"convert", "[--old-style] KIND YEAR MONTH DAY",
     "a date in the seven calendars (Hebrew months 1 to 13)", convertCommand},
    {"days", "FIRST LAST", "day numbers FIRST to LAST (1 to 1826214) in the seven calendars",
     daysCommand},
    {"easter", "YEAR", "Easter Sunday of a year from 1583 to 5000", easterCommand},
    {"page",
     "[--monday] [--french] [--old-style] [--mark SLOT DAY | --no-mark]\n"
     "       [--color=always|never|auto] [KIND [YEAR]]",
     "the year page (default: the year holding today) with the marked day (default: today)\n"
     "      in reverse video on a terminal; SLOT is the page's month block 1 to 13",
     pageCommand},
};

void printUsage(std::ostream& out) {
    out << "usage: dayglass-cli COMMAND ARGUMENTS...\n";
    for (const Command& command : commands) {
        out << "  " << command.name << ' ' << command.synopsis << "\n      " << command.summary
            << '\n';
    }
    out << "KIND: standard, france, uk, julian, hebrew, islamic, republican, or 1 to 7\n"
           "--old-style: British years before 1752 begin on 25 March\n";
}

int runCommand(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        throw UsageError("no command given");
    }
    if (args.front() == "--help") {
        printUsage(std::cout);
        return exitSuccess;
    }
    const auto command = std::find_if(std::begin(commands), std::end(commands),
                                      [&](const Command& c) { return c.name == args.front(); });
    if (command == std::end(commands)) {
        throw UsageError("unknown command " + quotedArgument(args.front()));
    }
    return command->run(Arguments(args).subspan(1), std::cout);
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status = exitSuccess;
    try {
        status = runCommand(args);
    } catch (const UsageError& error) {
        std::cerr << "dayglass-cli: " << error.what() << '\n';
        printUsage(std::cerr);
        return exitUsage;
    }
    // A full disk or a closed pipe must not pass for success.
    if (!std::cout.flush()) {
        std::cerr << "dayglass-cli: cannot write the output\n";
        return exitWriteFailure;
    }
    return status;
}
