#pragma once
// Texts are code-page-1252 byte strings, one byte per character, because the
// page's column arithmetic and name centring count bytes. Sources are UTF-8;
// the _cp1252 literal turns a UTF-8 literal into its code-page-1252 bytes at compile time.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cp1252 {

// Code points of the 0x80..0x9F row of code page 1252; 0 marks its five unused slots.
inline constexpr char32_t row80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Byte of one Unicode code point, or 0 when code page 1252 has no such character.
constexpr unsigned char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (row80[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return 0;
}

// Code point of one byte of code page 1252 (the unused slots map to U+FFFD).
constexpr char32_t codePointOf(unsigned char b) {
    if (b < 0x80 || b >= 0xA0) {
        return b;
    }
    const char32_t c = row80[b - 0x80];
    return c == 0 ? 0xFFFD : c;
}

// Letters change case in ASCII and in the Latin-1 half, where small and capital letters lie
// 0x20 apart (À..Þ and à..þ, less × and ÷); the letters of the 0x80..0x9F row keep theirs.
inline constexpr unsigned char caseDistance = 'a' - 'A';
inline constexpr unsigned char firstLatin1Capital = 0xC0; // À
inline constexpr unsigned char lastLatin1Capital = 0xDE;  // Þ
inline constexpr unsigned char multiplicationSign = 0xD7; // ×, among the capitals

constexpr bool isCapital(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ||
           (b >= firstLatin1Capital && b <= lastLatin1Capital && b != multiplicationSign);
}

constexpr bool isSmall(char c) {
    return isCapital(static_cast<char>(static_cast<unsigned char>(c) - caseDistance));
}

constexpr char upperCase(char c) {
    return isSmall(c) ? static_cast<char>(static_cast<unsigned char>(c) - caseDistance) : c;
}

constexpr char lowerCase(char c) {
    return isCapital(c) ? static_cast<char>(static_cast<unsigned char>(c) + caseDistance) : c;
}

// The ten digits of the page, of typed numbers and of the command line: ASCII '0' to '9' only.
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char asciiUpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - caseDistance) : c;
}

template <typename Fold>
constexpr bool equalFolded(std::string_view a, std::string_view b, Fold fold) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether two texts are the same but for the case of their letters: "français" is "FRANÇAIS".
constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return equalFolded(a, b, upperCase);
}

// The same, folding the ASCII letters alone, for names that are ASCII in a text that may not
// be in code page 1252: the section and key names of a settings file saved in another code
// page (UTF-8 most often), the words of a UTF-8 command line. A byte above 0x7F there need not
// be a letter of 1252, so it is compared as it stands.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return equalFolded(a, b, asciiUpperCase);
}

// The text without the spaces and tabs at either end.
constexpr std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Decodes the UTF-8 sequence at text[i], advancing i past it.
constexpr char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

constexpr std::size_t encodedLength(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) {
        decodeUtf8(utf8, i);
    }
    return n;
}

// A zero-terminated code-page-1252 string built at compile time.
template <std::size_t N> struct Text {
    std::array<char, N + 1> bytes{};
    constexpr const char* c_str() const { return bytes.data(); }
};

template <std::size_t N> consteval Text<N> encode(std::string_view utf8) {
    Text<N> t;
    std::size_t out = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char b = byteOf(decodeUtf8(utf8, i));
        if (b == 0) {
            throw "character not in code page 1252";
        }
        t.bytes[out++] = static_cast<char>(b);
    }
    return t;
}

// A UTF-8 string literal usable as a template argument.
template <std::size_t N> struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            chars[i] = s[i];
        }
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// One static code-page-1252 copy per distinct literal.
template <Utf8Literal S> inline constexpr auto encoded = encode<encodedLength(S.view())>(S.view());

// Converts code-page-1252 bytes to UTF-8, for terminals and toolkits.
std::string toUtf8(std::string_view bytes);

// Converts UTF-8 to code-page-1252 bytes; characters outside the code page become '?'.
std::string fromUtf8(std::string_view utf8);

} // namespace cp1252

// "FÉVRIER"_cp1252 is the zero-terminated code-page-1252 text of a UTF-8 literal.
template <cp1252::Utf8Literal S> consteval const char* operator""_cp1252() {
    return cp1252::encoded<S>.c_str();
}
