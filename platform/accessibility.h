#pragma once
// What screen readers learn of a window whose procedure paints the client area itself: the
// area read as text, and the pictures on it that act as push buttons. Pictures that are not
// given as buttons are decorations and stay unseen by readers.
//
// Texts are code-page-1252 byte strings; offsets count characters (bytes).

#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace platform {

// The client area as read-only text. The reader's caret stands at `caret`; a selection of
// `selectionLength` characters from there is what the reader announces with `description`.
struct AccessibleText {
    std::string name;        // what the area shows
    std::string description; // what the caret stands on
    std::string text;        // lines end with '\n'
    int caret = 0;
    int selectionLength = 0;
    friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

// Replaces what the client area reads as; readers are told what changed.
void setAccessibleText(WindowHandle window, const AccessibleText& text);

// A picture that acts as a push button. Pressing it is a click (press and release of the
// left button) at the centre of its area, in client pixels.
struct PictureButton {
    Rect area;
    std::string name;
    friend bool operator==(const PictureButton&, const PictureButton&) = default;
};

// Names a dialog control for readers, as the label or question beside it reads.
void setControlName(WindowHandle control, std::string_view name);

// Replaces the window's picture buttons.
void setPictureButtons(WindowHandle window, const std::vector<PictureButton>& buttons);

} // namespace platform
