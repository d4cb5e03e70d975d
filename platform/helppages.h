#pragma once
// The registered help pages, for the help viewers.

#include <optional>
#include <string>

namespace platform::helppages {

struct Page {
    std::string title; // code-page-1252 bytes
    std::string body;
};

std::optional<Page> find(int context);
std::optional<Page> usingHelp();

} // namespace platform::helppages
