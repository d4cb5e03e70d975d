// The region window: the regions by name in the language, filtered by what the user types.

#include <algorithm>
#include <string>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/filtered_list.h"
#include "engine/regions.h"

namespace {

const char* nameOf(const Region& region) {
    return language == FRENCH ? region.french : region.english;
}

FilteredList regionList() {
    const bool french = language == FRENCH;
    FilteredList list{french ? "GRÉGORIEN D'UN LIEU"_cp1252 : "GREGORIAN OF A PLACE",
                      french ? "Tapez un nom, puis Entrée :"_cp1252 : "Type a name, then Enter:",
                      {}};
    const std::span<const Region> table = regionTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string code(table[i].code);
        list.rows.push_back({std::string(nameOf(table[i])) + " (" + code + ")", nameOf(table[i]),
                             code, static_cast<intptr_t>(i) + 1});
    }
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const FilteredListRow& a, const FilteredListRow& b) {
                         return foldedForFilter(a.name) < foldedForFilter(b.name);
                     });
    return list;
}

} // namespace

intptr_t regionDialogProcedure(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                               intptr_t lParam) {
    return filteredListProcedure(regionList, dialog, message, wParam, lParam);
}

void resetRegionDialog() {
    resetFilteredList();
}
