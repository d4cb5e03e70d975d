#include "engine_fixture.h"

namespace {

using NamesTest = EngineTest;

TEST_F(NamesTest, AccentedNamesAreSingleCodePage1252Bytes) {
    const struct {
        int entry;
        const char* bytes;
    } cases[] = {
        {13, "F\xC9VRIER"},
        {23, "D\xC9"
             "CEMBRE"},
        {19, "AOUT"},
        {24, "VEND\xC9MIAIRE"},
        {27, "NIV\xD4SE"},
        {28, "PLUVIOSE"},
        {29, "VENT\xD4SE"},
        {40, "JUM\xC2"
             "DA I"},
        {46, "DH\xDB'L-QA'DA"},
        {48, "TISRHE"},
        {53, "ADAR"},
        {54, "VE ADAR"},
        {66, "ADAR I"},
        {73, "ELOUL"},
        {74, "Su"},
        {87, "Sa"},
        {0, "JANUARY"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(monthNames[c.entry], c.bytes) << c.entry;
    }
    EXPECT_STREQ(weekdayNames[24], "D\xE9"
                                   "cadi");
    EXPECT_STREQ(weekdayNames[28], " de l'Opinion");
    EXPECT_STREQ(weekdayNames[30], "de la R\xE9volution");
}

TEST_F(NamesTest, AbbreviationEntriesFollowTheStoredStrings) {
    weekdayAbbreviations[0] = {'M', 'o', 0};
    EXPECT_STREQ(monthNames[englishWeekdayAbbreviations], "Mo");
    resetCalendarEngine();
    EXPECT_STREQ(monthNames[englishWeekdayAbbreviations], "Su");
    EXPECT_STREQ(monthNames[frenchWeekdayAbbreviations + 1], "Lu");
}

} // namespace
