// The main window: start-up, the menu commands, the double-click and the entry function.

#include "shell/day_tooltip.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

// --- Start-up -------------------------------------------------------------------------------

TEST_F(MainWindowTest, FirstRunAsksTheLanguageThenOpensOnTodayHighlighted) {
    start();

    EXPECT_EQ(dialogsRun(), (std::vector<std::string>{"DEPART", "LANGUE"}));
    EXPECT_EQ(settingsText(), "[dayglass]\nLANGUAGE=ENGLISH\n");
    EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(platform::getWindowText(window), "1995 — Gregorian"_cp1252);
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), "E&xit");
    for (const uint16_t command : Commands{COMMAND_WEEK_FROM_SUNDAY, COMMAND_NEW_STYLE,
                                           calendarKindCommand(GREGORIAN_STANDARD)}) {
        EXPECT_TRUE(marked(command)) << command;
    }

    // 15 March 1995 is the cell at line 5, columns 59 and 60; line 1 is drawn first.
    const std::vector<testing_::TextRun> yellow = yellowRuns();
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].text, "15");
    EXPECT_EQ(yellow[0].x, 2 + (59 - 2) * TEST_CHAR_WIDTH);
    EXPECT_EQ(yellow[0].y, 5 * TEST_LINE_PITCH);
}

TEST_F(MainWindowTest, AFirstRunInFrenchSavesFrancaisAndShowsTheFrenchMenu) {
    passSplash();
    answerLanguage(FRENCH);
    window = openMainWindow();

    EXPECT_EQ(settingsText(), "[dayglass]\nLANGUAGE=FRAN\xC7"
                              "AIS\n");
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), "&Quitter");
    EXPECT_EQ(std::string_view(hotSpotText.leaveDialog), "Sortie..");
    EXPECT_EQ(previousLanguage, FRENCH);
    EXPECT_EQ(testing_::systemTextsLanguage(), "fr") << "the save dialog's own texts";
}

// The keys choose as the flags do: the same file, menu and tooltip texts.
TEST_F(MainWindowTest, ALanguageChosenWithTheArrowKeysIsSavedAndShownAsAClickedOne) {
    const auto answerWithKey = [](uintptr_t key) {
        testing_::onNextDialog([key](WindowHandle dialog) {
            testing_::pressKey(dialog, key);
            testing_::pressEnter(dialog);
        });
    };
    passSplash();
    answerWithKey(platform::KEY_DOWN);
    window = openMainWindow();
    EXPECT_EQ(settingsText(), "[dayglass]\nLANGUAGE=FRAN\xC7"
                              "AIS\n");
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), "&Quitter");
    EXPECT_EQ(std::string_view(hotSpotText.leaveDialog), "Sortie..");

    answerWithKey(platform::KEY_UP);
    choose(COMMAND_LANGUAGE);
    EXPECT_EQ(settingsText(), "[dayglass]\nLANGUAGE=ENGLISH\n");
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), "E&xit");
    EXPECT_EQ(std::string_view(hotSpotText.leaveDialog), " Exit...");
    EXPECT_EQ(previousLanguage, ENGLISH);
}

struct StartUpCase {
    platform::LocalDate today;
    int16_t kind;
    uint16_t year;
    int16_t slot;
    int16_t day;
};

class StartUpTest : public MainWindowTest, public ::testing::WithParamInterface<StartUpCase> {};

// Today, a standard Gregorian date, is shown in the stored calendar, with its month turned
// into the slot of that calendar's page.
TEST_P(StartUpTest, ShowsTodayInTheStoredCalendar) {
    const StartUpCase& c = GetParam();
    testing_::setToday(c.today);
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\ntype=" + std::to_string(c.kind) + "\n");
    start();

    EXPECT_EQ(viewCalendar, c.kind);
    EXPECT_EQ(viewYear, c.year);
    EXPECT_EQ(markerMonth, c.slot);
    EXPECT_EQ(markerDay, c.day);
    EXPECT_EQ(platform::getWindowText(window), pageTitle(c.kind, c.year, ENGLISH));
}

