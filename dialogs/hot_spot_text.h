#pragma once
// The tooltip texts of the conversion dialog's two picture buttons, kept in the language of
// the interface. The hot spots point at these buffers, so a language change rewrites them in
// place: each text of a language fills its buffer exactly.

#include <cstdint>

struct HotSpotTexts {
    char showCalendar[16]; // the binoculars: show the converted date's year
    char leaveDialog[9];   // the exit arrow
};

// Blanks (15 and 8) until a language is set.
extern HotSpotTexts hotSpotText;

// The texts of that language: French for FRENCH, English for any other value.
void setHotSpotTexts(int16_t forLanguage);

// Back to the blanks of program start.
void resetHotSpotTexts();
