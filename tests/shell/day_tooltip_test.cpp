// The tooltip of a day of the page: shown after the delay, in the language, in the look of the
// dialogs' tooltips; gone when the pointer leaves the day; off with Option > Observances.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "resources/dialog_ids.h"
#include "shell/day_tooltip.h"
#include "shell/page_reading.h"
#include "shell/sky_place.h"
#include "shell_fixture.h"

namespace {

constexpr platform::Color RED = platform::rgb(255, 0, 0);

// 15 March 1995 on the standard page with weeks from Sunday, and a blank between months.
constexpr int MARCH_15_LINE = 5;
constexpr int MARCH_15_COLUMN = 60;
constexpr int BLANK_COLUMN = 23;

class DayTooltipTest : public ConversionFixture {
  protected:
    void SetUp() override {
        ConversionFixture::SetUp();
        startTall();
        testing_::setClientOrigin(window, {100, 50});
    }

    void moveTo(platform::Point p) const {
        testing_::setCursorPos(platform::clientToScreen(window, p));
        testing_::mouseMove(window, p);
    }
    void restOnMarch15() const {
        moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN));
        testing_::clearDrawing();
        passDelay();
    }
    void passDelay() const { ASSERT_TRUE(testing_::fireTimer(window, dayTooltipTimer)); }
    bool delayRuns() const { return testing_::timers(window).contains(dayTooltipTimer); }

    // The tooltip's lines, as drawn in red since the last clearDrawing.
    std::vector<std::string> tooltipLines() const {
        std::vector<std::string> lines;
        for (const testing_::TextRun& run : runsOnWindow()) {
            if (run.textColor == RED) {
                lines.push_back(run.text);
            }
        }
        return lines;
    }
    static bool yellowBoxDrawn() {
        for (const testing_::FilledRect& filled : testing_::filledRects()) {
            if (filled.color == YELLOW && !filled.frameOnly) {
                return true;
            }
        }
        return false;
    }
    static bool pixelsRestored() {
        for (const testing_::PixelsEvent& event : testing_::pixelsEvents()) {
            if (event.restored) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DayTooltipTest, GivesTheDayInEveryCalendarAndWhatFallsOnItInTheLanguage) {
    const struct {
        int16_t language;
        const char* option;
        std::array<std::string, 14> lines;
    } cases[] = {
        {ENGLISH,
         "&Observances",
         {"Wednesday 15 March 1995", "Standard: 15 March 1995", "France: 15 March 1995",
          "U.K.: 15 March 1995", "Julian: 2 March 1995", "Hebrew: 13 Ve Adar 5755",
          "Islamic: 13 Shawwâl 1415"_cp1252, "Persian: 24 Esfand 1373", "Chinese: 15 Month 2 1995",
          "Umm al-Qura: 13 Shawwâl 1415"_cp1252, "Ethiopic: 6 Megabit 1987",
          "Coptic: 6 Paremhat 1711", "Indian: 24 Phalguna 1916", "Fast of Esther"}},
        {FRENCH,
         "&Fêtes et jours"_cp1252,
         {"Mercredi 15 Mars 1995", "Standard : 15 Mars 1995", "France : 15 Mars 1995",
          "U.K. : 15 Mars 1995", "Julien : 2 Mars 1995", "Hébraïque : 13 Ve Adar 5755"_cp1252,
          "Islamique : 13 Shawwâl 1415"_cp1252, "Persan : 24 Esfand 1373",
          "Chinois : 15e jour du 2e mois 1995", "Umm al-Qura : 13 Shawwâl 1415"_cp1252,
          "Éthiopien : 6 Mägabit 1987"_cp1252, "Copte : 6 Barmahât 1711"_cp1252,
          "Indien : 24 Phalgun 1916", "Jeûne d'Esther"_cp1252}},
    };
    for (const auto& c : cases) {
        writeSettings(c.language == FRENCH ? "[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252
                                           : "[dayglass]\nLANGUAGE=ENGLISH\n");
        startTall();
        testing_::setClientOrigin(window, {100, 50});
        EXPECT_EQ(testing_::menuItemText(platform::getSubMenu(menu(), OPTION_MENU_POSITION),
                                         COMMAND_OBSERVANCES),
                  c.option);
        restOnMarch15();
        EXPECT_EQ(tooltipLines(), std::vector<std::string>(c.lines.begin(), c.lines.end()))
            << c.language;
        EXPECT_TRUE(yellowBoxDrawn());
        // Readers hear the same lines after the day's name.
        std::string heard = "Today: ";
        if (c.language == FRENCH) {
            heard = "Aujourd'hui : ";
        }
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            heard += (i == 0 ? "" : "\n") + c.lines[i];
        }
        EXPECT_EQ(testing_::accessibleText(window).description, heard);
    }
}