INSTANTIATE_TEST_SUITE_P(
    TodayInEveryKindOfPage, StartUpTest,
    ::testing::Values(StartUpCase{{1996, 4, 15}, HEBREW, 5756, 7, 26}, // Nisan, common year
                      StartUpCase{{1997, 3, 10}, HEBREW, 5757, 7, 1},  // Adar II, leap year
                      StartUpCase{{1996, 3, 1}, HEBREW, 5756, 6, 10},  // Adar, common year
                      StartUpCase{{2000, 1, 1}, JULIAN, 1999, 12, 19},
                      StartUpCase{{1995, 3, 15}, ISLAMIC, 1415, 10, 13},
                      // No Republican year holds today: year 1, nothing marked.
                      StartUpCase{{1995, 3, 15}, REPUBLICAN, 1, 0, 0}));

TEST_F(MainWindowTest, ARepublicanStartHighlightsNothing) {
    writeSettings("[dayglass]\ntype=7\n");
    start();
    EXPECT_TRUE(yellowRuns().empty());
    EXPECT_FALSE(drawnLines().empty());
}

// --- Year and calendar commands -------------------------------------------------------------

struct YearStepCase {
    int16_t kind;
    uint16_t year;
    uint16_t command;
    uint16_t expectedYear;
};

class YearStepTest : public MainWindowTest, public ::testing::WithParamInterface<YearStepCase> {};

TEST_P(YearStepTest, StaysWithinTheYearsOfTheCalendar) {
    const YearStepCase& c = GetParam();
    writeSettings("[dayglass]\ntype=" + std::to_string(c.kind) + "\n");
    start();
    showYear(c.year);
    markerShown = 1;

    choose(c.command);
    EXPECT_EQ(viewYear, c.expectedYear);
    EXPECT_EQ(markerShown, 0);
    EXPECT_EQ(platform::getWindowText(window), pageTitle(c.kind, c.expectedYear, ENGLISH));
}

INSTANTIATE_TEST_SUITE_P(
    RangeEnds, YearStepTest,
    ::testing::Values(YearStepCase{GREGORIAN_STANDARD, 1995, COMMAND_NEXT_YEAR, 1996},
                      YearStepCase{GREGORIAN_STANDARD, 5000, COMMAND_NEXT_YEAR, 5000},
                      YearStepCase{JULIAN, 5000, COMMAND_NEXT_YEAR, 5000},
                      YearStepCase{HEBREW, 8761, COMMAND_NEXT_YEAR, 8761},
                      YearStepCase{ISLAMIC, 4513, COMMAND_NEXT_YEAR, 4513},
                      YearStepCase{REPUBLICAN, 14, COMMAND_NEXT_YEAR, 14},
                      YearStepCase{GREGORIAN_UK, 1995, COMMAND_PRECEDING_YEAR, 1994},
                      YearStepCase{GREGORIAN_FRANCE, 1, COMMAND_PRECEDING_YEAR, 1},
                      YearStepCase{HEBREW, 3764, COMMAND_PRECEDING_YEAR, 3764},
                      YearStepCase{ISLAMIC, 1, COMMAND_PRECEDING_YEAR, 1},
                      YearStepCase{REPUBLICAN, 1, COMMAND_PRECEDING_YEAR, 1}));

struct KindChangeCase {
    int16_t fromKind;
    uint16_t fromYear;
    int16_t toKind;
    uint16_t expectedYear;
};

class KindChangeTest : public MainWindowTest,
                       public ::testing::WithParamInterface<KindChangeCase> {};

