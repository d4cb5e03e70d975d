#pragma once
// The names by which screen readers give the dialogs' picture buttons, in the language of
// the interface.

#include <span>

#include "platform/accessibility.h"

struct NamedPicture {
    platform::Rect area; // the picture, client pixels
    const char* english; // code-page-1252 bytes
    const char* french;
};

inline constexpr const char* exitPictureEnglish = "Exit";
inline constexpr const char* exitPictureFrench = "Sortie";

// Gives the dialog's readers these pictures as push buttons, named in `language`, without
// the blanks that pad a tooltip's text.
void namePictureButtons(platform::WindowHandle dialog, std::span<const NamedPicture> pictures);
