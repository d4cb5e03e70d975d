// The Go to date dialog "ALLERA", played through the in-memory window system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialog_fixture.h"
#include "dialogs/dialogs.h"
#include "resources/dialog_ids.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

class GoToDateDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        language = ENGLISH;
    }

    static intptr_t runGoToDate(std::function<void(WindowHandle)> play) {
        return runDialog("ALLERA", goToDateDialog, std::move(play));
    }

    static std::vector<std::string> readingLines(WindowHandle dialog) {
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < goToDateReadingLines; ++k) {
            const std::string line =
                getDlgItemText(dialog, static_cast<uint16_t>(GO_TO_DATE_FIRST_READING + k), 400);
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    static std::string reason(WindowHandle dialog) {
        return getDlgItemText(dialog, GO_TO_DATE_REASON, 400);
    }

    // The date left in the registers, as the page will show it.
    static KindDate shown() { return {dstYear, dstMonth, dstDay}; }
};

TEST_F(GoToDateDialogTest, ReadingsAreListedAsTheUserTypes) {
    runGoToDate([](WindowHandle dialog) {
        EXPECT_EQ(getWindowText(dialog), "GO TO DATE");
        EXPECT_EQ(pt::controlName(dialog, GO_TO_DATE_FIELD), "Date, as it is written:");
        EXPECT_TRUE(readingLines(dialog).empty());
        EXPECT_EQ(reason(dialog).rfind("For example", 0), 0U) << reason(dialog);
        pt::typeText(dialog, GO_TO_DATE_FIELD, "11 Feb 1731");
        const std::vector<std::string> lines = readingLines(dialog);
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_EQ(lines[0], "\xBB Gregorian: Sunday 11 February 1731 (Gregorian)");
        EXPECT_EQ(lines[1], "   Julian: Thursday 22 February 1731 (Gregorian)");
        EXPECT_EQ(lines[2],
                  "   Julian, British year from 25 March: Friday 22 February 1732 (Gregorian)");
        EXPECT_EQ(reason(dialog), "");
        pt::typeText(dialog, GO_TO_DATE_FIELD, "Thursday 11 Feb 1731");
        EXPECT_EQ(readingLines(dialog)[0], "\xBB Julian: Thursday 22 February 1731 (Gregorian)");
        EXPECT_EQ(readingLines(dialog)[1],
                  "   Gregorian: Sunday 11 February 1731 (Gregorian), another weekday");
        endDialog(dialog, 0);
    });
}

TEST_F(GoToDateDialogTest, AnUnreadableTextSaysWhyUnderTheField) {
    const struct {
        const char* typed;
        int16_t inLanguage;
        const char* why;
    } cases[] = {
        {"11 Fbe 1731", ENGLISH, "No date: \"Fbe\" cannot be read there."},
        {"11 Fbe 1731", FRENCH, "Pas une date : \xAB Fbe \xBB ne s'y lit pas."},
        {"30 February 1900", ENGLISH, "No calendar that its words fit has that day."},
        {"1 January 6000", ENGLISH, "That day lies outside the years shown, 1 to 5000."},
        {"11 February", ENGLISH, "No date can be read in it yet."},
        {"Monday 11 Feb 1731", ENGLISH, "No reading falls on the weekday written."},
    };
    for (const auto& c : cases) {
        language = c.inLanguage;
        runGoToDate([&c](WindowHandle dialog) {
            pt::typeText(dialog, GO_TO_DATE_FIELD, c.typed);
            EXPECT_EQ(reason(dialog), c.why) << c.typed;
            endDialog(dialog, 0);
        });
    }
}