// The new year is the one that holds the first day of the year shown before.
TEST_P(KindChangeTest, ShowsTheYearHoldingTheFirstDayOfTheOldYear) {
    const KindChangeCase& c = GetParam();
    writeSettings("[dayglass]\ntype=" + std::to_string(c.fromKind) + "\n");
    start();
    showYear(c.fromYear);
    markerShown = 1;

    choose(calendarKindCommand(c.toKind));
    EXPECT_EQ(viewCalendar, c.toKind);
    EXPECT_EQ(viewYear, c.expectedYear);
    EXPECT_EQ(markerShown, 0);
    EXPECT_EQ(platform::getWindowText(window), pageTitle(c.toKind, c.expectedYear, ENGLISH));
    for (int16_t kind = firstCalendarKind; kind <= lastKind; ++kind) {
        EXPECT_EQ(marked(calendarKindCommand(kind)), kind == c.toKind) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    FirstDayRule, KindChangeTest,
    ::testing::Values(KindChangeCase{GREGORIAN_STANDARD, 2000, JULIAN, 1999},
                      KindChangeCase{GREGORIAN_STANDARD, 2000, HEBREW, 5760},
                      KindChangeCase{GREGORIAN_STANDARD, 2000, ISLAMIC, 1420},
                      KindChangeCase{GREGORIAN_STANDARD, 5000, HEBREW, 8760},
                      KindChangeCase{GREGORIAN_STANDARD, 5000, ISLAMIC, 4512},
                      KindChangeCase{HEBREW, 3764, GREGORIAN_STANDARD, 3},
                      // Before the first Hebrew and Islamic days: their first years.
                      KindChangeCase{JULIAN, 1, HEBREW, 3764},
                      KindChangeCase{JULIAN, 1, ISLAMIC, 1},
                      KindChangeCase{REPUBLICAN, 5, GREGORIAN_STANDARD, 1796},
                      // The Republican calendar always opens at its first year.
                      KindChangeCase{GREGORIAN_UK, 1995, REPUBLICAN, 1},
                      KindChangeCase{HEBREW, 5755, REPUBLICAN, 1},
                      // Into and out of the calendars that convert by the day number.
                      KindChangeCase{GREGORIAN_STANDARD, 2026, PERSIAN, 1404},
                      KindChangeCase{GREGORIAN_STANDARD, 2026, CHINESE, 2025},
                      KindChangeCase{PERSIAN, 1405, CHINESE, 2026},
                      KindChangeCase{INDIAN, 1948, GREGORIAN_STANDARD, 2026},
                      KindChangeCase{JULIAN, 1, ETHIOPIC, 1}, KindChangeCase{JULIAN, 1, PERSIAN, 1},
                      KindChangeCase{JULIAN, 1, CHINESE, 1}));

// --- Options ------------------------------------------------------------------------------------

TEST_F(MainWindowTest, WeekStartCommandsActOnlyWhenTheyChangeSomething) {
    start();
    struct Step {
        uint16_t command;
        bool repaints;
        std::string_view weekdayRow; // the start of line 2 as drawn afterwards
    };
    for (const Step& step : {Step{COMMAND_WEEK_FROM_SUNDAY, false, "Su Mo"},
                             Step{COMMAND_WEEK_FROM_MONDAY, true, "Mo Tu"},
                             Step{COMMAND_WEEK_FROM_MONDAY, false, "Mo Tu"},
                             Step{COMMAND_WEEK_FROM_SUNDAY, true, "Su Mo"}}) {
        const int invalidations = testing_::invalidationCount(window);
        choose(step.command);
        EXPECT_EQ(testing_::invalidationCount(window) > invalidations, step.repaints)
            << step.command;
        EXPECT_TRUE(marked(step.command));
        EXPECT_FALSE(marked(step.command == COMMAND_WEEK_FROM_SUNDAY ? COMMAND_WEEK_FROM_MONDAY
                                                                     : COMMAND_WEEK_FROM_SUNDAY));
        EXPECT_EQ(repaint().at(2 * TEST_LINE_PITCH).substr(0, 5), step.weekdayRow);
    }
}

TEST_F(MainWindowTest, NewStyleGivesTheBritishPageItsFourBandsBack) {
    writeSettings("[dayglass]\ntype=3\n");
    start();
    choose(COMMAND_OLD_STYLE);
    EXPECT_TRUE(marked(COMMAND_OLD_STYLE));
    EXPECT_FALSE(marked(COMMAND_NEW_STYLE));
    showYear(1700);
    EXPECT_EQ(layoutLines[GREGORIAN_UK], 45);

    choose(COMMAND_NEW_STYLE);
    EXPECT_EQ(oldStyle, 0);
    EXPECT_TRUE(marked(COMMAND_NEW_STYLE));
    EXPECT_FALSE(marked(COMMAND_OLD_STYLE));
    EXPECT_EQ(layoutLines[GREGORIAN_UK], 36);
    EXPECT_NE(shownText(1).find("JANUARY"), std::string_view::npos); // not MARCH, as before
}

TEST_F(MainWindowTest, ExitWithTheSaveOptionKeepsTheOptionsForTheNextRun) {
    start();
    choose(COMMAND_OLD_STYLE);
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(calendarKindCommand(ISLAMIC));
    EXPECT_FALSE(marked(COMMAND_ISRAEL));
    choose(COMMAND_ISRAEL);
    EXPECT_TRUE(marked(COMMAND_ISRAEL));
    EXPECT_FALSE(marked(COMMAND_WEEKLY_READINGS));
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    EXPECT_TRUE(marked(COMMAND_SAVE_OPTIONS_ON_EXIT));
    choose(COMMAND_EXIT);

    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(settingsText(),
              "[dayglass]\nLANGUAGE=ENGLISH\nday=0\nstyle=1\ntype=6\nobservances=1\n"
              "israel=1\nreadings=0\n");

    restart();
    EXPECT_EQ(dialogsRun(), std::vector<std::string>{"DEPART"});
    EXPECT_EQ(viewCalendar, ISLAMIC);
    EXPECT_EQ(oldStyle, 1);
    EXPECT_EQ(weekStartsSunday, 0);
    EXPECT_TRUE(marked(COMMAND_WEEK_FROM_MONDAY));
    EXPECT_TRUE(marked(COMMAND_OLD_STYLE));
    EXPECT_TRUE(marked(calendarKindCommand(ISLAMIC)));
    EXPECT_EQ(israelSchedule, 1);
    EXPECT_TRUE(marked(COMMAND_ISRAEL));
    EXPECT_FALSE(marked(COMMAND_WEEKLY_READINGS));
}

TEST_F(MainWindowTest, ExitWithoutTheSaveOptionAndClosingTheWindowSaveNothing) {
    start();
    const std::string firstRunFile = settingsText();
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    EXPECT_EQ(saveOptionsOnExit, 0);
    EXPECT_FALSE(marked(COMMAND_SAVE_OPTIONS_ON_EXIT));
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(settingsText(), firstRunFile);

    restart();
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    testing_::closeWindow(window);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(settingsText(), firstRunFile);
}

// --- Language, help, About -------------------------------------------------------------------

TEST_F(MainWindowTest, LanguageCommandSavesTheChoiceAndRepaintsOnlyOnAChange) {
    start();
    struct Step {
        int16_t choice;
        std::string_view exitText;
        std::string savedLanguage;
        bool repaints;
        std::string_view firstMonth; // centred over the first block of line 1
        std::string caption;
        std::string systemTexts; // the language of the save dialog's own texts
    };
    const Step steps[] = {
        {FRENCH, "&Quitter", "FRANÇAIS"_cp1252, true, "JANVIER", "1995 — Grégorien"_cp1252, "fr"},
        {FRENCH, "&Quitter", "FRANÇAIS"_cp1252, false, "JANVIER", "1995 — Grégorien"_cp1252, "fr"},
        {ENGLISH, "E&xit", "ENGLISH", true, "JANUARY", "1995 — Gregorian"_cp1252, "en"}};
    for (const Step& step : steps) {
        answerLanguage(step.choice);
        const int invalidations = testing_::invalidationCount(window);
        choose(COMMAND_LANGUAGE);
        EXPECT_EQ(language, step.choice);
        EXPECT_EQ(previousLanguage, step.choice);
        EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), step.exitText);
        EXPECT_EQ(setting("LANGUAGE"), step.savedLanguage);
        EXPECT_EQ(testing_::invalidationCount(window) > invalidations, step.repaints);
        EXPECT_NE(repaint().at(TEST_LINE_PITCH).find(step.firstMonth), std::string::npos);
        EXPECT_EQ(platform::getWindowText(window), step.caption);
        EXPECT_EQ(testing_::systemTextsLanguage(), step.systemTexts);
    }
}

