#include "resources/dialog_templates.h"

#include <iterator>

#include "cp1252/cp1252.h"
#include "platform/resources.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogTemplate;
using platform::NO_CONTROL_ID;

constexpr uint32_t captionedDialog =
    platform::DIALOG_CAPTION | platform::DIALOG_SYSTEM_MENU | platform::DIALOG_MODAL_FRAME;

const DialogControl languageControls[] = {
    {NO_CONTROL_ID, ControlKind::STATIC_TEXT, 12, 10, 134, 9, "-WHICH LANGUAGE DO YOU PREFER?"},
    {NO_CONTROL_ID, ControlKind::STATIC_TEXT, 13, 26, 133, 8,
     "-QUELLE LANGUE DÉSIREZ-VOUS?"_cp1252},
    {ENGLISH_BUTTON, ControlKind::RADIO_BUTTON, 53, 53, 58, 15, "ENGLISH"},
    {FRENCH_BUTTON, ControlKind::RADIO_BUTTON, 53, 78, 52, 12, "FRANÇAIS"_cp1252},
    {NO_CONTROL_ID, ControlKind::BLACK_FRAME, 19, 45, 124, 51, ""},
    {LANGUAGE_OK_BUTTON, ControlKind::DEFAULT_BUTTON, 22, 101, 51, 20, "OK",
     platform::CONTROL_TAB_STOP},
};

const DialogTemplate languageDialog{
    .caption = "DAYGLASS",
    .x = 87,
    .y = 49,
    .width = 156,
    .height = 125,
    .style = captionedDialog,
    .controls = languageControls,
    .controlCount = std::size(languageControls),
};

const DialogControl aboutControls[] = {
    // Both lines centred on the box's middle, 92 units from its left edge.
    {NO_CONTROL_ID, ControlKind::STATIC_TEXT, 30, 9, 124, 8, "Dayglass",
     platform::CONTROL_CENTERED},
    {NO_CONTROL_ID, ControlKind::STATIC_TEXT, 30, 16, 124, 8, "Version 1.0",
     platform::CONTROL_CENTERED},
    {NO_CONTROL_ID, ControlKind::ICON, 6, 6, 18, 20, resource::programIcon},
    {NO_CONTROL_ID, ControlKind::ICON, 157, 8, 18, 20, resource::hourglassIcon},
    {platform::IDOK, ControlKind::DEFAULT_BUTTON, 72, 154, 44, 14, "OK",
     platform::CONTROL_TAB_STOP},
};

const DialogTemplate aboutDialog{
    .caption = "Dayglass",
    .x = 101,
    .y = 48,
    .width = 184,
    .height = 174,
    .style = captionedDialog,
    .fontFace = "Helv",
    .fontPointSize = 8,
    .controls = aboutControls,
    .controlCount = std::size(aboutControls),
};

// No caption and no controls: the splash picture fills it.
const DialogTemplate splashDialog{
    .caption = "",
    .x = 80,
    .y = 8,
    .width = 175,
    .height = 168,
    .style = platform::DIALOG_MODAL_FRAME,
};

const DialogControl yearControls[] = {
    {YEAR_FIELD, ControlKind::EDIT, 103, 26, 22, 12, "1222",
     platform::CONTROL_BORDER | platform::CONTROL_TAB_STOP | platform::CONTROL_NO_AUTO_SCROLL},
    {YEAR_QUESTION, ControlKind::STATIC_TEXT, 31, 27, 64, 11, " QUELLE ANNÉE ?"_cp1252},
    {YEAR_OK_BUTTON, ControlKind::DEFAULT_BUTTON, 20, 63, 51, 20, "OK", platform::CONTROL_TAB_STOP},
    {YEAR_DIVIDER, ControlKind::STATIC_TEXT, 26, 22, 72, 3, ""},
};

// The close button and Escape leave as the exit picture does.
const DialogTemplate yearDialog{
    .caption = "ANNÉE"_cp1252,
    .x = 52,
    .y = 37,
    .width = 166,
    .height = 91,
    .style = captionedDialog,
    .controls = yearControls,
    .controlCount = std::size(yearControls),
};

// The caption is replaced by the language's when the dialog opens.
const DialogControl easterControls[] = {
    {EASTER_YEAR_FIELD, ControlKind::EDIT, 57, 30, 22, 12, ".......",
     platform::CONTROL_BORDER | platform::CONTROL_TAB_STOP},
    {EASTER_DATE_FIELD, ControlKind::EDIT, 33, 52, 80, 12, "*", platform::CONTROL_BORDER},
    {EASTER_OK_BUTTON, ControlKind::DEFAULT_BUTTON, 13, 70, 51, 19, "OK",
     platform::CONTROL_TAB_STOP},
};

const DialogTemplate easterDialog{
    .caption = "PAQUE",
    .x = 94,
    .y = 57,
    .width = 142,
    .height = 92,
    .style = captionedDialog,
    .controls = easterControls,
    .controlCount = std::size(easterControls),
};

