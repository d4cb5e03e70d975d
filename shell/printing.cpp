#include "shell/printing.h"

#include <string>
#include <string_view>

#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/printer.h"
#include "platform/window.h"

namespace {

// The year stands centred on four character places, its digits first.
constexpr std::size_t YEAR_PLACES = 4;
constexpr int YEAR_HALF_WIDTH = 2;
constexpr int ENGLISH_HEADING_OFFSET = 9; // about half of its 17 characters
constexpr int FRENCH_HEADING_OFFSET = 12; // about half of its 23 characters

// Said instead of printing when the system has no default printer, so that nobody takes the
// page for printed.
constexpr const char* englishNoPrinterText =
    "No default printer is set up. Choose one in your system's printer settings, then print "
    "again.";
constexpr const char* englishNoPrinterCaption = "NO PRINTER";
constexpr const char* frenchNoPrinterText =
    "Aucune imprimante par défaut n'est installée. Choisissez-en une dans les réglages "
    "d'impression de votre système, puis imprimez de nouveau."_cp1252;
constexpr const char* frenchNoPrinterCaption = "PAS D'IMPRIMANTE";

void tellThereIsNoPrinter(platform::WindowHandle owner) {
    const bool english = language == ENGLISH;
    platform::messageBox(owner, english ? englishNoPrinterText : frenchNoPrinterText,
                         english ? englishNoPrinterCaption : frenchNoPrinterCaption,
                         platform::MB_ICONSTOP | platform::MB_OK);
}

// Said when the default printer takes no document, naming it, so that nobody waits for a sheet.
constexpr std::string_view englishNotStartedText[] = {
    "The printer \"", "\" could not start printing the page. Check it in your system's printer "
                      "settings, then print again."};
constexpr const char* englishNotStartedCaption = "NOT PRINTED";
constexpr std::string_view frenchNotStartedText[] = {
    "L'imprimante « "_cp1252,
    " » n'a pas pu commencer l'impression de la page. Vérifiez-la dans les réglages "
    "d'impression de votre système, puis imprimez de nouveau."_cp1252};
constexpr const char* frenchNotStartedCaption = "PAS D'IMPRESSION";

void tellPrintNotStarted(platform::WindowHandle owner, std::string_view printer) {
    const bool english = language == ENGLISH;
    const auto& text = english ? englishNotStartedText : frenchNotStartedText;
    platform::messageBox(owner,
                         std::string(text[0]) + cp1252::fromUtf8(printer) + std::string(text[1]),
                         english ? englishNotStartedCaption : frenchNotStartedCaption,
                         platform::MB_ICONSTOP | platform::MB_OK);
}

std::string yearText() {
    std::string text = std::to_string(viewYear);
    text.resize(YEAR_PLACES, ' ');
    return text;
}

} // namespace

void printYearPage(platform::WindowHandle owner) {
    const std::string printer = platform::defaultPrinterName();
    if (printer.empty()) {
        tellThereIsNoPrinter(owner);
        return;
    }
    const platform::DeviceContext dc = platform::createPrinterContext(printer);
    if (dc == platform::NO_CONTEXT) {
        tellPrintNotStarted(owner, printer);
        return;
    }
    const platform::TextMetrics metrics = platform::getTextMetrics(dc);
    const int pitch = metrics.height + metrics.externalLeading;
    const int charWidth = metrics.averageCharWidth;
    const platform::Size sheet = platform::getPageSize(dc);
    if (!platform::startDocument(dc, printer)) {
        platform::deletePrinterContext(dc);
        tellPrintNotStarted(owner, printer);
        return;
    }

    // The page lines fill the middle of the sheet; the year stands halfway between the
    // sheet's top and the first line, the heading one line below the year.
    const int lines = layoutLines[viewCalendar];
    const int top = (sheet.height - lines * pitch) / 2;
    const int centre = sheet.width / 2;
    platform::textOut(dc, centre - YEAR_HALF_WIDTH * charWidth, top / 2, yearText());
    if (language == ENGLISH) {
        platform::textOut(dc, centre - ENGLISH_HEADING_OFFSET * charWidth, top / 2 + pitch,
                          englishPrintHeading);
    } else {
        platform::textOut(dc, centre - FRENCH_HEADING_OFFSET * charWidth, top / 2 + pitch,
                          frenchPrintHeading);
    }
    const int left = centre - (charWidth * shownColumns) / 2;
    for (int line = 0; line < lines; ++line) {
        platform::textOut(dc, left, top + line * pitch, shownText(line));
    }

    platform::endPage(dc);
    platform::endDocument(dc);
    platform::deletePrinterContext(dc);
}
