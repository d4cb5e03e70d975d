#include "platform/names.h"

#include "cp1252/cp1252.h"

namespace platform {

std::string foldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        c = cp1252::asciiUpperCase(c);
    }
    return folded;
}

} // namespace platform
