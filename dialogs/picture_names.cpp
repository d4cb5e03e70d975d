#include "dialogs/picture_names.h"

#include <vector>

#include "engine/calendar.h"

void namePictureButtons(platform::WindowHandle dialog, std::span<const NamedPicture> pictures) {
    std::vector<platform::PictureButton> buttons;
    for (const NamedPicture& picture : pictures) {
        buttons.push_back({picture.area, language == FRENCH ? picture.french : picture.english});
    }
    platform::setPictureButtons(dialog, buttons);
}
