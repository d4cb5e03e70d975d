#include "platform/resources.h"

#include <map>
#include <string>

#include "platform/names.h"

namespace platform {

namespace {

template <typename T> using ByName = std::map<std::string, T>;

struct Registry {
    ByName<const MenuTemplate*> menus;
    ByName<const DialogTemplate*> dialogs;
    ByName<std::span<const uint8_t>> bitmaps;
    ByName<std::span<const uint8_t>> icons;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

template <typename T> std::optional<T> lookUp(const ByName<T>& table, std::string_view name) {
    const auto found = table.find(foldName(name));
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

void registerMenuTemplate(std::string_view name, const MenuTemplate& menu) {
    registry().menus[foldName(name)] = &menu;
}

void registerDialogTemplate(std::string_view name, const DialogTemplate& dialog) {
    registry().dialogs[foldName(name)] = &dialog;
}

void registerBitmapResource(std::string_view name, std::span<const uint8_t> dib) {
    registry().bitmaps[foldName(name)] = dib;
}

void registerIconResource(std::string_view name, std::span<const uint8_t> image) {
    registry().icons[foldName(name)] = image;
}

const MenuTemplate* findMenuTemplate(std::string_view name) {
    return lookUp(registry().menus, name).value_or(nullptr);
}

const DialogTemplate* findDialogTemplate(std::string_view name) {
    return lookUp(registry().dialogs, name).value_or(nullptr);
}

std::optional<std::span<const uint8_t>> findBitmapResource(std::string_view name) {
    return lookUp(registry().bitmaps, name);
}

std::optional<std::span<const uint8_t>> findIconResource(std::string_view name) {
    return lookUp(registry().icons, name);
}

void clearResources() {
    registry() = Registry{};
}

} // namespace platform
