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

// NO_CONTEXT when no printer has that name.
DeviceContext createPrinterContext(std::string_view printerName);
// A context that prints into a PDF file instead.
DeviceContext createPdfPrinterContext(std::string_view filePath);

// The printable area in pixels (width and height).
Size getPageSize(DeviceContext printer);

// Begins a document with this title; false when the printer refuses it.
bool startDocument(DeviceContext printer, std::string_view title);
// Ends the current page: what follows goes on a new page.
void endPage(DeviceContext printer);
// Ends the document and sends it to the printer.
void endDocument(DeviceContext printer);
void deletePrinterContext(DeviceContext printer);

} // namespace platform
