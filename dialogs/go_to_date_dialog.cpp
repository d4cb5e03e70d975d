// The Go to date window: a date typed as it is written, its readings listed below the field
// as it is typed, and the page of the reading chosen with Enter or a click.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "cp1252/cp1252.h"
#include "dialogs/click_area.h"
#include "dialogs/dialogs.h"
#include "engine/calendar.h"
#include "engine/date_reader.h"
#include "engine/day_sweep.h"
#include "engine/names.h"
#include "platform/accessibility.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"

namespace {

using platform::WindowHandle;

// What the field holds at most: more than any date as written.
constexpr std::size_t fieldMaxChars = 200;
// The mark of the reading that Enter chooses, and the room of the others.
constexpr std::string_view chosenMark = "\xBB "; // »
constexpr std::string_view otherMark = "   ";

// The state of the dialog, program-start value in resetGoToDateDialog.
struct Choice {
    std::string text;      // the field's text in UTF-8, which the readings point into
    DateReadings readings; // of text
    std::size_t chosen = 0;
};
Choice choice;

bool english() {
    return language != FRENCH;
}

std::string_view inLanguage(std::string_view englishText, std::string_view frenchText) {
    return english() ? englishText : frenchText;
}

// --- The words of a reading. -----------------------------------------------------------------
std::string_view calendarLabel(const DateReading& reading) {
    switch (reading.calendar) {
    case ReadingCalendar::julian:
        return reading.region != nullptr ? inLanguage("Julian, British year from 25 March",
                                                      "Julien, année anglaise du 25 mars"_cp1252)
                                         : inLanguage("Julian", "Julien");
    case ReadingCalendar::hebrew:
        return inLanguage("Hebrew", "Hébraïque"_cp1252);
    case ReadingCalendar::islamic:
        return inLanguage("Islamic", "Musulman");
    case ReadingCalendar::republican:
        return inLanguage("French Republican", "Républicain"_cp1252);
    case ReadingCalendar::swedish:
        return inLanguage("Swedish", "Suédois"_cp1252);
    case ReadingCalendar::persian:
        return inLanguage("Persian", "Persan");
    case ReadingCalendar::ummAlQura:
        return "Umm al-Qura";
    case ReadingCalendar::ethiopic:
        return inLanguage("Ethiopic", "Éthiopien"_cp1252);
    case ReadingCalendar::coptic:
        return inLanguage("Coptic", "Copte");
    case ReadingCalendar::indian:
        return inLanguage("Indian national", "National indien");
    case ReadingCalendar::chinese:
        return inLanguage("Chinese", "Chinois");
    case ReadingCalendar::gregorian:
        break;
    }
    return inLanguage("Gregorian", "Grégorien"_cp1252);
}

// A name of the tables, in capitals there, as a sentence writes it: "February", "février".
std::string sentenceCase(std::string_view name, bool capitalFirst) {
    std::string text(name);
    for (std::size_t k = 0; k < text.size(); ++k) {
        text[k] = k == 0 && capitalFirst ? cp1252::upperCase(text[k]) : cp1252::lowerCase(text[k]);
    }
    return text;
}

// "Friday 22 February 1732", "vendredi 22 février 1732", in the Gregorian calendar carried
// back, which every reading can be told in; the ends of a span without their weekdays.
std::string dayInWords(int32_t n, bool withWeekday) {
    const CivilDate date = isoDateOf(n);
    const std::string month =
        sentenceCase(monthName(GREGORIAN_STANDARD, date.month, language), english());
    std::string words = std::to_string(date.day) + " " + month + " " + std::to_string(date.year);
    if (withWeekday) {
        words = sentenceCase(weekdayName(GREGORIAN_STANDARD, weekdayOfDayNumber(n), language),
                             english()) +
                " " + words;
    }
    return words;
}

std::string readingLine(const DateReading& reading, bool chosen) {
    std::string line(chosen ? chosenMark : otherMark);
    line += calendarLabel(reading);
    line += inLanguage(": ", " : ");
    line += dayInWords(reading.first, reading.first == reading.last);
    if (reading.last != reading.first) {
        line += " \x96 " + dayInWords(reading.last, false); // –
    }
    line += inLanguage(" (Gregorian)", " (grégorien)"_cp1252);
    if (reading.weekday == WeekdayAgreement::disagrees) {
        line += inLanguage(", another weekday", ", autre jour de la semaine");
    }
    return line;
}

// --- Why a text has no reading, under the field. ------------------------------------------------
std::string reasonOf(const DateReadings& readings, std::string_view typed) {
    if (typed.find_first_not_of(' ') == std::string_view::npos) {
        return std::string(
            inLanguage("For example: 11 Feb 1731/2, 15 Nisan 5785, 3 brumaire an II",
                       "Par exemple : 11 février 1731/2, 15 nisan 5785, 3 brumaire an II"_cp1252));
    }
    if (readings.count > 0) {
        return readings.has(DateProblem::weekdayMismatch)
                   ? std::string(
                         inLanguage("No reading falls on the weekday written.",
                                    "Aucune lecture ne tombe le jour de la semaine écrit."_cp1252))
                   : std::string();
    }
    if (!readings.phrase.empty() && readings.problems == 0) {
        return std::string(inLanguage("A phrase names no day.", "Une phrase ne nomme aucun jour."));
    }
    if (readings.has(DateProblem::unknownCalendar)) {
        return std::string(inLanguage("That calendar is none that DayGlass shows.",
                                      "DayGlass ne montre pas ce calendrier."));
    }
    if (readings.has(DateProblem::noSuchDay)) {
        return std::string(inLanguage("No calendar that its words fit has that day.",
                                      "Aucun calendrier de ces mots n'a ce jour."));
    }
    if (readings.has(DateProblem::beyondRange)) {
        return std::string(inLanguage("That day lies outside the years shown, 1 to 5000.",
                                      "Ce jour est hors des années montrées, 1 à 5000."_cp1252));
    }
    const std::string whole = cp1252::toUtf8(typed);
    if (readings.unread.empty() || readings.unread == whole) {
        return std::string(
            inLanguage("No date can be read in it yet.", "Aucune date ne s'y lit encore."));
    }
    const std::string piece = cp1252::fromUtf8(readings.unread);
    return english() ? "No date: \"" + piece + "\" cannot be read there."
                     : std::string("Pas une date : \xAB ") + piece + " \xBB ne s'y lit pas."; // « »
}

// --- The dialog. ---------------------------------------------------------------------------------
void showReadings(WindowHandle dialog) {
    for (std::size_t k = 0; k < goToDateReadingLines; ++k) {
        const auto id = static_cast<uint16_t>(GO_TO_DATE_FIRST_READING + k);
        platform::setDlgItemText(dialog, id,
                                 k < choice.readings.count
                                     ? readingLine(choice.readings.readings[k], k == choice.chosen)
                                     : std::string());
    }
}

void readTypedText(WindowHandle dialog) {
    const std::string typed = platform::getDlgItemText(dialog, GO_TO_DATE_FIELD, fieldMaxChars);
    choice.text = cp1252::toUtf8(typed);
    choice.readings = readDate(choice.text, DateSyntax::freeText);
    choice.chosen = 0;
    platform::setDlgItemText(dialog, GO_TO_DATE_REASON, reasonOf(choice.readings, typed));
    showReadings(dialog);
}

void initialise(WindowHandle dialog) {
    platform::setWindowText(dialog, inLanguage("GO TO DATE", "ALLER À LA DATE"_cp1252));
    const std::string_view question =
        inLanguage("Date, as it is written:", "Date, telle qu'elle est écrite :"_cp1252);
    platform::setDlgItemText(dialog, GO_TO_DATE_QUESTION, question);
    // Readers hear the field by the question above it.
    platform::setControlName(platform::getDlgItem(dialog, GO_TO_DATE_FIELD), question);
    platform::setDlgItemText(dialog, GO_TO_DATE_OK_BUTTON, inLanguage("Go", "Aller"));
    platform::setDlgItemText(dialog, GO_TO_DATE_CANCEL_BUTTON, inLanguage("Cancel", "Annuler"));
    readTypedText(dialog);
    platform::setFocus(platform::getDlgItem(dialog, GO_TO_DATE_FIELD));
}

// The kind whose page shows a reading best: its own calendar's, the British one for a year
// from 25 March.
int16_t kindOfReading(const DateReading& reading) {
    switch (reading.calendar) {
    case ReadingCalendar::julian:
        return reading.region != nullptr ? GREGORIAN_UK : JULIAN;
    case ReadingCalendar::swedish: // a day ahead of the Julian calendar, shown there
        return JULIAN;
    case ReadingCalendar::persian:   // the calendars that the desktop shows no page of: their
    case ReadingCalendar::ummAlQura: // day on the standard one
    case ReadingCalendar::ethiopic:
    case ReadingCalendar::coptic:
    case ReadingCalendar::indian:
    case ReadingCalendar::chinese:
        return GREGORIAN_STANDARD;
    case ReadingCalendar::hebrew:
        return HEBREW;
    case ReadingCalendar::islamic:
        return ISLAMIC;
    case ReadingCalendar::republican:
        return REPUBLICAN;
    case ReadingCalendar::gregorian:
        break;
    }
    return GREGORIAN_STANDARD;
}

// Leaves the reading's first day in the kind of its page in the date registers, as a
// conversion does, and ends the dialog asking for that page.
void goToReading(WindowHandle dialog, std::size_t k) {
    if (k >= choice.readings.count) {
        platform::messageBeep(platform::BEEP_STANDARD);
        return;
    }
    const DateReading& reading = choice.readings.readings[k];
    const auto julian = convertIntoEveryKind(reading.first)[JULIAN - firstCalendarKind];
    convertDate(JULIAN, *julian, kindOfReading(reading));
    platform::endDialog(dialog, 1);
}

// Up and Down choose among the readings; the other keys are the field's.
bool chooseWithKey(WindowHandle dialog, uintptr_t key) {
    if (key != platform::KEY_UP && key != platform::KEY_DOWN) {
        return false;
    }
    if (choice.readings.count > 0) {
        const std::size_t last = std::min(choice.readings.count, goToDateReadingLines) - 1;
        choice.chosen = key == platform::KEY_UP
                            ? (choice.chosen == 0 ? 0 : choice.chosen - 1)
                            : (choice.chosen == last ? last : choice.chosen + 1);
        showReadings(dialog);
    }
    return true;
}

// Where a reading's line lies, in client pixels.
ClickArea goToDateReadingArea(std::size_t k) {
    constexpr int unit = platform::PIXELS_PER_DIALOG_UNIT;
    const int top = (goToDateFirstLineY + static_cast<int>(k) * goToDateLineHeight) * unit;
    return {goToDateLinesLeft * unit, top - 1, (goToDateLinesLeft + goToDateLinesWidth) * unit,
            top + goToDateLineHeight * unit};
}

// A click on a reading's line goes to its page.
void clickReading(WindowHandle dialog, intptr_t lParam) {
    const platform::Point p = platform::pointFromLParam(lParam);
    for (std::size_t k = 0; k < choice.readings.count; ++k) {
        const ClickArea line = goToDateReadingArea(k);
        if (line.contains(p)) {
            goToReading(dialog, k);
            return;
        }
    }
}

} // namespace

intptr_t goToDateDialog(WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::WM_INITDIALOG:
        initialise(dialog);
        return 0;
    case platform::WM_KEYDOWN:
        return chooseWithKey(dialog, wParam) ? 1 : 0;
    case platform::WM_LBUTTONDOWN:
        clickReading(dialog, lParam);
        return 1;
    case platform::WM_COMMAND:
        if (wParam == platform::notificationWParam(GO_TO_DATE_FIELD, platform::EN_CHANGE)) {
            readTypedText(dialog);
        } else if (wParam == GO_TO_DATE_OK_BUTTON) {
            goToReading(dialog, choice.chosen);
        } else if (wParam == GO_TO_DATE_CANCEL_BUTTON || wParam == platform::IDCANCEL) {
            platform::endDialog(dialog, 0);
        }
        return 1;
    default:
        return 0;
    }
}

void resetGoToDateDialog() {
    choice = {};
}
