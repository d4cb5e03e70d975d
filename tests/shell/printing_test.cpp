// Printing the page on the default printer: one sheet with its caption and the page lines
// centred on it; without a printer, the same sheet in a PDF file.

#include "shell/printing.h"
#include "shell_fixture.h"

namespace {

constexpr platform::Size SHEET{2400, 3300};
constexpr platform::TextMetrics PRINTER_FONT{
    .height = 50, .externalLeading = 10, .averageCharWidth = 30};
constexpr int PRINTER_PITCH = 60;
constexpr int PRINTER_CHAR_WIDTH = 30;
constexpr int CENTRE = SHEET.width / 2;

class PrintingTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        testing_::setDefaultPrinter("Office");
        testing_::setPrinterGeometry(SHEET, PRINTER_FONT);
    }

    // The one page printed, checked as a document of its own.
    static std::vector<testing_::TextRun> printedPage(const std::string& printer = "Office") {
        const std::vector<testing_::PrintedDocument>& documents = testing_::printedDocuments();
        EXPECT_EQ(documents.size(), 1u);
        if (documents.size() != 1) {
            return {};
        }
        const testing_::PrintedDocument& document = documents[0];
        EXPECT_EQ(document.printer, printer);
        EXPECT_EQ(document.title, printDocumentName());
        EXPECT_TRUE(document.ended);
        EXPECT_EQ(document.pages.size(), 1u);
        return document.pages.empty() ? std::vector<testing_::TextRun>{} : document.pages[0];
    }
};

struct PrintCase {
    int16_t kind;
    uint16_t year;
    int16_t oldStyle;
    int16_t language;
    int lines;
    std::string caption;      // UTF-8
    std::string documentName; // UTF-8
};

class PrintedPageTest : public PrintingTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintedPageTest, CentresTheCaptionAndThePageLines) {
    const PrintCase& c = GetParam();
    writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                  (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\ntype=" +
                  std::to_string(c.kind) + "\nstyle=" + std::to_string(c.oldStyle) + "\n");
    start();
    showYear(c.year);
    choose(COMMAND_PRINT);

    EXPECT_EQ(cp1252::toUtf8(printDocumentName()), c.documentName);
    const std::vector<testing_::TextRun> runs = printedPage();
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(1 + c.lines));
    const int top = (SHEET.height - c.lines * PRINTER_PITCH) / 2;
    const testing_::TextRun& caption = runs[0];
    EXPECT_EQ(cp1252::toUtf8(caption.text), c.caption);
    EXPECT_EQ(caption.x, CENTRE - static_cast<int>(caption.text.size()) * PRINTER_CHAR_WIDTH / 2);
    EXPECT_EQ(caption.y, top / 2);

    for (int line = 0; line < c.lines; ++line) {
        const testing_::TextRun& run = runs[1 + static_cast<std::size_t>(line)];
        EXPECT_EQ(run.text, shownText(line)) << line;
        EXPECT_EQ(run.x, CENTRE - 70 * PRINTER_CHAR_WIDTH / 2) << line;
        EXPECT_EQ(run.y, top + line * PRINTER_PITCH) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPageLength, PrintedPageTest,
    ::testing::Values(
        PrintCase{GREGORIAN_STANDARD, 1995, 0, ENGLISH, 36,
                  "The year 1995 of the standard Gregorian calendar", "DayGlass 1995 Gregorian"},
        PrintCase{HEBREW, 5755, 0, ENGLISH, 45, "The year 5755 of the Hebrew calendar",
                  "DayGlass 5755 Hebrew"}, // a leap year
        PrintCase{HEBREW, 5756, 0, FRENCH, 36, "L'année 5756 du calendrier hébraïque",
                  "DayGlass 5756 Hébraïque"},
        PrintCase{GREGORIAN_UK, 1700, 1, ENGLISH, 45,
                  "The year 1700 of the British Gregorian calendar",
                  "DayGlass 1700 Gregorian (UK)"},
        PrintCase{GREGORIAN_UK, 1751, 1, FRENCH, 36, "L'année 1751 du calendrier grégorien anglais",
                  "DayGlass 1751 Grégorien (Royaume-Uni)"},
        PrintCase{REPUBLICAN, 14, 0, FRENCH, 13, "L'année 14 du calendrier républicain",
                  "DayGlass 14 Républicain"},
        PrintCase{REPUBLICAN, 5, 0, ENGLISH, 42, "The year 5 of the French Republican calendar",
                  "DayGlass 5 Republican"},
        PrintCase{ISLAMIC, 622, 0, ENGLISH, 36, "The year 622 of the Islamic calendar",
                  "DayGlass 622 Islamic"}));

