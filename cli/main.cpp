// dayglass-cli: the calendar engine from the command line.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "cli/help.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(Arguments args, Output& out);
};

constexpr Command commands[] = {
    {"anniversary", anniversaryCommand},
    {"convert", convertCommand},
    {"days", daysCommand},
    {"easter", easterCommand},
    {"gedcom", gedcomCommand},
    {"observances", observancesCommand},
    {"page", pageCommand},
    {"places", placesCommand},
    {"read", readCommand},
    {"regions", regionsCommand},
    {"sky", skyCommand},
};

constexpr std::string_view programName = "dayglass-cli";

bool isHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

int runHelp(Arguments args, Output& out) {
    if (args.size() == 1 && isHelpOption(args[0])) {
        out.text(*commandHelp("help"));
        return exitSuccess;
    }
    const std::vector<std::string_view> topics = readCommandLine(args, {}).operands;
    if (topics.size() > 1) {
        throw UsageError("help takes at most one COMMAND, not " + std::to_string(topics.size()));
    }
    if (topics.empty()) {
        out.text(programHelp());
        return exitSuccess;
    }
    const auto text = commandHelp(topics[0]);
    if (!text) {
        throw UsageError("no help for " + quotedArgument(topics[0]) + ": it is no command");
    }
    out.text(*text);
    return exitSuccess;
}

// Runs what the command line asks for; `command` is set to the command's name once known, so
// that a refusal points at its help.
int runCommand(Arguments args, Output& out, std::string_view& command) {
    // "--" before the command ends the options: what follows is the command line itself.
    const bool optionsEnded = !args.empty() && args.front() == endOfOptions;
    if (optionsEnded) {
        args = args.subspan(1);
    }
    if (args.empty()) {
        throw UsageError("no command given");
    }
    const std::string_view name = args.front();
    if (!optionsEnded && isHelpOption(name)) {
        return runHelp({}, out);
    }
    if (!optionsEnded && name == "--version") {
        out.text(programName);
        out.text(" " DAYGLASS_VERSION "\n");
        return exitSuccess;
    }
    if (name == "help") {
        command = name;
        return runHelp(args.subspan(1), out);
    }
    const auto found = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const Command& c) { return c.name == name; });
    if (found == std::end(commands)) {
        throw UsageError(!optionsEnded && name.starts_with("-")
                             ? "unknown option " + quotedArgument(name)
                             : "unknown command " + quotedArgument(name));
    }
    command = name;
    const Arguments rest = args.subspan(1);
    const auto optionsEnd = std::find(rest.begin(), rest.end(), endOfOptions);
    if (std::any_of(rest.begin(), optionsEnd, isHelpOption)) {
        out.text(*commandHelp(name));
        return exitSuccess;
    }
    return found->run(rest, out);
}

void printRefusal(std::string_view message, std::string_view command) {
    const std::string helpCommand =
        std::string(programName) + (command.empty() ? "" : " " + std::string(command)) + " --help";
    printError(std::string(message) + "\nTry '" + helpCommand + "' for more information.");
}

void printIoFailure(const IoFailure& failure) {
    const std::string_view what = failure.side == IoFailure::Side::output
                                      ? "cannot write the output: "
                                      : "cannot read the input: ";
    printError(std::string(what) + std::strerror(failure.errorNumber));
}

} // namespace

int main(int argc, char** argv) {
    // A reader that closes the output early (head) ends the program quietly, not by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Output out(STDOUT_FILENO);
    std::string_view command;
    try {
        const int status = runCommand(args, out, command);
        out.flush();
        return status;
    } catch (const UsageError& error) {
        printRefusal(error.what(), command);
        return exitUsage;
    } catch (const IoFailure& failure) {
        // A reader that stopped reading had all it wanted: nothing to tell.
        if (failure.side == IoFailure::Side::output && failure.errorNumber == EPIPE) {
            return exitSuccess;
        }
        printIoFailure(failure);
        return exitIoFailure;
    }
}