TEST_F(MainWindowTest, TheFreshMenuOfALanguageKeepsEveryMark) {
    start();
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(COMMAND_OLD_STYLE);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(calendarKindCommand(HEBREW));
    answerLanguage(FRENCH);
    choose(COMMAND_LANGUAGE);

    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_SAVE_OPTIONS_ON_EXIT),
              "Sau&vegarder options en quittant");
    for (const uint16_t command :
         Commands{COMMAND_WEEK_FROM_MONDAY, COMMAND_OLD_STYLE, COMMAND_SAVE_OPTIONS_ON_EXIT,
                  calendarKindCommand(HEBREW)}) {
        EXPECT_TRUE(marked(command)) << command;
    }
    for (const uint16_t command : Commands{COMMAND_WEEK_FROM_SUNDAY, COMMAND_NEW_STYLE,
                                           calendarKindCommand(GREGORIAN_STANDARD)}) {
        EXPECT_FALSE(marked(command)) << command;
    }
}

TEST_F(MainWindowTest, HelpOpensThePageOfTheLanguageAndTheUsingHelpPage) {
    start();
    choose(COMMAND_HELP_INDEX);
    answerLanguage(FRENCH);
    choose(COMMAND_LANGUAGE);
    choose(COMMAND_HELP_INDEX);
    choose(COMMAND_USING_HELP);

    const std::vector<testing_::HelpRequest>& requests = testing_::helpRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].context, ENGLISH_HELP_CONTEXT);
    EXPECT_EQ(requests[1].context, FRENCH_HELP_CONTEXT);
    EXPECT_TRUE(requests[2].usingHelp);
    for (const testing_::HelpRequest& request : requests) {
        EXPECT_EQ(request.owner, window);
    }
}

