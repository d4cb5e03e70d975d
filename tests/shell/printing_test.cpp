// Printing the page on the default printer: one sheet with the year, a heading and the page
// lines centred on it.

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
    static std::vector<testing_::TextRun> printedPage() {
        const std::vector<testing_::PrintedDocument>& documents = testing_::printedDocuments();
        EXPECT_EQ(documents.size(), 1u);
        if (documents.size() != 1) {
            return {};
        }
        const testing_::PrintedDocument& document = documents[0];
        EXPECT_EQ(document.printer, "Office");
        EXPECT_EQ(document.title, "Office");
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
    std::string_view yearText;
};

class PrintedPageTest : public PrintingTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintedPageTest, CentresTheYearTheHeadingAndThePageLines) {
    const PrintCase& c = GetParam();
    writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                  (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\ntype=" +
                  std::to_string(c.kind) + "\nstyle=" + std::to_string(c.oldStyle) + "\n");
    start();
    showYear(c.year);
    choose(COMMAND_PRINT);

    const std::vector<testing_::TextRun> runs = printedPage();
    ASSERT_EQ(runs.size(), static_cast<std::size_t>(2 + c.lines));
    const int top = (SHEET.height - c.lines * PRINTER_PITCH) / 2;
    EXPECT_EQ(runs[0].text, c.yearText);
    EXPECT_EQ(runs[0].x, CENTRE - 2 * PRINTER_CHAR_WIDTH);
    EXPECT_EQ(runs[0].y, top / 2);

    const testing_::TextRun& heading = runs[1];
    EXPECT_EQ(heading.y, top / 2 + PRINTER_PITCH);
    if (c.language == FRENCH) {
        EXPECT_EQ(heading.text, frenchPrintHeading);
        EXPECT_EQ(heading.text.size(), 23u);
        EXPECT_EQ(heading.x, CENTRE - 12 * PRINTER_CHAR_WIDTH);
    } else {
        EXPECT_EQ(heading.text, englishPrintHeading);
        EXPECT_EQ(heading.text.size(), 17u);
        EXPECT_EQ(heading.x, CENTRE - 9 * PRINTER_CHAR_WIDTH);
    }

    for (int line = 0; line < c.lines; ++line) {
        const testing_::TextRun& run = runs[static_cast<std::size_t>(2 + line)];
        EXPECT_EQ(run.text, shownText(line)) << line;
        EXPECT_EQ(run.x, CENTRE - 70 * PRINTER_CHAR_WIDTH / 2) << line;
        EXPECT_EQ(run.y, top + line * PRINTER_PITCH) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPageLength, PrintedPageTest,
    ::testing::Values(PrintCase{GREGORIAN_STANDARD, 1995, 0, ENGLISH, 36, "1995"},
                      PrintCase{HEBREW, 5755, 0, ENGLISH, 45, "5755"}, // a leap year
                      PrintCase{HEBREW, 5756, 0, FRENCH, 36, "5756"},
                      PrintCase{GREGORIAN_UK, 1700, 1, ENGLISH, 45, "1700"},
                      PrintCase{GREGORIAN_UK, 1751, 1, FRENCH, 36, "1751"},
                      PrintCase{REPUBLICAN, 14, 0, FRENCH, 13, "14  "},
                      PrintCase{REPUBLICAN, 5, 0, ENGLISH, 42, "5   "},
                      PrintCase{ISLAMIC, 622, 0, ENGLISH, 36, "622 "}));

TEST_F(PrintingTest, PrintsThePageOfTheLastChange) {
    start();
    choose(calendarKindCommand(HEBREW));
    choose(COMMAND_PRINT);
    const std::vector<testing_::TextRun> runs = printedPage();
    ASSERT_EQ(runs.size(), 2u + 45u);
    EXPECT_EQ(runs[0].text, "5755");
    EXPECT_EQ(runs[2 + 1].text, shownText(1));
    EXPECT_NE(runs[2 + 1].text.find("TISRHE"), std::string::npos);
}

TEST_F(PrintingTest, WithoutADefaultPrinterAStopMessageSaysSoInTheLanguage) {
    const struct {
        int16_t language;
        std::string caption;
        std::string_view where;
    } cases[] = {
        {ENGLISH, "NO PRINTER", "printer settings"},
        {FRENCH, "PAS D'IMPRIMANTE", "réglages d'impression"_cp1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        writeSettings(std::string("[dayglass]\nLANGUAGE=") +
                      (c.language == FRENCH ? "FRANÇAIS"_cp1252 : "ENGLISH") + "\n");
        const platform::WindowHandle window = restart();
        choose(COMMAND_PRINT);
        EXPECT_TRUE(testing_::printedDocuments().empty());
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[0];
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_NE(box.text.find(c.where), std::string::npos) << box.text;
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

} // namespace
