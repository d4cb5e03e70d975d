#pragma once
// The words of the date reader: a text cut into numbers, words, calendar escapes and phrases,
// and the tables of the names a date is written with. For the reader alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/date_reader.h"

namespace date_words {

enum class TokenKind : uint8_t { number, word, slash, dash, escape, phrase };

// Made whole by the cutter as it adds each one: the rows of Tokens are left unset until then,
// as a text of a few words fills only a few of them.
struct Token {
    TokenKind kind;
    std::string_view text;   // as written; an escape's name or a phrase without its marks
    std::string_view folded; // a word in small ASCII letters, accents dropped
    int32_t value;           // a number's value, held below a bound no date reaches
    uint8_t digits;          // a number's count of digits
    bool ordinal;            // a number written 1st, 2nd, 3rd, 11th, 1er, 3e
    bool leapMark;           // a number written with L after it: a Chinese leap month's, 6L
};

// A text of more tokens or bytes than these is no date.
inline constexpr std::size_t maxTokens = 40;
inline constexpr std::size_t maxTextBytes = 480;

struct Tokens {
    std::array<Token, maxTokens> items; // the first count of them
    std::size_t count = 0;
    std::array<char, maxTextBytes> foldedBytes;
    // The piece that could not be cut into tokens; empty when all could.
    std::string_view unreadable;
};

// Cuts text into tokens: blanks, commas, full stops and apostrophes separate, a hyphen is a
// dash between digits and a separator elsewhere. Returns false with the unreadable piece set
// when the text holds a character of no token.
bool tokenize(std::string_view text, Tokens& tokens);

// The kinds of month names.
enum class MonthFamily : uint8_t {
    civil,
    hebrew,
    islamic,
    republican,
    persian,
    coptic,
    ethiopic,
    indian,
    chinese
};

struct MonthName {
    MonthFamily family;
    int16_t month;       // civil 1..12; Hebrew slot 1..13; Islamic 1..12; Republican 1..13;
                         // Chinese 1..12, the number a leap month shares
    bool adarOfLeapYear; // Hebrew ADR (5.5.1 and 7.0): Adar I of a leap year, the one Adar
                         // of a common year
    bool gedcomCode;     // one of the codes GEDCOM writes (JAN, TSH, VEND ...)
    bool leapMonth;      // a Chinese leap month, after the month whose number it shares
};

// Words of a date other than months: what a word, or the words from a token on, stand for.
enum class WordMeaning : uint8_t {
    weekday,      // value: 1 Sunday to 7 Saturday
    decadeDay,    // value: 1 Primidi to 10 Décadi
    qualifier,    // value: a DateQualifier
    rangeAnd,     // AND, et
    rangeTo,      // TO, à, au
    calendar,     // value: a ReadingCalendar
    beforeChrist, // B.C., BCE, av. J.-C.
    annoDomini,   // AD, CE, apr. J.-C.: the default, passed over
    republicanAn, // "an" before a Republican year
    filler,       // the, of, le, l': passed over
};

struct Match {
    std::size_t length; // tokens taken
    int16_t value;
};

// The longest month name at tokens[at], and how many tokens it takes: a month of the tables,
// or a Chinese month by its number ("Month 6", "Leap month 6", "6e mois intercalaire", and
// after a French day "jour du 6e mois").
std::optional<std::pair<MonthName, std::size_t>> monthAt(const Tokens& tokens, std::size_t at);
// The longest word of that meaning at tokens[at].
std::optional<Match> wordAt(const Tokens& tokens, std::size_t at, WordMeaning meaning);
// A Roman numeral I to XIV (the Republican years) as the token's value.
std::optional<int16_t> romanYear(const Token& token);

} // namespace date_words

// readDate without its shortcut for the commonest GEDCOM forms, whose readings must be the
// same: for the tests that hold the two together.
DateReadings readDateByGrammarAlone(std::string_view text, DateSyntax syntax,
                                    const Region* region = nullptr);
