#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "engine/calendar.h"

namespace {

class ArgumentsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetCalendarEngine(); }
    void TearDown() override { resetCalendarEngine(); }
};

TEST_F(ArgumentsTest, KindsByNameInAnyCaseOrNumber) {
    const struct {
        const char* text;
        int16_t kind;
    } accepted[] = {
        {"standard", GREGORIAN_STANDARD},
        {"gregorian", GREGORIAN_STANDARD},
        {"Gregorian", GREGORIAN_STANDARD},
        {"france", GREGORIAN_FRANCE},
        {"UK", GREGORIAN_UK},
        {"julian", JULIAN},
        {"Hebrew", HEBREW},
        {"ISLAMIC", ISLAMIC},
        {"republican", REPUBLICAN},
        {"1", GREGORIAN_STANDARD},
        {"5", HEBREW},
        {"7", REPUBLICAN},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseKind(c.text), c.kind) << c.text;
        EXPECT_EQ(parseKind(kindName(c.kind)), c.kind);
    }
    for (const char* text : {"", "0", "8", "01", "gregorian2", "beyond-limit", " 1", "1 ",
                             "standard ", "standar", "st\xC3\xA0ndard"}) {
        EXPECT_THROW(parseKind(text), UsageError) << '"' << text << '"';
    }
}

TEST_F(ArgumentsTest, IntegersAreStrictDecimals) {
    const struct {
        const char* text;
        int32_t value;
    } accepted[] = {
        {"0", 0}, {"1995", 1995}, {"-4", -4}, {"007", 7}, {"2147483647", 2147483647},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseInteger(c.text, "YEAR"), c.value) << c.text;
    }
    for (const char* text : {"", "-", "+5", " 5", "5 ", "12abc", "0x10", "1e3", "1.5", "٣",
                             "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(parseInteger(text, "YEAR"), UsageError) << '"' << text << '"';
    }
    EXPECT_EQ(parseIntegerIn("1583", "YEAR", 1583, 5000), 1583);
    EXPECT_EQ(parseIntegerIn("5000", "YEAR", 1583, 5000), 5000);
    EXPECT_THROW(parseIntegerIn("1582", "YEAR", 1583, 5000), UsageError);
    EXPECT_THROW(parseIntegerIn("5001", "YEAR", 1583, 5000), UsageError);
}

// A message keeps to one line of readable UTF-8 and does not repeat a huge argument whole.
TEST_F(ArgumentsTest, ArgumentsAreQuotedOnOneLineAndCutShort) {
    const std::string forty(40, 'x');
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"standard", "'standard'"},
        {"", "''"},
        {"19\n95", "'19?95'"},
        {"\t\x7F\x1B[7m", "'?\?\?[7m'"},
        {"VEND\xC3\x89MIAIRE", "'VEND\xC3\x89MIAIRE'"}, // UTF-8 is kept
        {"\xE2\x82\xAC", "'\xE2\x82\xAC'"},
        {"\xF0\x9F\x93\x85", "'\xF0\x9F\x93\x85'"},
        {"a\xC3", "'a?'"},           // a sequence cut short
        {"\xC0\xAF", "'?\?'"},       // an overlong form
        {"\xED\xA0\x80", "'?\?\?'"}, // a surrogate
        {"\xC2\x85", "'?\?'"},       // a C1 control
        {"\xE9t\xE9", "'?t?'"},      // Latin-1, not UTF-8
        {forty, "'" + forty + "'"},
        {forty + "y", "'" + forty + "...'"},
        {std::string(100000, 'z'), "'" + std::string(40, 'z') + "...'"},
        // Characters are counted, and never cut inside.
        {std::string(20, 'a') + std::string(30, '\xC3'),
         "'" + std::string(20, 'a') + std::string(20, '?') + "...'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotedArgument(c.text), c.quoted) << c.text.substr(0, 60);
    }
    std::string accents;
    for (int i = 0; i < 50; ++i) {
        accents += "\xC3\x89";
    }
    EXPECT_EQ(quotedArgument(accents), "'" + accents.substr(0, 80) + "...'");
}

