#include "shell/printing.h"

#include <optional>
#include <string>
#include <string_view>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"
#include "engine/regions.h"
#include "layout/yearpage.h"
#include "platform/printer.h"
#include "platform/window.h"

namespace {

// Asked instead of printing when the system has no default printer: most people print to a
// file today, and nobody takes the page for printed.
constexpr const char* englishNoPrinterText =
    "No default printer is set up. You can choose one in your system's printer settings.\n\n"
    "Save the page as a PDF file instead?";
constexpr const char* englishNoPrinterCaption = "NO PRINTER";
constexpr const char* frenchNoPrinterText =
    "Aucune imprimante par défaut n'est installée. Vous pouvez en choisir une dans les "
    "réglages d'impression de votre système.\n\n"
    "Enregistrer plutôt la page dans un fichier PDF ?"_cp1252;
constexpr const char* frenchNoPrinterCaption = "PAS D'IMPRIMANTE";
constexpr platform::YesNoTexts englishAnswers{"Yes", "No"};
constexpr platform::YesNoTexts frenchAnswers{"Oui", "Non"};

bool saveAsPdfInstead(platform::WindowHandle owner) {
    const bool english = language == ENGLISH;
    return platform::messageBox(owner, english ? englishNoPrinterText : frenchNoPrinterText,
                                english ? englishNoPrinterCaption : frenchNoPrinterCaption,
                                platform::MB_ICONQUESTION | platform::MB_YESNO,
                                english ? englishAnswers : frenchAnswers) == platform::IDYES;
}

constexpr const char* englishSaveCaption = "Save the page as PDF";
constexpr const char* frenchSaveCaption = "Enregistrer la page en PDF";
constexpr const char* pdfFilter = "PDF (*.pdf)";

// Said when the PDF file cannot be written, naming it and the system's reason, so that
// nobody looks for it in vain.
constexpr const char* englishNotSavedText = "The page could not be saved in\n";
constexpr const char* englishNotSavedCaption = "NOT SAVED";
constexpr const char* frenchNotSavedText = "La page n'a pas pu être enregistrée dans\n"_cp1252;
constexpr const char* frenchNotSavedCaption = "PAS ENREGISTRÉ"_cp1252;
// The reason when the path names a FIFO or a device, which the program never writes into.
constexpr const char* englishNotAFile = "This is not a regular file.";
constexpr const char* frenchNotAFile = "Ce n'est pas un fichier ordinaire.";

// The reason on a line of its own after the text; nothing more when there is none.
std::string withReason(std::string text, std::string_view reason) {
    if (!reason.empty()) {
        text += '\n';
        text += reason;
    }
    return text;
}

void tellPdfNotSaved(platform::WindowHandle owner, std::string_view path,
                     const platform::PrintOutcome& outcome) {
    const bool english = language == ENGLISH;
    const std::string reason = outcome.failure == platform::PrintOutcome::Failure::notARegularFile
                                   ? std::string(english ? englishNotAFile : frenchNotAFile)
                                   : cp1252::fromUtf8(outcome.reason);
    platform::messageBox(
        owner,
        withReason((english ? englishNotSavedText : frenchNotSavedText) + cp1252::fromUtf8(path),
                   reason),
        english ? englishNotSavedCaption : frenchNotSavedCaption,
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

// Said when the printer refused the job, naming it and giving CUPS's reason.
constexpr std::string_view englishNotAcceptedText[] = {"The printer \"",
                                                       "\" did not accept the page:"};
constexpr std::string_view frenchNotAcceptedText[] = {"L'imprimante « "_cp1252,
                                                      " » n'a pas accepté la page :"_cp1252};

void tellPrintNotStarted(platform::WindowHandle owner, std::string_view printer) {
    const bool english = language == ENGLISH;
    const auto& text = english ? englishNotStartedText : frenchNotStartedText;
    platform::messageBox(owner,
                         std::string(text[0]) + cp1252::fromUtf8(printer) + std::string(text[1]),
                         english ? englishNotStartedCaption : frenchNotStartedCaption,
                         platform::MB_ICONSTOP | platform::MB_OK);
}

void tellPrintNotAccepted(platform::WindowHandle owner, std::string_view printer,
                          std::string_view reason) {
    if (reason.empty()) {
        tellPrintNotStarted(owner, printer);
        return;
    }
    const bool english = language == ENGLISH;
    const auto& text = english ? englishNotAcceptedText : frenchNotAcceptedText;
    platform::messageBox(
        owner,
        withReason(std::string(text[0]) + cp1252::fromUtf8(printer) + std::string(text[1]),
                   cp1252::fromUtf8(reason)),
        english ? englishNotStartedCaption : frenchNotStartedCaption,
        platform::MB_ICONSTOP | platform::MB_OK);
}

// The one sheet, on a printer or in a PDF file alike, and what came of it.
platform::PrintOutcome printSheet(platform::DeviceContext dc) {
    const platform::TextMetrics metrics = platform::getTextMetrics(dc);
    const int pitch = metrics.height + metrics.externalLeading;
    const int charWidth = metrics.averageCharWidth;
    const platform::Size sheet = platform::getPageSize(dc);
    if (platform::PrintOutcome refused = platform::startDocument(dc, printDocumentName());
        !refused) {
        platform::deletePrinterContext(dc);
        return refused;
    }

    // The page lines fill the middle of the sheet; the caption stands centred halfway between
    // the sheet's top and the first line.
    const int lines = layoutLines[viewCalendar];
    const int top = (sheet.height - lines * pitch) / 2;
    const int centre = sheet.width / 2;
    const std::string caption = printCaption();
    platform::textOut(dc, centre - static_cast<int>(caption.size()) * charWidth / 2, top / 2,
                      caption);
    const int left = centre - (charWidth * shownColumns) / 2;
    for (int line = 0; line < lines; ++line) {
        platform::textOut(dc, left, top + line * pitch, shownText(line));
    }

    platform::endPage(dc);
    platform::PrintOutcome outcome = platform::endDocument(dc);
    platform::deletePrinterContext(dc);
    return outcome;
}

// The desktop's save dialog, then the same sheet in a PDF file.
void savePageAsPdf(platform::WindowHandle owner) {
    const bool english = language == ENGLISH;
    const std::string suggested = printDocumentName() + ".pdf";
    const std::optional<std::string> path = platform::askSaveFilePath(
        owner, {english ? englishSaveCaption : frenchSaveCaption, suggested, pdfFilter});
    if (!path) {
        return;
    }
    if (const platform::PrintOutcome outcome = printSheet(platform::createPdfPrinterContext(*path));
        !outcome) {
        tellPdfNotSaved(owner, *path, outcome);
    }
}

} // namespace

// The region's name in the language, for a region's page.
const char* regionName() {
    return language == FRENCH ? viewRegion->french : viewRegion->english;
}

std::string printDocumentName() {
    return "DayGlass " + std::to_string(viewYear) + " " +
           (viewRegion != nullptr ? regionName()
                                  : calendarKindRow(viewCalendar).title.in(language));
}

std::string printCaption() {
    if (viewRegion != nullptr) {
        return (language == FRENCH ? "L'année "_cp1252 : "The year ") + std::to_string(viewYear) +
               ", " + regionName();
    }
    return (language == FRENCH ? "L'année "_cp1252 : "The year ") + std::to_string(viewYear) +
           (language == FRENCH ? " du " : " of the ") +
           calendarKindRow(viewCalendar).readerName.in(language);
}

void printYearPage(platform::WindowHandle owner) {
    const std::string printer = platform::defaultPrinterName();
    if (printer.empty()) {
        if (saveAsPdfInstead(owner)) {
            savePageAsPdf(owner);
        }
        return;
    }
    const platform::DeviceContext dc = platform::createPrinterContext(printer);
    if (dc == platform::NO_CONTEXT) {
        tellPrintNotStarted(owner, printer);
        return;
    }
    if (const platform::PrintOutcome outcome = printSheet(dc); !outcome) {
        tellPrintNotAccepted(owner, printer, outcome.reason);
    }
}
