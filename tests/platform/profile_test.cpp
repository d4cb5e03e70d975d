#include "platform/profile.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <random>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string fileContent(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ProfileFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "dayglass-profile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "dayglass.ini";
    }
    void TearDown() override { fs::remove_all(folder); }

    void setContent(const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
    }
    std::string content() const { return fileContent(file); }
    std::string read(std::string_view section, std::string_view key,
                     std::size_t bufferSize = 30) const {
        return readProfileString(file, section, key, "xxx", bufferSize);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(ProfileFile, ReadFindsKeysOfTheirSectionWhateverTheCase) {
    struct Case {
        std::string_view content; // may hold zero bytes
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"[dayglass]\nLANGUAGE=ENGLISH\n", "DayGlass", "language", "ENGLISH"},
        {"[dayglass]\nstyle=\n", "dayglass", "style", ""}, // empty is not missing
        {"[a]\n  key = two words  \n", "a", "KEY", "two words"},
        {"  [ a ]  \nk=v\n", "A", "k", "v"},
        {"[a]\r\nk=v\r\n", "a", "k", "v"},
        {"[a]\nk=v", "a", "k", "v"}, // no newline at the end
        {"k=v\n[a]\n", "a", "k", "xxx"},
        {"[a]\nx=1\n[b]\nk=v\n", "a", "k", "xxx"},
        {"[b]\nk=v\n", "a", "k", "xxx"},
        {"[a]\nk=first\n[a]\nk=second\nk=third\n", "a", "k", "first"},
        {"[a]\nk=1=2\n", "a", "k", "1=2"},
        {"[a]\nkey without value\nk=v\n", "a", "key without value", "xxx"},
        {"\x01\x02\xff\n[a]\n\x00garbage\nk=v\n"sv, "a", "k", "v"},
        {"[a]\n\xC7=upper\n", "a", "\xE7", "xxx"}, // only ASCII letters fold
        {"\xEF\xBB\xBF[a]\nk=v\n", "a", "k", "v"}, // after a byte-order mark
        {"\xEF\xBB\xBFk=v\n[a]\n", "a", "k", "xxx"},
        {"[a]\n\xC7=upper\n", "a", "\xC7", "upper"},
        {"", "a", "k", "xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        setContent(std::string(c.content));
        EXPECT_EQ(read(c.section, c.key), c.expected);
    }
}

TEST_F(ProfileFile, ReadOfAMissingFileGivesTheDefault) {
    EXPECT_EQ(read("a", "k"), "xxx");
}

TEST_F(ProfileFile, ValuesAreCutToTheBuffer) {
    setContent("[a]\nk=ABCDEFGHIJ\n");
    EXPECT_EQ(read("a", "k", 5), "ABCD");
    EXPECT_EQ(read("a", "k", 11), "ABCDEFGHIJ");
    EXPECT_EQ(read("a", "k", 1), "");
    EXPECT_EQ(read("a", "k", 0), "");
    EXPECT_EQ(readProfileString(file, "a", "missing", "DEFAULT", 4), "DEF");
}

TEST_F(ProfileFile, WriteChangesOnlyItsKeyAndKeepsEveryOtherLine) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        {"", "dayglass", "LANGUAGE", "ENGLISH", "[dayglass]\nLANGUAGE=ENGLISH\n"},
        {"; note\n[Dayglass]\nlanguage=ENGLISH\nday=1\n\n[other]\nx=1\n", "dayglass", "LANGUAGE",
         "FRAN\xC7"
         "AIS",
         "; note\n[Dayglass]\nlanguage=FRAN\xC7"
         "AIS\nday=1\n\n[other]\nx=1\n"},
        {"[a]\nx=1\n\n[b]\ny=2\n", "A", "z", "3", "[a]\nx=1\nz=3\n\n[b]\ny=2\n"},
        {"[a]\nx=1", "a", "z", "3", "[a]\nx=1\nz=3\n"},
        {"[b]\ny=2", "a", "z", "3", "[b]\ny=2\n[a]\nz=3\n"},
        {"[a]\n  x = 1  \nlast", "a", "X", "2", "[a]\nx=2\nlast"},
        {"[a]\r\nx=1\r\n", "a", "x", "2", "[a]\r\nx=2\r\n"},
        {"[a]\r\nx=1\r\n", "a", "y", "3", "[a]\r\nx=1\r\ny=3\r\n"},
        {"[a]\nk=first\n[a]\nk=second\n", "a", "k", "new", "[a]\nk=new\n[a]\nk=second\n"},
        {"\x01\xff\n[a]\n", "a", "k", "", "\x01\xff\n[a]\nk=\n"},
        // A byte-order mark some editors put first is kept, and hides no section.
        {"\xEF\xBB\xBF[a]\nx=1\n", "a", "x", "2", "\xEF\xBB\xBF[a]\nx=2\n"},
        {"\xEF\xBB\xBF[a]\r\nx=1\r\n", "a", "y", "3", "\xEF\xBB\xBF[a]\r\nx=1\r\ny=3\r\n"},
        {"\xEF\xBB\xBF", "a", "k", "v", "\xEF\xBB\xBF[a]\nk=v\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        setContent(c.before);
        EXPECT_TRUE(writeProfileString(file, c.section, c.key, c.value));
        EXPECT_EQ(content(), c.after);
        EXPECT_EQ(read(c.section, c.key), c.value);
    }
}