// The radio buttons' texts are the French ones; the dialog puts those of the language.
const DialogControl conversionControls[] = {
    {SOURCE_LINE_EDIT, ControlKind::EDIT, 14, 13, 258, 12, "",
     platform::CONTROL_BORDER | platform::CONTROL_CENTERED},
    {CONVERT_IN_HEADING, ControlKind::STATIC_TEXT, 14, 33, 127, 8,
     "                  Conversion en"},
    {GREGORIAN_FRANCE_BUTTON, ControlKind::RADIO_BUTTON, 20, 43, 95, 12,
     " GRÉGORIEN-FRANÇAIS"_cp1252},
    {GREGORIAN_UK_BUTTON, ControlKind::RADIO_BUTTON, 20, 55, 89, 12, "GRÉGORIEN ANGLAIS"_cp1252},
    {GREGORIAN_STANDARD_BUTTON, ControlKind::RADIO_BUTTON, 20, 66, 91, 12,
     "GRÉGORIEN STANDARD"_cp1252},
    {JULIAN_BUTTON, ControlKind::RADIO_BUTTON, 20, 78, 94, 12, "JULIEN"},
    {ISLAMIC_BUTTON, ControlKind::RADIO_BUTTON, 20, 102, 114, 12, "ISLAMIQUE"},
    {REPUBLICAN_BUTTON, ControlKind::RADIO_BUTTON, 20, 113, 79, 12, "RÉPUBLICAIN"_cp1252},
    {RESULT_LINE_EDIT, ControlKind::EDIT, 14, 137, 258, 12, "",
     platform::CONTROL_BORDER | platform::CONTROL_TAB_STOP},
    {NO_CONTROL_ID, ControlKind::BLACK_FRAME, 16, 31, 124, 99, ""},
    {HEBREW_BUTTON, ControlKind::RADIO_BUTTON, 20, 90, 83, 12, "HEBRAÏQUE"_cp1252},
    // A second column beside the seven, for the calendars that convert by the day number.
    {NO_CONTROL_ID, ControlKind::BLACK_FRAME, 148, 31, 124, 99, ""},
    {PERSIAN_BUTTON, ControlKind::RADIO_BUTTON, 152, 43, 114, 12, "PERSAN"},
    {CHINESE_BUTTON, ControlKind::RADIO_BUTTON, 152, 55, 114, 12, "CHINOIS"},
    {UMM_AL_QURA_BUTTON, ControlKind::RADIO_BUTTON, 152, 66, 114, 12, "UMM AL-QURA"},
    {ETHIOPIC_BUTTON, ControlKind::RADIO_BUTTON, 152, 78, 114, 12, "ÉTHIOPIEN"_cp1252},
    {COPTIC_BUTTON, ControlKind::RADIO_BUTTON, 152, 90, 114, 12, "COPTE"},
    {INDIAN_BUTTON, ControlKind::RADIO_BUTTON, 152, 102, 114, 12, "INDIEN"},
};

// No system menu: only the two picture buttons close it.
const DialogTemplate conversionDialog{
    .caption = "CONVERSION",
    .x = 89,
    .y = 12,
    .width = 281,
    .height = 184,
    .style = platform::DIALOG_CAPTION | platform::DIALOG_MODAL_FRAME,
    .controls = conversionControls,
    .controlCount = std::size(conversionControls),
};

constexpr int regionLineX = 8;
constexpr int regionLineWidth = 184;
constexpr int regionTextHeight = 9;

constexpr DialogControl regionLine(std::size_t i) {
    return {static_cast<uint16_t>(REGION_FIRST_LINE + i),
            ControlKind::STATIC_TEXT,
            regionLineX,
            regionFirstLineY + regionLineHeight * static_cast<int>(i),
            regionLineWidth,
            regionTextHeight,
            ""};
}

// The texts are the language's, set when the window opens.
const DialogControl regionControls[] = {
    {REGION_PROMPT, ControlKind::STATIC_TEXT, regionLineX, 6, regionLineWidth, regionTextHeight,
     ""},
    {REGION_TYPED, ControlKind::STATIC_TEXT, regionLineX, 17, regionLineWidth, regionTextHeight,
     ""},
    regionLine(0),
    regionLine(1),
    regionLine(2),
    regionLine(3),
    regionLine(4),
    regionLine(5),
    regionLine(6),
    regionLine(7),
    regionLine(8),
    regionLine(9),
    regionLine(10),
    regionLine(11),
    {REGION_COUNT, ControlKind::STATIC_TEXT, regionLineX, 156, regionLineWidth, regionTextHeight,
     ""},
};
static_assert(std::size(regionControls) == regionLines + 3);

const DialogTemplate regionDialog{
    .caption = "",
    .x = 60,
    .y = 30,
    .width = 200,
    .height = 172,
    .style = captionedDialog,
    .controls = regionControls,
    .controlCount = std::size(regionControls),
};