TEST_F(MainWindowTest, AboutOpensTheAboutBoxWithoutRepainting) {
    start();
    testing_::onNextDialog(
        [](WindowHandle about) { testing_::clickControl(about, platform::IDOK); });
    const int invalidations = testing_::invalidationCount(window);
    choose(COMMAND_ABOUT);
    EXPECT_EQ(dialogsRun().back(), "ABOUTIR");
    EXPECT_EQ(testing_::invalidationCount(window), invalidations);
}

// --- Dialogs of a later part of the program -----------------------------------------------

// A stand-in dialog, ended as soon as it opens, after doing what the test asks of it.
platform::DialogTemplate standInTemplate{.caption = "stand-in"};
void (*standInAction)() = nullptr;
intptr_t standInResult = 0;

intptr_t standInDialog(WindowHandle dialog, uint32_t message, uintptr_t, intptr_t) {
    if (message != platform::WM_INITDIALOG) {
        return 0;
    }
    standInAction();
    platform::endDialog(dialog, standInResult);
    return 1;
}

class LaterDialogTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* name : {"ANNEE", "PAQUE", "CONF"}) {
            platform::registerDialogTemplate(name, standInTemplate);
        }
        standInAction = [] {};
        standInResult = 0;
    }

    // Double-clicks the 15 of 15 March 1995, at line 5, column 60.
    void doubleClickFifteenthOfMarch() const {
        testing_::leftDoubleClick(window, pointOfCharacter(5, 60));
    }
};

TEST_F(LaterDialogTest, WithoutTheirDialogsYearEasterAndTheDoubleClickDoNothing) {
    start();
    const int invalidations = testing_::invalidationCount(window);
    const std::size_t dialogs = testing_::dialogRuns().size();
    choose(COMMAND_YEAR);
    choose(COMMAND_EASTER);
    doubleClickFifteenthOfMarch();

    EXPECT_EQ(testing_::dialogRuns().size(), dialogs);
    EXPECT_EQ(testing_::invalidationCount(window), invalidations);
    EXPECT_TRUE(testing_::beeps().empty());
    EXPECT_EQ(markerShown, 1);
}

TEST_F(MainWindowTest, AConversionWithoutItsTemplateShowsNothing) {
    start();
    platform::clearResources(); // no "CONF" template any more
    conversionDialogProcedure = standInDialog;
    dstYear = 5755;
    targetCalendar = HEBREW;
    testing_::leftDoubleClick(window, pointOfCharacter(5, 60));
    EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(viewYear, 1995);
}

TEST_F(LaterDialogTest, TheYearDialogShowsTheYearItChoseUnmarked) {
    start();
    yearDialogProcedure = standInDialog;
    standInAction = [] { viewYear = 1800; };
    testing_::clearDrawing();
    choose(COMMAND_YEAR);
    EXPECT_EQ(dialogsRun().back(), "ANNEE");
    EXPECT_EQ(platform::getWindowText(window), "1800 — Gregorian"_cp1252);
    EXPECT_EQ(markerShown, 0);
    EXPECT_TRUE(yellowRuns().empty());
}

