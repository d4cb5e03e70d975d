/*
 * Cuts the text of a date into tokens and recognises the words in them: month names of several
 * calendars, weekdays, qualifiers, eras and calendar names, in English and French. tokenize must
 * run first; it folds each word to lower case without accents, and the lookups compare that folded
 * form with tables spelled the same way. A lookup starts at a token index and, except for
 * romanYear, also reports how many tokens it matched, so the caller knows where to go on. The
 * lookups change nothing, so several readings can be tried at one place. Tokens view the caller's
 * text and the Tokens object's own folded bytes, so both must outlive their use.
 */
#include "engine/date_words.h"

#include <algorithm>
#include <span>
#include <utility>

#include "cp1252/cp1252.h"
#include "engine/date_reader.h"

namespace date_words {

namespace {

// A number beyond every year a date can name stops growing here, so that no text overflows it.
constexpr int32_t numberCeiling = 1000000;

constexpr char32_t noBreakSpace = 0xA0;
constexpr char32_t leftQuote = 0x2018;
constexpr char32_t rightQuote = 0x2019; // the typographic apostrophe
constexpr char32_t firstLatin1Letter = 0xC0;
constexpr char32_t lastLatin1Letter = 0xFF;
constexpr char32_t smallOe = 0x153;
constexpr char32_t capitalOe = 0x152;

// The letters À to ÿ without their accents; '\0' for × and ÷, which are no letters.
constexpr char latin1Bases[] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                               "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The underscore counts as a letter so that FRENCH_R stays one word and can match "french_r" in
// wordTable.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Separators part words and leave no token. The apostrophes are among them, so "jusqu'au" becomes
// the two words that the table spells "jusqu au", and the full stop lets "b.c." match "b c". A
// line break is not listed, so it makes the text unreadable.
bool isSeparator(char32_t c) {
    return c == ' ' || c == '\t' || c == ',' || c == '.' || c == '\'' || c == noBreakSpace ||
           c == leftQuote || c == rightQuote || c == ';' || c == ':';
}

// The folded letters of one code point, or nothing when it is no letter.
std::string_view foldedLetter(char32_t c, char (&ascii)[1]) {
    // ASCII is only lowered here, with no check that it is a letter; isLetterStart sorts digits
    // and signs out before it comes to this function. The view returned points into the caller's
    // buffer, so it holds only until that buffer is used again.
    if (c < 0x80) {
        ascii[0] = cp1252::lowerCase(static_cast<char>(c));
        return {ascii, 1};
    }
    if (c >= firstLatin1Letter && c <= lastLatin1Letter) {
        // The table has 32 entries for each case, in code point order. For é, 0xE9 - 0xC0 = 41,
        // the tenth entry of the second row, which is 'e'.
        const char base = latin1Bases[c - firstLatin1Letter];
        if (base == '\0') {
            return {};
        }
        ascii[0] = base;
        return {ascii, 1};
    }
    // The ligature lies outside Latin-1 and is the one case that folds to two letters, which is
    // why the function returns a view and not a single char.
    if (c == smallOe || c == capitalOe) {
        return "oe";
    }
    return {};
}

// Needs i below text.size(). A character of several bytes counts as a letter exactly when
// foldedLetter has something for it, so a word token always ends up with at least one folded byte;
// monthAt and wordAt rely on that when they read folded[0].
bool isLetterStart(std::string_view text, std::size_t i) {
    if (isAsciiLetter(text[i])) {
        return true;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
        return false;
    }
    // The decoder moves the position it is given, so it works on a copy and leaves the caller's
    // index alone.
    std::size_t at = i;
    char ascii[1];
    return !foldedLetter(cp1252::decodeUtf8(text, at), ascii).empty();
}

// Walks the text once from left to right. Each handler starts with at_ on its first byte, moves
// at_ past what it consumes and returns false to stop the whole run, after setting
// tokens_.unreadable to the part that could not be read.
class Cutter {
  public:
    Cutter(std::string_view text, Tokens& tokens) : text_(text), tokens_(tokens) {}

    bool run() {
        // This limit also bounds the writes to foldedBytes in word(), which have no check of their
        // own: a letter folds to no more bytes than its UTF-8 form takes (é two to one, œ two to
        // two), so the folded bytes cannot outnumber those of the text.
        if (text_.size() > maxTextBytes) {
            tokens_.unreadable = text_;
            return false;
        }
        // An empty text never enters the loop and succeeds with no tokens.
        while (at_ < text_.size()) {
            if (!step()) {
                return false;
            }
        }
        return true;
    }

