#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "dialogs/hot_spots.h"

void resetDialogs() {
    resetHotSpots();
    resetHotSpotTexts();
    resetConversionDialog();
    resetEasterDialog();
    resetGoToDateDialog();
    resetLanguageDialog();
    resetRegionDialog();
    resetAnniversaryDialog();
    resetSplashDialog();
    resetYearDialog();
}
