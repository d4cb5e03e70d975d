// Any bytes as a settings file, with a key to set: reading never crashes, and a write that is
// accepted reads back as written, leaves every other key's value as it was, and changes
// nothing when made again.
//
// Input: the file's bytes, then optionally '\0' section '\0' key '\0' value; missing parts
// take the names of the program's own keys, so plain settings files are seeds as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/profile.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The next part of the input up to a '\0', or fallback when the input has run out.
std::string_view nextPart(std::string_view& input, std::string_view fallback) {
    if (input.empty()) {
        return fallback;
    }
    const std::size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return part;
}

// Names match without regard to ASCII case.
bool sameName(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

constexpr std::array<std::string_view, 4> otherSections = {"dayglass", "Dayglass", "a", ""};
constexpr std::array<std::string_view, 6> otherKeys = {"LANGUAGE", "day", "style", "type", "k", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view content = nextPart(input, "");
    const std::string_view section = nextPart(input, "dayglass");
    const std::string_view key = nextPart(input, "day");
    const std::string_view value = nextPart(input, "1");

    const ProfileEntry entry{key, value};
    const auto written = setProfileValues(content, section, {&entry, 1});
    if (!written) {
        return 0;
    }
    require(findProfileValue(*written, section, key) == value);
    require(setProfileValues(*written, section, {&entry, 1}) == written);
    for (const std::string_view otherSection : otherSections) {
        for (const std::string_view otherKey : otherKeys) {
            if (sameName(otherSection, section) && sameName(otherKey, key)) {
                continue;
            }
            require(findProfileValue(*written, otherSection, otherKey) ==
                    findProfileValue(content, otherSection, otherKey));
        }
    }
    return 0;
}
