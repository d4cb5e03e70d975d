// Prints one year page on the default printer, as the Print command does, and writes the
// text that the sheet must carry to standard output, one line each: the year, the heading
// and the page lines. Arguments: calendar kind, year, language.

#include <cstdio>
#include <cstdlib>

#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/qt/run.h"
#include "shell/printing.h"

namespace {

int printAndTell() {
    buildPageWith(pageBuilderFor(viewYear), viewYear);
    std::printf("%u\n%s\n", static_cast<unsigned>(viewYear),
                language == FRENCH ? frenchPrintHeading : englishPrintHeading);
    for (int line = 0; line < layoutLines[viewCalendar]; ++line) {
        std::printf("%.*s\n", static_cast<int>(shownText(line).size()), shownText(line).data());
    }
    std::fflush(stdout);
    printYearPage(platform::NO_WINDOW);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: print_page KIND YEAR LANGUAGE\n");
        return 2;
    }
    viewCalendar = static_cast<int16_t>(std::atoi(argv[1]));
    viewYear = static_cast<uint16_t>(std::atoi(argv[2]));
    language = static_cast<int16_t>(std::atoi(argv[3]));
    return platform::qt::runProgram(1, argv, printAndTell);
}
