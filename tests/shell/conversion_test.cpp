// The double-click on a day with the real conversion dialog: from the page to the dialog and
// back to the page of the converted date.

#include <functional>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

constexpr platform::Point ON_BINOCULARS{100, 330};
constexpr platform::Point ON_EXIT_ARROW{200, 330};

class ConversionTest : public ConversionFixture {
  protected:
    // Double-clicks the 15 of 15 March 1995, at line 5, column 60.
    void doubleClickFifteenthOfMarch() const {
        testing_::leftDoubleClick(window, pointOfCharacter(5, 60));
    }

    static std::string resultLine(WindowHandle dialog) {
        return platform::getDlgItemText(dialog, RESULT_LINE_EDIT, 200);
    }
};

TEST_F(ConversionTest, TheBinocularsAfterAConversionShowThatCalendarsYearWithTheDayMarked) {
    startTall();
    testing_::onNextDialog([](WindowHandle dialog) {
        EXPECT_EQ(platform::getDlgItemText(dialog, SOURCE_LINE_EDIT, 200),
                  " Wednesday, 15 MARCH 1995 ");
        testing_::clickControl(dialog, HEBREW_BUTTON);
        EXPECT_EQ(resultLine(dialog), " Wednesday, 13 VE ADAR 5755 ");
        testing_::leftClick(dialog, ON_BINOCULARS);
    });
    doubleClickFifteenthOfMarch();

    EXPECT_EQ(dialogsRun().back(), "conf");
    EXPECT_EQ(viewCalendar, HEBREW);
    EXPECT_EQ(viewYear, 5755);
    EXPECT_EQ(platform::getWindowText(window), "5755 — Hebrew"_cp1252);
    EXPECT_TRUE(marked(calendarKindCommand(HEBREW)));
    EXPECT_FALSE(marked(calendarKindCommand(GREGORIAN_STANDARD)));
    EXPECT_EQ(markerMonth, 7); // Adar II of the leap year's page
    testing_::clearDrawing();
    testing_::paint(window);
    const std::vector<testing_::TextRun> yellow = yellowRuns();
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0].text, "13");
}

TEST_F(ConversionTest, LeavingWithoutAnotherKindKeepsThePageAsItWas) {
    const std::function<void(WindowHandle)> leaves[] = {
        [](WindowHandle dialog) {
            testing_::clickControl(dialog, JULIAN_BUTTON);
            testing_::leftClick(dialog, ON_EXIT_ARROW);
        },
        [](WindowHandle dialog) {
            testing_::clickControl(dialog, JULIAN_BUTTON);
            testing_::clickControl(dialog, GREGORIAN_STANDARD_BUTTON);
            testing_::leftClick(dialog, ON_BINOCULARS);
        },
    };
    startTall();
    for (const auto& leave : leaves) {
        testing_::onNextDialog(leave);
        const int invalidations = testing_::invalidationCount(window);
        doubleClickFifteenthOfMarch();
        EXPECT_EQ(testing_::dialogRuns().back().result, 0);
        EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
        EXPECT_EQ(viewYear, 1995);
        EXPECT_TRUE(marked(calendarKindCommand(GREGORIAN_STANDARD)));
        EXPECT_EQ(testing_::invalidationCount(window), invalidations);
    }
}

TEST_F(ConversionTest, ADayPastTheLastGetsTheLimitMessageAndThePageStays) {
    startTall();
    choose(calendarKindCommand(JULIAN));
    showYear(5000);
    markerMonth = 12;
    markerDay = 30;
    ASSERT_TRUE(locateMarkedDay());
    const std::size_t dialogs = testing_::dialogRuns().size();
    testing_::leftDoubleClick(window, pointOfCharacter(markerLine, markerColumn + 1));

    ASSERT_EQ(testing_::dialogRuns().size(), dialogs + 1);
    EXPECT_FALSE(testing_::dialogRuns().back().shown);
    ASSERT_EQ(testing_::messageBoxes().size(), 1u);
    EXPECT_EQ(testing_::messageBoxes()[0].text, " Limit is   :  Wednesday, 25 NOVEMBER 5000 ");
    EXPECT_EQ(testing_::messageBoxes()[0].caption, "LIMIT");
    EXPECT_EQ(viewCalendar, JULIAN);
    EXPECT_EQ(viewYear, 5000);
}

} // namespace
