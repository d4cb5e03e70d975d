#include "platform/qt/print_delivery.h"

#include <cerrno>
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::qtimpl {

namespace {

PrintOutcome fileFailure(int error) {
    return {PrintOutcome::Failure::file, std::generic_category().message(error)};
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// A file of a name of its own beside the target, created with the mode the umask gives a
// new file; -1 with errno set when none can be.
int createBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    constexpr mode_t newFileMode = 0666;
    constexpr int attempts = 100;
    const std::string stem = "." + target.filename().string() + "." + std::to_string(::getpid());
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::filesystem::path candidate =
            folderOf(target) / (stem + "-" + std::to_string(attempt));
        const int fd =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
        if (fd >= 0) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// An existing target must be a regular file this user may write; it is opened, without
// blocking, only once it is known to be one.
PrintOutcome checkExistingTarget(const std::filesystem::path& target, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return fileFailure(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        return {PrintOutcome::Failure::notARegularFile, {}};
    }
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fileFailure(errno);
    }
    ::close(fd);
    return {};
}

} // namespace

PdfFile::~PdfFile() {
    abandon();
}

PrintOutcome PdfFile::open(std::string_view path) {
    abandon();
    target = std::filesystem::path(path);
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
        target = std::filesystem::weakly_canonical(target, error); // the link is kept
        if (error) {
            return fileFailure(error.value());
        }
    }
    struct stat status {};
    keptMode.reset();
    if (::stat(target.c_str(), &status) == 0) {
        if (PrintOutcome refused = checkExistingTarget(target, status); !refused) {
            return refused;
        }
        keptMode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return fileFailure(errno);
    }
    fd = createBeside(target, temporary);
    return fd < 0 ? fileFailure(errno) : PrintOutcome{};
}

PrintOutcome PdfFile::replaceWith(std::string_view document) {
    int error = writeAll(fd, document);
    if (error == 0 && keptMode && ::fchmod(fd, *keptMode) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    const int closed = ::close(fd);
    fd = -1;
    if (error == 0 && closed != 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        abandon();
        return fileFailure(error);
    }
    temporary.clear();
    error = syncFolder(folderOf(target));
    return error == 0 ? PrintOutcome{} : fileFailure(error);
}

void PdfFile::abandon() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
        temporary.clear();
    }
}

PrintOutcome sendToPrinter(const std::string& printer, const std::string& title,
                           const std::string& media, std::string_view document) {
    auto refused = [] {
        return PrintOutcome{PrintOutcome::Failure::printer, cupsLastErrorString()};
    };
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // The options the user keeps for the queue (lpoptions -p NAME -o ...), as lp applies them;
    // the paper is the one the sheet was laid out on.
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr)) {
        for (int i = 0; i < dest->num_options; ++i) {
            optionCount =
                cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        }
        cupsFreeDests(1, dest);
    }
    if (!media.empty()) {
        optionCount = cupsAddOption("media", media.c_str(), optionCount, &options);
    }
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job == 0) {
        return refused();
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job, title.c_str(), CUPS_FORMAT_PDF,
                          1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.data(), document.size()) !=
            HTTP_STATUS_CONTINUE) {
        PrintOutcome outcome = refused();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
        return outcome;
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str()) >= IPP_STATUS_ERROR_BAD_REQUEST) {
        PrintOutcome outcome = refused();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
        return outcome;
    }
    return {};
}

} // namespace platform::qtimpl