  private:
    // Takes one token, or skips one separator or hyphen. The signs with a meaning of their own are
    // tested before letters and separators, and whatever falls through all the tests ends the run.
    bool step() {
        const char c = text_[at_];
        if (isDigit(c)) {
            return number();
        }
        if (c == '/') {
            return single(TokenKind::slash);
        }
        if (c == '-') {
            // 2023-02L-11: a leap month's mark ends its number.
            const bool afterNumber = at_ > 0 && (isDigit(text_[at_ - 1]) || at_ == leapMarkEnd_);
            const bool betweenDigits =
                afterNumber && at_ + 1 < text_.size() && isDigit(text_[at_ + 1]);
            if (betweenDigits) {
                return single(TokenKind::dash);
            }
            // A hyphen that does not stand directly between two numbers is skipped like a
            // separator. "J.-C." gives the words j and c, "12-May" a number and a word, and "12 -
            // 14" two numbers with no dash token between them.
            ++at_;
            return true;
        }
        if (c == '@') {
            return escape();
        }
        if (c == '(') {
            return phrase();
        }
        if (isLetterStart(text_, at_)) {
            return word();
        }
        // next ends up behind the whole code point, so that a character of several bytes is
        // skipped or reported in one piece.
        std::size_t next = at_;
        const char32_t point = cp1252::decodeUtf8(text_, next);
        if (isSeparator(point)) {
            at_ = next;
            return true;
        }
        tokens_.unreadable = text_.substr(at_, next - at_);
        return false;
    }

    // The one place where tokens are stored. When all maxTokens slots are taken, the whole text is
    // reported, since no single part of it is at fault.
    bool add(const Token& token) {
        if (tokens_.count == maxTokens) {
            tokens_.unreadable = text_;
            return false;
        }
        tokens_.items[tokens_.count++] = token;
        return true;
    }

    bool single(TokenKind kind) {
        const bool added = add({kind, text_.substr(at_, 1), {}, 0, 0, false, false});
        ++at_;
        return added;
    }

    // Reads a run of digits and the letters that touch it. The token's text covers the digits
    // alone; a suffix survives only as the ordinal or leapMark flag.
    bool number() {
        const std::size_t start = at_;
        Token token{TokenKind::number, {}, {}, 0, 0, false, false};
        while (at_ < text_.size() && isDigit(text_[at_])) {
            // Limiting the value at each digit keeps the next step small: at most 1000000 * 10 +
            // 9, which fits 32 bits. A run such as 12345678 therefore ends as 1000000.
            token.value = std::min(token.value * 10 + (text_[at_] - '0'), numberCeiling);
            // Counts leading zeros too, so "02" has the value 2 and two digits. The limit of 255
            // is what the narrow type can hold.
            token.digits = static_cast<uint8_t>(std::min<std::size_t>(at_ - start + 1, 255));
            ++at_;
        }
        token.text = text_.substr(start, at_ - start);
        // The number goes in before its suffix is read, because the code below finds it as the
        // token just before the suffix.
        if (!add(token)) {
            return false;
        }
        // An ordinal's letters follow its digits: 1st 2nd 3rd 11th 1er 1re 3e 2ème.
        if (at_ == text_.size() || !isLetterStart(text_, at_)) {
            return true;
        }
        // word() does the folding, so 1ER, 2ème and 2EME need no care here. It also stores a
        // token, which is taken off again below; a suffix thus needs a free slot for a moment.
        if (!word()) {
            return false;
        }
        constexpr std::string_view ordinalEnds[] = {"st", "nd", "rd", "th", "er", "re", "e", "eme"};
        // Lowering the count removes the suffix token, but its folded bytes stay in place, so the
        // view remains valid. After this line, count - 1 is the index of the number.
        const std::string_view suffix = tokens_.items[--tokens_.count].folded;
        if (suffix == "l") {
            tokens_.items[tokens_.count - 1].leapMark = true;
            leapMarkEnd_ = at_;
            return true;
        }
        // The suffix must equal an ending in full. Which ending goes with which number is not
        // compared, so "2th" is an ordinal as well.
        for (const std::string_view end : ordinalEnds) {
            if (suffix == end) {
                tokens_.items[tokens_.count - 1].ordinal = true;
                return true;
            }
        }
        // Other letters glued to digits stop the run: "5may" is reported as unreadable, while "5
        // may" gives a number and a word.
        tokens_.unreadable = text_.substr(start, at_ - start);
        return false;
    }

    bool escape() {
        // @#DJULIAN@, @#DFRENCH R@: the name between "@#D" and the next '@'.
        const std::size_t close = text_.find('@', at_ + 1);
        constexpr std::string_view escapeStart = "@#D";
        // The prefix must match exactly, capital D included. It holds no second '@', so once it
        // matches, close lies at least three bytes past at_ and the length computed below cannot
        // wrap around.
        if (close == std::string_view::npos || !text_.substr(at_).starts_with(escapeStart)) {
            // Reports the escape with its closing '@', or the rest of the text when nothing closes
            // it.
            tokens_.unreadable = text_.substr(
                at_, close == std::string_view::npos ? std::string_view::npos : close - at_ + 1);
            return false;
        }
        // For @#DJULIAN@ at offset 0, close is 9 and the length is 9 - 0 - 3 = 6: JULIAN. The name
        // is kept as written, without folding.
        const std::string_view name =
            text_.substr(at_ + escapeStart.size(), close - at_ - escapeStart.size());
        at_ = close + 1;
        return add({TokenKind::escape, name, {}, 0, 0, false, false});
    }

    bool phrase() {
        // The first ')' ends the phrase, so parentheses do not nest: "(a (b) c)" gives the phrase
        // "a (b", and the last ')' is then unreadable.
        const std::size_t close = text_.find(')', at_ + 1);
        if (close == std::string_view::npos) {
            tokens_.unreadable = text_.substr(at_);
            return false;
        }
        const std::string_view inside = text_.substr(at_ + 1, close - at_ - 1);
        at_ = close + 1;
        return add({TokenKind::phrase, inside, {}, 0, 0, false, false});
    }

