#pragma once
// The desktop program's command line: it opens its window without arguments or with Qt's
// standard options (which Qt then reads), and otherwise only answers --help and --version,
// before any window system is started.

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

// Exit status of a refused command line.
inline constexpr int exitRefusedArgument = 2;

// Given the arguments after the program's name: nothing when the window is to open (Qt's
// options are passed on), otherwise the exit status once the help, the version or the
// refusal is written.
std::optional<int> answerCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err);
