#pragma once
// The program's resources, found by name without regard to case: menu and dialog
// templates, bitmaps (device-independent bitmaps without their file header) and icons
// (image files: PNG). The resource data registers itself at start-up; a later
// registration under the same name replaces the earlier one. The data must outlive
// its registration.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/dialog.h"
#include "platform/menu.h"

namespace platform {

void registerMenuTemplate(std::string_view name, const MenuTemplate& menu);
void registerDialogTemplate(std::string_view name, const DialogTemplate& dialog);
void registerBitmapResource(std::string_view name, std::span<const uint8_t> dib);
void registerIconResource(std::string_view name, std::span<const uint8_t> image);

// Null or empty when no resource has that name.
const MenuTemplate* findMenuTemplate(std::string_view name);
const DialogTemplate* findDialogTemplate(std::string_view name);
std::optional<std::span<const uint8_t>> findBitmapResource(std::string_view name);
std::optional<std::span<const uint8_t>> findIconResource(std::string_view name);

// Forgets every registration (for tests).
void clearResources();

} // namespace platform
