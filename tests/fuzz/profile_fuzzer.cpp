// Any bytes as a settings file, with a key to set: reading never crashes, a write is refused
// only for names that break the line format or a result past the size cap, and a write that
// is accepted stays within the cap, reads back as written, leaves every other key's value as
// it was, and changes nothing when made again.
//
// Input: the file's bytes, then optionally '\0' section '\0' key '\0' value '\0' slack; missing
// parts take the names of the program's own keys, so plain settings files are seeds as they
// are. A slack pads the file in front with a comment line up to that many bytes (its first
// byte's value) below the size cap, so that writes near the cap are tried.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cp1252/cp1252.h"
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

// The file padded in front with comment lines, up to slack bytes below the cap when it is
// not that long already. Lines of a few kilobytes and one buffer kept from run to run keep
// each run quick.
std::string_view padTowardsTheCap(std::string_view content, std::size_t slack) {
    static std::string padded;
    const std::size_t wanted = PROFILE_SIZE_CAP - slack;
    constexpr std::size_t lineLength = 4096; // with its '\n'
    padded.clear();
    while (padded.size() + content.size() < wanted) {
        const std::size_t length = std::min(wanted - padded.size() - content.size(), lineLength);
        padded.append(length - 1, ';');
        padded += '\n';
    }
    padded += content;
    return padded;
}

// The most a write of one key can add: a new section line and key line, each with "\r\n",
// and the '\n' that ends the file's last line before them.
std::size_t mostAdded(std::string_view section, std::string_view key, std::string_view value) {
    constexpr std::size_t marks = 8; // "[", "]", "=", two "\r\n" and one "\n"
    return section.size() + key.size() + value.size() + marks;
}

constexpr std::array<std::string_view, 4> otherSections = {"dayglass", "Dayglass", "a", ""};
constexpr std::array<std::string_view, 6> otherKeys = {"LANGUAGE", "day", "style", "type", "k", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view original = nextPart(input, "");
    const std::string_view section = nextPart(input, "dayglass");
    const std::string_view key = nextPart(input, "day");
    const std::string_view value = nextPart(input, "1");
    const bool nearTheCap = !input.empty();
    const std::string_view content =
        nearTheCap ? padTowardsTheCap(original, static_cast<unsigned char>(input.front()))
                   : original;

    const ProfileEntry entry{key, value};
    const auto written = setProfileValues(content, section, {&entry, 1});
    const bool namesFit = setProfileValues("", section, {&entry, 1}).has_value();
    require(written || !namesFit ||
            content.size() + mostAdded(section, key, value) > PROFILE_SIZE_CAP);
    if (!written) {
        return 0;
    }
    require(written->size() <= PROFILE_SIZE_CAP);
    require(findProfileValue(*written, section, key) == value);
    if (nearTheCap) {
        return 0; // a megabyte's other keys are too slow to go through at every run
    }
    require(setProfileValues(*written, section, {&entry, 1}) == written);
    for (const std::string_view otherSection : otherSections) {
        for (const std::string_view otherKey : otherKeys) {
            if (cp1252::equalIgnoringAsciiCase(otherSection, section) &&
                cp1252::equalIgnoringAsciiCase(otherKey, key)) {
                continue;
            }
            require(findProfileValue(*written, otherSection, otherKey) ==
                    findProfileValue(content, otherSection, otherKey));
        }
    }
    return 0;
}