TEST_F(ArgumentsTest, FlagsAreTakenOutAnywhere) {
    bool json = false;
    bool oldStyleGiven = false;
    const std::string_view args[] = {"uk", "--json", "1750", "-", "--old-style", "2"};
    const std::vector<std::string_view> rest =
        withoutFlags(args, {{"--json", &json}, {"--old-style", &oldStyleGiven}});
    EXPECT_EQ(rest, (std::vector<std::string_view>{"uk", "1750", "-", "2"}));
    EXPECT_TRUE(json);
    EXPECT_TRUE(oldStyleGiven);

    const std::string_view unknown[] = {"uk", "--jsn"};
    try {
        withoutFlags(unknown, {{"--json", &json}});
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "unknown option '--jsn'");
    }
}

TEST_F(ArgumentsTest, DatesInEveryForm) {
    const struct {
        int16_t kind;
        std::vector<std::string_view> words;
        bool oldStyle;
        int16_t y, m, d;
    } cases[] = {
        {GREGORIAN_STANDARD, {"2026", "12", "22"}, false, 2026, 12, 22},
        {GREGORIAN_STANDARD, {"2026-12-22"}, false, 2026, 12, 22},
        {GREGORIAN_STANDARD, {"0001-01-01"}, false, 1, 1, 1},
        {GREGORIAN_STANDARD, {"1-1-1"}, false, 1, 1, 1},
        {REPUBLICAN, {"0014-04-10"}, false, 14, 4, 10},
        {HEBREW, {"5755-07-13"}, false, 5755, 7, 13},
        {HEBREW, {"5756-06-29"}, false, 5756, 6, 29},
        {GREGORIAN_UK, {"1747-02-29"}, true, 1747, 2, 29},
        {GREGORIAN_UK, {"0000-01-01"}, true, 0, 1, 1},
    };
    for (const auto& c : cases) {
        oldStyle = c.oldStyle ? 1 : 0;
        const SourceDate date = parseDate(c.kind, c.words);
        EXPECT_EQ(date.kind, c.kind);
        EXPECT_EQ(date.year, c.y) << c.words[0];
        EXPECT_EQ(date.month, c.m) << c.words[0];
        EXPECT_EQ(date.day, c.d) << c.words[0];
    }
}

TEST_F(ArgumentsTest, DatesRefusedWithTheirReason) {
    const struct {
        int16_t kind;
        std::vector<std::string_view> words;
        const char* message;
    } cases[] = {
        {GREGORIAN_STANDARD, {}, "no date given"},
        {GREGORIAN_STANDARD, {"2026", "12"}, "a date is YEAR MONTH DAY, YYYY-MM-DD or today"},
        {GREGORIAN_STANDARD,
         {"2026", "12", "22", "1"},
         "a date is YEAR MONTH DAY, YYYY-MM-DD or today"},
        {GREGORIAN_STANDARD, {"2026-12"}, "date '2026-12' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"2026-12-22-1"}, "date '2026-12-22-1' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"2026-12-"}, "date '2026-12-' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"2026-+1-01"}, "date '2026-+1-01' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"2026/12/22"}, "date '2026/12/22' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"tomorrow"}, "date 'tomorrow' is not YYYY-MM-DD"},
        {GREGORIAN_STANDARD, {"2026-02-30"}, "no such day in standard: 2026-02-30"},
        {GREGORIAN_STANDARD, {"2026", "2", "30"}, "no such day in standard: 2026 2 30"},
        {GREGORIAN_STANDARD, {"99999999999-1-1"}, "YEAR '99999999999' is out of range"},
        {GREGORIAN_STANDARD, {"5001-01-01"}, "year 5001 is outside 1 to 5000 for standard"},
        {GREGORIAN_STANDARD, {"2000", "1", "1st"}, "DAY '1st' is not a whole number"},
        {HEBREW, {"5756-07-01"}, "no such day in hebrew: 5756-07-01"},
        {GREGORIAN_UK, {"0000-01-01"}, "year 0 is outside 1 to 5000 for uk"},
    };
    for (const auto& c : cases) {
        try {
            parseDate(c.kind, c.words);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