    // Must be called with at_ on a letter; otherwise it would store an empty word and not advance.
    // The token keeps the text as written beside its folded form, so "Août" is stored with "aout".
    bool word() {
        const std::size_t start = at_;
        const std::size_t foldedStart = folded_;
        while (at_ < text_.size()) {
            if (text_[at_] == '-' && at_ + 1 < text_.size() && isLetterStart(text_, at_ + 1)) {
                break; // Dhu'l-Hijja: the hyphen parts two words
            }
            if (!isLetterStart(text_, at_)) {
                break;
            }
            std::size_t next = at_;
            char ascii[1];
            const std::string_view letters = foldedLetter(cp1252::decodeUtf8(text_, next), ascii);
            // Copies nothing, one or two letters, since œ folds to "oe".
            for (const char letter : letters) {
                tokens_.foldedBytes[folded_++] = letter;
            }
            at_ = next;
        }
        // All words share one buffer, written end to end, and each token views its own stretch.
        // foldedBytes must therefore stay where it is while the tokens are in use.
        const std::string_view folded(tokens_.foldedBytes.data() + foldedStart,
                                      folded_ - foldedStart);
        return add({TokenKind::word, text_.substr(start, at_ - start), folded, 0, 0, false, false});
    }

    std::string_view text_;
    Tokens& tokens_;
    std::size_t at_ = 0;
    // Bytes of foldedBytes in use. It only grows during a run, even when number() drops a suffix,
    // so no earlier word is overwritten.
    std::size_t folded_ = 0;
    std::size_t leapMarkEnd_ = 0; // where the last leap month's mark ended
};

// --- Name tables: folded words, one blank between two words of a name. ---------------------

struct NamedMonth {
    // Must be spelled the way word() folds text: lower case, no accents, and a single blank where
    // the text may have a blank, apostrophe or hyphen. That is why "sha ban", for Sha'ban, stands
    // beside "shaban". An accented or capital letter here would never match.
    std::string_view name;
    MonthName month;
};

// These small builders keep the three flags of MonthName out of the table. The first flag is set
// only for a bare Adar, the second for the short GEDCOM codes, the third only for a Chinese leap
// month, in chineseMonthAt.
constexpr MonthName civil(int16_t m) {
    return {MonthFamily::civil, m, false, false, false};
}
constexpr MonthName civilCode(int16_t m) {
    return {MonthFamily::civil, m, false, true, false};
}
// Slots count from Tishri, and both Adars have one of their own (6 and 7), so Nisan is slot 8 and
// Elul slot 13 in any year.
constexpr MonthName hebrew(int16_t slot) {
    return {MonthFamily::hebrew, slot, false, false, false};
}
constexpr MonthName hebrewCode(int16_t slot) {
    return {MonthFamily::hebrew, slot, false, true, false};
}
constexpr MonthName islamic(int16_t m) {
    return {MonthFamily::islamic, m, false, false, false};
}
constexpr MonthName republican(int16_t m) {
    return {MonthFamily::republican, m, false, false, false};
}
constexpr MonthName persian(int16_t m) {
    return {MonthFamily::persian, m, false, false, false};
}
constexpr MonthName coptic(int16_t m) {
    return {MonthFamily::coptic, m, false, false, false};
}
constexpr MonthName ethiopic(int16_t m) {
    return {MonthFamily::ethiopic, m, false, false, false};
}
constexpr MonthName indian(int16_t m) {
    return {MonthFamily::indian, m, false, false, false};
}
constexpr MonthName republicanCode(int16_t m) {
    return {MonthFamily::republican, m, false, true, false};
}

constexpr int16_t adarOne = 6;
constexpr int16_t adarTwo = 7;
// A bare Adar points to slot 6 like "adar i", but carries the first flag, so a reader can tell
// that the text did not say which Adar it means. The two constants differ only in the flag for a
// GEDCOM code.
constexpr MonthName gedcomAdar{MonthFamily::hebrew, adarOne, true, true, false};
constexpr MonthName writtenAdar{MonthFamily::hebrew, adarOne, true, false, false};

// English and French month names and their usual short forms; the GEDCOM codes. Hebrew and
// Islamic months in their common Latin spellings (English and French transcriptions).
constexpr NamedMonth monthNameTable[] = {
    {"jan", civilCode(1)},
    {"january", civil(1)},
    {"janvier", civil(1)},
    {"janv", civil(1)},
    {"feb", civilCode(2)},
    {"february", civil(2)},
    {"fevrier", civil(2)},
    {"fev", civil(2)},
    {"fevr", civil(2)},
    {"mar", civilCode(3)},
    {"march", civil(3)},
    {"mars", civil(3)},
    {"apr", civilCode(4)},
    {"april", civil(4)},
    {"avril", civil(4)},
    {"avr", civil(4)},
    {"may", civilCode(5)},
    {"mai", civil(5)},
    {"jun", civilCode(6)},
    {"june", civil(6)},
    {"juin", civil(6)},
    {"jul", civilCode(7)},
    {"july", civil(7)},
    {"juillet", civil(7)},
    {"juil", civil(7)},
    {"aug", civilCode(8)},
    {"august", civil(8)},
    {"aout", civil(8)},
    {"sep", civilCode(9)},
    {"sept", civil(9)},
    {"september", civil(9)},
    {"septembre", civil(9)},
    {"oct", civilCode(10)},
    {"october", civil(10)},
    {"octobre", civil(10)},
    {"nov", civilCode(11)},
    {"november", civil(11)},
    {"novembre", civil(11)},
    {"dec", civilCode(12)},
    {"december", civil(12)},
    {"decembre", civil(12)},
    // Hebrew
    {"tsh", hebrewCode(1)},
    {"tishri", hebrew(1)},
    {"tishrei", hebrew(1)},
    {"tisri", hebrew(1)},
    {"tichri", hebrew(1)},
    {"tisrhe", hebrew(1)},
    {"csh", hebrewCode(2)},
    {"heshvan", hebrew(2)},
    {"cheshvan", hebrew(2)},
    {"chesvan", hebrew(2)},
    {"marheshvan", hebrew(2)},
    {"hechvan", hebrew(2)},
    {"khechvan", hebrew(2)},
    {"ksl", hebrewCode(3)},
    {"kislev", hebrew(3)},
    {"tvt", hebrewCode(4)},
    {"tevet", hebrew(4)},
    {"teveth", hebrew(4)},
    {"tebeth", hebrew(4)},
    {"shv", hebrewCode(5)},
    {"shevat", hebrew(5)},
    {"shvat", hebrew(5)},
    {"shebat", hebrew(5)},
    {"chevat", hebrew(5)},
    {"adr", gedcomAdar},
    {"ads", hebrewCode(adarTwo)},
    {"adar", writtenAdar},
    {"adar i", hebrew(adarOne)},
    {"adar rishon", hebrew(adarOne)},
    {"adar ii", hebrew(adarTwo)},
    {"adar sheni", hebrew(adarTwo)},
    {"ve adar", hebrew(adarTwo)},
    {"veadar", hebrew(adarTwo)},
    {"nsn", hebrewCode(8)},
    {"nisan", hebrew(8)},
    {"nissan", hebrew(8)},
    {"iyr", hebrewCode(9)},
    {"iyar", hebrew(9)},
    {"iyyar", hebrew(9)},
    {"svn", hebrewCode(10)},
    {"sivan", hebrew(10)},
    {"tmz", hebrewCode(11)},
    {"tammuz", hebrew(11)},
    {"tamuz", hebrew(11)},
    {"tamouz", hebrew(11)},
    {"aav", hebrewCode(12)},
    {"av", hebrew(12)},
    {"ab", hebrew(12)},
    {"ell", hebrewCode(13)},
    {"elul", hebrew(13)},
    {"eloul", hebrew(13)},
    // Islamic
    {"muharram", islamic(1)},
    {"moharram", islamic(1)},
    {"mouharram", islamic(1)},
    {"safar", islamic(2)},
    {"rabi al awwal", islamic(3)},
    {"rabi ul awwal", islamic(3)},
    {"rabi i", islamic(3)},
    {"rabia i", islamic(3)},
    {"rabi al thani", islamic(4)},
    {"rabi al akhir", islamic(4)},
    {"rabi ul akhir", islamic(4)},
    {"rabi ii", islamic(4)},
    {"rabia ii", islamic(4)},
    {"jumada al ula", islamic(5)},
    {"jumada al awwal", islamic(5)},
    {"jumada i", islamic(5)},
    {"joumada i", islamic(5)},
    {"jumada al akhira", islamic(6)},
    {"jumada al akhirah", islamic(6)},
    {"jumada al thani", islamic(6)},
    {"jumada ii", islamic(6)},
    {"joumada ii", islamic(6)},
    {"rajab", islamic(7)},
    {"radjab", islamic(7)},
    {"shaban", islamic(8)},
    {"sha ban", islamic(8)},
    {"shaaban", islamic(8)},
    {"chaabane", islamic(8)},
    {"ramadan", islamic(9)},
    {"ramadhan", islamic(9)},
    {"shawwal", islamic(10)},
    {"chawwal", islamic(10)},
    {"dhu al qadah", islamic(11)},
    {"dhu al qa dah", islamic(11)},
    {"dhu al qa da", islamic(11)},
    {"dhu l qa da", islamic(11)},
    {"dhul qadah", islamic(11)},
    {"dhu al qidah", islamic(11)},
    {"dhou al qi da", islamic(11)},
    {"dhu al hijjah", islamic(12)},
    {"dhu al hijja", islamic(12)},
    {"dhu l hijja", islamic(12)},
    {"dhul hijjah", islamic(12)},
    {"dhou al hijja", islamic(12)},
    // Republican
    {"vend", republicanCode(1)},
    {"vendemiaire", republican(1)},
    {"brum", republicanCode(2)},
    {"brumaire", republican(2)},
    {"frim", republicanCode(3)},
    {"frimaire", republican(3)},
    {"nivo", republicanCode(4)},
    {"nivose", republican(4)},
    {"pluv", republicanCode(5)},
    {"pluviose", republican(5)},
    {"vent", republicanCode(6)},
    {"ventose", republican(6)},
    {"germ", republicanCode(7)},
    {"germinal", republican(7)},
    {"flor", republicanCode(8)},
    {"floreal", republican(8)},
    {"prai", republicanCode(9)},
    {"prairial", republican(9)},
    {"mess", republicanCode(10)},
    {"messidor", republican(10)},
    {"ther", republicanCode(11)},
    {"thermidor", republican(11)},
    {"fruc", republicanCode(12)},
    {"fructidor", republican(12)},
    {"comp", republicanCode(13)},
    {"jour complementaire", republican(13)},
    {"jours complementaires", republican(13)},
    {"complementary day", republican(13)},
    {"complementary days", republican(13)},
    {"sansculottides", republican(13)},
    {"sansculotides", republican(13)},
    {"sans culottides", republican(13)},
    // Persian, Coptic, Ethiopic and Indian national: the names of the engine's tables in
    // both languages, and common spellings beside them
    {"farvardin", persian(1)},
    {"ordibehesht", persian(2)},
    {"ordibehecht", persian(2)},
    {"khordad", persian(3)},
    {"tir", persian(4)},
    {"mordad", persian(5)},
    {"amordad", persian(5)},
    {"shahrivar", persian(6)},
    {"chahrivar", persian(6)},
    {"mehr", persian(7)},
    {"aban", persian(8)},
    {"azar", persian(9)},
    {"dey", persian(10)},
    {"bahman", persian(11)},
    {"esfand", persian(12)},
    {"thout", coptic(1)},
    {"tout", coptic(1)},
    {"paopi", coptic(2)},
    {"baba", coptic(2)},
    {"hathor", coptic(3)},
    {"hatour", coptic(3)},
    {"koiak", coptic(4)},
    {"kyahk", coptic(4)},
    {"tobi", coptic(5)},
    {"toubah", coptic(5)},
    {"meshir", coptic(6)},
    {"amshir", coptic(6)},
    {"paremhat", coptic(7)},
    {"barmahat", coptic(7)},
    {"parmouti", coptic(8)},
    {"barmoudah", coptic(8)},
    {"pashons", coptic(9)},
    {"bashans", coptic(9)},
    {"paoni", coptic(10)},
    {"ba ounah", coptic(10)},
    {"epip", coptic(11)},
    {"abib", coptic(11)},
    {"mesori", coptic(12)},
    {"misra", coptic(12)},
    {"pi kogi enavot", coptic(13)},
    {"al nasi", coptic(13)},
    {"meskerem", ethiopic(1)},
    {"maskaram", ethiopic(1)},
    {"tekemt", ethiopic(2)},
    {"teqemt", ethiopic(2)},
    {"hedar", ethiopic(3)},
    {"tahsas", ethiopic(4)},
    {"tahesas", ethiopic(4)},
    {"ter", ethiopic(5)},
    {"yekatit", ethiopic(6)},
    {"yakatit", ethiopic(6)},
    {"megabit", ethiopic(7)},
    {"magabit", ethiopic(7)},
    {"miazia", ethiopic(8)},
    {"miyazya", ethiopic(8)},
    {"genbot", ethiopic(9)},
    {"guenbot", ethiopic(9)},
    {"sene", ethiopic(10)},
    {"sane", ethiopic(10)},
    {"hamle", ethiopic(11)},
    {"nehasse", ethiopic(12)},
    {"nahase", ethiopic(12)},
    {"pagume", ethiopic(13)},
    {"pagumen", ethiopic(13)},
    {"chaitra", indian(1)},
    {"vaisakha", indian(2)},
    {"vaishakh", indian(2)},
    {"jyaistha", indian(3)},
    {"jyaishtha", indian(3)},
    {"asadha", indian(4)},
    {"ashadha", indian(4)},
    {"sravana", indian(5)},
    {"shravana", indian(5)},
    {"bhadra", indian(6)},
    {"bhadrapad", indian(6)},
    {"asvina", indian(7)},
    {"ashwin", indian(7)},
    {"kartika", indian(8)},
    {"kartik", indian(8)},
    {"agrahayana", indian(9)},
    {"margashirsha", indian(9)},
    {"pausa", indian(10)},
    {"paush", indian(10)},
    {"magha", indian(11)},
    {"magh", indian(11)},
    {"phalguna", indian(12)},
    {"phalgun", indian(12)},
};

struct NamedWord {
    std::string_view name;
    WordMeaning meaning;
    // What the number says depends on the meaning: 1 for Sunday to 7 for Saturday, 1 to 10 for a
    // day of the decade, the enum's value for a qualifier or a calendar, and 0 where the meaning
    // says it all.
    int16_t value;
};

// Qualifiers and calendars pass through the same int16_t as weekday numbers; a cast back to the
// enum recovers them.
constexpr int16_t qualifierValue(DateQualifier q) {
    return static_cast<int16_t>(q);
}
constexpr int16_t calendarValue(ReadingCalendar c) {
    return static_cast<int16_t>(c);
}

// Words of one meaning must stay together, or the static_assert below stops the build. A word may
// stand under two meanings, as "to" and "jusqu au" do for a qualifier and for the second half of a
// range; the caller's choice of meaning settles which is found.
constexpr NamedWord wordTable[] = {
    {"sunday", WordMeaning::weekday, 1},
    {"sun", WordMeaning::weekday, 1},
    {"dimanche", WordMeaning::weekday, 1},
    {"monday", WordMeaning::weekday, 2},
    {"mon", WordMeaning::weekday, 2},
    {"lundi", WordMeaning::weekday, 2},
    {"tuesday", WordMeaning::weekday, 3},
    {"tue", WordMeaning::weekday, 3},
    {"tues", WordMeaning::weekday, 3},
    {"mardi", WordMeaning::weekday, 3},
    {"wednesday", WordMeaning::weekday, 4},
    {"wed", WordMeaning::weekday, 4},
    {"mercredi", WordMeaning::weekday, 4},
    {"thursday", WordMeaning::weekday, 5},
    {"thu", WordMeaning::weekday, 5},
    {"thur", WordMeaning::weekday, 5},
    {"thurs", WordMeaning::weekday, 5},
    {"jeudi", WordMeaning::weekday, 5},
    {"friday", WordMeaning::weekday, 6},
    {"fri", WordMeaning::weekday, 6},
    {"vendredi", WordMeaning::weekday, 6},
    {"saturday", WordMeaning::weekday, 7},
    {"sat", WordMeaning::weekday, 7},
    {"samedi", WordMeaning::weekday, 7},
    {"primidi", WordMeaning::decadeDay, 1},
    {"duodi", WordMeaning::decadeDay, 2},
    {"tridi", WordMeaning::decadeDay, 3},
    {"quartidi", WordMeaning::decadeDay, 4},
    {"quintidi", WordMeaning::decadeDay, 5},
    {"sextidi", WordMeaning::decadeDay, 6},
    {"septidi", WordMeaning::decadeDay, 7},
    {"octidi", WordMeaning::decadeDay, 8},
    {"nonidi", WordMeaning::decadeDay, 9},
    {"nonodi", WordMeaning::decadeDay, 9},
    {"decadi", WordMeaning::decadeDay, 10},
    {"abt", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"about", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"circa", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"ca", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"c", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"vers", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"environ", WordMeaning::qualifier, qualifierValue(DateQualifier::about)},
    {"cal", WordMeaning::qualifier, qualifierValue(DateQualifier::calculated)},
    {"calculated", WordMeaning::qualifier, qualifierValue(DateQualifier::calculated)},
    {"calcule", WordMeaning::qualifier, qualifierValue(DateQualifier::calculated)},
    {"est", WordMeaning::qualifier, qualifierValue(DateQualifier::estimated)},
    {"estimated", WordMeaning::qualifier, qualifierValue(DateQualifier::estimated)},
    {"estime", WordMeaning::qualifier, qualifierValue(DateQualifier::estimated)},
    {"bef", WordMeaning::qualifier, qualifierValue(DateQualifier::before)},
    {"before", WordMeaning::qualifier, qualifierValue(DateQualifier::before)},
    {"avant", WordMeaning::qualifier, qualifierValue(DateQualifier::before)},
    {"aft", WordMeaning::qualifier, qualifierValue(DateQualifier::after)},
    {"after", WordMeaning::qualifier, qualifierValue(DateQualifier::after)},
    {"apres", WordMeaning::qualifier, qualifierValue(DateQualifier::after)},
    {"bet", WordMeaning::qualifier, qualifierValue(DateQualifier::between)},
    {"between", WordMeaning::qualifier, qualifierValue(DateQualifier::between)},
    {"entre", WordMeaning::qualifier, qualifierValue(DateQualifier::between)},
    {"from", WordMeaning::qualifier, qualifierValue(DateQualifier::from)},
    {"du", WordMeaning::qualifier, qualifierValue(DateQualifier::from)},
    {"de", WordMeaning::qualifier, qualifierValue(DateQualifier::from)},
    {"to", WordMeaning::qualifier, qualifierValue(DateQualifier::to)},
    {"jusqu au", WordMeaning::qualifier, qualifierValue(DateQualifier::to)},
    {"int", WordMeaning::qualifier, qualifierValue(DateQualifier::interpreted)},
    {"interpreted", WordMeaning::qualifier, qualifierValue(DateQualifier::interpreted)},
    {"and", WordMeaning::rangeAnd, 0},
    {"et", WordMeaning::rangeAnd, 0},
    {"to", WordMeaning::rangeTo, 0},
    {"a", WordMeaning::rangeTo, 0},
    {"au", WordMeaning::rangeTo, 0},
    {"jusqu au", WordMeaning::rangeTo, 0},
    {"gregorian", WordMeaning::calendar, calendarValue(ReadingCalendar::gregorian)},
    {"gregorien", WordMeaning::calendar, calendarValue(ReadingCalendar::gregorian)},
    {"julian", WordMeaning::calendar, calendarValue(ReadingCalendar::julian)},
    {"julien", WordMeaning::calendar, calendarValue(ReadingCalendar::julian)},
    {"hebrew", WordMeaning::calendar, calendarValue(ReadingCalendar::hebrew)},
    {"hebraique", WordMeaning::calendar, calendarValue(ReadingCalendar::hebrew)},
    {"french_r", WordMeaning::calendar, calendarValue(ReadingCalendar::republican)},
    {"republican", WordMeaning::calendar, calendarValue(ReadingCalendar::republican)},
    {"republicain", WordMeaning::calendar, calendarValue(ReadingCalendar::republican)},
    {"islamic", WordMeaning::calendar, calendarValue(ReadingCalendar::islamic)},
    {"hijri", WordMeaning::calendar, calendarValue(ReadingCalendar::islamic)},
    {"musulman", WordMeaning::calendar, calendarValue(ReadingCalendar::islamic)},
    {"chinese", WordMeaning::calendar, calendarValue(ReadingCalendar::chinese)},
    {"chinois", WordMeaning::calendar, calendarValue(ReadingCalendar::chinese)},
    {"b c", WordMeaning::beforeChrist, 0},
    {"bc", WordMeaning::beforeChrist, 0},
    {"bce", WordMeaning::beforeChrist, 0},
    {"b c e", WordMeaning::beforeChrist, 0},
    {"av j c", WordMeaning::beforeChrist, 0},
    {"avant j c", WordMeaning::beforeChrist, 0},
    {"ad", WordMeaning::annoDomini, 0},
    {"a d", WordMeaning::annoDomini, 0},
    {"ce", WordMeaning::annoDomini, 0},
    {"c e", WordMeaning::annoDomini, 0},
    {"apr j c", WordMeaning::annoDomini, 0},
    {"ap j c", WordMeaning::annoDomini, 0},
    {"apres j c", WordMeaning::annoDomini, 0},
    {"an", WordMeaning::republicanAn, 0},
    {"the", WordMeaning::filler, 0},
    {"of", WordMeaning::filler, 0},
    {"le", WordMeaning::filler, 0},
    {"l", WordMeaning::filler, 0},
};

// The month names by their first letter, each letter's names together, so that a word is
// compared with those of its letter only.
constexpr auto monthsByInitial = [] {
    std::array<NamedMonth, std::size(monthNameTable)> sorted{};
    std::copy(std::begin(monthNameTable), std::end(monthNameTable), sorted.begin());
    // Sorting by the whole name brings equal first letters together, which the binary search in
    // monthsStartingWith needs. It happens at compile time, so monthNameTable can keep its order
    // by calendar.
    std::sort(sorted.begin(), sorted.end(),
              [](const NamedMonth& a, const NamedMonth& b) { return a.name < b.name; });
    return sorted;
}();

std::span<const NamedMonth> monthsStartingWith(char initial) {
    // Compares first letters only and finds the first name whose letter is not below the one
    // sought. If no month starts with that letter, the loop stops at once and the span is empty.
    const auto first = std::lower_bound(
        monthsByInitial.begin(), monthsByInitial.end(), initial,
        [](const NamedMonth& entry, char letter) { return entry.name[0] < letter; });
    auto last = first;
    while (last != monthsByInitial.end() && last->name[0] == initial) {
        ++last;
    }
    return {first, last};
}

// The words of one meaning: the table holds each meaning's words together.
constexpr std::size_t meaningCount = static_cast<std::size_t>(WordMeaning::filler) + 1;
// A stretch of wordTable. A meaning without words keeps the count 0 and yields an empty span.
struct MeaningSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};
// Indexed by the enum's value, with filler taken as the last one; a meaning added after it needs
// meaningCount changed too.
constexpr std::array<MeaningSpan, meaningCount> meaningSpans = [] {
    std::array<MeaningSpan, meaningCount> spans{};
    // Going backwards makes the last write to first the lowest index of that meaning, with no need
    // for a special case on the first word found.
    for (std::size_t k = std::size(wordTable); k-- > 0;) {
        MeaningSpan& span = spans[static_cast<std::size_t>(wordTable[k].meaning)];
        span.first = k;
        ++span.count;
    }
    return spans;
}();
// Checks that every entry inside a meaning's stretch has that meaning. If a meaning stood at 0, 1
// and 5, its stretch would be 0 to 2, and entry 2, of another meaning, would give it away.
constexpr bool meaningsTogether() {
    for (const MeaningSpan& span : meaningSpans) {
        for (std::size_t k = span.first; k < span.first + span.count; ++k) {
            if (&meaningSpans[static_cast<std::size_t>(wordTable[k].meaning)] != &span) {
                return false;
            }
        }
    }
    return true;
}
static_assert(meaningsTogether(), "each meaning's words stand together in the table");

std::span<const NamedWord> wordsMeaning(WordMeaning meaning) {
    const MeaningSpan& span = meaningSpans[static_cast<std::size_t>(meaning)];
    return {wordTable + span.first, span.count};
}

// How many tokens from `at` spell the words of name, one blank between two words; 0 when
// they do not.
std::size_t wordsMatched(const Tokens& tokens, std::size_t at, std::string_view name) {
    // Each round takes one token off the front of name. For "adar sheni", the token adar leaves
    // "sheni", the token sheni uses up the rest, and the result is 2. A number, slash or phrase
    // between the words breaks the match, while a comma does not, as it left no token.
    for (std::size_t taken = 0;; ++taken) {
        if (at + taken >= tokens.count || tokens.items[at + taken].kind != TokenKind::word) {
            return 0;
        }
        const std::string_view word = tokens.items[at + taken].folded;
        if (!name.starts_with(word)) {
            return 0;
        }
        if (name.size() == word.size()) {
            return taken + 1;
        }
        // The token must end where a word of the name ends: "jan" against "january" finds 'u' here
        // and fails. The index is in range, because name starts with the word and is longer than
        // it.
        if (name[word.size()] != ' ') {
            return 0;
        }
        name.remove_prefix(word.size() + 1);
    }
}

} // namespace

