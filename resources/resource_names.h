#pragma once
// The names under which the resources are registered and found, one constant each, so that
// the code registering a resource and the code using it cannot disagree on its name. The
// platform finds resources without regard to case.

namespace resource {

// Dialog templates.
inline constexpr const char* languageDialog = "LANGUE";
inline constexpr const char* aboutDialog = "ABOUTIR";
inline constexpr const char* splashDialog = "DEPART";
inline constexpr const char* yearDialog = "ANNEE";
inline constexpr const char* easterDialog = "PAQUE";
inline constexpr const char* conversionDialog = "conf"; // asked for in lower case, as ever
inline constexpr const char* regionDialog = "LIEU";
inline constexpr const char* goToDateDialog = "ALLERA";
inline constexpr const char* anniversaryDialog = "ANNIVERSAIRES";

// Menu bars.
inline constexpr const char* englishMenu = "MENU_1";
inline constexpr const char* frenchMenu = "MENU_2";

// Pictures, drawn by tools/drawbitmaps.
inline constexpr const char* yearPicture = "ANNE2";     // the year dialog's picture
inline constexpr const char* yearTile = "ANNEE";        // the year dialog's background
inline constexpr const char* downArrow = "BAS";         // Easter: previous year
inline constexpr const char* upArrow = "HAUT";          // Easter: next year
inline constexpr const char* binoculars = "BITMAP_2";   // conversion: show the year
inline constexpr const char* exitArrow = "BITMAP_3";    // conversion: leave
inline constexpr const char* britishFlag = "DRAPA";     // language: English
inline constexpr const char* frenchFlag = "DRAPF";      // language: French
inline constexpr const char* splashPicture = "ECRAN";   // the splash
inline constexpr const char* leafyBranch = "PAQUERET2"; // Easter
inline constexpr const char* daisy = "PAQUERETTE";      // Easter
inline constexpr const char* exitPicture = "SORTIE";    // the dialogs' exit button

// Icons, both as bitmaps and as PNG images.
inline constexpr const char* programIcon = "DAYGLASS";
inline constexpr const char* hourglassIcon = "SABLIER";

} // namespace resource