TEST_F(DayTooltipTest, NamesTheMonthsOfEveryKindOfPage) {
    const struct {
        uint16_t command;
        uint16_t year;
        int16_t slot;
        int16_t day;
        std::vector<std::string> lines; // some of the tooltip's lines
    } cases[] = {
        // A common Hebrew year's one Adar, and Purim on it.
        {calendarKindCommand(HEBREW), 5785, 6, 14, {"Hebrew: 14 Adar 5785", "Purim"}},
        // A complementary day: named, not numbered in a month.
        {calendarKindCommand(REPUBLICAN),
         1,
         13,
         5,
         {"Jour des Récompenses 1"_cp1252, "Standard: 21 September 1793",
          "Republican: Jour des Récompenses 1"_cp1252, "Jour des Récompenses (Republican)"_cp1252,
          "Sukkot (day 1) (Jewish)"}},
        // Two Easters on one day, each with its tradition unless its name says it.
        {calendarKindCommand(GREGORIAN_STANDARD),
         1700,
         4,
         11,
         {"Easter Sunday (Western)", "Orthodox Easter"}},
        // Before 1752 England kept the Julian Easter; no Gregorian one on a British page.
        {calendarKindCommand(GREGORIAN_UK),
         1700,
         3,
         31,
         {"Orthodox Easter", "Easter Sunday (Church of England)"}},
        {calendarKindCommand(GREGORIAN_UK), 1800, 4, 13, {"Easter Sunday (Western)"}},
    };
    for (const auto& c : cases) {
        choose(c.command);
        showYear(c.year);
        const std::vector<PageDay> days = pageDays();
        const auto day = std::find_if(days.begin(), days.end(), [&](const PageDay& shown) {
            return shown.slot == c.slot && shown.day == c.day;
        });
        ASSERT_NE(day, days.end()) << c.year;
        moveTo(pointOfCharacter(day->line, day->column + 1));
        testing_::clearDrawing();
        passDelay();
        const std::vector<std::string> lines = tooltipLines();
        for (const std::string& line : c.lines) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                << line << " in " << ::testing::PrintToString(lines);
        }
        moveTo({0, 0});
    }
}