// Only the program's own settings folder is ever made, by its own call.
TEST_F(ProfileFile, WriteCreatesTheFileButNoFolder) {
    const fs::path nested = folder / "config" / "dayglass" / "dayglass.ini";
    EXPECT_FALSE(writeProfileString(nested, "dayglass", "LANGUAGE", "ENGLISH"));
    EXPECT_EQ(namesIn(folder), std::set<std::string>{});
    ASSERT_TRUE(writeProfileString(file, "dayglass", "LANGUAGE", "ENGLISH"));
    EXPECT_EQ(read("dayglass", "language"), "ENGLISH");
}

TEST_F(ProfileFile, WriteRefusesWhatWouldBreakTheLineFormat) {
    setContent("[a]\nk=v\n");
    // Blanks around a name or value would be trimmed away on reading.
    const std::pair<const char*, const char*> names[] = {{"a\nb", "k"}, {"a]", "k"}, {"a", "k\r"},
                                                         {"a", "k=x"},  {"a", "[k"}, {"a ", "k"},
                                                         {"a", "\tk"}};
    for (const auto& [section, key] : names) {
        EXPECT_FALSE(writeProfileString(file, section, key, "1")) << section << " " << key;
    }
    for (const char* value : {"one\ntwo", " 1", "1 "}) {
        EXPECT_FALSE(writeProfileString(file, "a", "k", value)) << value;
    }
    EXPECT_EQ(content(), "[a]\nk=v\n");
}

TEST_F(ProfileFile, WriteLeavesNothingButTheFileAndItsLock) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(writeProfileString(file, "dayglass", "k" + std::to_string(i), "v"));
    }
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"dayglass.ini", "dayglass.ini.lock"}));
}

