#pragma once
// The help viewer: the program's own help pages, each registered under a context number
// with a title and a body of plain text (code-page-1252 bytes; an empty line separates
// paragraphs; a paragraph of one short line that ends without a full stop or a bracket is
// a section heading), and one page on using the help. The viewer is a window of its own
// beside the owner's, or centred on it when the screen has no room beside it; Escape
// closes it.

#include <string_view>

#include "platform/window.h"

namespace platform {

void registerHelpPage(int context, std::string_view title, std::string_view body);
void registerUsingHelpPage(std::string_view title, std::string_view body);

// Shows the page of that context number; false when there is none.
bool showHelpPage(WindowHandle owner, int context);
// Shows the page on using the help; false when none is registered.
bool showUsingHelp(WindowHandle owner);

// Forgets every page (for tests).
void clearHelpPages();

} // namespace platform
