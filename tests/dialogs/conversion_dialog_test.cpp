// The conversion dialog "CONF" (CHANGE), played through the in-memory window system: the test
// sets the double-clicked day as the main window leaves it, clicks the radio buttons and
// presses the picture buttons.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spots.h"
#include "dib_builder.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

constexpr Color binocularsGrey = rgb(128, 128, 128);
constexpr Color exitRed = rgb(200, 0, 0);

constexpr Point ON_BINOCULARS{100, 330};
constexpr Point ON_EXIT_ARROW{200, 330};
constexpr uintptr_t HOVER_TIMER = HOTSPOT_TIMER_BASE; // the dialog's hot spots take slot 0

constexpr uint16_t firstTargetButton = GREGORIAN_FRANCE_BUTTON;
constexpr uint16_t lastTargetButton = INDIAN_BUTTON;

// A day as the double-click leaves it: the calendar shown, its date and weekday.
struct ClickedDay {
    int16_t kind;
    int16_t year;
    int16_t month; // Hebrew: page slot 1..13
    int16_t day;
    int16_t weekday; // Republican: day of the décade, or the complementary day
};

// The registers as the double-click on that day of its page leaves them.
void setClickedDay(const ClickedDay& day) {
    viewCalendar = day.kind;
    viewYear = static_cast<uint16_t>(day.year);
    sourceCalendar = day.kind;
    srcYear = day.year;
    srcMonth = day.month;
    srcDay = day.day;
    clickedWeekday = day.weekday;
}

constexpr ClickedDay FIFTEENTH_OF_OCTOBER_1582{GREGORIAN_STANDARD, 1582, 10, 15, 6};
constexpr ClickedDay FIFTEENTH_OF_MARCH_1995{GREGORIAN_STANDARD, 1995, 3, 15, 4};
constexpr ClickedDay FIRST_OF_MARCH_1994{GREGORIAN_STANDARD, 1994, 3, 1, 3};
// The Republican calendar's first day, its first complementary day and its last day, on the
// standard Gregorian page; the last day handled.
constexpr ClickedDay FIRST_REPUBLICAN_DAY{GREGORIAN_STANDARD, 1792, 9, 22, 7};
constexpr ClickedDay FIRST_COMPLEMENTARY_DAY{GREGORIAN_STANDARD, 1793, 9, 17, 3};
constexpr ClickedDay LAST_REPUBLICAN_DAY{GREGORIAN_STANDARD, 1805, 12, 31, 3};
constexpr ClickedDay LAST_DAY_HANDLED{GREGORIAN_STANDARD, 5000, 12, 31, 4};
// The first complementary day on the Republican page of year I.
constexpr ClickedDay FIRST_COMPLEMENTARY_DAY_ON_ITS_PAGE{REPUBLICAN, 1, 13, 1, 1};

class ConversionDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        addBitmap("BITMAP_2", makePlainDib(40, 40, binocularsGrey));
        addBitmap("BITMAP_3", makePlainDib(40, 40, exitRed));
    }

    static intptr_t openOn(const ClickedDay& day, std::function<void(WindowHandle)> play) {
        setClickedDay(day);
        return runDialog("CONF", CHANGE, std::move(play));
    }
    // For a dialog that ends before it shows, so nobody plays it.
    static intptr_t openUnplayedOn(const ClickedDay& day) {
        setClickedDay(day);
        return dialogBox("CONF", NO_WINDOW, CHANGE);
    }

    // Opens the dialog on the day, clicks the button and gives the result line.
    static std::string convertedLine(const ClickedDay& day, uint16_t button) {
        std::string line;
        openOn(day, [&](WindowHandle dialog) {
            pt::clickControl(dialog, button);
            line = resultLine(dialog);
            leave(dialog);
        });
        return line;
    }

    static std::string sourceLine(WindowHandle dialog) {
        return getDlgItemText(dialog, SOURCE_LINE_EDIT, 200);
    }
    static std::string resultLine(WindowHandle dialog) {
        return getDlgItemText(dialog, RESULT_LINE_EDIT, 200);
    }

    static std::vector<uint16_t> checkedButtons(WindowHandle dialog) {
        std::vector<uint16_t> checked;
        for (uint16_t id = firstTargetButton; id <= lastTargetButton; ++id) {
            if (isDlgButtonChecked(dialog, id)) {
                checked.push_back(id);
            }
        }
        return checked;
    }

    static void press(WindowHandle dialog, Point p) { pt::leftClick(dialog, p); }
    static uint16_t buttonOfKindShown() {
        static constexpr uint16_t buttonOfKind[] = {0,
                                                    GREGORIAN_STANDARD_BUTTON,
                                                    GREGORIAN_FRANCE_BUTTON,
                                                    GREGORIAN_UK_BUTTON,
                                                    JULIAN_BUTTON,
                                                    HEBREW_BUTTON,
                                                    ISLAMIC_BUTTON,
                                                    REPUBLICAN_BUTTON,
                                                    PERSIAN_BUTTON,
                                                    CHINESE_BUTTON,
                                                    UMM_AL_QURA_BUTTON,
                                                    ETHIOPIC_BUTTON,
                                                    COPTIC_BUTTON,
                                                    INDIAN_BUTTON};
        return buttonOfKind[viewCalendar];
    }
    static void leave(WindowHandle dialog) { press(dialog, ON_EXIT_ARROW); }
};

