// What stands where on the page: runs of text at their columns, for the pages whose
// layout has something to get wrong.

#include <string>
#include <vector>

#include "layout_fixture.h"

namespace {

// A run of text (UTF-8) whose first character stands at column.
struct TextRun {
    int line;
    int column;
    std::string text;
};

struct PageCase {
    const char* name;
    PageSetup page;
    std::vector<TextRun> runs;
    std::vector<int> completeLines = {}; // lines that hold nothing but their runs
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

const std::string twentyBlanks = blanks(20); // one block of a seven-day band

const std::vector<PageCase> pageCases = {
    {"StandardSundayFirst1995",
     {GREGORIAN_STANDARD, 1995},
     {{1, 9, "JANUARY"},
      {1, 32, "FEBRUARY"},
      {1, 58, "MARCH"},
      {2, 2, "Su Mo Tu We Th Fr Sa"},
      {2, 26, "Su Mo Tu We Th Fr Sa"},
      {2, 50, "Su Mo Tu We Th Fr Sa"},
      {3, 2, " 1  2  3  4  5  6  7"},
      {3, 35, " 1  2  3  4"},
      {3, 59, " 1  2  3  4"},
      {4, 2, " 8  9 10"},
      {7, 2, "29 30 31"},
      {7, 26, "26 27 28"},
      {7, 50, "26 27 28 29 30 31"},
      {35, 50, "31"}},
     {1, 2, 3, 7, 35}},
    {"StandardMondayFirst1995",
     {GREGORIAN_STANDARD, 1995, true},
     {{2, 2, "Mo Tu We Th Fr Sa Su"},
      {2, 26, "Mo Tu We Th Fr Sa Su"},
      {2, 50, "Mo Tu We Th Fr Sa Su"},
      {3, 20, " 1"},
      {3, 32, " 1  2  3  4  5"},
      {3, 56, " 1  2  3  4  5"}},
     {2, 3}},
    {"FrenchHeadings1995",
     {GREGORIAN_STANDARD, 1995, false, true},
     {{1, 9, "JANVIER"},
      {1, 33, "FÉVRIER"},
      {1, 58, "MARS"},
      {2, 2, "Di Lu Ma Me Je Ve Sa"},
      {2, 26, "Di Lu Ma Me Je Ve Sa"},
      {2, 50, "Di Lu Ma Me Je Ve Sa"},
      {28, 9, "OCTOBRE"},
      {28, 32, "NOVEMBRE"},
      {28, 56, "DÉCEMBRE"}},
     {1, 2, 28}},
    {"FrenchMondayFirstRotatesBothLanguages",
     {GREGORIAN_STANDARD, 1995, true, true},
     {{2, 2, "Lu Ma Me Je Ve Sa Di"},
      {2, 26, "Lu Ma Me Je Ve Sa Di"},
      {2, 50, "Lu Ma Me Je Ve Sa Di"}},
     {2}},
    {"Islamic1416",
     {ISLAMIC, 1416},
     {{3, 11, " 1  2  3  4"},
      {3, 41, " 1  2"},
      {3, 68, " 1"},
      {28, 9, "SHAWWÂL"},
      {28, 31, "DHÛ'L-QA'DA"},
      {28, 55, "DHÛ'L-HIJJA"}},
     {3, 28}},
    {"StandardReform1582",
     {GREGORIAN_STANDARD, 1582},
     {{30, 5, " 1  2  3  4 15 16"},
      {30, 29, " 1  2  3  4  5  6"},
      {30, 59, " 1  2  3  4"},
      {33, 2, "31" + blanks(18)}},
     {30}},
    {"FranceReform1582",
     {GREGORIAN_FRANCE, 1582},
     {{30, 38, " 1  2"},
      {32, 50, " 9 20 21 22 23 24 25"},
      {33, 50, "26 27 28 29 30 31   "},
      {34, 50, twentyBlanks}}},
    {"BritishReform1752",
     {GREGORIAN_UK, 1752},
     {{21, 50, "       1  2 14 15 16"},
      {23, 50, "24 25 26 27 28 29 30"},
      {24, 50, twentyBlanks},
      {30, 2, " 1  2  3  4  5  6  7"}}},
    {"BritishReform1752MondayFirst",
     {GREGORIAN_UK, 1752, true},
     {{21, 50, "    1  2 14 15 16 17"}, {30, 2, "                   1"}}},
    {"StandardKeepsSeptember1752Whole",
     {GREGORIAN_STANDARD, 1752},
     {{21, 50, "                1  2"},
      {22, 50, " 3  4  5  6  7  8  9"},
      {25, 50, "24 25 26 27 28 29 30"}}},
    {"RepublicanLeapYear3",
     {REPUBLICAN, 3},
     {{1, 14, "VENDÉMIAIRE"},
      {1, 46, "BRUMIAIRE"},
      {2, 4, "Pr Du Tr Qr Qn Se Sp Oc No Dé"},
      {2, 36, "Pr Du Tr Qr Qn Se Sp Oc No Dé"},
      {3, 4, " 1  2  3  4  5  6  7  8  9 10"},
      {3, 36, " 1  2  3  4  5  6  7  8  9 10"},
      {5, 4, "21 22 23 24 25 26 27 28 29 30"},
      {5, 36, "21 22 23 24 25 26 27 28 29 30"},
      {37, 29, "SANSCULOTIDES"},
      {39, 27, " 1  2  3  4  5  6"}},
     {1, 2, 3, 5, 37, 38, 39, 40, 41}},
    {"RepublicanCommonYear1", {REPUBLICAN, 1}, {{39, 27, " 1  2  3  4  5"}}, {39}},
    {"RepublicanYear14EndsWithNivose10",
     {REPUBLICAN, 14},
     {{7, 15, "FRIMAIRE"},
      {7, 47, "NIVÔSE"},
      {9, 4, " 1  2  3  4  5  6  7  8  9 10"},
      {9, 36, " 1  2  3  4  5  6  7  8  9 10"},
      {10, 4, "11 12 13 14 15 16 17 18 19 20"},
      {11, 4, "21 22 23 24 25 26 27 28 29 30"}},
     {7, 9, 10, 11, 12}},
    {"HebrewCompleteCommonYear5756",
     {HEBREW, 5756},
     {{3, 5, " 1  2  3  4  5  6"},
      {3, 35, " 1  2  3  4"},
      {3, 65, " 1  2"},
      {7, 26, "26 27 28 29 30      "},
      {10, 10, "TEVET"},
      {10, 34, "SHVAT"},
      {10, 58, "ADAR"},
      {12, 2, " 1  2  3  4  5  6  7"},
      {12, 29, " 1  2  3  4  5  6"},
      {12, 59, " 1  2  3  4"},
      {16, 50, "26 27 28 29         "},
      {19, 9, "NISSAN"},
      {19, 34, "IYAR"},
      {19, 58, "SIVAN"},
      {21, 14, " 1"}},
     {3, 10, 12, 19}},
    {"HebrewRegularLeapYear5755",
     {HEBREW, 5755},
     {{10, 58, "ADAR"},
      {19, 9, "VE ADAR"},
      {19, 33, "NISSAN"},
      {19, 58, "IYAR"},
      {21, 17, " 1  2"},
      {37, 33, "ELUL"},
      {38, 26, "Su Mo Tu We Th Fr Sa"},
      {39, 26, " 1  2  3  4  5  6  7"},
      {43, 26, "29"}},
     {19, 37, 38, 39, 43, 44}},
    {"HebrewLeapYearInFrench",
     {HEBREW, 5755, false, true},
     {{1, 9, "TICHRI"},
      {1, 32, "KHECHVAN"},
      {1, 57, "KISLEV"},
      {10, 10, "TEVET"},
      {10, 33, "CHEVAT"},
      {10, 57, "ADAR I"},
      {37, 33, "ELOUL"},
      {38, 26, "Di Lu Ma Me Je Ve Sa"}},
     {1, 10, 37, 38}},
    {"HebrewCommonYearInFrenchNamesItsAdarAdarI",
     {HEBREW, 5756, false, true},
     {{10, 10, "TEVET"},
      {10, 33, "CHEVAT"},
      {10, 57, "ADAR I"},
      {28, 9, "TAMOUZ"},
      {28, 35, "AV"},
      {28, 58, "ELOUL"}},
     {10, 28}},
    {"OldStyle1701",
     {GREGORIAN_UK, 1701, false, false, true},
     {{1, 10, "MARCH"},
      {1, 34, "APRIL"},
      {1, 59, "MAY"},
      {3, 8, "25 26 27 28 29"},
      {3, 32, " 1  2  3  4  5"},
      {3, 62, " 1  2  3"},
      {4, 2, "30 31               "},
      {28, 8, "DECEMBER"},
      {28, 33, "JANUARY"},
      {28, 56, "FEBRUARY"},
      {30, 5, " 1  2  3  4  5  6"},
      {30, 38, " 1  2  3"},
      {30, 50, " 1  2  3  4  5  6  7"},
      {33, 50, "22 23 24 25 26 27 28"},
      {34, 50, twentyBlanks},
      {37, 33, "MARCH"},
      {38, 26, "Su Mo Tu We Th Fr Sa"},
      {39, 26, " 1  2  3  4  5  6  7"},
      {42, 26, "22 23 24"}},
     {1, 3, 28, 30, 37, 38, 39, 42, 43, 44}},
    {"OldStyle1701MondayFirstInFrench",
     {GREGORIAN_UK, 1701, true, true, true},
     {{1, 10, "MARS"},
      {1, 34, "AVRIL"},
      {1, 59, "MAI"},
      {2, 2, "Lu Ma Me Je Ve Sa Di"},
      {3, 5, "25 26 27 28 29 30"},
      {37, 33, "MARS"}},
     {1, 37}},
    {"OldStyle1751EndsWithDecember",
     {GREGORIAN_UK, 1751, false, false, true},
     {{3, 5, "25 26 27 28 29 30"},
      {28, 8, "DECEMBER"},
      {30, 2, " 1  2  3  4  5  6  7"},
      {34, 2, "29 30 31"}},
     {28}},
};

class PageTextTest : public LayoutTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageTextTest, RunsStandAtTheirColumns) {
    const PageCase& c = GetParam();
    showPage(c.page);
    for (const TextRun& run : c.runs) {
        const int length = static_cast<int>(cp1252::fromUtf8(run.text).size());
        EXPECT_EQ(pageText(run.line, run.column, run.column + length - 1), run.text)
            << "line " << run.line << " column " << run.column;
    }
    for (const int line : c.completeLines) {
        std::string expected = blanks(pageColumns);
        for (const TextRun& run : c.runs) {
            if (run.line == line) {
                const std::string bytes = cp1252::fromUtf8(run.text);
                expected.replace(static_cast<std::size_t>(run.column), bytes.size(), bytes);
            }
        }
        EXPECT_EQ(pageText(line, 0, pageColumns - 1), cp1252::toUtf8(expected)) << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTextTest, ::testing::ValuesIn(pageCases),
                         [](const auto& test) { return std::string(test.param.name); });

// 1751 ended on 31 December: December stands alone in its band and the page has four bands.
TEST_F(LayoutTest, OldStyle1751ClearsEverythingRightOfDecember) {
    showPage({GREGORIAN_UK, 1751, false, false, true});
    EXPECT_EQ(layoutLines[GREGORIAN_UK], 36);
    for (int line = 27; line <= 35; ++line) {
        EXPECT_EQ(pageText(line, 25, pageColumns - 1), blanks(pageColumns - 25)) << "line " << line;
    }
    EXPECT_EQ(pageText(29, 2, 21), "Su Mo Tu We Th Fr Sa");
}

} // namespace
