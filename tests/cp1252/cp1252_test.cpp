#include <gtest/gtest.h>

#include <string>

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

} // namespace
