#pragma once
// The texts of --help: the whole program's, and each command's.

#include <optional>
#include <string_view>

std::string_view programHelp();

// The full text of a command, or nothing for a name that is no command.
std::optional<std::string_view> commandHelp(std::string_view command);
