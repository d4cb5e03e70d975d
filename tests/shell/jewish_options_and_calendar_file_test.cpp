// Option > Israel and Weekly readings in the tooltips, File > Save as calendar file, and
// Date > Anniversaries, in the in-memory window system.

#include <libical/ical.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "platform/resources.h"
#include "resources/dialog_ids.h"
#include "resources/resource_names.h"
#include "shell/calendar_saving.h"
#include "shell/day_cursor.h"
#include "shell/day_tooltip.h"
#include "shell/page_reading.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

class JewishOptionsTest : public ConversionFixture {
  protected:
    static std::vector<std::string> shownNames(KindDate day) {
        std::vector<std::string> names;
        for (const Observance& o : observancesShownOn(dayNumberOf(GREGORIAN_STANDARD, day))) {
            names.push_back(observanceName(o, ENGLISH));
        }
        return names;
    }
    static bool has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    std::string read(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The files of a folder besides those given: what a save may have left behind.
    static std::vector<std::string> filesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(JewishOptionsTest, IsraelAndWeeklyReadingsChangeWhatTheTooltipsGive) {
    startTall();
    // 20 April 2025, the eighth day of Pesach outside Israel; the 19th a Sabbath of Pesach.
    EXPECT_TRUE(has(shownNames({2025, 4, 20}), "Pesach (day 8)"));
    EXPECT_FALSE(has(shownNames({2025, 4, 19}), "Pesach reading"));
    choose(COMMAND_ISRAEL);
    EXPECT_TRUE(marked(COMMAND_ISRAEL));
    EXPECT_FALSE(has(shownNames({2025, 4, 20}), "Pesach (day 8)"));
    EXPECT_TRUE(has(shownNames({2025, 4, 20}), "Omer (day 7)"));
    choose(COMMAND_WEEKLY_READINGS);
    EXPECT_TRUE(marked(COMMAND_WEEKLY_READINGS));
    EXPECT_TRUE(has(shownNames({2025, 4, 19}), "Pesach reading"));
    // The Sabbath after: in Israel the week's reading again, outside it Pesach's.
    EXPECT_TRUE(has(shownNames({2025, 4, 26}), "Parashat Shmini"));
    choose(COMMAND_ISRAEL);
    EXPECT_FALSE(marked(COMMAND_ISRAEL));
    EXPECT_TRUE(has(shownNames({2025, 4, 26}), "Parashat Shmini"));
    EXPECT_TRUE(has(shownNames({2025, 4, 19}), "Pesach reading"));
    // Unchecked again, the readings leave the tooltips.
    choose(COMMAND_WEEKLY_READINGS);
    EXPECT_FALSE(has(shownNames({2025, 4, 19}), "Pesach reading"));
}

TEST_F(JewishOptionsTest, SaveAsCalendarFileWritesThePagesObservancesWhole) {
    startTall();
    showYear(2025);
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const std::filesystem::path folder = configHome / "calendars";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "year.ics";
    testing_::queueSaveFileAnswer(file.string());
    choose(COMMAND_SAVE_CALENDAR_FILE);
    ::unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(testing_::saveFileCalls().size(), 1u);
    EXPECT_EQ(testing_::saveFileCalls()[0].suggestedName, "DayGlass 2025 Gregorian.ics");
    EXPECT_EQ(testing_::saveFileCalls()[0].filter, "iCalendar (*.ics)");
    EXPECT_TRUE(testing_::messageBoxes().empty());
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"year.ics"});

    // Read back through libical: one event for each day and name the tooltips give.
    const std::string text = read(file);
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    ASSERT_NE(calendar, nullptr);
    int events = icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT);
    icalcomponent_free(calendar);
    int expected = 0;
    for (const PageDay& day : pageDays()) {
        expected += observancesShownOn(dayNumberOfCell(unitsDigitOffset(day))).count;
    }
    EXPECT_EQ(events, expected);
    EXPECT_GT(events, 100);
    EXPECT_NE(text.find("SUMMARY:Easter Sunday\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTSTART;VALUE=DATE:20250420\r\n"), std::string::npos);
    EXPECT_NE(text.find("DTSTAMP:20231114T221320Z\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Pesach reading"), std::string::npos); // readings only when chosen
}

