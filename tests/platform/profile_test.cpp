#include "platform/profile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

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
    std::string content() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        setContent(c.before);
        EXPECT_TRUE(writeProfileString(file, c.section, c.key, c.value));
        EXPECT_EQ(content(), c.after);
        EXPECT_EQ(read(c.section, c.key), c.value);
    }
}

TEST_F(ProfileFile, WriteCreatesTheFileAndItsFolders) {
    const fs::path nested = folder / "config" / "dayglass" / "dayglass.ini";
    EXPECT_TRUE(writeProfileString(nested, "dayglass", "LANGUAGE", "ENGLISH"));
    EXPECT_EQ(readProfileString(nested, "dayglass", "language", "xxx", 30), "ENGLISH");
}

TEST_F(ProfileFile, WriteRefusesWhatWouldBreakTheLineFormat) {
    setContent("[a]\nk=v\n");
    const std::pair<const char*, const char*> names[] = {
        {"a\nb", "k"}, {"a]", "k"}, {"a", "k\r"}, {"a", "k=x"}, {"a", "[k"}};
    for (const auto& [section, key] : names) {
        EXPECT_FALSE(writeProfileString(file, section, key, "1")) << section << " " << key;
    }
    EXPECT_FALSE(writeProfileString(file, "a", "k", "one\ntwo"));
    EXPECT_EQ(content(), "[a]\nk=v\n");
}

TEST_F(ProfileFile, WriteLeavesNothingButTheFileAndItsLock) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(writeProfileString(file, "dayglass", "k" + std::to_string(i), "v"));
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"dayglass.ini", "dayglass.ini.lock"}));
}

TEST_F(ProfileFile, WriteKeepsTheFileMode) {
    setContent("[a]\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeProfileString(file, "a", "k", "v"));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileFile, AFolderInPlaceOfTheFileIsAnErrorNotAFile) {
    fs::create_directory(file);
    EXPECT_EQ(testFileExistence(file), FileExistence::otherError);
    EXPECT_FALSE(writeProfileString(file, "a", "k", "v"));
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(read("a", "k"), "xxx");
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
}

} // namespace
