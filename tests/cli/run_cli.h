#pragma once
// Runs the real dayglass-cli as a child process and captures what it printed.

#include <string>
#include <vector>

struct CliRun {
    int exitStatus;     // the exit status, or 128 + the signal that ended the process
    bool signalled;     // the process died of a signal: a crash
    std::string out;    // standard output
    std::string err;    // standard error
    long maxResidentKb; // the most memory the process held, in KiB
    double cpuSeconds;  // user and system time it took
};

// stdoutPath: a file to write standard output to instead of capturing it (e.g. /dev/full).
CliRun runCli(const std::vector<std::string>& args, const char* stdoutPath = nullptr);

// How the program is started.
struct CliStart {
    // A program that starts it, found on PATH, with its arguments: {"time", "-f", "%M"}.
    std::vector<std::string> wrapper;
    // Standard output on a terminal (a pseudo-terminal in raw mode) instead of a file.
    bool onTerminal = false;
    // Standard output into a pipe that nobody reads: the reader has gone.
    bool closedPipe = false;
    // With closedPipe: SIGPIPE ignored (writes fail with EPIPE) instead of its default.
    bool sigpipeIgnored = false;
    // Variables added to the environment ("LANG=fr_FR.UTF-8"), which has none of LC_ALL,
    // LC_MESSAGES and LANG otherwise.
    std::vector<std::string> environment;
    // What standard input holds; without it standard input is empty.
    std::string input;
    // A file to open as standard input instead.
    std::string inputPath;
};

CliRun runCli(const std::vector<std::string>& args, const CliStart& start);

// A start with the clock at a local time ("1995-03-15 12:00:00"), running on from there,
// under env, after the environment words given ("-u", "NO_COLOR", "TERM=dumb"): libfaketime
// preloaded, which a sanitized build lets come ahead of its runtime.
CliStart atLocalTime(const char* localTime, const std::vector<std::string>& environment = {});

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// The TAB-separated fields of a line.
std::vector<std::string> fieldsOf(const std::string& line);
