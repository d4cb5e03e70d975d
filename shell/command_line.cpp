#include "shell/command_line.h"

std::optional<int> answerCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err) {
    if (args.empty()) {
        return std::nullopt;
    }
    if (args.size() == 1 && args.front() == "--help") {
        out << "usage: dayglass [--help | --version]\n"
               "Shows a whole year on a page, in seven calendars, in a window of its own.\n"
               "Resting on a day shows it in every calendar with its observances (Western\n"
               "and Orthodox Christian 1583-5000, Jewish 3764-8761, Islamic by the tabular\n"
               "calendar, the Republican day names); Option > Observances turns that off.\n"
               "  --help     print this help and exit\n"
               "  --version  print the version and exit\n";
        return 0;
    }
    if (args.size() == 1 && args.front() == "--version") {
        out << "dayglass " DAYGLASS_VERSION "\n";
        return 0;
    }
    const bool knownFirst = args.front() == "--help" || args.front() == "--version";
    const std::string_view refused = knownFirst ? args[1] : args.front();
    err << "dayglass: unknown argument '" << refused << "' (try dayglass --help)\n";
    return exitRefusedArgument;
}