// The texts are the English ones; the dialog puts those of the language.
constexpr DialogControl goToDateReadingLine(std::size_t k) {
    return {static_cast<uint16_t>(GO_TO_DATE_FIRST_READING + k),
            ControlKind::STATIC_TEXT,
            goToDateLinesLeft,
            goToDateFirstLineY + static_cast<int>(k) * goToDateLineHeight,
            goToDateLinesWidth,
            goToDateLineHeight,
            ""};
}

constexpr int goToDateButtonsY =
    goToDateFirstLineY + static_cast<int>(goToDateReadingLines) * goToDateLineHeight + 6;

const DialogControl goToDateControls[] = {
    {GO_TO_DATE_QUESTION, ControlKind::STATIC_TEXT, 8, 6, 324, 10, "Date, as it is written:"},
    {GO_TO_DATE_FIELD, ControlKind::EDIT, 8, 18, 324, 13, "",
     platform::CONTROL_BORDER | platform::CONTROL_TAB_STOP | platform::CONTROL_NOTIFY_CHANGE},
    {GO_TO_DATE_REASON, ControlKind::STATIC_TEXT, 8, 35, 324, 11, ""},
    goToDateReadingLine(0),
    goToDateReadingLine(1),
    goToDateReadingLine(2),
    goToDateReadingLine(3),
    goToDateReadingLine(4),
    goToDateReadingLine(5),
    goToDateReadingLine(6),
    goToDateReadingLine(7),
    {GO_TO_DATE_OK_BUTTON, ControlKind::DEFAULT_BUTTON, 206, goToDateButtonsY, 60, 16, "Go",
     platform::CONTROL_TAB_STOP},
    {GO_TO_DATE_CANCEL_BUTTON, ControlKind::PUSH_BUTTON, 272, goToDateButtonsY, 60, 16, "Cancel",
     platform::CONTROL_TAB_STOP},
};
static_assert(std::size(goToDateControls) == 5 + goToDateReadingLines,
              "one line for each reading a text can have");

// Escape and the close button leave without going anywhere.
const DialogTemplate goToDateDialog{
    .caption = "GO TO DATE",
    .x = 20,
    .y = 20,
    .width = 340,
    .height = goToDateButtonsY + 22,
    .style = captionedDialog,
    .controls = goToDateControls,
    .controlCount = std::size(goToDateControls),
};

// Wide enough for the longest line, a French Chinese leap month's:
// "» 30 Mercredi 29e jour du 11e mois intercalaire 2033".
constexpr int anniversaryLineWidth = 224;

constexpr DialogControl anniversaryLine(std::size_t i) {
    return {static_cast<uint16_t>(ANNIVERSARY_FIRST_LINE + i),
            ControlKind::STATIC_TEXT,
            regionLineX,
            anniversaryFirstLineY + anniversaryLineHeight * static_cast<int>(i),
            anniversaryLineWidth,
            regionTextHeight,
            "",
            platform::CONTROL_FIXED_PITCH};
}

// The texts are the language's, set when the window opens.
const DialogControl anniversaryControls[] = {
    {ANNIVERSARY_DAY, ControlKind::STATIC_TEXT, regionLineX, 6, anniversaryLineWidth,
     regionTextHeight, ""},
    {ANNIVERSARY_PROMPT, ControlKind::STATIC_TEXT, regionLineX, 16, anniversaryLineWidth,
     regionTextHeight, ""},
    anniversaryLine(0),
    anniversaryLine(1),
    anniversaryLine(2),
    anniversaryLine(3),
    anniversaryLine(4),
    anniversaryLine(5),
    anniversaryLine(6),
    anniversaryLine(7),
    anniversaryLine(8),
    anniversaryLine(9),
    anniversaryLine(10),
    anniversaryLine(11),
};
static_assert(std::size(anniversaryControls) == anniversaryLines + 2);

const DialogTemplate anniversaryDialog{
    .caption = "",
    .x = 60,
    .y = 30,
    .width = 2 * regionLineX + anniversaryLineWidth,
    .height = 156,
    .style = captionedDialog,
    .controls = anniversaryControls,
    .controlCount = std::size(anniversaryControls),
};

} // namespace

void registerDialogTemplates() {
    platform::registerDialogTemplate(resource::languageDialog, languageDialog);
    platform::registerDialogTemplate(resource::aboutDialog, aboutDialog);
    platform::registerDialogTemplate(resource::splashDialog, splashDialog);
    platform::registerDialogTemplate(resource::yearDialog, yearDialog);
    platform::registerDialogTemplate(resource::easterDialog, easterDialog);
    platform::registerDialogTemplate(resource::conversionDialog, conversionDialog);
    platform::registerDialogTemplate(resource::regionDialog, regionDialog);
    platform::registerDialogTemplate(resource::goToDateDialog, goToDateDialog);
    platform::registerDialogTemplate(resource::anniversaryDialog, anniversaryDialog);
}
