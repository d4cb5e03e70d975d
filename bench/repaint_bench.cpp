// Timings of a command's repaint on the real window system (Qt, offscreen platform), for
// each page kind: Next or Preceding changes the year, the page is built when it must be and
// the whole client area is painted and shown. The main window opens once first, with a
// settings file of its own so that no language question waits; its splash takes five
// seconds.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/offscreen_bench.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/window.h"
#include "resources/dialog_templates.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/picture_registration.h"
#include "shell/main_window.h"

namespace {

platform::WindowHandle mainWindow = platform::NO_WINDOW;

void runCommand(uint16_t command) {
    platform::sendMessage(mainWindow, platform::WM_COMMAND, command, 0);
}

// The caption is set when the page of the year is painted.
bool captionShows(uint16_t year) {
    return platform::getWindowText(mainWindow) == pageTitle(viewCalendar, year, language);
}

// Lets the window system deliver what is pending until the page shows the year.
bool settleOn(uint16_t year) {
    constexpr int rounds = 1000;
    for (int round = 0; round < rounds && !captionShows(year); ++round) {
        platform::Message message;
        while (platform::peekMessage(message)) {
            platform::dispatchMessage(message);
        }
    }
    return captionShows(year);
}

// Each iteration is one command: Next and Preceding in turn, so the page changes every time
// between two years of the same kind.
void repaintAfterCommand(benchmark::State& state, int16_t kind, uint16_t year, bool oldStyleOn) {
    runCommand(oldStyleOn ? COMMAND_OLD_STYLE : COMMAND_NEW_STYLE);
    runCommand(calendarKindCommand(kind));
    viewYear = year; // as the Year dialog leaves it
    bool forward = true;
    for (auto _ : state) {
        runCommand(forward ? COMMAND_NEXT_YEAR : COMMAND_PRECEDING_YEAR);
        forward = !forward;
    }
    if (!settleOn(forward ? year : static_cast<uint16_t>(year + 1))) {
        state.SkipWithError("the caption does not show the year: nothing was painted");
    }
    const platform::Rect client = platform::getClientRect(mainWindow);
    state.SetLabel("client area " + std::to_string(client.width()) + " x " +
                   std::to_string(client.height()));
}

BENCHMARK_CAPTURE(repaintAfterCommand, standard_1995, GREGORIAN_STANDARD, 1995, false);
BENCHMARK_CAPTURE(repaintAfterCommand, france_1582, GREGORIAN_FRANCE, 1582, false);
BENCHMARK_CAPTURE(repaintAfterCommand, uk_1752, GREGORIAN_UK, 1752, false);
BENCHMARK_CAPTURE(repaintAfterCommand, julian_1995, JULIAN, 1995, false);
BENCHMARK_CAPTURE(repaintAfterCommand, hebrew_5755, HEBREW, 5755, false);
BENCHMARK_CAPTURE(repaintAfterCommand, islamic_1415, ISLAMIC, 1415, false);
BENCHMARK_CAPTURE(repaintAfterCommand, republican_7, REPUBLICAN, 7, false);
BENCHMARK_CAPTURE(repaintAfterCommand, old_style_1700, GREGORIAN_UK, 1700, true);

// The first paints of a run fill the glyph caches: they are not what a command costs.
void warmUp() {
    constexpr int commands = 200;
    for (int i = 0; i < commands; ++i) {
        runCommand(i % 2 == 0 ? COMMAND_NEXT_YEAR : COMMAND_PRECEDING_YEAR);
    }
}

int openWindowAndMeasure() {
    mainWindow = openMainWindow();
    if (!settleOn(viewYear)) {
        return 1;
    }
    warmUp();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const OwnConfiguration configuration;
    registerMenus();
    registerDialogTemplates();
    registerHelpPages();
    registerPictures();
    return runOffscreenBenchmarks(argc, argv, openWindowAndMeasure);
}
