#pragma once
// A day in the civil calendar of a region, as the commands read and write it.

#include <cstdint>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/output.h"
#include "engine/regions.h"

// The region of a --region CODE; an unknown code is refused with a pointer to the list.
const Region& parseRegion(std::string_view code);

// The KIND that, with --region, reads a date in the region's calendar.
inline constexpr std::string_view regionKindWord = "region";

// The day number of a date of the region written as YEAR MONTH DAY or YYYY-MM-DD; a date the
// region dropped or never had is refused.
int32_t parseRegionDate(const Region& region, Arguments words);

struct RegionDay {
    const Region* region;
    RegionDate date;
    int16_t legalYear;
};
RegionDay regionDayOf(const Region& region, int32_t n);

// "10 February 1749/50", or "10 February 1750" when the legal year is the year; in UTF-8.
std::string regionDateText(const RegionDay& day, int16_t inLanguage);

// ,"region":{"code":"GB","calendar":"julian","year":1750,"month":2,"day":10,
// "monthName":"FEBRUARY","legalYear":1749,"dualYear":"1749/50"}, dualYear null when none.
void writeRegionJson(Output& out, const RegionDay& day, int16_t inLanguage);
// "region<TAB>CODE<TAB>CALENDAR<TAB>YEAR<TAB>MONTH<TAB>DAY<TAB>MONTH NAME<TAB>LEGAL YEAR<TAB>
// the date as the region wrote it", a line of convert's block.
void writeRegionBlockLine(Output& out, const RegionDay& day, int16_t inLanguage);
// "<TAB>YYYY-MM-DD<TAB>DUAL" after the seven dates of a day line, DUAL "-" when none.
void writeRegionLineFields(Output& out, const RegionDay& day);
