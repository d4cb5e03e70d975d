#pragma once
// Names of classes and resources match without regard to case (ASCII letters).

#include <string>
#include <string_view>

namespace platform {

// The name in capitals, the key under which it is kept.
std::string foldName(std::string_view name);

} // namespace platform
