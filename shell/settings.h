#pragma once
// The options that survive between runs: read from the settings file at start, written back
// to it.

#include <cstdint>

#include "platform/window.h"

// Reads language, style, week start and calendar kind from the settings file; on the first
// run asks for the language and creates the file.
void loadSettings(platform::WindowHandle window);

// Writes week start, style and calendar kind in one replacement when the settings file
// exists.
void saveSettings(platform::WindowHandle window);

// Writes the language at once, as the Language command does.
void saveLanguage(platform::WindowHandle window);

// Whether this run has told the user, in a message box owned by the window, that the
// settings could not be saved; it is told once.
extern bool settingsSaveFailureTold;

// Whether the settings file was there at start but could not be read: the user was told,
// and a save asks before it replaces the stored options.
extern bool settingsFileUnread;
// Whether the settings read held the region key, which a save then keeps.
extern bool regionKeyStored;
// Whether the settings read held the place key, which a save then keeps.
extern bool placeKeyStored;
