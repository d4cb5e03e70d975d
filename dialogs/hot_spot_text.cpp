#include "dialogs/hot_spot_text.h"

#include <string_view>

#include "engine/calendar.h"

namespace {

constexpr HotSpotTexts blankTexts{"               ", "        "};
constexpr HotSpotTexts englishTexts{"  See calendar ", " Exit..."};
constexpr HotSpotTexts frenchTexts{"Voir calendrier", "Sortie.."};

constexpr bool fillsBuffers(const HotSpotTexts& texts) {
    return std::string_view(texts.showCalendar).size() == sizeof texts.showCalendar - 1 &&
           std::string_view(texts.leaveDialog).size() == sizeof texts.leaveDialog - 1;
}
static_assert(fillsBuffers(blankTexts) && fillsBuffers(englishTexts) && fillsBuffers(frenchTexts));

} // namespace

HotSpotTexts hotSpotText = blankTexts;

void setHotSpotTexts(int16_t forLanguage) {
    hotSpotText = forLanguage == FRENCH ? frenchTexts : englishTexts;
}

void resetHotSpotTexts() {
    hotSpotText = blankTexts;
}
