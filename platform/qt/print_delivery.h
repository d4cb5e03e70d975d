#pragma once
// Handing a finished document over: into a PDF file that is replaced only when the whole
// document is in it, or to a CUPS queue that must accept the job.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/printer.h"

namespace platform::qtimpl {

// A PDF file on its way: the file it replaces (links followed) and the temporary file
// beside it that takes the document.
class PdfFile {
  public:
    PdfFile() = default;
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;
    ~PdfFile();

    // Checks the path without opening anything but a regular file, and creates the
    // temporary file; nothing is written yet.
    PrintOutcome open(std::string_view path);
    // Writes the document into the temporary file, syncs it and renames it over the target.
    PrintOutcome replaceWith(std::string_view document);
    // Removes the temporary file; the target stays as it was.
    void abandon();

  private:
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::optional<mode_t> keptMode; // of the file replaced; a new one follows the umask
    int fd = -1;
};

// Sends the PDF document to the queue as one job; the printer's reason when CUPS refuses it.
PrintOutcome sendToPrinter(const std::string& printer, const std::string& title,
                           const std::string& media, std::string_view document);

} // namespace platform::qtimpl
