#include "run_cli.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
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

} // namespace

CliRun runCli(const std::vector<std::string>& args, const char* stdoutPath) {
    std::vector<char*> argv;
    std::string program = DAYGLASS_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    CaptureFile out;
    CaptureFile err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out.fd(), STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err.fd(), STDERR_FILENO);
    pid_t pid = 0;
    const int spawnError =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const bool signalled = WIFSIGNALED(status);
    return {signalled ? 128 + WTERMSIG(status) : WEXITSTATUS(status), signalled, out.contents(),
            err.contents()};
}