TEST_F(ProfileFile, WriteKeepsTheFileMode) {
    setContent("[a]\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeProfileString(file, "a", "k", "v"));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

const std::string STORED = "[a]\nk=old\n";

struct UnusualPathCase {
    const char* name;
    bool stopsTheSuperuser;
    void (*make)(const fs::path& folder, const fs::path& file);
    FileExistence existence;
    const char* readBack; // what reading key k gives before the write
    bool written;
    void (*check)(const fs::path& folder, const fs::path& file);
};

// Each case runs under an alarm: a read or write that blocks kills the test.
TEST_F(ProfileFile, UnusualPathsNeverBlockAndAreWrittenOnlyWhenAFileIsMeant) {
    constexpr unsigned alarmSeconds = 10;
    const UnusualPathCase cases[] = {
        {"folder", true, [](const fs::path&, const fs::path& path) { fs::create_directory(path); },
         FileExistence::otherError, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_TRUE(fs::is_directory(path) && fs::is_empty(path));
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"FIFO", true,
         [](const fs::path&, const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         FileExistence::otherError, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_TRUE(fs::is_fifo(path));
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"link to /dev/zero", true,
         [](const fs::path&, const fs::path& path) { fs::create_symlink("/dev/zero", path); },
         FileExistence::otherError, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_EQ(fs::read_symlink(path), "/dev/zero");
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"link to a file", true,
         [](const fs::path& dir, const fs::path& path) {
             fs::create_directory(dir / "real");
             std::ofstream(dir / "real" / "target.ini", std::ios::binary) << STORED;
             fs::create_symlink("real/target.ini", path);
         },
         FileExistence::found, "old", true,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_EQ(fs::read_symlink(path), "real/target.ini");
             EXPECT_EQ(fileContent(dir / "real" / "target.ini"), "[a]\nk=new\n");
             EXPECT_EQ(namesIn(dir / "real"),
                       (std::set<std::string>{"target.ini", "target.ini.lock"}));
         }},
        {"dangling link into missing folders", true,
         [](const fs::path&, const fs::path& path) {
             fs::create_symlink("somewhere/missing/deeper/real.ini", path);
         },
         FileExistence::notFound, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_EQ(fs::read_symlink(path), "somewhere/missing/deeper/real.ini");
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"dangling link into an existing folder", true,
         [](const fs::path& dir, const fs::path& path) {
             fs::create_directory(dir / "real");
             fs::create_symlink(dir / "real" / "target.ini", path);
         },
         FileExistence::notFound, "xxx", true,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_TRUE(fs::is_symlink(path));
             EXPECT_EQ(fileContent(dir / "real" / "target.ini"), "[a]\nk=new\n");
         }},
        {"unreadable file", false,
         [](const fs::path&, const fs::path& path) {
             std::ofstream(path, std::ios::binary) << STORED;
             fs::permissions(path, fs::perms::owner_write);
         },
         FileExistence::otherError, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
             EXPECT_EQ(fileContent(path), STORED);
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"read-only file", false,
         [](const fs::path&, const fs::path& path) {
             std::ofstream(path, std::ios::binary) << STORED;
             fs::permissions(path, fs::perms::owner_read);
         },
         FileExistence::found, "old", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_EQ(fileContent(path), STORED);
             EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read);
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
        {"file over the size cap", true,
         [](const fs::path&, const fs::path& path) {
             std::ofstream(path, std::ios::binary)
                 << STORED << std::string(PROFILE_SIZE_CAP + 1 - STORED.size(), ';');
         },
         FileExistence::found, "xxx", false,
         [](const fs::path& dir, const fs::path& path) {
             EXPECT_EQ(fs::file_size(path), PROFILE_SIZE_CAP + 1);
             EXPECT_TRUE(fileContent(path).starts_with(STORED));
             EXPECT_EQ(namesIn(dir), std::set<std::string>{"dayglass.ini"});
         }},
    };
    for (const UnusualPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directory(folder);
        c.make(folder, file);
        if (!c.stopsTheSuperuser && ::access(file.c_str(), R_OK | W_OK) == 0) {
            continue; // file permissions do not stop this process
        }
        ::alarm(alarmSeconds);
        EXPECT_EQ(testFileExistence(file), c.existence);
        EXPECT_EQ(read("a", "k"), c.readBack);
        EXPECT_EQ(static_cast<bool>(writeProfileString(file, "a", "k", "new")), c.written);
        ::alarm(0);
        c.check(folder, file);
    }
}

// The three options add 21 bytes to a file that lacks them: a file that they would take past
// the cap is refused whole and left as it was, with no lock file beside it.
TEST_F(ProfileFile, AWriteNeverTakesTheFilePastTheCap) {
    const ProfileEntry options[] = {{"day", "1"}, {"style", "0"}, {"type", "1"}};
    const std::string start = "[dayglass]\nLANGUAGE=FRAN\xC7"
                              "AIS\n";
    constexpr std::size_t added = 21;
    const struct {
        std::size_t size;
        bool written;
    } cases[] = {
        {PROFILE_SIZE_CAP - added, true}, // ends exactly on the cap
        {PROFILE_SIZE_CAP - added + 1, false},
        {1'048'566, false},
        {PROFILE_SIZE_CAP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string padding = ";" + std::string(c.size - start.size() - 2, ';') + "\n";
        const std::string before = start + padding;
        ASSERT_EQ(before.size(), c.size);
        setContent(before);
        EXPECT_EQ(static_cast<bool>(writeProfileStrings(file, "dayglass", options)), c.written);
        if (c.written) {
            EXPECT_EQ(fs::file_size(file), PROFILE_SIZE_CAP);
            EXPECT_EQ(read("dayglass", "type"), "1");
        } else {
            EXPECT_TRUE(content() == before);
            EXPECT_EQ(namesIn(folder), std::set<std::string>{"dayglass.ini"});
        }
        EXPECT_EQ(read("dayglass", "LANGUAGE"), "FRAN\xC7"
                                                "AIS");
    }
}

TEST_F(ProfileFile, ANewFileFollowsTheUmask) {
    for (const mode_t umask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        fs::remove(file);
        const mode_t before = ::umask(umask);
        const bool written = static_cast<bool>(writeProfileString(file, "a", "k", "v"));
        ::umask(before);
        ASSERT_TRUE(written);
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0666 & ~umask) << std::oct << umask;
    }
}

// Only a killed writer's temporary files are left when the lock is free; they go with the
// next write, and other files beside them stay.
TEST_F(ProfileFile, AWriteRemovesTemporaryFilesOfAKilledWriter) {
    setContent(STORED);
    for (const char* name : {"dayglass.ini.tmp-123", "dayglass.ini.tmp-Ab3xYz", "other.tmp-1"}) {
        std::ofstream(folder / name) << "[a]\nk=torn";
    }
    ASSERT_TRUE(writeProfileString(file, "a", "k", "new"));
    EXPECT_EQ(namesIn(folder),
              (std::set<std::string>{"dayglass.ini", "dayglass.ini.lock", "other.tmp-1"}));
    EXPECT_EQ(read("a", "k"), "new");
}

// A writer killed at any moment leaves the old or the new file, whole; the next save
// clears what it left behind.
TEST_F(ProfileFile, AWriterKilledAtRandomNeverTearsTheFile) {
    const ProfileEntry options[] = {{"day", "0"}, {"style", "1"}, {"type", "6"}};
    ASSERT_TRUE(writeProfileStrings(file, "dayglass", options));
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> killAfterMs(1, 20);
    constexpr int rounds = 200;
    int leftTemporaries = 0;
    for (int round = 0; round < rounds; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const ProfileEntry others[] = {{"day", "1"}, {"style", "0"}, {"type", "3"}};
            for (int i = 0;; ++i) {
                writeProfileStrings(file, "dayglass", i % 2 == 0 ? others : options);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);

        const std::string day = read("dayglass", "day");
        const std::string triple = day + read("dayglass", "style") + read("dayglass", "type");
        ASSERT_TRUE(triple == "016" || triple == "103") << round << ": " << content();
        leftTemporaries += namesIn(folder).size() > 2 ? 1 : 0;
        ASSERT_TRUE(writeProfileString(file, "dayglass", "day", day));
        ASSERT_EQ(namesIn(folder), (std::set<std::string>{"dayglass.ini", "dayglass.ini.lock"}))
            << round;
    }
    RecordProperty("roundsLeavingATemporaryFile", leftTemporaries);
}

// A file named without its folder lives in the working folder: created there, and a killed
// writer's temporary files are found there too.
TEST_F(ProfileFile, ABareFileNameIsWrittenInTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    std::ofstream("dayglass.ini.tmp-123") << "[a]\nk=torn";
    const bool created = writeProfileString("dayglass.ini", "a", "k", "new").error == 0;
    const bool replaced = writeProfileString("dayglass.ini", "a", "k", "newer").error == 0;
    fs::current_path(before);
    EXPECT_TRUE(created);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"dayglass.ini", "dayglass.ini.lock"}));
    EXPECT_EQ(read("a", "k"), "newer");
}

