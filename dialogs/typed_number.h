#pragma once
// Reading a number typed into a dialog's field.

#include <cstdint>
#include <string_view>

struct TypedNumber {
    bool negative; // a minus sign stood before the digits
    int64_t digits;
};

// The number at the start of the text: blanks are passed over, then one sign, then the
// digits up to the first other character are read; 0 when there are none. The fields hold
// at most nine characters, so the number always fits.
TypedNumber leadingNumber(std::string_view text);