// Today stays marked wherever the page shown holds it: after a change of calendar, after a
// Year dialog left without a choice or choosing today's year again; a converted day does not.
TEST_F(LaterDialogTest, TodayStaysMarkedWhenThePageShownHoldsIt) {
    const struct {
        const char* what;
        uint16_t command;
        void (*yearDialog)(); // what the Year dialog does
        uint16_t year;
        bool marked;
    } cases[] = {
        {"Hebrew", calendarKindCommand(HEBREW), [] {}, 5755, true},
        {"Persian", calendarKindCommand(PERSIAN), [] {}, 1373, true},
        {"Julian", calendarKindCommand(JULIAN), [] {}, 1994, false},
        {"the Year dialog left without a choice", COMMAND_YEAR, [] {}, 1995, true},
        {"the Year dialog, today's year", COMMAND_YEAR, [] { viewYear = 1995; }, 1995, true},
        {"the Year dialog, another year", COMMAND_YEAR, [] { viewYear = 1800; }, 1800, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window == platform::NO_WINDOW ? start() : restart();
        yearDialogProcedure = standInDialog;
        standInAction = c.yearDialog;
        choose(c.command);
        EXPECT_EQ(viewYear, c.year);
        EXPECT_EQ(markerShown == 1, c.marked);
        testing_::clearDrawing();
        testing_::paint(window);
        EXPECT_EQ(yellowRuns().size(), c.marked ? 1u : 0u);
        if (c.marked) {
            EXPECT_EQ(dayHeard(testing_::accessibleText(window)).rfind("Today: ", 0), 0u);
        }
    }
}

TEST_F(LaterDialogTest, TheEasterDialogLeavesThePageAsItIs) {
    start();
    easterDialogProcedure = standInDialog;
    const int invalidations = testing_::invalidationCount(window);
    choose(COMMAND_EASTER);
    EXPECT_EQ(dialogsRun().back(), "PAQUE");
    EXPECT_EQ(testing_::invalidationCount(window), invalidations);
}

TEST_F(LaterDialogTest, ADoubleClickedDayGoesToTheConversionWithItsDate) {
    start();
    conversionDialogProcedure = standInDialog;
    choose(COMMAND_WEEK_FROM_MONDAY); // 15 March now stands at columns 56 and 57
    testing_::leftDoubleClick(window, pointOfCharacter(5, 56));

    EXPECT_EQ(dialogsRun().back(), "conf");
    EXPECT_EQ(sourceCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(srcYear, 1995);
    EXPECT_EQ(srcMonth, 3);
    EXPECT_EQ(srcDay, 15);
    EXPECT_EQ(clickedWeekday, 4); // Wednesday
    EXPECT_EQ(viewYear, 1995);    // the dialog ended with 0: nothing else happens
}

TEST_F(LaterDialogTest, ADoubleClickOffADayOnlyBeeps) {
    start();
    conversionDialogProcedure = standInDialog;
    const std::size_t dialogs = testing_::dialogRuns().size();
    const platform::Point offDays[] = {
        pointOfCharacter(3, 2),                          // the blank before 1 January
        pointOfCharacter(1, 10),                         // a letter of JANUARY
        {10, TEST_LINE_PITCH / 2},                       // the margin above the first line
        {70 * TEST_CHAR_WIDTH + 20, 3 * TEST_LINE_PITCH} // right of the drawn text
    };
    for (const platform::Point point : offDays) {
        testing_::leftDoubleClick(window, point);
    }
    EXPECT_EQ(testing_::beeps(), std::vector<uint32_t>(4, platform::BEEP_STANDARD));
    EXPECT_EQ(testing_::dialogRuns().size(), dialogs);
}

struct ConversionCase {
    int16_t kind;
    int16_t year;
    int16_t month; // as the conversion gives it
    int16_t day;
    int16_t oldStyle;
    int16_t slot; // where the page shows it
};

class ConvertedDateTest : public LaterDialogTest,
                          public ::testing::WithParamInterface<ConversionCase> {};

ConversionCase conversionToGive;

// The conversion asked to show its result: that year of that calendar, the day marked in
// its slot, the Type menu's mark on that calendar.
TEST_P(ConvertedDateTest, ShowsTheConvertedDateMarked) {
    conversionToGive = GetParam();
    writeSettings("[dayglass]\nstyle=" + std::to_string(conversionToGive.oldStyle) + "\n");
    start();
    conversionDialogProcedure = standInDialog;
    standInAction = [] {
        targetCalendar = conversionToGive.kind;
        dstYear = conversionToGive.year;
        dstMonth = conversionToGive.month;
        dstDay = conversionToGive.day;
    };
    standInResult = 1;
    doubleClickFifteenthOfMarch();
    testing_::resizeClient(window, {640, 1000}); // every line of the page in sight
    testing_::clearDrawing();
    testing_::paint(window);

    EXPECT_EQ(viewCalendar, conversionToGive.kind);
    EXPECT_EQ(viewYear, conversionToGive.year);
    EXPECT_EQ(markerShown, 1);
    EXPECT_EQ(markerMonth, conversionToGive.slot);
    EXPECT_EQ(platform::getWindowText(window),
              pageTitle(conversionToGive.kind, conversionToGive.year, ENGLISH));
    EXPECT_TRUE(marked(calendarKindCommand(conversionToGive.kind)));
    EXPECT_FALSE(marked(calendarKindCommand(GREGORIAN_STANDARD)));
    const std::string day = std::to_string(conversionToGive.day);
    const std::vector<testing_::TextRun> yellow = yellowRuns();
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].text, day.size() == 1 ? " " + day : day);
}