// One write, for the system-call trace of profile_sync_test.sh: the folder must be synced
// after the file is renamed into it, or a power loss may forget the rename.
TEST_F(ProfileFile, OneWriteForTheSyncTrace) {
    setContent(STORED);
    ASSERT_TRUE(writeProfileString(file, "a", "k", "new"));
    EXPECT_EQ(read("a", "k"), "new");
}

TEST_F(ProfileFile, ExistenceTellsNotFoundFromFound) {
    EXPECT_EQ(testFileExistence(file), FileExistence::notFound);
    EXPECT_EQ(testFileExistence(folder / "missing" / "dayglass.ini"), FileExistence::notFound);
    setContent("");
    EXPECT_EQ(testFileExistence(file), FileExistence::found);
    EXPECT_EQ(testFileExistence(file / "below-a-file"), FileExistence::notFound);
}

// Two running copies writing at once: each write sees the other's finished work.
TEST_F(ProfileFile, ConcurrentWritersNeverLoseEachOthersKeys) {
    constexpr int writers = 2;
    constexpr int keysEach = 40;
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            for (int k = 0; k < keysEach; ++k) {
                ok = writeProfileString(file, "dayglass",
                                        "w" + std::to_string(w) + "k" + std::to_string(k), "v") &&
                     ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    // Meanwhile a reader must only ever see whole files.
    int torn = 0;
    for (int i = 0; i < 200; ++i) {
        const std::string seen = content();
        if (!seen.empty() && (seen.rfind("[dayglass]\n", 0) != 0 || seen.back() != '\n')) {
            ++torn;
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(torn, 0);
    for (int w = 0; w < writers; ++w) {
        for (int k = 0; k < keysEach; ++k) {
            EXPECT_EQ(read("dayglass", "w" + std::to_string(w) + "k" + std::to_string(k)), "v");
        }
    }
}

// Arbitrary bytes as a profile: reads stay within the buffer, a write then reads back, and
// every line but the one written survives in order.
TEST_F(ProfileFile, ArbitraryContentNeverBreaksReadOrWrite) {
    std::mt19937 random(1752);
    const std::string alphabet = "ab[]=\n\r \t\x01\xC7\xe7";
    const std::string names[] = {"a", "B", "ab"};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const std::size_t length = random() % 200;
        for (std::size_t i = 0; i < length; ++i) {
            bytes += random() % 4 == 0 ? static_cast<char>(random())
                                       : alphabet[random() % alphabet.size()];
        }
        setContent(bytes);
        const std::string& section = names[random() % 3];
        const std::string& key = names[random() % 3];
        const std::size_t bufferSize = random() % 10;
        ASSERT_LE(read(section, key, bufferSize).size(), bufferSize == 0 ? 0 : bufferSize - 1);

        const std::string value = "value" + std::to_string(round);
        ASSERT_TRUE(writeProfileString(file, section, key, value)) << bytes;
        ASSERT_EQ(read(section, key), value) << bytes;

        std::vector<std::string> before, after;
        std::istringstream oldLines(bytes), newLines(content());
        for (std::string line; std::getline(oldLines, line);) {
            before.push_back(line);
        }
        for (std::string line; std::getline(newLines, line);) {
            after.push_back(line);
        }
        std::size_t kept = 0;
        for (const std::string& line : after) {
            if (kept < before.size() && line == before[kept]) {
                ++kept;
            }
        }
        ASSERT_GE(kept + 1, before.size()) << bytes; // at most the written line changed
    }
}

class SettingsPath : public ::testing::Test {
  protected:
    void SetUp() override {
        save("XDG_CONFIG_HOME");
        save("HOME");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void save(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(SettingsPath, FollowsTheConfigurationHomeOrFallsBackUnderHome) {
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "/elsewhere/config", 1);
    EXPECT_EQ(settingsPath(), fs::path("/elsewhere/config/dayglass/dayglass.ini"));
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1); // not absolute: ignored
    EXPECT_EQ(settingsPath(), fs::path("/home/someone/.config/dayglass/dayglass.ini"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(settingsPath(), fs::path("/home/someone/.config/dayglass/dayglass.ini"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsPath(), fs::path("/home/someone/.config/dayglass/dayglass.ini"));
    // A relative HOME is ignored like a relative XDG_CONFIG_HOME: the account's home stands.
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const fs::path accountSettings = fs::path(user->pw_dir) / ".config/dayglass/dayglass.ini";
    for (const char* home : {"relative/home", "", "."}) {
        ::setenv("HOME", home, 1);
        EXPECT_EQ(settingsPath(), accountSettings) << home;
    }
}

// The configuration home and the settings folder below it are made private, whatever the
// umask lets through; nothing above the configuration home is made.
TEST_F(SettingsPath, TheSettingsFolderIsMadePrivateWhateverTheUmask) {
    std::string pattern = (fs::temp_directory_path() / "dayglass-home-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path base = pattern;
    for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(std::to_string(umask));
        const fs::path home = base / "config";
        fs::remove_all(home);
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        const mode_t before = ::umask(umask);
        const int error = createSettingsFolder();
        ::umask(before);
        EXPECT_EQ(error, 0);
        for (const fs::path& folder : {home, home / "dayglass"}) {
            struct stat status {};
            ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
            EXPECT_EQ(status.st_mode & 07777, 0700u) << folder;
        }
        EXPECT_EQ(createSettingsFolder(), 0); // there already
    }
    ::setenv("XDG_CONFIG_HOME", (base / "missing" / "config").c_str(), 1);
    EXPECT_EQ(createSettingsFolder(), ENOENT);
    EXPECT_FALSE(fs::exists(base / "missing"));
    fs::remove_all(base);
}

} // namespace
