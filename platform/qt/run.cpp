#include "platform/qt/run.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/stat.h>

#include "platform/qt/qtinternal.h"

namespace platform::qt {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A display, or a platform named on the command line (Qt's -platform option).
bool hasDisplay(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") {
            return true;
        }
    }
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// With no session bus, Qt's bus clients (accessibility, the desktop theme) would have the
// bus library start one through dbus-launch, which outlives the program. The bus library
// then finds no bus instead; one that is there, named or at the user's runtime socket, is
// used as always.
void startNoSessionBus() {
    if (isSet("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    if (isSet("XDG_RUNTIME_DIR")) {
        const std::filesystem::path socket =
            std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "bus";
        struct stat status {};
        if (::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            return;
        }
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace

void useLightPalette() {
    // The pictures' grey surroundings are the light Fusion window colour.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(fusion->standardPalette());
}

int runProgram(int argc, char** argv, int (*entry)()) {
    const std::string program = std::filesystem::path(argc > 0 ? argv[0] : "dayglass").filename();
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "%s: no display (DISPLAY and WAYLAND_DISPLAY are unset): start it in a "
                     "desktop session, or over ssh -X from one\n",
                     program.c_str());
        return 1;
    }
    // Whole device-pixel ratios keep text crisp and let pictures grow by whole factors.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    startNoSessionBus();
    QApplication application(argc, argv);
    useLightPalette();
    // Lets a Wayland desktop find the program's entry and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(DAYGLASS_APP_ID));
    const int exitCode = entry();
    qtimpl::closeAllWindows();
    return exitCode;
}

} // namespace platform::qt