TEST_F(PrintingTest, PrintsThePageOfTheLastChange) {
    start();
    choose(calendarKindCommand(HEBREW));
    choose(COMMAND_PRINT);
    const std::vector<testing_::TextRun> runs = printedPage();
    ASSERT_EQ(runs.size(), 1u + 45u);
    EXPECT_EQ(runs[0].text, "The year 5755 of the Hebrew calendar");
    EXPECT_EQ(runs[1 + 1].text, shownText(1));
    EXPECT_NE(runs[1 + 1].text.find("TISRHE"), std::string::npos);
}

// Without a default printer the user is asked, in the language, whether to save the page as
// a PDF file instead.
TEST_F(PrintingTest, WithoutADefaultPrinterTheMessageOffersAPdfInTheLanguage) {
    const struct {
        int16_t language;
        std::string caption;
        std::string_view where;
        std::string yes;
        std::string no;
        std::string saveCaption;
        std::string suggestedName;
    } cases[] = {
        {ENGLISH, "NO PRINTER", "Save the page as a PDF file instead?", "Yes", "No",
         "Save the page as PDF", "DayGlass 1995 Gregorian.pdf"},
        {FRENCH, "PAS D'IMPRIMANTE", "Enregistrer plutôt la page dans un fichier PDF ?"_cp1252,
         "Oui", "Non", "Enregistrer la page en PDF", "DayGlass 1995 Grégorien.pdf"_cp1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                      (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\n");
        restart();
        testing_::queueMessageBoxAnswer(platform::IDYES);
        choose(COMMAND_PRINT); // and the save dialog is cancelled
        EXPECT_TRUE(testing_::printedDocuments().empty());
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[0];
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_NE(box.text.find(c.where), std::string::npos) << box.text;
        EXPECT_EQ(box.flags, platform::MB_ICONQUESTION | platform::MB_YESNO);
        EXPECT_EQ(box.yes, c.yes);
        EXPECT_EQ(box.no, c.no);
        ASSERT_EQ(testing_::saveFileCalls().size(), 1u);
        const testing_::SaveFileCall& save = testing_::saveFileCalls()[0];
        EXPECT_EQ(save.owner, window);
        EXPECT_EQ(save.caption, c.saveCaption);
        EXPECT_EQ(save.suggestedName, c.suggestedName);
        EXPECT_EQ(save.filter, "PDF (*.pdf)");
    }
}

TEST_F(PrintingTest, YesWritesTheSheetThePrinterGetsIntoThePdfChosenNoWritesNothing) {
    start();
    choose(COMMAND_PRINT);
    const std::vector<testing_::TextRun> onPaper = printedPage();

    restart();
    testing_::setPrinterGeometry(SHEET, PRINTER_FONT);
    testing_::queueMessageBoxAnswer(platform::IDNO);
    choose(COMMAND_PRINT);
    EXPECT_TRUE(testing_::saveFileCalls().empty());
    EXPECT_TRUE(testing_::printedDocuments().empty());

    testing_::queueMessageBoxAnswer(platform::IDYES);
    testing_::queueSaveFileAnswer("/home/user/Documents/DayGlass 1995 Gregorian.pdf");
    choose(COMMAND_PRINT);
    const std::vector<testing_::TextRun> inPdf =
        printedPage("/home/user/Documents/DayGlass 1995 Gregorian.pdf");
    ASSERT_EQ(inPdf.size(), onPaper.size());
    for (std::size_t i = 0; i < inPdf.size(); ++i) {
        EXPECT_EQ(inPdf[i].text, onPaper[i].text) << i;
        EXPECT_EQ(inPdf[i].x, onPaper[i].x) << i;
        EXPECT_EQ(inPdf[i].y, onPaper[i].y) << i;
    }
    EXPECT_EQ(testing_::messageBoxes().size(), 2u) << "the two questions, nothing more";
}

// Refused at the start (a missing folder, a FIFO) or lost at the end (a full disk): told with
// the path and the reason, in the language.
TEST_F(PrintingTest, APdfThatCannotBeWrittenIsToldWithItsPathAndTheReason) {
    using Failure = platform::PrintOutcome::Failure;
    const struct {
        testing_::PrinterFailure when;
        platform::PrintOutcome outcome;
        int16_t language;
        std::string caption;
        std::string text;
    } cases[] = {
        {testing_::PrinterFailure::documentRefused,
         {Failure::file, "No such file or directory"},
         ENGLISH,
         "NOT SAVED",
         "The page could not be saved in\n/gone/DayGlass.pdf\nNo such file or directory"},
        {testing_::PrinterFailure::documentRefused,
         {Failure::notARegularFile, {}},
         ENGLISH,
         "NOT SAVED",
         "The page could not be saved in\n/gone/DayGlass.pdf\nThis is not a regular file."},
        {testing_::PrinterFailure::documentRefused,
         {Failure::notARegularFile, {}},
         FRENCH,
         "PAS ENREGISTRÉ"_cp1252,
         "La page n'a pas pu être enregistrée dans\n/gone/DayGlass.pdf\nCe n'est pas un "
         "fichier ordinaire."_cp1252},
        {testing_::PrinterFailure::documentLost,
         {Failure::file, "File too large"},
         FRENCH,
         "PAS ENREGISTRÉ"_cp1252,
         "La page n'a pas pu être enregistrée dans\n/gone/DayGlass.pdf\nFile too large"_cp1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                      (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\n");
        const platform::WindowHandle owner = restart();
        testing_::setPrinterFailure(c.when, c.outcome);
        testing_::queueMessageBoxAnswer(platform::IDYES);
        testing_::queueSaveFileAnswer("/gone/DayGlass.pdf");
        choose(COMMAND_PRINT);
        EXPECT_TRUE(testing_::printedDocuments().empty());
        ASSERT_EQ(testing_::messageBoxes().size(), 2u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[1];
        EXPECT_EQ(box.owner, owner);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, platform::MB_ICONSTOP | platform::MB_OK);
    }
}

// A default printer that takes no document: told in the language, naming the printer, and
// nothing is left half printed.
TEST_F(PrintingTest, APrinterThatCannotStartIsToldWithItsName) {
    const struct {
        testing_::PrinterFailure failure;
        int16_t language;
        std::string caption;
        std::string text;
    } cases[] = {
        {testing_::PrinterFailure::documentRefused, ENGLISH, "NOT PRINTED",
         "The printer \"Office\" could not start printing the page. Check it in your system's "
         "printer settings, then print again."},
        {testing_::PrinterFailure::documentRefused, FRENCH, "PAS D'IMPRESSION",
         "L'imprimante « Office » n'a pas pu commencer l'impression de la page. Vérifiez-la dans "
         "les réglages d'impression de votre système, puis imprimez de nouveau."_cp1252},
        {testing_::PrinterFailure::noContext, ENGLISH, "NOT PRINTED",
         "The printer \"Office\" could not start printing the page. Check it in your system's "
         "printer settings, then print again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption +
                     (c.failure == testing_::PrinterFailure::noContext ? " no context" : ""));
        writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                      (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\n");
        const platform::WindowHandle owner = restart();
        testing_::setDefaultPrinter("Office");
        testing_::setPrinterFailure(c.failure);
        choose(COMMAND_PRINT);
        EXPECT_TRUE(testing_::printedDocuments().empty());
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[0];
        EXPECT_EQ(box.owner, owner);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, platform::MB_ICONSTOP | platform::MB_OK);
    }
}

// A job the printer refuses once the page is drawn (a queue that rejects jobs): told with
// the printer's name and CUPS's reason, in the language, and nothing counts as printed.
TEST_F(PrintingTest, AJobThePrinterRefusesIsToldWithItsReason) {
    const std::string reason = "Destination \"Office\" is not accepting jobs.";
    const struct {
        int16_t language;
        std::string caption;
        std::string text;
    } cases[] = {
        {ENGLISH, "NOT PRINTED", "The printer \"Office\" did not accept the page:\n" + reason},
        {FRENCH, "PAS D'IMPRESSION",
         "L'imprimante « Office » n'a pas accepté la page :\n"_cp1252 + reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                      (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\n");
        const platform::WindowHandle owner = restart();
        testing_::setDefaultPrinter("Office");
        testing_::setPrinterFailure(testing_::PrinterFailure::documentLost,
                                    {platform::PrintOutcome::Failure::printer, reason});
        choose(COMMAND_PRINT);
        EXPECT_TRUE(testing_::printedDocuments().empty());
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[0];
        EXPECT_EQ(box.owner, owner);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, platform::MB_ICONSTOP | platform::MB_OK);
    }
}

} // namespace
