#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cp1252/cp1252.h"

namespace {

TEST(Cp1252Test, CodePageConversionsRoundTrip) {
    const std::string utf8 = "FÉVRIER DHÛ'L-HIJJA Décadi €";
    const std::string bytes = cp1252::fromUtf8(utf8);
    EXPECT_EQ(bytes, "F\xC9VRIER DH\xDB'L-HIJJA D\xE9"
                     "cadi \x80");
    EXPECT_EQ(cp1252::toUtf8(bytes), utf8);
    EXPECT_EQ(cp1252::fromUtf8("\xE2\x88\x9E"), "?"); // no infinity sign in the code page
}

TEST(Cp1252Test, LettersChangeCaseInAsciiAndTheLatin1Half) {
    // a A, z Z, à À, ç Ç, é É, ö Ö, ø Ø, þ Þ.
    const struct {
        char small;
        char capital;
    } letters[] = {{'a', 'A'},       {'z', 'Z'},       {'\xE0', '\xC0'}, {'\xE7', '\xC7'},
                   {'\xE9', '\xC9'}, {'\xF6', '\xD6'}, {'\xF8', '\xD8'}, {'\xFE', '\xDE'}};
    for (const auto& letter : letters) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(letter.small)));
        EXPECT_EQ(cp1252::upperCase(letter.small), letter.capital);
        EXPECT_EQ(cp1252::lowerCase(letter.capital), letter.small);
        EXPECT_EQ(cp1252::upperCase(letter.capital), letter.capital);
        EXPECT_EQ(cp1252::lowerCase(letter.small), letter.small);
    }
    // Signs beside the letters, and letters whose other case is elsewhere or nowhere in the
    // code page: × ÷ ß ÿ, œ Œ, š Š.
    for (const char kept : {'@', '[', '`', '{', '0', ' ', '\xD7', '\xF7', '\xDF', '\xFF', '\x9C',
                            '\x8C', '\x9A', '\x8A'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(kept)));
        EXPECT_EQ(cp1252::upperCase(kept), kept);
        EXPECT_EQ(cp1252::lowerCase(kept), kept);
    }
}

TEST(Cp1252Test, CaseBlindComparisonsFoldTheirOwnLetters) {
    // Both fold ASCII; only the code-page one folds ç Ç; neither makes × and ÷, or texts of
    // two lengths, the same.
    const struct {
        std::string_view a;
        std::string_view b;
        bool inCodePage;
        bool inAscii;
    } cases[] = {{"fran\xE7"
                  "ais",
                  "FRAN\xC7"
                  "AIS",
                  true, false},
                 {"Dayglass", "DAYGLASS", true, true},
                 {"language", "LANGUAGE ", false, false},
                 {"x\xD7", "x\xF7", false, false},
                 {"@[", "`{", false, false},
                 {"", "", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(cp1252::equalIgnoringCase(c.a, c.b), c.inCodePage);
        EXPECT_EQ(cp1252::equalIgnoringAsciiCase(c.a, c.b), c.inAscii);
    }
}

TEST(Cp1252Test, TrimmingTakesSpacesAndTabsFromBothEndsOnly) {
    const struct {
        std::string_view text;
        std::string_view trimmed;
    } cases[] = {
        {"  See calendar ", "See calendar"}, {"\t1 \t2\t ", "1 \t2"}, {" \t ", ""}, {"", ""},
        {"\xA0x\xA0", "\xA0x\xA0"}, // a no-break space is text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(cp1252::trimBlanks(c.text), c.trimmed);
    }
}

} // namespace
