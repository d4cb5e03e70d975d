#pragma once
// Printing: the default printer and a printer context. The context takes the text calls
// of platform/draw.h (textOut, getTextExtent, getTextMetrics, selectFont ...); its default
// font has a fixed pitch and its coordinates are printer pixels.

#include <string>
#include <string_view>

#include "platform/draw.h"

namespace platform {

// Name of the system's default printer; empty when there is none.
std::string defaultPrinterName();

// What came of a document: done, or why not.
struct PrintOutcome {
    enum class Failure {
        none,
        notARegularFile, // the PDF's path names a FIFO, a device or a socket, never opened
        file,            // the PDF file could not be written; reason: the system's
        printer,         // the printer took no job; reason: CUPS's, empty when it gave none
    };
    Failure failure = Failure::none;
    std::string reason;
    explicit operator bool() const { return failure == Failure::none; }
};

// NO_CONTEXT when no printer has that name.
DeviceContext createPrinterContext(std::string_view printerName);
// A context that prints into a PDF file instead.
DeviceContext createPdfPrinterContext(std::string_view filePath);

// The printable area in pixels (width and height).
Size getPageSize(DeviceContext printer);

// Begins a document with this title. A PDF file is refused here, before anything is
// written, when its path is not a regular file or cannot be written.
PrintOutcome startDocument(DeviceContext printer, std::string_view title);
// Ends the current page: what follows goes on a new page.
void endPage(DeviceContext printer);
// Ends the document and hands it over whole: to the printer, which must accept the job, or
// into the PDF file, which is replaced only once the whole document is written.
PrintOutcome endDocument(DeviceContext printer);
// Abandons a document that was not ended: nothing is printed or written.
void deletePrinterContext(DeviceContext printer);

} // namespace platform
