#pragma once
// What the benchmarks on the real window system share: a configuration folder of their own and
// Qt's offscreen platform under Google Benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/run.h"

// A configuration, runtime and home folder of the benchmark's own, with English chosen
// already so that no language question waits.
class OwnConfiguration {
  public:
    OwnConfiguration() {
        std::string folder = (std::filesystem::temp_directory_path() / "dayglass-bench.XXXXXX");
        root = mkdtemp(folder.data());
        std::filesystem::create_directory(root / "dayglass");
        std::ofstream(root / "dayglass" / "dayglass.ini") << "[dayglass]\nLANGUAGE=ENGLISH\n";
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        setenv("HOME", root.c_str(), 1);
    }
    ~OwnConfiguration() { std::filesystem::remove_all(root); }
    OwnConfiguration(const OwnConfiguration&) = delete;
    OwnConfiguration& operator=(const OwnConfiguration&) = delete;

  private:
    std::filesystem::path root;
};

// Reads the benchmark's options, then runs the entry function on Qt offscreen; it calls
// benchmark::RunSpecifiedBenchmarks once its windows are up.
inline int runOffscreenBenchmarks(int argc, char** argv, int (*entry)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int status = platform::qt::runProgram(argc, argv, entry);
    benchmark::Shutdown();
    return status;
}
