// The page's title: the year and the name of its calendar in the language shown.

#include <string>

#include "layout_fixture.h"

namespace {

struct TitleCase {
    int16_t kind;
    uint16_t year;
    int16_t language;
    std::string title; // UTF-8
};

const TitleCase titleCases[] = {
    {GREGORIAN_STANDARD, 1995, ENGLISH, "1995 — Gregorian"},
    {GREGORIAN_FRANCE, 1995, ENGLISH, "1995 — Gregorian (France)"},
    {GREGORIAN_UK, 1995, ENGLISH, "1995 — Gregorian (UK)"},
    {JULIAN, 1995, ENGLISH, "1995 — Julian"},
    {HEBREW, 5755, ENGLISH, "5755 — Hebrew"},
    {ISLAMIC, 1415, ENGLISH, "1415 — Islamic"},
    {REPUBLICAN, 3, ENGLISH, "3 — Republican"},
    {GREGORIAN_STANDARD, 1995, FRENCH, "1995 — Grégorien"},
    {GREGORIAN_FRANCE, 1582, FRENCH, "1582 — Grégorien (France)"},
    {GREGORIAN_UK, 1700, FRENCH, "1700 — Grégorien (Royaume-Uni)"},
    {JULIAN, 1, FRENCH, "1 — Julien"},
    {HEBREW, 3764, FRENCH, "3764 — Hébraïque"},
    {ISLAMIC, 4513, FRENCH, "4513 — Islamique"},
    {REPUBLICAN, 14, FRENCH, "14 — Républicain"},
    {PERSIAN, 1405, ENGLISH, "1405 — Persian"},
    {CHINESE, 2026, ENGLISH, "2026 — Chinese (bingwu, Horse)"},
    {CHINESE, 2027, FRENCH, "2027 — Chinois (dingwei, Chèvre)"},
    {UMM_AL_QURA, 1448, FRENCH, "1448 — Umm al-Qura"},
    {ETHIOPIC, 2019, FRENCH, "2019 — Éthiopien"},
    {COPTIC, 1743, ENGLISH, "1743 — Coptic"},
    {INDIAN, 1948, ENGLISH, "1948 — Indian national"},
    // Years are unsigned, as the caption has always shown them.
    {GREGORIAN_STANDARD, 65535, ENGLISH, "65535 — Gregorian"},
};

TEST(PageTitle, NamesTheCalendarAfterTheYearInTheLanguage) {
    for (const TitleCase& c : titleCases) {
        EXPECT_EQ(cp1252::toUtf8(pageTitle(c.kind, c.year, c.language)), c.title)
            << "kind " << c.kind << " language " << c.language;
    }
}

TEST(PageTitle, IsCodePage1252WithTheDashAsOneByte) {
    EXPECT_EQ(pageTitle(HEBREW, 5755, FRENCH), "5755 \x97 H\xE9"
                                               "bra\xEF"
                                               "que");
}

TEST(PageTitle, AKindOfNoCalendarGivesTheBareYear) {
    EXPECT_EQ(pageTitle(0, 1995, ENGLISH), "1995");
    EXPECT_EQ(pageTitle(BEYOND_LIMIT, 1995, FRENCH), "1995");
}

} // namespace