// At the end of the range a calendar without a date for the day is left out, and a day past
// the last day handled says so, naming that last day in the page's calendar.
TEST_F(DayTooltipTest, TheEndOfTheRangeInventsNoDates) {
    const struct {
        uint16_t command;
        uint16_t year;
        int16_t slot;
        int16_t day;
        std::vector<std::string> lines; // the whole tooltip, or its first two lines
        bool whole;
    } cases[] = {
        {calendarKindCommand(JULIAN),
         5000,
         12,
         31,
         {"Thursday 31 December 5000", "Limit is: Wednesday 25 November 5000"},
         true},
        {calendarKindCommand(HEBREW),
         8761,
         12, // a common year's Elul
         29,
         {"Wednesday 29 Elul 8761", "Limit is: Wednesday 29 Kislev 8761"},
         true},
        {calendarKindCommand(CHINESE),
         5000,
         12,
         2,
         {"Thursday 2 Month 12 5000", "Limit is: Wednesday 1 Month 12 5000"},
         true},
        // The last day handled itself has its dates.
        {calendarKindCommand(JULIAN),
         5000,
         11,
         25,
         {"Wednesday 25 November 5000", "Standard: 31 December 5000"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        choose(c.command);
        showYear(c.year);
        const std::vector<PageDay> days = pageDays();
        const auto day = std::find_if(days.begin(), days.end(), [&](const PageDay& shown) {
            return shown.slot == c.slot && shown.day == c.day;
        });
        ASSERT_NE(day, days.end());
        moveTo(pointOfCharacter(day->line, day->column + 1));
        testing_::clearDrawing();
        passDelay();
        std::vector<std::string> lines = tooltipLines();
        if (!c.whole && lines.size() > c.lines.size()) {
            lines.resize(c.lines.size());
        }
        EXPECT_EQ(lines, c.lines);
        moveTo({0, 0});
    }
}

// The box stands clear of the day under the pointer and of its month's heading.
TEST_F(DayTooltipTest, TheBoxCoversNeitherTheDayNorItsMonthsHeading) {
    const struct {
        int16_t slot;
        int16_t day;
    } days[] = {{1, 1}, {3, 15}, {3, 31}, {6, 30}, {8, 20}, {12, 1}, {12, 31}};
    const std::vector<PageDay> cells = pageDays();
    for (const auto& d : days) {
        SCOPED_TRACE(::testing::Message() << d.day << "/" << d.slot);
        const auto cell = std::find_if(cells.begin(), cells.end(), [&](const PageDay& shown) {
            return shown.slot == d.slot && shown.day == d.day;
        });
        ASSERT_NE(cell, cells.end());
        const auto firstWeek = std::find_if(
            cells.begin(), cells.end(), [&](const PageDay& shown) { return shown.slot == d.slot; });
        moveTo(pointOfCharacter(cell->line, cell->column + 1));
        testing_::clearDrawing();
        passDelay();
        ASSERT_FALSE(testing_::pixelsEvents().empty());
        const platform::Rect box = testing_::pixelsEvents().back().rect;
        const auto rowOf = [&](int line, int firstColumn, int columns) {
            const platform::Point corner = pointOfCharacter(line, firstColumn);
            return platform::Rect{corner.x - TEST_CHAR_WIDTH / 2, corner.y - TEST_LINE_PITCH / 2,
                                  corner.x - TEST_CHAR_WIDTH / 2 + columns * TEST_CHAR_WIDTH,
                                  corner.y + TEST_LINE_PITCH / 2};
        };
        const auto overlaps = [&box](const platform::Rect& r) {
            return box.left < r.right && r.left < box.right && box.top < r.bottom &&
                   r.top < box.bottom;
        };
        EXPECT_FALSE(overlaps(rowOf(cell->line, cell->column, 2))) << "the day";
        // The heading stands two lines above the month's first week, across its block.
        constexpr int blockWidth = 22;
        const int blockLeft = cell->column - (cell->column - firstShownColumn) % 24;
        EXPECT_FALSE(overlaps(rowOf(firstWeek->line - 2, blockLeft, blockWidth))) << "the heading";
        moveTo({0, 0});
    }
}

TEST_F(DayTooltipTest, ComesAfterTheDelayAndGoesWhenThePointerLeavesTheDay) {
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN));
    EXPECT_EQ(testing_::timers(window).at(dayTooltipTimer), dayTooltipDelayMs);
    EXPECT_FALSE(dayTooltipShown());
    // Moving within the day keeps the delay; its other digit is the same day.
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN - 1));
    testing_::clearDrawing();
    passDelay();
    EXPECT_TRUE(dayTooltipShown());
    EXPECT_EQ(tooltipLines().front(), "Wednesday 15 March 1995");

    // Off the day: the box goes and the pixels under it come back.
    moveTo(pointOfCharacter(MARCH_15_LINE, BLANK_COLUMN));
    EXPECT_FALSE(dayTooltipShown());
    EXPECT_TRUE(pixelsRestored());

    // Leaving before the delay has passed shows nothing.
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN));
    EXPECT_TRUE(delayRuns());
    moveTo(pointOfCharacter(MARCH_15_LINE, BLANK_COLUMN));
    EXPECT_FALSE(delayRuns());

    // The delay passing with the pointer gone elsewhere shows nothing either.
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN));
    testing_::setCursorPos(platform::clientToScreen(window, {2000, 2000}));
    testing_::clearDrawing();
    passDelay();
    EXPECT_FALSE(dayTooltipShown());
    EXPECT_TRUE(tooltipLines().empty());

    // A press takes the box away.
    restOnMarch15();
    ASSERT_TRUE(dayTooltipShown());
    platform::sendMessage(window, platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, 0);
    EXPECT_FALSE(dayTooltipShown());
}

