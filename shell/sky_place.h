#pragma once
// The place whose sky the tooltips give (sunrise, sunset, the moon's phases, candle-lighting,
// the Hebrew and Islamic dates from sunset) and whose sunset makes the next day today on the
// Hebrew and Islamic pages.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/places.h"

// Option > Place...: the place chosen, one of systemPlaces(); nullptr (program start) for the
// place of the machine's zone.
extern const Place* viewPlace;

// viewPlace, else the machine's place; nullptr when the machine's zone has none.
const Place* skyPlace();

// The tooltip's lines of the sky of day n, code-page-1252: sunrise and sunset (or that the
// sun stays up or down), the moon's phase that falls on it, candle-lighting or havdalah.
std::vector<std::string> skyLinesOf(int32_t n);

// Whether day n has a sunset at the place, from which its Hebrew and Islamic dates are those
// of day n + 1.
bool sunsetsOn(int32_t n);

// The day number whose Hebrew and Islamic dates are today's at the place: tomorrow's from
// today's sunset. Without a place, the day of today's date.
int32_t todayFromSunset();

void resetSkyPlace();
