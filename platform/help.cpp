#include <map>

#include "platform/help.h"
#include "platform/helppages.h"

namespace platform {

namespace {

struct Pages {
    std::map<int, helppages::Page> byContext;
    std::optional<helppages::Page> usingHelp;
};

Pages& pages() {
    static Pages instance;
    return instance;
}

} // namespace

void registerHelpPage(int context, std::string_view title, std::string_view body) {
    pages().byContext[context] = {std::string(title), std::string(body)};
}

void registerUsingHelpPage(std::string_view title, std::string_view body) {
    pages().usingHelp = helppages::Page{std::string(title), std::string(body)};
}

void clearHelpPages() {
    pages() = Pages{};
}

namespace helppages {

std::optional<Page> find(int context) {
    const auto found = pages().byContext.find(context);
    if (found == pages().byContext.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<Page> usingHelp() {
    return pages().usingHelp;
}

} // namespace helppages

} // namespace platform
