// The place window: the places of the time-zone database by name, filtered by what the user
// types, for the sky of the tooltips.

#include <string>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/filtered_list.h"
#include "engine/calendar.h"
#include "engine/places.h"

namespace {

FilteredList placeList() {
    const bool french = language == FRENCH;
    FilteredList list{french ? "LIEU"_cp1252 : "PLACE",
                      french ? "Tapez un nom, puis Entrée :"_cp1252 : "Type a name, then Enter:",
                      {}};
    const std::vector<Place>& places = systemPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The zone tells apart the places of one name and shows where each is.
        list.rows.push_back({places[i].name + " (" + places[i].zone + ")",
                             places[i].name,
                             {},
                             static_cast<intptr_t>(i) + 1});
    }
    return list;
}

} // namespace

intptr_t placeDialogProcedure(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                              intptr_t lParam) {
    return filteredListProcedure(placeList, dialog, message, wParam, lParam);
}
