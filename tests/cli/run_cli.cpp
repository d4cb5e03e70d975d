#include "run_cli.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

extern char** environ;

namespace {

// An unlinked temporary file: the child writes into it, the test reads it back.
class CaptureFile {
  public:
    CaptureFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir != nullptr ? dir : "/tmp") + "/dayglass-cli-XXXXXX";
        fd_ = mkstemp(pattern.data());
        if (fd_ < 0) {
            throw std::runtime_error("cannot create a capture file");
        }
        unlink(pattern.c_str());
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;
    ~CaptureFile() { close(fd_); }

    int fd() const { return fd_; }

    void write(const std::string& text) const {
        for (std::size_t at = 0; at < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + at, text.size() - at);
            if (n <= 0) {
                throw std::runtime_error("cannot write a capture file");
            }
            at += static_cast<std::size_t>(n);
        }
        lseek(fd_, 0, SEEK_SET);
    }

    std::string contents() const {
        std::string text;
        char buffer[65536];
        lseek(fd_, 0, SEEK_SET);
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

  private:
    int fd_;
};

// A pseudo-terminal whose output side the child gets as standard output. Raw mode keeps
// line ends as the program wrote them.
class Terminal {
  public:
    Terminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("cannot open a pseudo-terminal");
        }
        path_ = ptsname(master_);
        // Held open so that the terminal keeps its mode and its unread output.
        slave_ = open(path_.c_str(), O_RDWR | O_NOCTTY);
        termios mode{};
        if (slave_ < 0 || tcgetattr(slave_, &mode) != 0) {
            throw std::runtime_error("cannot open " + path_);
        }
        cfmakeraw(&mode);
        tcsetattr(slave_, TCSANOW, &mode);
        fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() {
        close(slave_);
        close(master_);
    }

    const char* path() const { return path_.c_str(); }

    // Reads what is there, waiting up to timeoutMs for the first byte.
    void readAvailable(std::string& text, int timeoutMs) const {
        pollfd ready{master_, POLLIN, 0};
        if (poll(&ready, 1, timeoutMs) <= 0) {
            return;
        }
        char buffer[4096];
        for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

double secondsOf(timeval time) {
    constexpr double microsecondsPerSecond = 1e6;
    return static_cast<double>(time.tv_sec) +
           static_cast<double>(time.tv_usec) / microsecondsPerSecond;
}

int exitStatusOf(int status) {
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

CliRun spawnCli(const std::vector<std::string>& args, const CliStart& start,
                const char* stdoutPath) {
    std::vector<std::string> words(start.wrapper);
    words.push_back(DAYGLASS_CLI_PATH);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // The language variables of the tests' own locale are left out: the start gives its own.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("LC_ALL=") && !text.starts_with("LC_MESSAGES=") &&
            !text.starts_with("LANG=")) {
            variables.emplace_back(text);
        }
    }
    variables.insert(variables.end(), start.environment.begin(), start.environment.end());
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    std::optional<Terminal> terminal;
    if (start.onTerminal) {
        terminal.emplace();
        stdoutPath = terminal->path();
    }
    CaptureFile out;
    CaptureFile err;
    CaptureFile in;
    in.write(start.input);
    // The reading end is closed before the child starts, so that even its first write
    // finds no reader.
    int unreadPipe[2] = {-1, -1};
    if (start.closedPipe) {
        if (pipe(unreadPipe) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        close(unreadPipe[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (start.inputPath.empty()) {
        posix_spawn_file_actions_adddup2(&actions, in.fd(), STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, start.inputPath.c_str(), O_RDONLY,
                                         0);
    }
    if (start.closedPipe) {
        posix_spawn_file_actions_adddup2(&actions, unreadPipe[1], STDOUT_FILENO);
    } else if (stdoutPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
    // An ignored signal stays ignored in the child; the attributes give it its default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaultSignals;
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    if (!start.sigpipeIgnored) {
        posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    const auto previousSigpipe = std::signal(SIGPIPE, SIG_IGN);
    pid_t pid = 0;
    const int spawnError =
        posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), envp.data());
    std::signal(SIGPIPE, previousSigpipe);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (start.closedPipe) {
        close(unreadPipe[1]);
    }
    if (spawnError != 0) {
        throw std::runtime_error(std::string("cannot start ") + argv.front());
    }
    int status = 0;
    rusage usage{};
    std::string terminalText;
    if (terminal) {
        // Read while the child writes: a terminal holds only a few kilobytes.
        while (wait4(pid, &status, WNOHANG, &usage) == 0) {
            terminal->readAvailable(terminalText, 10);
        }
        terminal->readAvailable(terminalText, 0);
    } else {
        wait4(pid, &status, 0, &usage);
    }
    return {exitStatusOf(status),
            WIFSIGNALED(status),
            terminal ? terminalText : out.contents(),
            err.contents(),
            usage.ru_maxrss,
            secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
}

} // namespace

CliRun runCli(const std::vector<std::string>& args, const char* stdoutPath) {
    return spawnCli(args, {}, stdoutPath);
}

CliRun runCli(const std::vector<std::string>& args, const CliStart& start) {
    return spawnCli(args, start, nullptr);
}

CliStart atLocalTime(const char* localTime, const std::vector<std::string>& environment) {
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    CliStart start;
    start.wrapper = {"env"};
    start.wrapper.insert(start.wrapper.end(), environment.begin(), environment.end());
    start.wrapper.push_back(
        "ASAN_OPTIONS=" + std::string(asanOptions != nullptr ? asanOptions : "") +
        ":verify_asan_link_order=0");
    // The library itself rather than its `faketime` starter, which leaves a semaphore behind
    // when it is killed and then fails for a later process given the same id.
    start.wrapper.push_back("LD_PRELOAD=" DAYGLASS_LIBFAKETIME);
    start.wrapper.push_back("FAKETIME=@" + std::string(localTime));
    return start;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find('\t', at);
        fields.push_back(line.substr(at, end - at));
        if (end == std::string::npos) {
            return fields;
        }
        at = end + 1;
    }
}
