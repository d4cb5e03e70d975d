#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"

// The settings a page is shown with.
struct PageSetup {
    int16_t kind;
    uint16_t year;
    bool mondayFirst = false;
    bool french = false;
    bool oldStyle = false;
};

inline std::ostream& operator<<(std::ostream& os, const PageSetup& page) {
    return os << "kind " << page.kind << " year " << page.year
              << (page.mondayFirst ? " Monday" : "") << (page.french ? " French" : "")
              << (page.oldStyle ? " Old Style" : "");
}

// Every test starts from the program-start state.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    static void resetAll() {
        resetCalendarEngine();
        resetYearPage();
    }
};

// Applies the settings and builds the page as painting does.
inline void applySettings(const PageSetup& page) {
    viewCalendar = page.kind;
    viewYear = page.year;
    language = page.french ? FRENCH : ENGLISH;
    oldStyle = page.oldStyle ? 1 : 0;
    if (page.mondayFirst != (weekStartsSunday == 0)) {
        if (page.mondayFirst) {
            startWeekOnMonday();
        } else {
            startWeekOnSunday();
        }
    }
}

inline void showPage(const PageSetup& page) {
    applySettings(page);
    buildPageWith(pageBuilderFor(page.year), page.year);
}

// Columns first..last of a page line, as UTF-8.
inline std::string pageText(int line, int first, int last) {
    return cp1252::toUtf8(std::string(&yearGrid[line * pageColumns + first],
                                      static_cast<std::size_t>(last - first + 1)));
}

inline char charAt(int line, int column) {
    return yearGrid[line * pageColumns + column];
}
