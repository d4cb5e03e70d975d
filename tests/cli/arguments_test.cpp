#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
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
        {"Persian", PERSIAN},
        {"8", PERSIAN},
        {"13", INDIAN},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseKind(c.text), c.kind) << c.text;
        EXPECT_EQ(parseKind(kindName(c.kind)), c.kind);
    }
    for (const char* text : {"", "0", "14", "-1", "01", "gregorian2", "beyond-limit", " 1", "1 ",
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

// The language variables as a case gives them, restored afterwards.
class LocaleVariables {
  public:
    explicit LocaleVariables(std::initializer_list<std::pair<const char*, const char*>> set) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                       : std::nullopt);
            unsetenv(name);
        }
        for (const auto& [name, value] : set) {
            setenv(name, value, 1);
        }
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;
    ~LocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

  private:
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(ArgumentsTest, OptionsAnywhereUntilTheEndOfOptions) {
    const struct {
        std::vector<std::string_view> args;
        std::vector<std::string_view> operands;
        bool json;
        std::vector<std::string_view> marked; // the values --mark took
        int16_t language;
    } cases[] = {
        {{"uk", "--json", "1750", "-", "2"}, {"uk", "1750", "-", "2"}, true, {}, ENGLISH},
        {{"--mark", "3", "15", "uk"}, {"uk"}, false, {"3", "15"}, ENGLISH},
        {{"--french", "uk", "--english", "--french"}, {"uk"}, false, {}, FRENCH},
        {{"--french", "--english"}, {}, false, {}, ENGLISH},
        {{"--", "--json", "-5"}, {"--json", "-5"}, false, {}, ENGLISH},
        {{"--json", "--", "--"}, {"--"}, true, {}, ENGLISH},
        {{"--mark", "--", "1", "--french"}, {}, false, {"--", "1"}, FRENCH},
    };
    const LocaleVariables none({});
    for (const auto& c : cases) {
        bool json = false;
        std::vector<std::string_view> marked;
        const CommandLine line = readCommandLine(
            c.args,
            {flag("--json", json),
             {"--mark", 2, [&](Arguments values) { marked.assign(values.begin(), values.end()); },
              "--mark takes two"}});
        EXPECT_EQ(line.operands, c.operands) << c.args.front();
        EXPECT_EQ(json, c.json) << c.args.front();
        EXPECT_EQ(marked, c.marked) << c.args.front();
        EXPECT_EQ(line.language, c.language) << c.args.front();
    }
}

TEST_F(ArgumentsTest, OptionsRefusedWithTheirReason) {
    const struct {
        std::vector<std::string_view> args;
        const char* message;
    } cases[] = {
        {{"uk", "--jsn"}, "unknown option '--jsn'"},
        {{"--json=yes"}, "unknown option '--json=yes'"},
        {{"uk", "--mark", "3"}, "--mark takes two"},
        {{"--French"}, "unknown option '--French'"},
    };
    for (const auto& c : cases) {
        bool json = false;
        try {
            readCommandLine(c.args, {flag("--json", json),
                                     {"--mark", 2, [](Arguments) {}, "--mark takes two"}});
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(ArgumentsTest, TheLanguageOfTheLocaleUnlessOneIsGiven) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> variables;
        int16_t language;
    } cases[] = {
        {{}, ENGLISH},
        {{{"LANG", "fr_FR.UTF-8"}}, FRENCH},
        {{{"LANG", "fr"}}, FRENCH},
        {{{"LANG", "fr_CA.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, ENGLISH},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_BE.UTF-8"}}, FRENCH},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "C"}}, ENGLISH},
        {{{"LANG", "C"}, {"LC_ALL", "fr_CH.UTF-8"}}, FRENCH},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_FR"}}, FRENCH},
        {{{"LANG", "de_DE.UTF-8"}}, ENGLISH},
        {{{"LANG", "FR_fr"}}, ENGLISH},
    };
    for (const auto& c : cases) {
        const LocaleVariables set(c.variables);
        EXPECT_EQ(localeLanguage(), c.language);
        const std::string_view english[] = {"--english"};
        EXPECT_EQ(readCommandLine(english, {}).language, ENGLISH);
        const std::string_view french[] = {"--french"};
        EXPECT_EQ(readCommandLine(french, {}).language, FRENCH);
    }
}

TEST_F(ArgumentsTest, BlanksAroundTheWordsOfADate) {
    const struct {
        std::vector<std::string_view> texts;
        std::vector<std::string_view> words;
    } cases[] = {
        {{" 2000-01-01"}, {"2000-01-01"}},
        {{"2000-01-01 \t"}, {"2000-01-01"}},
        {{"\t2000", " 1 ", "1"}, {"2000", "1", "1"}},
        {{"2000 1 1"}, {"2000", "1", "1"}},
        {{"", "  ", "today"}, {"today"}},
        {{"1 2 3 4 5 6"}, {"1", "2", "3", "4"}},
        {{"2000\n1"}, {"2000\n1"}},
    };
    for (const auto& c : cases) {
        DateWords found;
        for (const std::string_view text : c.texts) {
            addDateWords(found, text);
        }
        const Arguments all = found.all();
        EXPECT_EQ(std::vector<std::string_view>(all.begin(), all.end()), c.words)
            << c.texts.front();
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
        {GREGORIAN_STANDARD, {"5001-02-30"}, "year 5001 is outside 1 to 5000 for standard"},
        {ISLAMIC, {"4514-02-30"}, "year 4514 is outside 1 to 4513 for islamic"},
        {REPUBLICAN, {"15-01-01"}, "year 15 is outside 1 to 14 for republican"},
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

// A date in a year after its kind's last one lies past the last day handled.
TEST_F(ArgumentsTest, DatesAfterTheLastYear) {
    const struct {
        int16_t kind;
        std::vector<std::string_view> words;
    } cases[] = {
        {GREGORIAN_STANDARD, {"5001-01-01"}},
        {GREGORIAN_UK, {"5001", "2", "29"}},
        {JULIAN, {"32767-12-31"}},
        {HEBREW, {"8762-07-29"}},
        {ISLAMIC, {"4514-12-30"}},
    };
    for (const auto& c : cases) {
        const SourceDate date = parseDate(c.kind, c.words);
        EXPECT_TRUE(date.pastLastDay) << c.words[0];
        EXPECT_EQ(date.kind, c.kind);
    }
    EXPECT_FALSE(
        parseDate(GREGORIAN_STANDARD, std::vector<std::string_view>{"5000-12-31"}).pastLastDay);
}

} // namespace