TEST_F(GoToDateDialogTest, EnterGoesToTheMarkedReadingInTheKindOfItsPage) {
    const struct {
        const char* typed;
        int downs; // Down presses before Enter
        int16_t kind;
        KindDate date; // in the registers, as convert() writes it
    } cases[] = {
        {"11 Feb 1731/2", 0, GREGORIAN_UK, {1732, 2, 11}},
        {"11 Feb 1731", 1, JULIAN, {1731, 2, 11}},
        {"11 Feb 1731", 5, GREGORIAN_UK, {1732, 2, 11}}, // Down stops at the last
        {"15 Nisan 5785", 0, HEBREW, {5785, 7, 15}},
        {"1 Ramadan 1446", 0, ISLAMIC, {1446, 9, 1}},
        {"3 brumaire an II", 0, REPUBLICAN, {2, 2, 3}},
        {"1995-03-15", 0, GREGORIAN_STANDARD, {1995, 3, 15}},
        {"11 Leap month 2 2023", 0, GREGORIAN_STANDARD, {2023, 4, 1}}, // no Chinese page
        {"2025-06L-01", 0, GREGORIAN_STANDARD, {2025, 7, 25}},
    };
    for (const auto& c : cases) {
        const intptr_t result = runGoToDate([&c](WindowHandle dialog) {
            pt::typeText(dialog, GO_TO_DATE_FIELD, c.typed);
            for (int k = 0; k < c.downs; ++k) {
                pt::pressKey(dialog, KEY_DOWN);
            }
            pt::pressEnter(dialog);
        });
        EXPECT_EQ(result, 1) << c.typed;
        EXPECT_EQ(targetCalendar, c.kind) << c.typed;
        EXPECT_EQ(shown(), c.date)
            << c.typed << ": " << dstYear << '-' << dstMonth << '-' << dstDay;
    }
}

TEST_F(GoToDateDialogTest, AClickOnAReadingGoesToItsPage) {
    const intptr_t result = runGoToDate([](WindowHandle dialog) {
        pt::typeText(dialog, GO_TO_DATE_FIELD, "11 Feb 1731");
        constexpr int unit = PIXELS_PER_DIALOG_UNIT;
        const int secondLine = (goToDateFirstLineY + goToDateLineHeight) * unit + 4;
        pt::leftClick(dialog, {(goToDateLinesLeft + 20) * unit, secondLine});
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(targetCalendar, JULIAN);
    EXPECT_EQ(shown(), (KindDate{1731, 2, 11}));
}

TEST_F(GoToDateDialogTest, NoReadingNoWayOutButTheCancels) {
    const std::vector<DialogAction> leaves = {
        {"Cancel", [](WindowHandle d) { pt::clickControl(d, GO_TO_DATE_CANCEL_BUTTON); }},
        {"Escape", [](WindowHandle d) { pt::pressEscape(d); }},
        {"close button", [](WindowHandle d) { pt::closeWindow(d); }},
    };
    for (const DialogAction& leave : leaves) {
        const intptr_t result = runGoToDate([&leave](WindowHandle dialog) {
            pt::typeText(dialog, GO_TO_DATE_FIELD, "11 Fbe 1731");
            pt::pressEnter(dialog);
            EXPECT_FALSE(pt::isDialogEnded(dialog)) << "Enter without a reading";
            leave.act(dialog);
        });
        EXPECT_EQ(result, 0) << leave.name;
    }
    EXPECT_EQ(pt::beeps().size(), leaves.size());
}

TEST_F(GoToDateDialogTest, FrenchWordsAndReadings) {
    language = FRENCH;
    runGoToDate([](WindowHandle dialog) {
        EXPECT_EQ(getWindowText(dialog), "ALLER \xC0 LA DATE");
        pt::typeText(dialog, GO_TO_DATE_FIELD, "jeudi 11 f\xE9vrier 1731");
        const std::vector<std::string> lines = readingLines(dialog);
        ASSERT_EQ(lines.size(), 3U);
        EXPECT_EQ(lines[0], "\xBB Julien : jeudi 22 f\xE9vrier 1731 (gr\xE9gorien)");
        EXPECT_EQ(lines[2],
                  "   Julien, ann\xE9"
                  "e anglaise du 25 mars : vendredi 22 f\xE9vrier 1732 (gr\xE9gorien), autre "
                  "jour de la semaine");
        EXPECT_EQ(getDlgItemText(dialog, GO_TO_DATE_OK_BUTTON, 20), "Aller");
        pt::typeText(dialog, GO_TO_DATE_FIELD, "samedi 11e jour du 2e mois intercalaire 2023");
        EXPECT_EQ(readingLines(dialog),
                  std::vector<std::string>{"\xBB Chinois : samedi 1 avril 2023 (gr\xE9gorien)"});
        endDialog(dialog, 0);
    });
}

} // namespace
