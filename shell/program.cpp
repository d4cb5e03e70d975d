// DayGlass, the desktop program.

#include "dialogs/dialogs.h"
#include "platform/qt/run.h"
#include "resources/dialog_templates.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/picture_registration.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    registerMenus();
    registerDialogTemplates();
    registerHelpPages();
    registerPictures();
    yearDialogProcedure = QUAND;
    easterDialogProcedure = EASTER;
    conversionDialogProcedure = CHANGE;
    return platform::qt::runProgram(argc, argv, runDayGlass);
}
