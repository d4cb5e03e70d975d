// The one table of calendar kinds: every row names its kind in every form and both languages,
// and dayglass-cli reads every keyword and number back as that kind.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "engine/calendar_kinds.h"

namespace {

struct Form {
    const char* name;
    TwoLanguages CalendarKindRow::*texts;
};
constexpr Form forms[] = {
    {"title", &CalendarKindRow::title},
    {"reader name", &CalendarKindRow::readerName},
    {"tooltip name", &CalendarKindRow::tooltipName},
    {"conversion label", &CalendarKindRow::conversionLabel},
};

TEST(KindTableTest, EveryKindHasEveryFormInBothLanguages) {
    for (const CalendarKindRow& row : calendarKinds) {
        EXPECT_FALSE(row.keyword.empty()) << row.kind;
        for (const Form& form : forms) {
            for (const int16_t lang : {ENGLISH, FRENCH}) {
                const char* const text = (row.*form.texts).in(lang);
                EXPECT_TRUE(text != nullptr && *text != '\0')
                    << row.keyword << ' ' << form.name << " in language " << lang;
            }
        }
    }
}

TEST(KindTableTest, EveryKindTheEngineConvertsHasOneRow) {
    std::set<int16_t> numbers;
    std::set<std::string_view> keywords;
    for (const CalendarKindRow& row : calendarKinds) {
        EXPECT_TRUE(numbers.insert(row.kind).second) << "kind " << row.kind << " twice";
        EXPECT_TRUE(keywords.insert(row.keyword).second) << row.keyword << " twice";
    }
    for (int16_t kind = firstCalendarKind; kind <= lastCalendarKind; ++kind) {
        EXPECT_EQ(calendarKindRow(kind).kind, kind);
    }
    EXPECT_STREQ(calendarKindRow(0).title.in(ENGLISH), "");
}

TEST(KindTableTest, EveryKeywordAndNumberReadsBackThroughTheParser) {
    for (const CalendarKindRow& row : calendarKinds) {
        std::string capitals(row.keyword);
        for (char& c : capitals) {
            c = cp1252::upperCase(c);
        }
        for (const std::string& text :
             {std::string(row.keyword), capitals, std::to_string(row.kind)}) {
            EXPECT_EQ(parseKind(text), row.kind) << text;
        }
        EXPECT_EQ(kindName(row.kind), row.keyword);
    }
}

} // namespace