// --- Opening ----------------------------------------------------------------------------------

TEST_F(ConversionDialogTest, LabelsFollowTheLanguageAndTheRepublicanButtonKeepsItsOwn) {
    struct Case {
        int16_t lang;
        std::array<std::string, 14> labels; // 1420, then 1402 to 1414
    } const cases[] = {
        {ENGLISH,
         {"                    Convert in", "GREGORIAN-FRENCH", "GREGORIAN-ENGLISH",
          "GREGORIEN-STANDARD", "JULIAN", "HEBREW", "ISLAMIC", "RÉPUBLICAIN"_cp1252, "PERSIAN",
          "CHINESE", "UMM AL-QURA", "ETHIOPIC", "COPTIC", "INDIAN"}},
        {FRENCH,
         {"                  Conversion en", "GRÉGORIEN-FRANÇAIS"_cp1252,
          "GRÉGORIEN-ANGLAIS"_cp1252, "GRÉGORIEN-STANDARD"_cp1252, "JULIEN", "HÉBRAÏQUE"_cp1252,
          "ISLAMIQUE", "RÉPUBLICAIN"_cp1252, "PERSAN", "CHINOIS", "UMM AL-QURA", "ÉTHIOPIEN"_cp1252,
          "COPTE", "INDIEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        language = c.lang;
        openOn(FIFTEENTH_OF_MARCH_1995, [&](WindowHandle dialog) {
            EXPECT_EQ(getWindowText(dialog), "CONVERSION");
            std::vector<std::string> labels{getDlgItemText(dialog, CONVERT_IN_HEADING, 100)};
            for (uint16_t id = firstTargetButton; id <= lastTargetButton; ++id) {
                labels.push_back(getDlgItemText(dialog, id, 100));
            }
            EXPECT_EQ(labels, std::vector<std::string>(c.labels.begin(), c.labels.end()));
            leave(dialog);
        });
    }
}

TEST_F(ConversionDialogTest, OpensWithTheClickedDayInBothLinesAndItsCalendarChecked) {
    struct Case {
        int16_t lang;
        ClickedDay day;
        std::string line;
        uint16_t button;
    } const cases[] = {
        {ENGLISH, FIFTEENTH_OF_OCTOBER_1582, " Friday, 15 OCTOBER 1582 ",
         GREGORIAN_STANDARD_BUTTON},
        {FRENCH, FIFTEENTH_OF_OCTOBER_1582, " Vendredi, 15 OCTOBRE 1582 ",
         GREGORIAN_STANDARD_BUTTON},
        {ENGLISH,
         {GREGORIAN_FRANCE, 1582, 12, 20, 2},
         " Monday, 20 DECEMBER 1582 ",
         GREGORIAN_FRANCE_BUTTON},
        {FRENCH,
         {GREGORIAN_UK, 1752, 2, 29, 7},
         " Samedi, 29 FÉVRIER 1752 "_cp1252,
         GREGORIAN_UK_BUTTON},
        {ENGLISH, {JULIAN, 1, 1, 1, 7}, " Saturday, 1 JANUARY 1 ", JULIAN_BUTTON},
        {ENGLISH, {CHINESE, 2025, 1, 1, 4}, " Wednesday, 1 Month 1 2025 ", CHINESE_BUTTON},
        {FRENCH,
         {CHINESE, 2025, 7, 2, 7},
         " Samedi, 2e jour du 6e mois intercalaire 2025 ",
         CHINESE_BUTTON},
        {ENGLISH, {HEBREW, 5755, 7, 13, 4}, " Wednesday, 13 VE ADAR 5755 ", HEBREW_BUTTON},
        {FRENCH, {HEBREW, 5755, 6, 13, 2}, " Lundi, 13 ADAR I 5755 ", HEBREW_BUTTON},
        {FRENCH,
         {ISLAMIC, 4513, 11, 1, 4},
         " Mercredi, 1 DHÛ'L-QA'DA 4513 "_cp1252,
         ISLAMIC_BUTTON},
        // The Republican calendar names its days alike in both languages.
        {FRENCH, {REPUBLICAN, 1, 1, 1, 1}, " Primidi, 1 VENDÉMIAIRE 1 "_cp1252, REPUBLICAN_BUTTON},
        {ENGLISH, {REPUBLICAN, 14, 4, 10, 10}, " Décadi, 10 NIVÔSE 14 "_cp1252, REPUBLICAN_BUTTON},
        {ENGLISH, FIRST_COMPLEMENTARY_DAY_ON_ITS_PAGE, "SC.  1: Jour de la Vertue  1 ",
         REPUBLICAN_BUTTON},
        {ENGLISH,
         {REPUBLICAN, 3, 13, 6, 6},
         "SC.  6: Jour de la Révolution  3 "_cp1252,
         REPUBLICAN_BUTTON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        language = c.lang;
        openOn(c.day, [&](WindowHandle dialog) {
            EXPECT_EQ(sourceLine(dialog), c.line);
            EXPECT_EQ(resultLine(dialog), c.line);
            EXPECT_EQ(checkedButtons(dialog), std::vector<uint16_t>{c.button});
            leave(dialog);
        });
        EXPECT_TRUE(pt::messageBoxes().empty());
    }
}

TEST_F(ConversionDialogTest, PaintsTheBinocularsAndTheExitArrowAtTheirPoints) {
    WindowHandle shown = NO_WINDOW;
    openOn(FIFTEENTH_OF_MARCH_1995, [&](WindowHandle dialog) {
        shown = dialog;
        leave(dialog);
    });
    const auto drawn = bitmapsDrawnOn(shown);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ((Point{drawn[0].x, drawn[0].y}), (Point{83, 315}));
    EXPECT_EQ(drawn[0].bitmap.pixels.front(), argb(binocularsGrey));
    EXPECT_EQ((Point{drawn[1].x, drawn[1].y}), (Point{183, 315}));
    EXPECT_EQ(drawn[1].bitmap.pixels.front(), argb(exitRed));
}

// --- Converting -------------------------------------------------------------------------------

TEST_F(ConversionDialogTest, EachRadioButtonConvertsTheDayIntoItsCalendar) {
    struct Case {
        int16_t lang;
        int16_t sundayFirst;
        ClickedDay day;
        uint16_t button;
        std::string line;
    } const cases[] = {
        {ENGLISH, 1, FIFTEENTH_OF_OCTOBER_1582, JULIAN_BUTTON, " Friday, 5 OCTOBER 1582 "},
        {ENGLISH, 1, FIFTEENTH_OF_OCTOBER_1582, HEBREW_BUTTON, " Friday, 19 TISRHE 5343 "},
        {ENGLISH, 1, FIFTEENTH_OF_OCTOBER_1582, ISLAMIC_BUTTON, " Friday, 17 RAMADÂN 990 "_cp1252},
        {FRENCH, 1, FIFTEENTH_OF_OCTOBER_1582, HEBREW_BUTTON, " Vendredi, 19 TICHRI 5343 "},
        {FRENCH, 1, FIFTEENTH_OF_OCTOBER_1582, GREGORIAN_FRANCE_BUTTON,
         " Vendredi, 5 OCTOBRE 1582 "},
        {ENGLISH, 1, FIFTEENTH_OF_OCTOBER_1582, GREGORIAN_STANDARD_BUTTON,
         " Friday, 15 OCTOBER 1582 "},
        {ENGLISH, 1, FIRST_REPUBLICAN_DAY, REPUBLICAN_BUTTON, " Primidi, 1 VENDÉMIAIRE 1 "_cp1252},
        {FRENCH, 1, FIRST_COMPLEMENTARY_DAY, REPUBLICAN_BUTTON, "SC.  1: Jour de la Vertue  1 "},
        {ENGLISH, 1, LAST_REPUBLICAN_DAY, REPUBLICAN_BUTTON, " Décadi, 10 NIVÔSE 14 "_cp1252},
        // Adar: one in a common year, two in a leap year, whatever the first day of the week.
        {ENGLISH, 1, FIRST_OF_MARCH_1994, HEBREW_BUTTON, " Tuesday, 18 ADAR 5754 "},
        {FRENCH, 0, FIRST_OF_MARCH_1994, HEBREW_BUTTON, " Mardi, 18 ADAR I 5754 "},
        {ENGLISH, 1, FIFTEENTH_OF_MARCH_1995, HEBREW_BUTTON, " Wednesday, 13 VE ADAR 5755 "},
        {ENGLISH, 0, FIFTEENTH_OF_MARCH_1995, HEBREW_BUTTON, " Wednesday, 13 VE ADAR 5755 "},
        {FRENCH, 1, {GREGORIAN_STANDARD, 1995, 2, 20, 2}, HEBREW_BUTTON, " Lundi, 20 ADAR I 5755 "},
        // The last day handled converts as any other.
        {ENGLISH, 1, LAST_DAY_HANDLED, ISLAMIC_BUTTON, " Wednesday, 1 DHÛ'L-QA'DA 4513 "_cp1252},
        {ENGLISH, 0, LAST_DAY_HANDLED, HEBREW_BUTTON, " Wednesday, 29 KISLEV 8761 "},
        {FRENCH, 1, {HEBREW, 5755, 7, 13, 4}, GREGORIAN_UK_BUTTON, " Mercredi, 15 MARS 1995 "},
        {ENGLISH, 1, {ISLAMIC, 1, 1, 1, 6}, JULIAN_BUTTON, " Friday, 16 JULY 622 "},
        {ENGLISH, 1, FIRST_COMPLEMENTARY_DAY_ON_ITS_PAGE, GREGORIAN_STANDARD_BUTTON,
         " Tuesday, 17 SEPTEMBER 1793 "},
        // Into the six other calendars, a Chinese leap month named as its page heads it.
        {ENGLISH, 1, FIFTEENTH_OF_MARCH_1995, PERSIAN_BUTTON, " Wednesday, 24 ESFAND 1373 "},
        // A French reader counts a Chinese day in its month.
        {FRENCH, 1, FIFTEENTH_OF_MARCH_1995, CHINESE_BUTTON,
         " Mercredi, 15e jour du 2e mois 1995 "},
        {FRENCH,
         1,
         {GREGORIAN_STANDARD, 2025, 1, 29, 4},
         CHINESE_BUTTON,
         " Mercredi, 1er jour du 1er mois 2025 "},
        {FRENCH,
         1,
         {GREGORIAN_STANDARD, 2025, 7, 25, 6},
         CHINESE_BUTTON,
         " Vendredi, 1er jour du 6e mois intercalaire 2025 "},
        {ENGLISH,
         1,
         {GREGORIAN_STANDARD, 2025, 7, 25, 6},
         CHINESE_BUTTON,
         " Friday, 1 Leap month 6 2025 "},
        {ENGLISH, 1, FIFTEENTH_OF_MARCH_1995, UMM_AL_QURA_BUTTON,
         " Wednesday, 13 SHAWWÂL 1415 "_cp1252},
        {ENGLISH, 1, FIFTEENTH_OF_MARCH_1995, ETHIOPIC_BUTTON, " Wednesday, 6 MEGABIT 1987 "},
        {FRENCH, 1, FIFTEENTH_OF_MARCH_1995, COPTIC_BUTTON, " Mercredi, 6 BARMAHÂT 1711 "_cp1252},
        {ENGLISH, 1, FIFTEENTH_OF_MARCH_1995, INDIAN_BUTTON, " Wednesday, 24 PHALGUNA 1916 "},
        // And from each of them.
        {ENGLISH,
         1,
         {PERSIAN, 1405, 1, 1, 7},
         GREGORIAN_STANDARD_BUTTON,
         " Saturday, 21 MARCH 2026 "},
        {ENGLISH, 1, {CHINESE, 2025, 7, 1, 6}, GREGORIAN_STANDARD_BUTTON, " Friday, 25 JULY 2025 "},
        {ENGLISH,
         1,
         {UMM_AL_QURA, 1447, 9, 1, 4},
         GREGORIAN_STANDARD_BUTTON,
         " Wednesday, 18 FEBRUARY 2026 "},
        {ENGLISH,
         1,
         {ETHIOPIC, 2018, 13, 5, 5},
         COPTIC_BUTTON,
         " Thursday, 5 PI KOGI ENAVOT 1742 "},
        {ENGLISH, 1, {COPTIC, 1742, 1, 1, 5}, ETHIOPIC_BUTTON, " Thursday, 1 MESKEREM 2018 "},
        {FRENCH, 1, {INDIAN, 1948, 1, 1, 1}, PERSIAN_BUTTON, " Dimanche, 2 FARVARDIN 1405 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        language = c.lang;
        weekStartsSunday = c.sundayFirst;
        EXPECT_EQ(convertedLine(c.day, c.button), c.line);
    }
}

TEST_F(ConversionDialogTest, AConversionChecksItsButtonAloneAndKeepsTheSourceLine) {
    openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
        pt::clickControl(dialog, HEBREW_BUTTON);
        pt::clickControl(dialog, JULIAN_BUTTON);
        EXPECT_EQ(checkedButtons(dialog), std::vector<uint16_t>{JULIAN_BUTTON});
        EXPECT_EQ(sourceLine(dialog), " Friday, 15 OCTOBER 1582 ");
        EXPECT_EQ(resultLine(dialog), " Friday, 5 OCTOBER 1582 ");
        leave(dialog);
    });
    EXPECT_EQ(targetCalendar, JULIAN);
    EXPECT_EQ(dstYear, 1582);
    EXPECT_EQ(dstMonth, 10);
    EXPECT_EQ(dstDay, 5);
    EXPECT_EQ(sourceCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(srcDay, 15);
}

// The Hebrew weekday is worked out from the year's new year; it must be the day's own.
TEST_F(ConversionDialogTest, TheHebrewResultHasTheDaysTrueWeekdayInEitherWeekOrder) {
    using namespace std::chrono;
    for (const int16_t sundayFirst : std::initializer_list<int16_t>{1, 0}) {
        for (int step = 0; step < 60; ++step) {
            const sys_days when = sys_days{1600y / January / 1} + days{step * 20011};
            const year_month_day date{when};
            const int trueWeekday = static_cast<int>(weekday{when}.c_encoding()) + 1;
            const ClickedDay day{GREGORIAN_STANDARD,
                                 static_cast<int16_t>(static_cast<int>(date.year())),
                                 static_cast<int16_t>(static_cast<unsigned>(date.month())),
                                 static_cast<int16_t>(static_cast<unsigned>(date.day())),
                                 static_cast<int16_t>(trueWeekday)};
            weekStartsSunday = sundayFirst;
            const std::string line = convertedLine(day, HEBREW_BUTTON);
            EXPECT_EQ(line.substr(0, line.find(',')), std::string(" ") + weekdayNames[trueWeekday])
                << day.year << "-" << day.month << "-" << day.day << " with the week from "
                << (sundayFirst == 1 ? "Sunday" : "Monday");
        }
    }
}

// Before its first day a calendar has no date to show: its button is unavailable, and its
// command is ignored.
TEST_F(ConversionDialogTest, AKindThatDoesNotReachTheDayIgnoresItsButton) {
    struct Case {
        const char* name;
        ClickedDay day;
        uint16_t button;
        bool honoured;
    } const cases[] = {
        {"day 986", {JULIAN, 3, 9, 13, 5}, HEBREW_BUTTON, false},
        {"day 987", {JULIAN, 3, 9, 14, 6}, HEBREW_BUTTON, true},
        {"15 July 622", {JULIAN, 622, 7, 15, 5}, ISLAMIC_BUTTON, false},
        {"16 July 622", {JULIAN, 622, 7, 16, 6}, ISLAMIC_BUTTON, true},
        {"21 September 1792", {GREGORIAN_STANDARD, 1792, 9, 21, 6}, REPUBLICAN_BUTTON, false},
        {"22 September 1792", FIRST_REPUBLICAN_DAY, REPUBLICAN_BUTTON, true},
        {"31 December 1805", LAST_REPUBLICAN_DAY, REPUBLICAN_BUTTON, true},
        {"1 January 1806", {GREGORIAN_STANDARD, 1806, 1, 1, 4}, REPUBLICAN_BUTTON, false},
        {"15 October 1582", FIFTEENTH_OF_OCTOBER_1582, REPUBLICAN_BUTTON, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const intptr_t result = openOn(c.day, [&](WindowHandle dialog) {
            const std::string opening = resultLine(dialog);
            const std::vector<uint16_t> openingCheck = checkedButtons(dialog);
            const int16_t kind = targetCalendar;
            EXPECT_EQ(isWindowEnabled(getDlgItem(dialog, c.button)), c.honoured);
            sendMessage(dialog, WM_COMMAND, c.button, 0); // the command a click would give
            if (c.honoured) {
                EXPECT_EQ(checkedButtons(dialog), std::vector<uint16_t>{c.button});
                EXPECT_NE(resultLine(dialog), opening);
            } else {
                EXPECT_EQ(checkedButtons(dialog), openingCheck);
                EXPECT_EQ(resultLine(dialog), opening);
                EXPECT_EQ(targetCalendar, kind);
            }
            press(dialog, ON_BINOCULARS);
        });
        EXPECT_EQ(result, c.honoured ? 1 : 0);
    }
}

// Readers hear the two lines by what they hold, in the language.
TEST_F(ConversionDialogTest, TheTwoLinesAreNamedInTheLanguage) {
    for (const int16_t shown : {ENGLISH, FRENCH}) {
        language = shown;
        openOn(FIFTEENTH_OF_MARCH_1995, [shown](WindowHandle dialog) {
            EXPECT_EQ(pt::controlName(dialog, SOURCE_LINE_EDIT),
                      shown == ENGLISH ? "From" : "Date de départ"_cp1252);
            EXPECT_EQ(pt::controlName(dialog, RESULT_LINE_EDIT),
                      shown == ENGLISH ? "Result" : "Résultat"_cp1252);
            press(dialog, ON_EXIT_ARROW);
        });
    }
}

TEST_F(ConversionDialogTest, TheFirstDayOfEachCalendarConvertsToItsFirstDate) {
    EXPECT_EQ(convertedLine({JULIAN, 3, 9, 14, 6}, HEBREW_BUTTON), " Friday, 29 ELUL 3763 ");
    EXPECT_EQ(convertedLine({JULIAN, 622, 7, 16, 6}, ISLAMIC_BUTTON), " Friday, 1 MUHARRAM 1 ");
}

// --- Past the last day handled ------------------------------------------------------------------

TEST_F(ConversionDialogTest, ADayPastTheLastIsRefusedWithTheLastDayAndNoDialog) {
    struct Case {
        int16_t lang;
        ClickedDay day;
        std::string text;
        std::string caption;
    } const cases[] = {
        {ENGLISH,
         {JULIAN, 5000, 12, 30, 2},
         " Limit is   :  Wednesday, 25 NOVEMBER 5000 ",
         "LIMIT"},
        {FRENCH, {JULIAN, 5000, 12, 30, 2}, " Limite est :  Mercredi, 25 NOVEMBRE 5000 ", "LIMITE"},
        {ENGLISH, {HEBREW, 8761, 3, 30, 5}, " Limit is   :  Wednesday, 29 KISLEV 8761 ", "LIMIT"},
        {FRENCH,
         {ISLAMIC, 4513, 11, 2, 5},
         " Limite est :  Mercredi, 1 DHÛ'L-QA'DA 4513 "_cp1252,
         "LIMITE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        language = c.lang;
        const std::size_t boxes = pt::messageBoxes().size();
        const intptr_t result = openUnplayedOn(c.day);
        EXPECT_EQ(result, 0);
        EXPECT_FALSE(pt::dialogRuns().back().shown);
        ASSERT_EQ(pt::messageBoxes().size(), boxes + 1);
        const pt::MessageBoxCall& box = pt::messageBoxes().back();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_EQ(box.flags, MB_ICONSTOP);
        EXPECT_NE(box.owner, NO_WINDOW);
    }
    // No hot spots were left behind: the next dialog's take the first slot.
    openOn(FIFTEENTH_OF_MARCH_1995, [](WindowHandle dialog) {
        pt::mouseMove(dialog, ON_BINOCULARS);
        EXPECT_TRUE(pt::timers(dialog).contains(HOVER_TIMER));
        leave(dialog);
    });
}

// --- Leaving ------------------------------------------------------------------------------------

TEST_F(ConversionDialogTest, TheBinocularsAskToShowTheResultOnlyAfterAnotherKindWasChosen) {
    struct Case {
        const char* name;
        std::vector<uint16_t> clicks;
        Point leaveBy;
        intptr_t result;
    } const cases[] = {
        {"no conversion", {}, ON_BINOCULARS, 0},
        {"Julian", {JULIAN_BUTTON}, ON_BINOCULARS, 1},
        {"Julian, then the kind shown",
         {JULIAN_BUTTON, GREGORIAN_STANDARD_BUTTON},
         ON_BINOCULARS,
         0},
        {"the kind shown", {GREGORIAN_STANDARD_BUTTON}, ON_BINOCULARS, 0},
        {"Hebrew, then Islamic", {HEBREW_BUTTON, ISLAMIC_BUTTON}, ON_BINOCULARS, 1},
        {"a refused Republican", {REPUBLICAN_BUTTON}, ON_BINOCULARS, 0},
        {"Julian, then the exit", {JULIAN_BUTTON}, ON_EXIT_ARROW, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
            for (const uint16_t button : c.clicks) {
                pt::clickControl(dialog, button);
            }
            press(dialog, c.leaveBy);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(getCapture(), NO_WINDOW) << "the press's capture ends with the dialog";
    }
    EXPECT_EQ(targetCalendar, JULIAN) << "the last conversion stays in the registers";
    EXPECT_EQ(dstDay, 5);
}

// The x bounds include both side columns, the y bounds exclude the top and bottom rows.
TEST_F(ConversionDialogTest, ThePictureButtonsActOnThePressWithinTheirClickAreas) {
    struct Case {
        Point press;
        bool ends;
        intptr_t result;
    } const cases[] = {
        {{83, 316}, true, 1},   {{123, 316}, true, 1},  {{123, 354}, true, 1},
        {{82, 330}, false, 0},  {{124, 330}, false, 0}, {{100, 315}, false, 0},
        {{100, 355}, false, 0}, {{183, 316}, true, 0},  {{223, 354}, true, 0},
        {{182, 330}, false, 0}, {{224, 330}, false, 0}, {{200, 315}, false, 0},
        {{150, 330}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.press.x << "," << c.press.y);
        const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
            pt::clickControl(dialog, JULIAN_BUTTON);
            sendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, pointToLParam(c.press.x, c.press.y));
            EXPECT_EQ(pt::isDialogEnded(dialog), c.ends);
            if (!c.ends) {
                sendMessage(dialog, WM_LBUTTONUP, 0, pointToLParam(c.press.x, c.press.y));
                leave(dialog);
            }
        });
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(ConversionDialogTest, EscapeAndTheWindowManagersCloseLeaveAsTheExitArrowDoes) {
    const struct {
        const char* name;
        void (*leaveBy)(WindowHandle);
    } cases[] = {
        {"Escape", pt::pressEscape},
        {"close", pt::closeWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
            pt::clickControl(dialog, JULIAN_BUTTON);
            c.leaveBy(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0) << "the view stays, even after another kind was chosen";
    }
}

TEST_F(ConversionDialogTest, EnterAndOtherCommandsDoNotEndIt) {
    openOn(FIFTEENTH_OF_MARCH_1995, [](WindowHandle dialog) {
        pt::pressEnter(dialog);
        for (const uintptr_t command :
             {uintptr_t{IDOK}, uintptr_t{SEE_CALENDAR_SPOT_COMMAND},
              uintptr_t{LEAVE_CONVERSION_SPOT_COMMAND}, uintptr_t{SOURCE_LINE_EDIT}}) {
            EXPECT_EQ(sendMessage(dialog, WM_COMMAND, command, 0), 1) << command;
        }
        // A completed click on the binoculars' hot spot, on its top row outside the picture.
        press(dialog, {100, 315});
        EXPECT_FALSE(pt::isDialogEnded(dialog));
        leave(dialog);
    });
}

// Without pictures the buttons have no size, so nothing is there to press.
TEST_F(ConversionDialogTest, WithoutThePicturesTheButtonsHaveNoClickArea) {
    platform::clearResources();
    registerDialogTemplates();
    WindowHandle shown = NO_WINDOW;
    const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
        shown = dialog;
        pt::clickControl(dialog, JULIAN_BUTTON);
        press(dialog, ON_BINOCULARS);
        press(dialog, ON_EXIT_ARROW);
        EXPECT_FALSE(pt::isDialogEnded(dialog));
        sendMessage(dialog, WM_COMMAND, SEE_CALENDAR_COMMAND, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(bitmapsDrawnOn(shown).empty());
}

// Both buttons take their size from the header of the last picture painted, the exit arrow.
TEST_F(ConversionDialogTest, BothClickAreasHaveTheSizeOfTheLastPicturePainted) {
    addBitmap("BITMAP_3", makePlainDib(30, 20, exitRed));
    struct Case {
        Point press;
        bool ends;
    } const cases[] = {
        {{113, 334}, true}, {{114, 320}, false}, {{100, 335}, false},
        {{213, 334}, true}, {{214, 320}, false}, {{200, 335}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.press.x << "," << c.press.y);
        openOn(FIFTEENTH_OF_MARCH_1995, [&](WindowHandle dialog) {
            press(dialog, c.press);
            EXPECT_EQ(pt::isDialogEnded(dialog), c.ends);
            if (!c.ends) {
                press(dialog, {190, 330});
            }
        });
    }
}

// --- Tooltips -----------------------------------------------------------------------------------

TEST_F(ConversionDialogTest, RestingOnAPictureButtonShowsItsTooltipInTheLanguageAboveIt) {
    struct Case {
        int16_t lang;
        Point rest;
        std::string tip;
        Point at; // the text's top-left: 16 pixels above the picture
    } const cases[] = {
        {ENGLISH, ON_BINOCULARS, "  See calendar ", {83, 299}},
        {ENGLISH, ON_EXIT_ARROW, " Exit...", {183, 299}},
        {FRENCH, ON_BINOCULARS, "Voir calendrier", {83, 299}},
        {FRENCH, ON_EXIT_ARROW, "Sortie..", {183, 299}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        language = c.lang;
        setHotSpotTexts(c.lang);
        openOn(FIFTEENTH_OF_MARCH_1995, [&](WindowHandle dialog) {
            pt::clearDrawing();
            pt::mouseMove(dialog, c.rest);
            EXPECT_EQ(pt::timers(dialog), (std::map<uintptr_t, unsigned>{{HOVER_TIMER, 500}}));
            pt::setCursorPos(clientToScreen(dialog, c.rest));
            ASSERT_TRUE(pt::fireTimer(dialog, HOVER_TIMER));
            ASSERT_EQ(pt::textRuns().size(), 1u);
            EXPECT_EQ(pt::textRuns()[0].text, c.tip);
            EXPECT_EQ((Point{pt::textRuns()[0].x, pt::textRuns()[0].y}), c.at);
            leave(dialog);
        });
    }
}

TEST_F(ConversionDialogTest, APressOnAButtonWithItsTooltipUpClosesTheDialogAndTheTooltip) {
    setHotSpotTexts(ENGLISH);
    const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [](WindowHandle dialog) {
        pt::clickControl(dialog, HEBREW_BUTTON);
        pt::mouseMove(dialog, ON_BINOCULARS);
        pt::setCursorPos(clientToScreen(dialog, ON_BINOCULARS));
        ASSERT_TRUE(pt::fireTimer(dialog, HOVER_TIMER));
        ASSERT_EQ(getCapture(), dialog);
        press(dialog, ON_BINOCULARS);
        EXPECT_TRUE(pt::isDialogEnded(dialog));
        const std::vector<pt::PixelsEvent>& pixels = pt::pixelsEvents();
        ASSERT_EQ(pixels.size(), 2u);
        EXPECT_TRUE(pixels[1].restored);
        EXPECT_EQ(pixels[1].rect, pixels[0].rect);
        EXPECT_TRUE(pt::timers(dialog).empty());
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

// --- The keyboard and screen readers ---------------------------------------------------------

// Up and Down convert as a click on the kind above or below would, round the ends, passing
// over a kind that does not reach the day; the keyboard's focus follows the choice.
TEST_F(ConversionDialogTest, UpAndDownMoveTheChoiceAsAClickWouldPassingOverRefusedKinds) {
    struct Case {
        const char* name;
        ClickedDay day;
        std::vector<uintptr_t> keys;
        std::vector<uint16_t> choices; // after each key
    } const cases[] = {
        {"15 October 1582: no Republican day",
         FIFTEENTH_OF_OCTOBER_1582,
         {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP},
         {JULIAN_BUTTON, HEBREW_BUTTON, ISLAMIC_BUTTON, PERSIAN_BUTTON, ISLAMIC_BUTTON}},
        {"22 September 1792: every kind",
         FIRST_REPUBLICAN_DAY,
         {KEY_UP, KEY_UP, KEY_DOWN},
         {GREGORIAN_UK_BUTTON, GREGORIAN_FRANCE_BUTTON, GREGORIAN_UK_BUTTON}},
        {"the Republican page: on to the second column",
         FIRST_COMPLEMENTARY_DAY_ON_ITS_PAGE,
         {KEY_DOWN, KEY_UP},
         {PERSIAN_BUTTON, REPUBLICAN_BUTTON}},
        {"the Indian page: round the end",
         {INDIAN, 1916, 1, 1, 4},
         {KEY_DOWN, KEY_UP},
         {GREGORIAN_FRANCE_BUTTON, INDIAN_BUTTON}},
        {"day 986: only the civil kinds and the Chinese",
         {JULIAN, 3, 9, 13, 5},
         {KEY_DOWN, KEY_DOWN, KEY_UP},
         {CHINESE_BUTTON, GREGORIAN_FRANCE_BUTTON, CHINESE_BUTTON}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> clickedLines;
        for (const uint16_t button : c.choices) {
            clickedLines.push_back(convertedLine(c.day, button));
        }
        openOn(c.day, [&](WindowHandle dialog) {
            EXPECT_EQ(getFocus(), getDlgItem(dialog, buttonOfKindShown()));
            for (std::size_t k = 0; k < c.keys.size(); ++k) {
                EXPECT_EQ(sendMessage(dialog, WM_KEYDOWN, c.keys[k], 0), 1);
                EXPECT_EQ(checkedButtons(dialog), std::vector<uint16_t>{c.choices[k]});
                EXPECT_EQ(getFocus(), getDlgItem(dialog, c.choices[k]));
                EXPECT_EQ(resultLine(dialog), clickedLines[k]);
            }
            leave(dialog);
        });
    }
}

TEST_F(ConversionDialogTest, CtrlEnterIsTheBinocularsAndEnterAloneDoesNothing) {
    struct Case {
        const char* name;
        std::vector<uintptr_t> keys;
        uintptr_t modifiers;
        bool ends;
        intptr_t result;
    } const cases[] = {
        {"Ctrl+Enter on the kind shown", {KEY_RETURN}, MK_CONTROL, true, 0},
        {"Down, Ctrl+Enter", {KEY_DOWN, KEY_RETURN}, MK_CONTROL, true, 1},
        {"Down, Enter", {KEY_DOWN, KEY_RETURN}, 0, false, 0},
        {"Down, Shift+Enter", {KEY_DOWN, KEY_RETURN}, MK_SHIFT, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const intptr_t result = openOn(FIFTEENTH_OF_MARCH_1995, [&](WindowHandle dialog) {
            for (const uintptr_t key : c.keys) {
                pt::pressKey(dialog, key, key == KEY_RETURN ? c.modifiers : 0);
            }
            EXPECT_EQ(pt::isDialogEnded(dialog), c.ends);
            if (!c.ends) {
                leave(dialog);
            }
        });
        EXPECT_EQ(result, c.result);
    }
}

// Readers name the pictures by their tooltips, trimmed, and press them as a click would.
TEST_F(ConversionDialogTest, ThePictureButtonsAreNamedByTheirTooltipsAndPressedAsClicked) {
    struct Case {
        int16_t lang;
        std::string seeCalendar;
        std::string exit;
    } const cases[] = {
        {ENGLISH, "See calendar", "Exit..."},
        {FRENCH, "Voir calendrier", "Sortie.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seeCalendar);
        language = c.lang;
        setHotSpotTexts(c.lang);
        for (const std::string& pressed : {c.seeCalendar, c.exit}) {
            const intptr_t result = openOn(FIFTEENTH_OF_OCTOBER_1582, [&](WindowHandle dialog) {
                const std::vector<PictureButton> expected = {{{83, 315, 123, 355}, c.seeCalendar},
                                                             {{183, 315, 223, 355}, c.exit}};
                EXPECT_EQ(pt::pictureButtons(dialog), expected);
                pt::clickControl(dialog, JULIAN_BUTTON);
                ASSERT_TRUE(pt::pressPictureButton(dialog, pressed));
                EXPECT_TRUE(pt::isDialogEnded(dialog));
            });
            EXPECT_EQ(result, pressed == c.seeCalendar ? 1 : 0);
        }
    }
}

} // namespace