// Clears the count and the unreadable part, so a Tokens object can be used again; its folded bytes
// are then overwritten from the start, which spoils views kept from an earlier text. On failure,
// the tokens cut before the unreadable part remain.
bool tokenize(std::string_view text, Tokens& tokens) {
    tokens.count = 0;
    tokens.unreadable = {};
    return Cutter(text, tokens).run();
}

namespace {

// Checks the bound itself, so callers may look several tokens ahead without testing count.
bool isWordAt(const Tokens& tokens, std::size_t at, std::string_view folded) {
    return at < tokens.count && tokens.items[at].kind == TokenKind::word &&
           tokens.items[at].folded == folded;
}

// A number with a leap mark never passes, whichever kind is asked for, so "Month 6L" is not taken
// for a Chinese month.
bool isNumberAt(const Tokens& tokens, std::size_t at, bool ordinal) {
    return at < tokens.count && tokens.items[at].kind == TokenKind::number &&
           tokens.items[at].ordinal == ordinal && !tokens.items[at].leapMark;
}

// A Chinese month as the program names it: "Month 6" and "Leap month 6" in English,
// "6e mois" and "6e mois intercalaire" in French, where a day before it is "15e jour du".
std::optional<std::pair<MonthName, std::size_t>> chineseMonthAt(const Tokens& tokens,
                                                                std::size_t at) {
    // The last argument is the number of tokens consumed, counted from at and not from the month's
    // number.
    const auto month = [&](std::size_t number, bool leap, std::size_t taken) {
        const auto value = static_cast<int16_t>(tokens.items[number].value);
        return std::pair(MonthName{MonthFamily::chinese, value, false, false, leap}, taken);
    };
    // "Leap month 6" puts the number two tokens after at, so the length is 3; without "leap" it is
    // 2.
    const bool leap = isWordAt(tokens, at, "leap");
    const std::size_t english = at + (leap ? 1 : 0);
    if (isWordAt(tokens, english, "month") && isNumberAt(tokens, english + 1, false)) {
        return month(english + 1, leap, english + 2 - at);
    }
    // With at on "jour" in "15e jour du 6e mois intercalaire", the month's number is at + 2 and
    // the length is 2 + 3 = 5. Taking "jour du" into the length keeps "du" from being left over,
    // where it could be read as the qualifier "from".
    const std::size_t french =
        at + (isWordAt(tokens, at, "jour") && isWordAt(tokens, at + 1, "du") ? 2 : 0);
    if (isNumberAt(tokens, french, true) && isWordAt(tokens, french + 1, "mois")) {
        const bool intercalary = isWordAt(tokens, french + 2, "intercalaire");
        return month(french, intercalary, french + (intercalary ? 3 : 2) - at);
    }
    return std::nullopt;
}

} // namespace

