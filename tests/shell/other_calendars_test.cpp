// The six calendars that convert by the day number on the desktop: the Type menu's submenu,
// their pages, conversions from and into them, and the kind kept with the options.

#include <string>
#include <vector>

#include "platform/resources.h"
#include "shell_fixture.h"

namespace {

using platform::WindowHandle;

constexpr platform::Point ON_BINOCULARS{100, 330};

struct OtherCalendar {
    int16_t kind;
    uint16_t button;
    const char* english; // the submenu's items
    const char* french;
};

const OtherCalendar otherCalendars[] = {
    {PERSIAN, PERSIAN_BUTTON, "&Persian", "&Persan"},
    {CHINESE, CHINESE_BUTTON, "&Chinese", "&Chinois"},
    {UMM_AL_QURA, UMM_AL_QURA_BUTTON, "&Umm al-Qura", "&Umm al-Qura"},
    {ETHIOPIC, ETHIOPIC_BUTTON, "&Ethiopic", "É&thiopien"_cp1252},
    {COPTIC, COPTIC_BUTTON, "C&optic", "C&opte"},
    {INDIAN, INDIAN_BUTTON, "&Indian national", "&Indien"},
};

class OtherCalendarsTest : public ConversionFixture {
  protected:
    // The drawn line that holds text, or an empty string.
    std::string drawnLineWith(const std::string& text) const {
        for (const auto& [y, line] : repaint()) {
            if (line.find(text) != std::string::npos) {
                return line;
            }
        }
        return {};
    }
};

// The Type menu keeps its items, then a separator and the submenu of the six.
TEST_F(OtherCalendarsTest, TheTypeMenuEndsWithASubmenuOfTheSixInEitherLanguage) {
    const struct {
        const char* menu;
        const char* submenu;
        const char* lastOfTheSeven;
    } menus[] = {{"MENU_1", "&Other calendars", "&French Republicain"},
                 {"MENU_2", "&Autres calendriers", "&Républicain"_cp1252}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        const platform::MenuTemplate* bar = platform::findMenuTemplate(m.menu);
        ASSERT_NE(bar, nullptr);
        const platform::MenuItem& type = bar->items[TYPE_MENU_POSITION];
        ASSERT_EQ(type.itemCount, 9u);
        EXPECT_STREQ(type.items[6].text, m.lastOfTheSeven);
        EXPECT_EQ(type.items[7].kind, platform::MenuItemKind::SEPARATOR);
        const platform::MenuItem& submenu = type.items[8];
        EXPECT_EQ(submenu.kind, platform::MenuItemKind::POPUP);
        EXPECT_STREQ(submenu.text, m.submenu);
        ASSERT_EQ(submenu.itemCount, std::size(otherCalendars));
        for (std::size_t i = 0; i < submenu.itemCount; ++i) {
            EXPECT_EQ(submenu.items[i].id, calendarKindCommand(otherCalendars[i].kind));
            EXPECT_STREQ(submenu.items[i].text, std::string_view(m.menu) == "MENU_1"
                                                    ? otherCalendars[i].english
                                                    : otherCalendars[i].french);
        }
    }
}

// Each page in its own months under its caption, the mark on its item alone; Next and
// Preceding turn its years.
TEST_F(OtherCalendarsTest, EachCalendarShowsItsYearInItsOwnMonths) {
    const struct {
        int16_t kind;
        uint16_t year; // the one that holds 1 January 1995, the page shown before
        const char* caption;
        const char* firstMonth;
    } pages[] = {
        {PERSIAN, 1373, "1373 — Persian", "FARVARDIN"},
        {CHINESE, 1994, "1994 — Chinese (jiaxu, Dog)", "Month 1"},
        {UMM_AL_QURA, 1415, "1415 — Umm al-Qura", "MUHARRAM"},
        {ETHIOPIC, 1987, "1987 — Ethiopic", "MESKEREM"},
        {COPTIC, 1711, "1711 — Coptic", "THOUT"},
        {INDIAN, 1916, "1916 — Indian national", "CHAITRA"},
    };
    startTall();
    for (const auto& page : pages) {
        SCOPED_TRACE(page.caption);
        choose(calendarKindCommand(GREGORIAN_STANDARD));
        showYear(1995);
        choose(calendarKindCommand(page.kind));
        EXPECT_EQ(viewCalendar, page.kind);
        EXPECT_EQ(viewYear, page.year);
        EXPECT_EQ(platform::getWindowText(window), cp1252::fromUtf8(page.caption));
        for (int16_t kind = firstCalendarKind; kind <= lastKind; ++kind) {
            EXPECT_EQ(marked(calendarKindCommand(kind)), kind == page.kind) << kind;
        }
        EXPECT_NE(drawnLineWith(page.firstMonth), "");
        choose(COMMAND_NEXT_YEAR);
        EXPECT_EQ(viewYear, page.year + 1);
        choose(COMMAND_PRECEDING_YEAR);
        EXPECT_EQ(viewYear, page.year);
    }
}

// Chinese 2025 has a leap sixth month: a fifth band, headed as such in both languages.
TEST_F(OtherCalendarsTest, AChineseLeapMonthIsHeadedAsSuch) {
    for (const int16_t lang : {ENGLISH, FRENCH}) {
        writeSettings(lang == FRENCH ? "[dayglass]\nLANGUAGE=FRANÇAIS\ntype=9\n"_cp1252
                                     : "[dayglass]\nLANGUAGE=ENGLISH\ntype=9\n");
        startTall();
        showYear(2025);
        EXPECT_EQ(layoutLines[CHINESE], 45);
        const std::string sixth = lang == FRENCH ? "6e mois" : "Month 6";
        const std::string leap = lang == FRENCH ? "6e mois intercalaire" : "Leap month 6";
        const std::string line = drawnLineWith(leap);
        EXPECT_NE(line, "") << lang;
        EXPECT_NE(drawnLineWith(sixth), line) << "the leap month stands after its namesake";
    }
}

// From the standard page into each of the six and back to its page with the day marked.
TEST_F(OtherCalendarsTest, TheBinocularsShowTheConvertedDayOnThePageOfEachCalendar) {
    const struct {
        int16_t kind;
        uint16_t year;
        int16_t slot;
        const char* line;
    } cases[] = {
        {PERSIAN, 1373, 12, " Wednesday, 24 ESFAND 1373 "},
        {CHINESE, 1995, 2, " Wednesday, 15 Month 2 1995 "},
        {UMM_AL_QURA, 1415, 10, " Wednesday, 13 SHAWWÂL 1415 "_cp1252},
        {ETHIOPIC, 1987, 7, " Wednesday, 6 MEGABIT 1987 "},
        {COPTIC, 1711, 7, " Wednesday, 6 PAREMHAT 1711 "},
        {INDIAN, 1916, 12, " Wednesday, 24 PHALGUNA 1916 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        startTall();
        const OtherCalendar& calendar = otherCalendars[c.kind - firstDayNumberKind];
        testing_::onNextDialog([&](WindowHandle dialog) {
            testing_::clickControl(dialog, calendar.button);
            EXPECT_EQ(platform::getDlgItemText(dialog, RESULT_LINE_EDIT, 200), c.line);
            testing_::leftClick(dialog, ON_BINOCULARS);
        });
        testing_::leftDoubleClick(window, pointOfCharacter(5, 60)); // 15 March 1995
        EXPECT_EQ(viewCalendar, c.kind);
        EXPECT_EQ(viewYear, c.year);
        EXPECT_EQ(markerMonth, c.slot);
        EXPECT_TRUE(marked(calendarKindCommand(c.kind)));
        testing_::clearDrawing();
        testing_::paint(window);
        ASSERT_EQ(yellowRuns().size(), 1u);
    }
}

// A day of each page converts into the standard calendar, with the day as its page names it.
TEST_F(OtherCalendarsTest, ADayOfEachPageConvertsIntoTheStandardCalendar) {
    startTall();
    for (const OtherCalendar& calendar : otherCalendars) {
        SCOPED_TRACE(calendar.english);
        choose(calendarKindCommand(calendar.kind));
        // Ctrl+Home: today's page in that calendar.
        platform::sendMessage(window, platform::WM_KEYDOWN, platform::KEY_HOME,
                              platform::MK_CONTROL);
        ASSERT_EQ(markerShown, 1);
        ASSERT_TRUE(locateMarkedDay());
        testing_::onNextDialog([&](WindowHandle dialog) {
            EXPECT_TRUE(platform::isDlgButtonChecked(dialog, calendar.button));
            testing_::clickControl(dialog, GREGORIAN_STANDARD_BUTTON);
            EXPECT_EQ(platform::getDlgItemText(dialog, RESULT_LINE_EDIT, 200),
                      " Wednesday, 15 MARCH 1995 ");
            testing_::leftClick(dialog, ON_BINOCULARS);
        });
        testing_::leftDoubleClick(window, pointOfCharacter(markerLine, markerColumn + 1));
        EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
        EXPECT_EQ(viewYear, 1995);
    }
}

// The kind shown is kept with the options; the file an older build reads names a kind it
// does not know, which the settings test shows falls back without losing the others.
TEST_F(OtherCalendarsTest, ThePageShownIsKeptWithTheOptions) {
    startTall();
    choose(calendarKindCommand(CHINESE));
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_EQ(setting("type"), "9");

    startTall();
    EXPECT_EQ(viewCalendar, CHINESE);
    EXPECT_EQ(viewYear, 1995);
    EXPECT_EQ(weekStartsSunday, 0);
    EXPECT_TRUE(marked(calendarKindCommand(CHINESE)));
    EXPECT_EQ(platform::getWindowText(window), "1995 — Chinese (yihai, Pig)"_cp1252);
}

} // namespace