TEST_F(JewishOptionsTest, AFailedSaveIsToldAndLeavesNothingHalfWritten) {
    startTall();
    const std::filesystem::path folder = configHome / "calendars";
    std::filesystem::create_directories(folder / "a folder");
    const std::filesystem::path kept = folder / "kept.ics";
    std::ofstream(kept) << "old\n";
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "a folder", "This is not a regular file."},
        {folder / "missing" / "year.ics", "No such file or directory"},
    };
    for (const Case& c : cases) {
        const std::size_t told = testing_::messageBoxes().size();
        testing_::queueSaveFileAnswer(c.path.string());
        choose(COMMAND_SAVE_CALENDAR_FILE);
        ASSERT_EQ(testing_::messageBoxes().size(), told + 1) << c.path;
        EXPECT_EQ(testing_::messageBoxes().back().caption, "NOT SAVED");
        EXPECT_EQ(testing_::messageBoxes().back().text,
                  "The calendar file could not be saved in\n" + c.path.string() + "\n" + c.reason);
    }
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"a folder", "kept.ics"}));
    // A cancelled dialog writes nothing; a new save replaces the old file whole.
    testing_::queueSaveFileAnswer(std::nullopt);
    choose(COMMAND_SAVE_CALENDAR_FILE);
    EXPECT_EQ(read(kept), "old\n");
    EXPECT_FALSE(writeWholeFile(kept.string(), "new\n"));
    EXPECT_EQ(read(kept), "new\n");
    EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"a folder", "kept.ics"}));
}

// The window says whose anniversaries it lists, in the language and the page's calendar, and
// sets its lines in a fixed pitch so that the days line up from the tenth year on.
TEST_F(JewishOptionsTest, TheAnniversariesWindowNamesItsDayAndLinesUpItsDays) {
    const struct {
        std::string settings;
        int16_t kind;
        std::string day;
        std::string first;
    } cases[] = {
        {"[dayglass]\nLANGUAGE=ENGLISH\n", GREGORIAN_STANDARD, "Day: Wednesday 15 MARCH 1995",
         "\xBB 1  Friday 15 MARCH 1996"},
        {"[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252, CHINESE,
         "Jour : Mercredi 15e jour du 2e mois 1995", "\xBB 1  Mardi 15e jour du 2e mois 1996"},
    };
    for (const auto& c : cases) {
        writeSettings(c.settings + "type=" + std::to_string(c.kind) + "\n");
        startTall();
        std::vector<std::string> shown;
        testing_::onNextDialog([&shown](WindowHandle dialog) {
            shown.push_back(platform::getDlgItemText(dialog, ANNIVERSARY_DAY, 80));
            shown.push_back(platform::getDlgItemText(dialog, ANNIVERSARY_FIRST_LINE, 80));
            testing_::pressKey(dialog, platform::KEY_ESCAPE);
        });
        choose(COMMAND_ANNIVERSARIES);
        EXPECT_EQ(shown, (std::vector<std::string>{c.day, c.first})) << c.kind;
    }
    const platform::DialogTemplate* shape =
        platform::findDialogTemplate(resource::anniversaryDialog);
    ASSERT_NE(shape, nullptr);
    for (std::size_t i = 0; i < shape->controlCount; ++i) {
        const platform::DialogControl& control = shape->controls[i];
        const bool line = control.id >= ANNIVERSARY_FIRST_LINE &&
                          control.id < ANNIVERSARY_FIRST_LINE + anniversaryLines;
        EXPECT_EQ((control.style & platform::CONTROL_FIXED_PITCH) != 0, line) << control.id;
    }
}

TEST_F(JewishOptionsTest, AnniversariesListTheCursorsDayAndEnterShowsOneOnItsPage) {
    startTall();
    std::vector<std::string> lines;
    platform::AccessibleText heard;
    testing_::onNextDialog([&lines, &heard](WindowHandle dialog) {
        testing_::pressKey(dialog, platform::KEY_DOWN);
        for (std::size_t i = 0; i < 3; ++i) {
            lines.push_back(platform::getDlgItemText(
                dialog, static_cast<uint16_t>(ANNIVERSARY_FIRST_LINE + i), 80));
        }
        heard = testing_::accessibleText(dialog);
        testing_::pressKey(dialog, platform::KEY_RETURN);
    });
    // The cursor starts on today, 15 March 1995.
    choose(COMMAND_ANNIVERSARIES);
    EXPECT_EQ(dialogsRun().back(), "ANNIVERSAIRES");
    EXPECT_EQ(lines, (std::vector<std::string>{"  1  Friday 15 MARCH 1996",
                                               "\xBB 2  Saturday 15 MARCH 1997",
                                               "  3  Sunday 15 MARCH 1998"}));
    // Readers hear the list, the chosen line selected and named at every move.
    EXPECT_EQ(heard.name, "ANNIVERSARIES");
    EXPECT_EQ(heard.description, "2  Saturday 15 MARCH 1997");
    EXPECT_TRUE(heard.text.starts_with("1  Friday 15 MARCH 1996\n2  Saturday 15 MARCH 1997\n"));
    EXPECT_EQ(heard.text.substr(static_cast<std::size_t>(heard.caret),
                                static_cast<std::size_t>(heard.selectionLength)),
              heard.description);
    EXPECT_EQ(viewYear, 1997);
    EXPECT_EQ(dayCursorName(), "Converted day: Saturday 15 March 1997");

    // Escape leaves the page as it was.
    testing_::onNextDialog(
        [](WindowHandle dialog) { testing_::pressKey(dialog, platform::KEY_ESCAPE); });
    choose(COMMAND_ANNIVERSARIES);
    EXPECT_EQ(viewYear, 1997);
}

} // namespace