// Finds the month that starts at this token and how many tokens it takes. The Chinese forms go
// first, as "6e mois" starts with a number, which the test for a word below would turn away.
std::optional<std::pair<MonthName, std::size_t>> monthAt(const Tokens& tokens, std::size_t at) {
    if (auto chinese = chineseMonthAt(tokens, at)) {
        return chinese;
    }
    if (at >= tokens.count || tokens.items[at].kind != TokenKind::word) {
        return std::nullopt;
    }
    std::optional<std::pair<MonthName, std::size_t>> best;
    for (const NamedMonth& entry : monthsStartingWith(tokens.items[at].folded[0])) {
        const std::size_t taken = wordsMatched(tokens, at, entry.name);
        // The longest name wins: "Adar II" matches "adar" with one token and "adar ii" with two,
        // and the second must be kept or the II would be left over. Two names can tie only if they
        // are spelled alike, so the order of the table does not matter.
        if (taken > 0 && (!best || taken > best->second)) {
            best = std::pair(entry.month, taken);
        }
    }
    return best;
}

// Looks for words of one meaning only and takes the longest. In "avant J.-C." a search for a
// qualifier finds "avant" with length 1, and a search for beforeChrist finds all three words, so
// the order in which a caller asks decides the reading.
std::optional<Match> wordAt(const Tokens& tokens, std::size_t at, WordMeaning meaning) {
    if (at >= tokens.count || tokens.items[at].kind != TokenKind::word) {
        return std::nullopt;
    }
    const char initial = tokens.items[at].folded[0];
    std::optional<Match> best;
    for (const NamedWord& entry : wordsMeaning(meaning)) {
        if (entry.name[0] != initial) {
            continue;
        }
        const std::size_t taken = wordsMatched(tokens, at, entry.name);
        if (taken > 0 && (!best || taken > best->length)) {
            best = Match{taken, entry.value};
        }
    }
    return best;
}

std::optional<int16_t> romanYear(const Token& token) {
    constexpr std::string_view numerals[] = {"i",    "ii", "iii", "iv", "v",   "vi",   "vii",
                                             "viii", "ix", "x",   "xi", "xii", "xiii", "xiv"};
    if (token.kind != TokenKind::word) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < std::size(numerals); ++k) {
        if (token.folded == numerals[k]) {
            // The list starts at one: "iv" stands at index 3 and gives 4.
            return static_cast<int16_t>(k + 1);
        }
    }
    return std::nullopt;
}

} // namespace date_words
