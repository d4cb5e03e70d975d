#pragma once
// File > Save as calendar file: the observances of the page's days, as the tooltips give
// them, in a calendar file (iCalendar) written whole through a temporary file, or not at all.

#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"

// The calendar file of the page shown.
std::string pageCalendarFile();

// Writes bytes as the file at path: a temporary file in the same folder, then renamed over
// it, so that the file is the old one or the whole new one. The errno of the failure, or
// nothing; EISDIR for a path that names something else than a regular file. A symbolic link
// to a file keeps its link: the file it points to is replaced.
std::optional<int> writeWholeFile(const std::string& path, std::string_view bytes);

// Asks where through the desktop's save dialog, then writes the file; a failure is told with
// its reason.
void savePageAsCalendarFile(platform::WindowHandle owner);