INSTANTIATE_TEST_SUITE_P(
    SlotsOfEveryPage, ConvertedDateTest,
    ::testing::Values(ConversionCase{HEBREW, 5755, 6, 13, 0, 7}, // Adar II of a leap year
                      ConversionCase{HEBREW, 5756, 6, 10, 0, 6}, // Adar of a common year
                      ConversionCase{HEBREW, 5756, 7, 1, 0, 7},  // Nisan of a common year
                      ConversionCase{JULIAN, 1995, 3, 2, 0, 3},
                      // The Old Style year runs from 25 March.
                      ConversionCase{GREGORIAN_UK, 1700, 3, 24, 1, 13},
                      ConversionCase{GREGORIAN_UK, 1700, 3, 25, 1, 1},
                      ConversionCase{GREGORIAN_UK, 1700, 7, 4, 1, 5},
                      ConversionCase{GREGORIAN_UK, 1700, 2, 1, 1, 12},
                      ConversionCase{GREGORIAN_UK, 1800, 7, 4, 1, 7},
                      ConversionCase{GREGORIAN_UK, 1700, 7, 4, 0, 7}));

// --- The window itself ------------------------------------------------------------------------

TEST_F(MainWindowTest, AResizeToNothingKeepsTheScrollState) {
    start();
    const int16_t height = clientHeight;
    const testing_::ScrollBarState bar = testing_::scrollBar(window);
    testing_::resizeClient(window, {0, 0});
    EXPECT_EQ(clientHeight, height);
    EXPECT_EQ(testing_::scrollBar(window).maximum, bar.maximum);
}

TEST_F(MainWindowTest, CommandsWithoutAnItemDoNothing) {
    start();
    const int invalidations = testing_::invalidationCount(window);
    for (const uint16_t command : Commands{0, 100, 160, 174, 999}) {
        EXPECT_EQ(platform::sendMessage(window, platform::WM_COMMAND, command, 0), 0);
    }
    EXPECT_EQ(testing_::invalidationCount(window), invalidations);
    EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
}

TEST_F(MainWindowTest, TheEntryFunctionRunsUntilExit) {
    passSplash();
    answerLanguage(ENGLISH);
    testing_::setIdleHook([] {
        const std::vector<WindowHandle> windows = testing_::topLevelWindows();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(platform::getWindowText(windows[0]), "1995 — Gregorian"_cp1252);
        testing_::chooseMenuCommand(windows[0], COMMAND_EXIT);
    });
    EXPECT_EQ(runDayGlass(), 0);
}

} // namespace
