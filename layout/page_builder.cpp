// The choice of the builder that writes a year page.

#include "engine/regions.h"
#include "layout/yearpage.h"

PageBuilder pageBuilderFor(uint16_t year) {
    if (viewRegion != nullptr) {
        return oldStyle != 0 && regionLegalYearFitsPage(*viewRegion, year)
                   ? PageBuilder::regionLegalYear
                   : PageBuilder::region;
    }
    if (viewCalendar == GREGORIAN_UK && oldStyle != 0 && year <= lastOldStyleYear) {
        return PageBuilder::oldStyleYear;
    }
    if (convertsByDayNumber(viewCalendar)) {
        return PageBuilder::laterKind;
    }
    return viewCalendar == HEBREW ? PageBuilder::hebrew : PageBuilder::civil;
}

void buildPageWith(PageBuilder builder, uint16_t year) {
    switch (builder) {
    case PageBuilder::oldStyleYear:
        buildOldStyleYear(year);
        break;
    case PageBuilder::hebrew:
        buildHebrewYear(year);
        break;
    case PageBuilder::civil:
        buildCivilYear(year);
        break;
    case PageBuilder::laterKind:
        buildLaterKindYear(year);
        break;
    case PageBuilder::region:
        buildRegionYear(*viewRegion, year);
        break;
    case PageBuilder::regionLegalYear:
        buildRegionLegalYear(*viewRegion, year);
        break;
    }
}
