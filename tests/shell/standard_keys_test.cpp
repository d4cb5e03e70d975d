// The keys of the main window's commands: each gives what its menu item gives, and the menus
// of both languages show them beside the items.

#include <string>

#include "shell_fixture.h"

namespace {

constexpr uintptr_t CTRL = platform::MK_CONTROL;

TEST_F(MainWindowTest, TheMenusShowTheKeysOfTheirCommandsInBothLanguages) {
    struct Case {
        uint16_t command;
        const char* english;
        const char* french;
    } const cases[] = {
        {COMMAND_PRINT, "Ctrl+P", "Ctrl+P"},
        {COMMAND_EXIT, "Ctrl+Q", "Ctrl+Q"},
        {COMMAND_NEXT_YEAR, "Ctrl+Page Down", "Ctrl+Pg suiv"},
        {COMMAND_PRECEDING_YEAR, "Ctrl+Page Up", "Ctrl+Pg préc"_cp1252},
        {COMMAND_HELP_INDEX, "F1", "F1"},
        {COMMAND_YEAR, "", ""},
    };
    for (const int16_t shown : {ENGLISH, FRENCH}) {
        writeSettings(shown == FRENCH ? "[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252
                                      : "[dayglass]\nLANGUAGE=ENGLISH\n");
        restart();
        for (const Case& c : cases) {
            EXPECT_EQ(testing_::menuItemKeys(menu(), c.command),
                      shown == ENGLISH ? c.english : c.french)
                << c.command;
        }
    }
}

TEST_F(MainWindowTest, TheYearKeysTurnThePageAndCtrlHomeBringsTodayBack) {
    struct Step {
        const char* what;
        uintptr_t key;
        uint16_t year;
        int16_t marked;
        const char* cursorDay;
    } const steps[] = {
        {"Ctrl+Page Down", platform::KEY_PAGE_DOWN, 1996, 0, "Monday 1 January 1996"},
        {"Ctrl+Page Down again", platform::KEY_PAGE_DOWN, 1997, 0, "Wednesday 1 January 1997"},
        {"Ctrl+Page Up", platform::KEY_PAGE_UP, 1996, 0, "Monday 1 January 1996"},
        {"Ctrl+Home", platform::KEY_HOME, 1995, 1, "Today: Wednesday 15 March 1995"},
        {"Ctrl+Home on today's page", platform::KEY_HOME, 1995, 1,
         "Today: Wednesday 15 March 1995"},
    };
    start();
    testing_::resizeClient(window, {640, 1000});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        testing_::pressKey(window, platform::KEY_RIGHT); // the cursor leaves its start
        testing_::pressKey(window, step.key, CTRL);
        EXPECT_EQ(viewYear, step.year);
        EXPECT_EQ(markerShown, step.marked);
        EXPECT_EQ(dayHeard(testing_::accessibleText(window)), step.cursorDay);
    }
}

TEST_F(MainWindowTest, CtrlPCtrlQAndF1GiveTheCommandsOfTheirMenuItems) {
    testing_::setDefaultPrinter("Office");
    start();
    testing_::pressKey(window, platform::KEY_F1);
    ASSERT_EQ(testing_::helpRequests().size(), 1u);
    EXPECT_EQ(testing_::helpRequests().back().context, ENGLISH_HELP_CONTEXT);

    testing_::pressKey(window, 'P', CTRL);
    EXPECT_EQ(testing_::printedDocuments().size(), 1u);
    testing_::pressKey(window, 'P'); // without Ctrl, nothing
    EXPECT_EQ(testing_::printedDocuments().size(), 1u);

    // As File > Exit: the save option applies.
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    testing_::pressKey(window, 'Q', CTRL);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(settingsText(),
              "[dayglass]\nLANGUAGE=ENGLISH\nday=0\nstyle=0\ntype=1\nobservances=1\nisrael=0\n"
              "readings=0\n");
}

} // namespace
