#include "shell/calendar_saving.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cp1252/cp1252.h"
#include "engine/observances.h"
#include "ical/calendar_file.h"
#include "layout/yearpage.h"
#include "shell/day_tooltip.h"
#include "shell/page_reading.h"
#include "shell/printing.h"

namespace {

constexpr const char* englishCaption = "Save as calendar file";
constexpr const char* frenchCaption = "Enregistrer comme calendrier";
constexpr const char* icsFilter = "iCalendar (*.ics)";
constexpr const char* englishNotSavedText = "The calendar file could not be saved in\n";
constexpr const char* frenchNotSavedText =
    "Le fichier de calendrier n'a pas pu être enregistré dans\n"_cp1252;
constexpr const char* englishNotSavedCaption = "NOT SAVED";
constexpr const char* frenchNotSavedCaption = "PAS ENREGISTRÉ"_cp1252;
constexpr const char* englishNotAFile = "This is not a regular file.";
constexpr const char* frenchNotAFile = "Ce n'est pas un fichier ordinaire.";

// The file a path names: a symbolic link's file when it points to one.
std::string fileOfPath(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) {
            return resolved;
        }
    }
    return path;
}

std::optional<int> writeAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(fd) == 0 ? std::nullopt : std::optional<int>(errno);
}

// The mode of the new file: the old one's, or what the umask leaves of read and write.
mode_t modeFor(const struct stat* old) {
    if (old != nullptr) {
        return old->st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void tellNotSaved(platform::WindowHandle owner, const std::string& path, int error) {
    const bool english = language == ENGLISH;
    const std::string reason = error == EISDIR ? (english ? englishNotAFile : frenchNotAFile)
                                               : cp1252::fromUtf8(std::strerror(error));
    platform::messageBox(owner,
                         (english ? englishNotSavedText : frenchNotSavedText) +
                             cp1252::fromUtf8(path) + "\n" + reason,
                         english ? englishNotSavedCaption : frenchNotSavedCaption,
                         platform::MB_ICONSTOP | platform::MB_OK);
}

} // namespace

std::string pageCalendarFile() {
    const std::string stamp = ical::stampNow();
    std::string file = ical::calendarStart(cp1252::toUtf8(printDocumentName()));
    for (const PageDay& day : pageDays()) {
        const int32_t n = dayNumberOfCell(unitsDigitOffset(day));
        for (const Observance& observance : observancesShownOn(n)) {
            const std::string name = cp1252::toUtf8(observanceName(observance, language));
            const std::string note = observance.tradition == Tradition::islamic
                                         ? cp1252::toUtf8(islamicSightingNote(language))
                                         : std::string();
            file += ical::eventText({n, name, traditionKeyword(observance.tradition),
                                     ical::observanceUid(n, observance), note},
                                    stamp);
        }
    }
    return file + ical::calendarEnd();
}

std::optional<int> writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::string file = fileOfPath(path);
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return EISDIR;
    }
    std::string temporary = file + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return errno;
    }
    std::optional<int> failure = ::fchmod(fd, modeFor(exists ? &old : nullptr)) == 0
                                     ? writeAllTo(fd, bytes)
                                     : std::optional<int>(errno);
    if (::close(fd) != 0 && !failure) {
        failure = errno;
    }
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = errno;
    }
    if (failure) {
        ::unlink(temporary.c_str());
    }
    return failure;
}

void savePageAsCalendarFile(platform::WindowHandle owner) {
    const bool english = language == ENGLISH;
    const std::string suggested = printDocumentName() + ".ics";
    const std::optional<std::string> path = platform::askSaveFilePath(
        owner, {english ? englishCaption : frenchCaption, suggested, icsFilter});
    if (!path) {
        return;
    }
    if (const std::optional<int> error = writeWholeFile(*path, pageCalendarFile())) {
        tellNotSaved(owner, *path, *error);
    }
}
