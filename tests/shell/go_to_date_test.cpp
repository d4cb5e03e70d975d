// Date > Go to date with the real dialog: from the page to the dialog and on to the page of
// the reading chosen, its day marked as a converted day and the day cursor on it.

#include <string>

#include "shell/day_cursor.h"
#include "shell/page_reading.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

class GoToDateTest : public ConversionFixture {
  protected:
    void startWithTheDialog() {
        startTall();
        goToDateDialogProcedure = goToDateDialog;
    }

    // Ctrl+G, then the text typed and Enter.
    void goTo(const std::string& typed) const {
        testing_::onNextDialog([typed](WindowHandle dialog) {
            testing_::typeText(dialog, GO_TO_DATE_FIELD, typed);
            testing_::pressEnter(dialog);
        });
        testing_::pressKey(window, 'G', platform::MK_CONTROL);
    }
};

TEST_F(GoToDateTest, CtrlGShowsThePageOfTheReadingWithItsDayMarkedAndTheCursorOnIt) {
    startWithTheDialog();
    goTo("11 Feb 1731/2");
    EXPECT_EQ(dialogsRun().back(), "ALLERA");
    EXPECT_EQ(viewCalendar, GREGORIAN_UK);
    EXPECT_EQ(viewYear, 1732);
    EXPECT_TRUE(marked(calendarKindCommand(GREGORIAN_UK)));
    EXPECT_FALSE(markedDayIsToday);
    testing_::clearDrawing();
    testing_::paint(window);
    const std::vector<testing_::TextRun> yellow = yellowRuns();
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].text, "11");
    EXPECT_TRUE(dayCursorOnMarkedDay());
    EXPECT_EQ(cursorDay, 11);

    goTo("15 Nisan 5785");
    EXPECT_EQ(viewCalendar, HEBREW);
    EXPECT_EQ(viewYear, 5785);
    testing_::paint(window);
    EXPECT_TRUE(dayCursorOnMarkedDay());
    EXPECT_EQ(cursorDay, 15);
}

TEST_F(GoToDateTest, CancelKeepsThePageAsItWas) {
    startWithTheDialog();
    testing_::onNextDialog([](WindowHandle dialog) {
        testing_::typeText(dialog, GO_TO_DATE_FIELD, "3 brumaire an II");
        testing_::pressEscape(dialog);
    });
    EXPECT_TRUE(testing_::chooseMenuCommand(window, COMMAND_GO_TO_DATE));
    EXPECT_EQ(testing_::dialogRuns().back().result, 0);
    EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
    EXPECT_EQ(viewYear, 1995);
    EXPECT_TRUE(markedDayIsToday);
}

} // namespace
