#include "dialogs/typed_number.h"

#include <cstddef>

#include "cp1252/cp1252.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

TypedNumber leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    TypedNumber number{false, 0};
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && cp1252::isDigit(text[i]); ++i) {
        number.digits = number.digits * 10 + (text[i] - '0');
    }
    return number;
}
