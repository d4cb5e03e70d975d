// Type > Gregorian of a place: the region window, the region's page under its caption, its
// dates with their two years in the tooltip and the conversion window, kept with the options.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/regions.h"
#include "shell/menu_marks.h"
#include "shell/page_reading.h"
#include "shell/printing.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

class RegionViewTest : public ConversionFixture {
  protected:
    // The user types letters of the region's name and presses Enter.
    void chooseRegion(std::string_view typed) const {
        testing_::onNextDialog([typed](WindowHandle dialog) {
            for (const char key : typed) {
                testing_::pressKey(dialog,
                                   key == ' ' ? platform::KEY_SPACE : static_cast<uintptr_t>(key));
            }
            testing_::pressKey(dialog, platform::KEY_RETURN);
        });
        choose(COMMAND_REGION);
    }

    // The cell of day `day` of month block `slot` on the page.
    static PageDay cellOf(int16_t slot, int16_t day) {
        const std::vector<PageDay> days = pageDays();
        const auto found = std::find_if(days.begin(), days.end(), [&](const PageDay& d) {
            return d.slot == slot && d.day == day;
        });
        EXPECT_NE(found, days.end()) << slot << " " << day;
        return found != days.end() ? *found : PageDay{};
    }
};

TEST_F(RegionViewTest, ShowsTheRegionsYearUnderItsNameWithTheRegionMarkedInTheMenu) {
    startTall();
    chooseRegion("SWE");
    EXPECT_EQ(dialogsRun().back(), "LIEU");
    ASSERT_EQ(viewRegion, findRegion("SE"));
    EXPECT_TRUE(marked(COMMAND_REGION));
    EXPECT_FALSE(marked(calendarKindCommand(GREGORIAN_STANDARD)));
    EXPECT_EQ(platform::getWindowText(window), "1995 — Sweden"_cp1252);
    showYear(1712);
    EXPECT_EQ(platform::getWindowText(window), "1712 — Sweden"_cp1252);
    EXPECT_EQ(pageName(), "1712, Sweden");
    EXPECT_EQ(printDocumentName(), "DayGlass 1712 Sweden");
    EXPECT_EQ(printCaption(), "The year 1712, Sweden");
    EXPECT_EQ(cellOf(2, 30).slot, 2); // 30 February

    // A calendar kind of the menu leaves the region's page, for the year holding its
    // 1 January, Julian then in Sweden (in the standard kind, 1 January 1712 was the Julian
    // 21 December 1711).
    choose(calendarKindCommand(JULIAN));
    EXPECT_EQ(viewRegion, nullptr);
    EXPECT_FALSE(marked(COMMAND_REGION));
    EXPECT_TRUE(marked(calendarKindCommand(JULIAN)));
    EXPECT_EQ(platform::getWindowText(window), "1712 — Julian"_cp1252);
}

TEST_F(RegionViewTest, EscapeKeepsThePageAsItWas) {
    startTall();
    testing_::onNextDialog(
        [](WindowHandle dialog) { testing_::pressKey(dialog, platform::KEY_ESCAPE); });
    choose(COMMAND_REGION);
    EXPECT_EQ(viewRegion, nullptr);
    EXPECT_TRUE(marked(calendarKindCommand(GREGORIAN_STANDARD)));
    EXPECT_EQ(platform::getWindowText(window), "1995 — Gregorian"_cp1252);
}

TEST_F(RegionViewTest, TheTooltipAndTheConversionWindowGiveTheRegionsDateWithItsTwoYears) {
    startTall();
    chooseRegion("UNITED K");
    showYear(1750);
    const PageDay tenth = cellOf(2, 10);
    const std::vector<std::string> lines = dayInEveryCalendar(unitsDigitOffset(tenth));
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], "Saturday 10 February 1750");
    EXPECT_EQ(lines[1], "United Kingdom: 10 February 1749/50");
    EXPECT_EQ(lines[2], "Standard: 21 February 1750");

    testing_::onNextDialog([](WindowHandle dialog) {
        EXPECT_EQ(platform::getDlgItemText(dialog, SOURCE_LINE_EDIT, 200),
                  " Saturday, 10 FEBRUARY 1749/50 ");
        testing_::clickControl(dialog, GREGORIAN_STANDARD_BUTTON);
        EXPECT_EQ(platform::getDlgItemText(dialog, RESULT_LINE_EDIT, 200),
                  " Saturday, 21 FEBRUARY 1750 ");
        testing_::pressKey(dialog, platform::KEY_ESCAPE);
    });
    testing_::leftDoubleClick(window, pointOfCharacter(tenth.line, tenth.column + 1));
    EXPECT_EQ(dialogsRun().back(), "conf");
    EXPECT_EQ(viewRegion, findRegion("GB")); // the page stays

    // In French, Sweden's 30 February.
    language = FRENCH;
    reloadMenu(window);
    chooseRegion("SUE");
    showYear(1712);
    const std::vector<std::string> french = dayInEveryCalendar(unitsDigitOffset(cellOf(2, 30)));
    EXPECT_EQ(french[0], "Vendredi 30 Février 1712"_cp1252);
    EXPECT_EQ(french[1], "Suède : 30 Février 1712"_cp1252);
}

// Option > Style > Old lays a region's year out from its New Year, as the British Old Style
// page runs from 25 March; a year too long for a page keeps the civil year.
TEST_F(RegionViewTest, InOldStyleTheRegionsYearRunsFromItsNewYear) {
    startTall();
    chooseRegion("UNITED K");
    showYear(1749);
    choose(COMMAND_OLD_STYLE);
    EXPECT_EQ(pageName(), "1749, United Kingdom, Old Style");
    EXPECT_EQ(shownTextTrimmed(1), "        MARCH                   APRIL                    MAY");
    const PageDay tenth = cellOf(12, 10); // 10 February 1750, in the twelfth block
    const std::vector<std::string> lines = dayInEveryCalendar(unitsDigitOffset(tenth));
    EXPECT_EQ(lines[0], "Saturday 10 February 1750");
    EXPECT_EQ(lines[1], "United Kingdom: 10 February 1749/50");
    EXPECT_EQ(cellOf(1, 25).slot, 1); // 25 March 1749 opens the page

    chooseRegion("PISA");
    showYear(1750); // 25 March 1749 to 31 December 1750
    EXPECT_EQ(pageName(), "1750, Pisa");
    EXPECT_EQ(cellOf(1, 1).slot, 1);
}

TEST_F(RegionViewTest, SaveOptionOnExitKeepsTheRegionAndAKindClearsIt) {
    start();
    chooseRegion("NLGR");
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(setting("region"), "NL-GR");

    restart();
    EXPECT_EQ(viewRegion, findRegion("NL-GR"));
    EXPECT_TRUE(marked(COMMAND_REGION));
    EXPECT_EQ(platform::getWindowText(window), "1995 — Groningen"_cp1252);

    choose(calendarKindCommand(HEBREW));
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(setting("region"), "");
    EXPECT_EQ(setting("type"), "5");
    restart();
    EXPECT_EQ(viewRegion, nullptr);
    EXPECT_EQ(viewCalendar, HEBREW);
}

} // namespace
