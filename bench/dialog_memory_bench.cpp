// The memory each showing of a dialog keeps, on the real window system (Qt, offscreen
// platform): every dialog and message box of the program is shown, painted and closed a
// thousand times, and the heap in use after is compared with the heap before. A program
// left open for days must not grow with its dialogs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include "bench/offscreen_bench.h"
#include "dialogs/dialogs.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/dialog_templates.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/picture_registration.h"
#include "resources/resource_names.h"
#include "shell/main_window.h"

namespace {

constexpr int showings = 1000;
// The first showings fill what is filled once for good (fonts, styles, pictures).
constexpr int warmUpShowings = 20;

platform::WindowHandle mainWindow = platform::NO_WINDOW;

// Heap bytes in use, the large blocks mapped on their own included.
std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A message box or file dialog, closed as soon as it has been painted.
void closeModalWidgetsOnceShown() {
    auto* closer = new QTimer(qApp);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible()) {
            dialog->repaint();
            dialog->reject();
        }
    });
    closer->start(1);
}

// A dialog of the program's own, closed after its first paint.
platform::DialogProc shownProcedure = nullptr;
constexpr uintptr_t closeTimer = 0xC105E;

intptr_t closedAfterPaint(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) {
    if (message == platform::WM_TIMER && wParam == closeTimer) {
        platform::killTimer(dialog, closeTimer);
        platform::endDialog(dialog, 0);
        return 1;
    }
    const intptr_t result = shownProcedure(dialog, message, wParam, lParam);
    if (message == platform::WM_PAINT) {
        platform::setTimer(dialog, closeTimer, 1);
    }
    return result;
}

void countBytesKept(benchmark::State& state, std::size_t before) {
    const double kept = static_cast<double>(heapInUse()) - static_cast<double>(before);
    state.counters["bytes_per_showing"] = kept / showings;
    state.counters["kept_KiB"] = kept / 1024;
}

void showDialog(benchmark::State& state, const char* templateName, platform::DialogProc procedure) {
    shownProcedure = procedure;
    for (int i = 0; i < warmUpShowings; ++i) {
        platform::dialogBox(templateName, mainWindow, closedAfterPaint);
    }
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        platform::dialogBox(templateName, mainWindow, closedAfterPaint);
    }
    countBytesKept(state, before);
}

void showMessageBox(benchmark::State& state, uint32_t flags) {
    const platform::YesNoTexts answers{"Yes", "No"};
    auto show = [&] {
        platform::messageBox(mainWindow, "A question of the program?\n\nYes or no?", "QUESTION",
                             flags, answers);
    };
    for (int i = 0; i < warmUpShowings; ++i) {
        show();
    }
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        show();
    }
    countBytesKept(state, before);
}

void showSaveDialog(benchmark::State& state) {
    const platform::SaveFileRequest request{"Save the page as PDF", "page.pdf", "PDF (*.pdf)"};
    for (int i = 0; i < warmUpShowings; ++i) {
        platform::askSaveFilePath(mainWindow, request);
    }
    const std::size_t before = heapInUse();
    for (auto _ : state) {
        platform::askSaveFilePath(mainWindow, request);
    }
    countBytesKept(state, before);
}

BENCHMARK_CAPTURE(showMessageBox, no_printer_question,
                  platform::MB_ICONQUESTION | platform::MB_YESNO)
    ->Iterations(showings);
BENCHMARK_CAPTURE(showMessageBox, stop_message, platform::MB_ICONSTOP | platform::MB_OK)
    ->Iterations(showings);
BENCHMARK_CAPTURE(showDialog, language, resource::languageDialog, DEMANDE)->Iterations(showings);
BENCHMARK_CAPTURE(showDialog, about, resource::aboutDialog, APROPO)->Iterations(showings);
BENCHMARK_CAPTURE(showDialog, year, resource::yearDialog, QUAND)->Iterations(showings);
BENCHMARK_CAPTURE(showDialog, easter, resource::easterDialog, EASTER)->Iterations(showings);
BENCHMARK_CAPTURE(showDialog, conversion, resource::conversionDialog, CHANGE)->Iterations(showings);
BENCHMARK(showSaveDialog)->Iterations(showings);

int openWindowAndMeasure() {
    mainWindow = openMainWindow();
    closeModalWidgetsOnceShown();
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