TEST_F(DayTooltipTest, TheDayCursorShowsItsDaysTooltipAfterTheDelay) {
    testing_::pressKey(window, platform::KEY_RIGHT); // 16 March
    EXPECT_TRUE(delayRuns());
    testing_::clearDrawing();
    passDelay();
    ASSERT_FALSE(tooltipLines().empty());
    EXPECT_EQ(tooltipLines().front(), "Thursday 16 March 1995");
    // The next key takes it away and starts the delay for the next day.
    testing_::pressKey(window, platform::KEY_RIGHT);
    EXPECT_FALSE(dayTooltipShown());
    EXPECT_TRUE(delayRuns());
}

TEST_F(DayTooltipTest, OptionObservancesTurnsThemOffAndIsKeptLikeTheOtherOptions) {
    EXPECT_TRUE(marked(COMMAND_OBSERVANCES));
    choose(COMMAND_OBSERVANCES);
    EXPECT_FALSE(marked(COMMAND_OBSERVANCES));
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN));
    EXPECT_FALSE(delayRuns());
    testing_::pressKey(window, platform::KEY_RIGHT);
    EXPECT_FALSE(delayRuns());
    // Readers hear only the day's name.
    EXPECT_EQ(testing_::accessibleText(window).description.find('\n'), std::string::npos);

    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_NE(settingsText().find("observances=0\n"), std::string::npos);
    restart();
    EXPECT_FALSE(marked(COMMAND_OBSERVANCES));
    EXPECT_EQ(observancesShown, 0);
    choose(COMMAND_OBSERVANCES);
    EXPECT_TRUE(marked(COMMAND_OBSERVANCES));
}

} // namespace

