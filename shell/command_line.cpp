#include "shell/command_line.h"

#include <algorithm>
#include <string>

namespace {

// Qt's standard options, which go on to the toolkit as they stand.
constexpr std::string_view qtOptionsWithValue[] = {
    "-style",         "-stylesheet", "-platform",        "-platformpluginpath",
    "-platformtheme", "-plugin",     "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle",  "-session",    "-display",         "-geometry",
};
constexpr std::string_view qtFlags[] = {"-widgetcount", "-reverse"};
// Those that also take their value after an equals sign.
constexpr std::string_view qtOptionsJoined[] = {"-style", "-stylesheet", "-qmljsdebugger",
                                                "-dialogs", "-fontengine"};

template <std::size_t N> bool isOneOf(std::string_view arg, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), arg) != std::end(names);
}

bool isJoinedQtOption(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    return equals != std::string_view::npos && equals + 1 < arg.size() &&
           isOneOf(arg.substr(0, equals), qtOptionsJoined);
}

// The first argument that is not one of Qt's options with its value, if any.
std::optional<std::string_view> firstNotForQt(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (isOneOf(args[i], qtFlags) || isJoinedQtOption(args[i])) {
            continue;
        }
        if (isOneOf(args[i], qtOptionsWithValue) && i + 1 < args.size()) {
            ++i;
            continue;
        }
        return args[i];
    }
    return std::nullopt;
}

} // namespace

std::optional<int> answerCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err) {
    if (args.size() == 1 && args.front() == "--help") {
        out << "usage: dayglass [--help | --version | Qt options]\n"
               "Shows a whole year on a page, in thirteen calendars, in a window of its own.\n"
               "  --help     print this help and exit\n"
               "  --version  print the version and exit\n"
               "Qt's standard options (-style, -platform, -display, -reverse, ...) go to Qt.\n";
        return 0;
    }
    if (args.size() == 1 && args.front() == "--version") {
        out << "dayglass " DAYGLASS_VERSION "\n";
        return 0;
    }
    const bool knownFirst =
        args.size() > 1 && (args.front() == "--help" || args.front() == "--version");
    const std::optional<std::string_view> refused = knownFirst ? args[1] : firstNotForQt(args);
    if (!refused) {
        return std::nullopt;
    }
    err << "dayglass: unknown argument '" << *refused << "' (try dayglass --help)\n";
    return exitRefusedArgument;
}
