// The language dialog: two flags and two radio buttons for English and French, an exit
// picture and OK.

#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/bitmap_painter.h"
#include "dialogs/click_area.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "dialogs/picture_names.h"
#include "engine/calendar.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"

namespace {

// A picture that acts as a button, named for readers. Its click area is fixed, whether or not
// the picture could be drawn.
struct PictureButton {
    const char* name;
    platform::Point topLeft;
    platform::Size size;
    uint16_t command;
    const char* englishName;
    const char* frenchName;

    constexpr bool isHit(platform::Point p) const { return clickAreaOf(topLeft, size).contains(p); }
};

constexpr platform::Size flagSize{40, 40};
constexpr platform::Size exitPictureSize{100, 40};

// Each flag is named in its own language.
constexpr PictureButton pictureButtons[] = {
    {resource::britishFlag, {53, 98}, flagSize, ENGLISH_BUTTON, "English", "English"},
    {resource::frenchFlag,
     {53, 149},
     flagSize,
     FRENCH_BUTTON,
     "Français"_cp1252,
     "Français"_cp1252},
    {resource::exitPicture,
     {180, 200},
     exitPictureSize,
     platform::IDCANCEL,
     exitPictureEnglish,
     exitPictureFrench},
};

// --- State of the dialog, program-start values in resetLanguageDialog. -----------------------
// The language in force when the dialog opened, for Cancel.
int16_t savedLanguage = ENGLISH;
BitmapHeader pictureHeader;

uint16_t buttonOfLanguage(int16_t lang) {
    return static_cast<uint16_t>(ENGLISH_BUTTON + (lang - ENGLISH));
}

void checkLanguageButton(platform::WindowHandle dialog, uint16_t button) {
    platform::checkRadioButton(dialog, ENGLISH_BUTTON, FRENCH_BUTTON, button);
}

// The names follow the language as it changes.
void namePictures(platform::WindowHandle dialog) {
    std::vector<NamedPicture> named;
    for (const PictureButton& button : pictureButtons) {
        named.push_back({clickAreaOf(button.topLeft, button.size).rect(), button.englishName,
                         button.frenchName});
    }
    namePictureButtons(dialog, named);
}

void chooseLanguage(platform::WindowHandle dialog, int16_t lang) {
    checkLanguageButton(dialog, buttonOfLanguage(lang));
    setHotSpotTexts(lang);
    language = lang;
    namePictures(dialog);
}

void initialise(platform::WindowHandle dialog) {
    savedLanguage = language;
    checkLanguageButton(dialog, buttonOfLanguage(language));
    // The keyboard starts on the checked language, where the arrow keys change it.
    platform::setFocus(platform::getDlgItem(dialog, buttonOfLanguage(language)));
    namePictures(dialog);
}

void paint(platform::WindowHandle dialog) {
    const platform::DeviceContext dc = platform::beginPaint(dialog);
    for (const PictureButton& button : pictureButtons) {
        paintBitmapResource(dc, button.topLeft.x, button.topLeft.y, button.name, pictureHeader);
    }
    platform::endPaint(dialog, dc);
}

void pressPictures(platform::WindowHandle dialog, intptr_t lParam) {
    const platform::Point p = platform::pointFromLParam(lParam);
    for (const PictureButton& button : pictureButtons) {
        if (button.isHit(p)) {
            platform::sendMessage(dialog, platform::WM_COMMAND, button.command, 0);
        }
    }
}

// The arrow keys move the choice to the other language, as a click on its button would, and
// the keyboard's focus follows the choice.
bool pressKey(platform::WindowHandle dialog, uintptr_t key) {
    switch (key) {
    case platform::KEY_UP:
    case platform::KEY_DOWN:
    case platform::KEY_LEFT:
    case platform::KEY_RIGHT: {
        const uint16_t other = buttonOfLanguage(language == FRENCH ? ENGLISH : FRENCH);
        const platform::WindowHandle radio = platform::getDlgItem(dialog, other);
        platform::sendMessage(dialog, platform::WM_COMMAND, other, static_cast<intptr_t>(radio));
        platform::setFocus(radio);
        return true;
    }
    default:
        return false;
    }
}

void command(platform::WindowHandle dialog, uintptr_t id) {
    switch (id) {
    case ENGLISH_BUTTON:
        chooseLanguage(dialog, ENGLISH);
        break;
    case FRENCH_BUTTON:
        chooseLanguage(dialog, FRENCH);
        break;
    case LANGUAGE_OK_BUTTON:
        setHotSpotTexts(language);
        platform::endDialog(dialog, 1);
        break;
    case platform::IDCANCEL:
        language = savedLanguage;
        setHotSpotTexts(language);
        platform::endDialog(dialog, 0);
        break;
    default:
        break;
    }
}

} // namespace

intptr_t DEMANDE(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                 intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        return 0;
    case platform::WM_PAINT:
        paint(dialog);
        return 0;
    case platform::WM_LBUTTONDOWN:
        pressPictures(dialog, lParam);
        return 0;
    case platform::WM_COMMAND:
        command(dialog, wParam);
        return 1;
    case platform::WM_KEYDOWN:
        return pressKey(dialog, wParam) ? 1 : 0;
    default:
        return 0;
    }
}

void resetLanguageDialog() {
    savedLanguage = ENGLISH;
    pictureHeader = {};
}
