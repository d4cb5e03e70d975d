// DayGlass, the desktop program.

#include "dialogs/dialogs.h"
#include "platform/qt/run.h"
#include "resources/dialog_templates.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/picture_registration.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (const std::optional<int> answered = answerCommandLine(args, std::cout, std::cerr)) {
        return *answered;
    }
    registerMenus();
    registerDialogTemplates();
    registerHelpPages();
    registerPictures();
    yearDialogProcedure = QUAND;
    easterDialogProcedure = EASTER;
    conversionDialogProcedure = CHANGE;
    goToDateDialogProcedure = goToDateDialog;
    return platform::qt::runProgram(argc, argv, runDayGlass);
}