namespace {

// 15 March 1995, 18:30 in Jerusalem (UTC+2 until 31 March): after the day's sunset, 17:47.
constexpr double march15At1830InJerusalem = 795285000;

// The sky of the place kept with the options: sunrise and sunset, the Hebrew and Islamic
// dates from sunset, candle-lighting on a Friday; times of the place's clock, as
// dayglass-cli sky and observances --candles give them.
TEST_F(DayTooltipTest, GivesTheSkyOfTheKeptPlace) {
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\nplace=jerusalem\n");
    startTall();
    testing_::setClientOrigin(window, {100, 50});
    restOnMarch15();
    const std::vector<std::string> wednesday = tooltipLines();
    const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const auto hebrew = std::find(wednesday.begin(), wednesday.end(), "Hebrew: 13 Ve Adar 5755");
    ASSERT_NE(hebrew, wednesday.end());
    EXPECT_EQ(*(hebrew + 1), "  from sunset: 14 Ve Adar 5755");
    EXPECT_TRUE(has(wednesday, "  from sunset: 14 Shawwâl 1415"_cp1252));
    EXPECT_TRUE(has(wednesday, "Sunrise 05:50, sunset 17:47"));

    // Friday 17 March: the full moon in the night and Shabbat's candles, 40 minutes before
    // sunset in Jerusalem.
    moveTo(pointOfCharacter(MARCH_15_LINE, MARCH_15_COLUMN + 6));
    testing_::clearDrawing();
    passDelay();
    const std::vector<std::string> friday = tooltipLines();
    EXPECT_TRUE(has(friday, "Sunrise 05:48, sunset 17:48"));
    EXPECT_TRUE(has(friday, "Full moon 03:26"));
    EXPECT_TRUE(has(friday, "Candle lighting 17:08"));

    // Without a place (the machine's zone, UTC, has none) the tooltip has no sky.
    writeSettings("[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252);
    startTall();
    testing_::setClientOrigin(window, {100, 50});
    restOnMarch15();
    for (const std::string& line : tooltipLines()) {
        EXPECT_EQ(line.find("coucher"), std::string::npos) << line;
    }
}

// The place window filters the places as the user types and keeps the one taken with Enter,
// which Exit with the save option writes.
TEST_F(DayTooltipTest, ThePlaceWindowChoosesThePlace) {
    writeSettings("[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252);
    startTall();
    testing_::onNextDialog([](platform::WindowHandle dialog) {
        EXPECT_EQ(platform::getWindowText(dialog), "LIEU");
        for (const char key : std::string("TOKY")) {
            testing_::pressKey(dialog, static_cast<uintptr_t>(key));
        }
        EXPECT_EQ(platform::getDlgItemText(dialog, REGION_FIRST_LINE, 80),
                  "\xBB Tokyo (Asia/Tokyo)");
        testing_::pressKey(dialog, platform::KEY_RETURN);
    });
    choose(COMMAND_PLACE);
    ASSERT_NE(viewPlace, nullptr);
    EXPECT_EQ(viewPlace->zone, "Asia/Tokyo");
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_NE(settingsText().find("place=Tokyo"), std::string::npos) << settingsText();
}

// After sunset the Hebrew and Islamic pages mark the next day as today; the Gregorian page
// keeps the civil date.
TEST_F(DayTooltipTest, AfterSunsetTheHebrewAndIslamicTodayIsTheNextDay) {
    testing_::setNow(march15At1830InJerusalem);
    const struct {
        int16_t kind;
        int16_t day;
    } cases[] = {{HEBREW, 14}, {ISLAMIC, 14}, {GREGORIAN_STANDARD, 15}};
    for (const auto& c : cases) {
        writeSettings(
            "[dayglass]\nLANGUAGE=ENGLISH\nplace=Jerusalem\ntype=" + std::to_string(c.kind) + "\n");
        start();
        EXPECT_EQ(markerDay, c.day) << c.kind;
    }
    testing_::setNow(march15At1830InJerusalem - 3600); // 17:30, before sunset
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\nplace=Jerusalem\ntype=5\n");
    start();
    EXPECT_EQ(markerDay, 13);
}

// Today's mark follows a new place, and a change of calendar, at once: without a place (the
// machine's zone, UTC) 16:30 is still 13 Ve Adar; Jerusalem is past its sunset, New York,
// at 11:30, is not.
TEST_F(DayTooltipTest, TodaysMarkMovesAtOnceWithTheSunsetOfANewPlace) {
    testing_::setNow(march15At1830InJerusalem);
    const auto choosePlace = [this](const std::string& typed) {
        testing_::onNextDialog([typed](platform::WindowHandle dialog) {
            for (const char key : typed) {
                testing_::pressKey(dialog, static_cast<uintptr_t>(key));
            }
            testing_::pressKey(dialog, platform::KEY_RETURN);
        });
        choose(COMMAND_PLACE);
    };
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\ntype=" + std::to_string(HEBREW) + "\n");
    start();
    EXPECT_EQ(markerDay, 13);
    const struct {
        const char* typed;
        int16_t day;
    } places[] = {{"JERUSALEM", 14}, {"NEW YORK", 13}, {"JERUSALEM", 14}};
    for (const auto& place : places) {
        choosePlace(place.typed);
        EXPECT_EQ(markerShown, 1) << place.typed;
        EXPECT_EQ(markerDay, place.day) << place.typed;
        EXPECT_EQ(dayCursorName().find("Today: "), 0u) << place.typed << ": " << dayCursorName();
    }

    // The calendar chosen after sunset marks the day from sunset too.
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\nplace=Jerusalem\n");
    start();
    EXPECT_EQ(markerDay, 15);
    choose(calendarKindCommand(ISLAMIC));
    EXPECT_EQ(markerShown, 1);
    EXPECT_EQ(markerDay, 14);
}

} // namespace
