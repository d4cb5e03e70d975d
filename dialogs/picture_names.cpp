#include "dialogs/picture_names.h"

#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"

void namePictureButtons(platform::WindowHandle dialog, std::span<const NamedPicture> pictures) {
    std::vector<platform::PictureButton> buttons;
    for (const NamedPicture& picture : pictures) {
        const char* name = language == FRENCH ? picture.french : picture.english;
        buttons.push_back({picture.area, std::string(cp1252::trimBlanks(name))});
    }
    platform::setPictureButtons(dialog, buttons);
}
