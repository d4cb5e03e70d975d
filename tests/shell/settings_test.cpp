// The settings file: what each key does at start-up, bad values, a file that cannot be
// used, and two running copies writing it at once.

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <set>

#include "platform/helppages.h"
#include "shell_fixture.h"

namespace {

struct LanguageCase {
    std::string fileText;
    int16_t language;
    std::string_view showCalendarTip;
    std::string_view exitText;
};

class StoredLanguageTest : public MainWindowTest,
                           public ::testing::WithParamInterface<LanguageCase> {};

// Case does not matter, accented capitals included; any other text, or none, is English.
TEST_P(StoredLanguageTest, SetsTheLanguageTheTooltipsAndTheMenu) {
    const LanguageCase& c = GetParam();
    writeSettings(c.fileText);
    start();

    EXPECT_EQ(dialogsRun(), std::vector<std::string>{"DEPART"});
    EXPECT_EQ(language, c.language);
    EXPECT_EQ(previousLanguage, c.language);
    EXPECT_EQ(std::string_view(hotSpotText.showCalendar), c.showCalendarTip);
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT), c.exitText);
    EXPECT_EQ(settingsText(), c.fileText); // reading writes nothing
}

INSTANTIATE_TEST_SUITE_P(LanguageKey, StoredLanguageTest,
                         ::testing::Values(LanguageCase{"[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252,
                                                        FRENCH, "Voir calendrier", "&Quitter"},
                                           LanguageCase{"[DayGlass]\nlanguage=français\n"_cp1252,
                                                        FRENCH, "Voir calendrier", "&Quitter"},
                                           LanguageCase{"[dayglass]\nLANGUAGE=English\n", ENGLISH,
                                                        "  See calendar ", "E&xit"},
                                           LanguageCase{"[dayglass]\nLANGUAGE=DEUTSCH\n", ENGLISH,
                                                        "  See calendar ", "E&xit"},
                                           LanguageCase{"[dayglass]\ntype=1\n", ENGLISH,
                                                        "  See calendar ", "E&xit"},
                                           LanguageCase{"", ENGLISH, "  See calendar ", "E&xit"}));

struct OptionsCase {
    std::string keys;
    int16_t oldStyle;
    int16_t weekStartsSunday;
    int16_t kind;
};

class StoredOptionsTest : public MainWindowTest,
                          public ::testing::WithParamInterface<OptionsCase> {};

// A value outside the values of its option takes the option's default.
TEST_P(StoredOptionsTest, TakeEffectAtStartUp) {
    const OptionsCase& c = GetParam();
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\n" + c.keys);
    start();

    EXPECT_EQ(oldStyle, c.oldStyle);
    EXPECT_EQ(weekStartsSunday, c.weekStartsSunday);
    EXPECT_EQ(viewCalendar, c.kind);
    EXPECT_TRUE(marked(c.oldStyle == 1 ? COMMAND_OLD_STYLE : COMMAND_NEW_STYLE));
    EXPECT_FALSE(marked(c.oldStyle == 1 ? COMMAND_NEW_STYLE : COMMAND_OLD_STYLE));
    const uint16_t weekStart =
        c.weekStartsSunday == 1 ? COMMAND_WEEK_FROM_SUNDAY : COMMAND_WEEK_FROM_MONDAY;
    EXPECT_TRUE(marked(weekStart));
    EXPECT_TRUE(marked(calendarKindCommand(c.kind)));
    // The weekday rows begin with the first day of the week in both languages.
    EXPECT_EQ(std::string_view(monthNames[englishWeekdayAbbreviations]),
              c.weekStartsSunday == 1 ? "Su" : "Mo");
    EXPECT_EQ(std::string_view(monthNames[frenchWeekdayAbbreviations]),
              c.weekStartsSunday == 1 ? "Di" : "Lu");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKey, StoredOptionsTest,
    ::testing::Values(OptionsCase{"", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"day=0\nstyle=1\ntype=6\n", 1, 0, ISLAMIC},
                      OptionsCase{"DAY=1\nSTYLE=0\nTYPE=5\n", 0, 1, HEBREW},
                      OptionsCase{"style=\nday=\ntype=\n", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"type= 7 \n", 0, 1, REPUBLICAN},
                      OptionsCase{"day=0\nstyle=1\ntype=8\n", 1, 0, PERSIAN},
                      OptionsCase{"type=13\n", 0, 1, INDIAN},
                      // A kind this build does not know (a later build's) keeps the others.
                      OptionsCase{"day=0\nstyle=1\ntype=14\n", 1, 0, GREGORIAN_STANDARD},
                      // Out of their sets, or not numbers: the defaults.
                      OptionsCase{"style=2\nday=7\ntype=0\n", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"style=-1\nday=-1\ntype=-1\n", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"style=1x\nday=0x\ntype=5x\n", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"type=65541\n", 0, 1, GREGORIAN_STANDARD},
                      OptionsCase{"style=yes\nday=Monday\ntype=HEBREW\n", 0, 1,
                                  GREGORIAN_STANDARD}));

// A user who opens the file finds each of its keys explained in the help, in both languages.
TEST_F(MainWindowTest, EveryKeyThatExitWritesIsExplainedOnBothHelpPages) {
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\nregion=\nplace=\n"); // the keys kept once there
    start();
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::runPostedMessages(), 0);

    std::vector<std::string> keys;
    std::istringstream lines(settingsText());
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            keys.push_back(line.substr(0, equals));
        }
    }
    for (const std::string_view kept : {"region", "place"}) {
        ASSERT_NE(std::find(keys.begin(), keys.end(), kept), keys.end()) << settingsText();
    }
    for (const int context : {ENGLISH_HELP_CONTEXT, FRENCH_HELP_CONTEXT}) {
        const auto page = platform::helppages::find(context);
        ASSERT_TRUE(page.has_value());
        // Each key stands in brackets before its values: "(day: 1 Sunday", "(day : 1 dimanche".
        for (const std::string& key : keys) {
            const bool explained = page->body.find("(" + key + ":") != std::string::npos ||
                                   page->body.find("(" + key + " :") != std::string::npos ||
                                   page->body.find("(" + key + ")") != std::string::npos;
            EXPECT_TRUE(explained) << context << ": " << key;
        }
    }
}

TEST_F(MainWindowTest, AStoredHebrewCalendarOpensOnTheHebrewYearOfToday) {
    writeSettings("[dayglass]\ntype=5\n");
    start();
    EXPECT_EQ(viewYear, 5755);
    EXPECT_EQ(platform::getWindowText(window), "5755 — Hebrew"_cp1252);
    EXPECT_EQ(layoutLines[HEBREW], 45); // a leap year
}

const std::string UNUSABLE_FILE_TEXT = "[dayglass]\nLANGUAGE=FRANÇAIS\ntype=5\n"_cp1252;

struct UnusableFileCase {
    const char* name;
    bool stopsTheSuperuser;
    void (*spoil)(const std::filesystem::path& folder, const std::filesystem::path& file);
    bool (*untouched)(const std::filesystem::path& file);
    const char* reason; // the system's, as the C locale words it
};

const std::string NOT_SAVED_ENGLISH = "The options could not be saved in\n";
const std::string NOT_SAVED_FRENCH = "Les options n'ont pas pu être enregistrées dans\n"_cp1252;

class SettingsNotSavedTest : public MainWindowTest {
  protected:
    // The sentence, the file on a line of its own, then the system's reason on the next.
    void expectToldOnceThatNothingWasSaved(const std::string& sentence,
                                           const std::string& reason) const {
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const testing_::MessageBoxCall& box = testing_::messageBoxes()[0];
        EXPECT_EQ(box.owner, window);
        EXPECT_EQ(box.text, sentence + settingsFile().string() + "\n" + reason);
        EXPECT_EQ(box.caption, "DayGlass");
        EXPECT_EQ(box.flags, platform::MB_ICONSTOP);
    }
};

class UnusableFileTest : public SettingsNotSavedTest,
                         public ::testing::WithParamInterface<UnusableFileCase> {};

const std::string UNREAD = "The options could not be read from\n";
const std::string UNREAD_AT_START =
    "\n\nDayGlass starts with its usual options and leaves the file as it is, unless you save "
    "your options over it.";
const std::string REPLACE_UNREAD_QUESTION =
    "\nwhen DayGlass started. Replace them with the options of this run?";

// Nothing is read and the program runs on defaults, but the start tells why, naming the
// file; Exit with the save option asks before replacing it, and a Yes that the file still
// refuses tells that the options could not be saved.
TEST_P(UnusableFileTest, IsToldAtStartAndReplacedOnlyWhenTheUserSaysSo) {
    const UnusableFileCase& c = GetParam();
    writeSettings(UNUSABLE_FILE_TEXT);
    c.spoil(settingsFolder(), settingsFile());
    if (!c.stopsTheSuperuser && std::ifstream(settingsFile()).is_open()) {
        std::filesystem::permissions(settingsFolder(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        GTEST_SKIP() << "file permissions do not stop this process";
    }
    for (const int answer : {platform::IDNO, platform::IDYES}) {
        SCOPED_TRACE(answer == platform::IDYES ? "Yes" : "No");
        restart();
        EXPECT_EQ(dialogsRun(), std::vector<std::string>{"DEPART"});
        EXPECT_EQ(language, ENGLISH);
        EXPECT_EQ(viewCalendar, GREGORIAN_STANDARD);
        EXPECT_EQ(std::string_view(hotSpotText.showCalendar), "  See calendar ");
        EXPECT_EQ(std::string_view(hotSpotText.leaveDialog), " Exit...");
        EXPECT_EQ(platform::getWindowText(window), "1995 — Gregorian"_cp1252);
        ASSERT_EQ(testing_::messageBoxes().size(), 1u);
        const std::string path = settingsFile().string();
        EXPECT_EQ(testing_::messageBoxes()[0].text,
                  UNREAD + path + "\n" + c.reason + UNREAD_AT_START);
        EXPECT_EQ(testing_::messageBoxes()[0].flags, platform::MB_ICONSTOP);
        EXPECT_EQ(testing_::messageBoxes()[0].owner, window);

        choose(COMMAND_WEEK_FROM_MONDAY);
        choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
        testing_::queueMessageBoxAnswer(answer);
        choose(COMMAND_EXIT);
        ASSERT_EQ(testing_::messageBoxes().size(), answer == platform::IDYES ? 3u : 2u);
        EXPECT_EQ(testing_::messageBoxes()[1].text, UNREAD + path + REPLACE_UNREAD_QUESTION);
        EXPECT_EQ(testing_::messageBoxes()[1].flags,
                  platform::MB_ICONQUESTION | platform::MB_YESNO);
        if (answer == platform::IDYES) {
            EXPECT_EQ(testing_::messageBoxes()[2].text, NOT_SAVED_ENGLISH + path + "\n" + c.reason);
        }
        EXPECT_EQ(testing_::runPostedMessages(), 0);
    }
    std::filesystem::permissions(settingsFolder(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(c.untouched(settingsFile()));
}

// A file that could not be read at start and can be by the time of a save (the user mended
// it meanwhile) keeps its options unless the user answers Yes, asked in the run's language.
TEST_F(SettingsNotSavedTest, AFileUnreadAtStartKeepsItsOptionsUnlessTheUserSaysSo) {
    std::filesystem::create_directories(settingsFile());
    start();
    ASSERT_EQ(testing_::messageBoxes().size(), 1u);
    std::filesystem::remove(settingsFile());
    writeSettings(UNUSABLE_FILE_TEXT);

    answerLanguage(ENGLISH);
    testing_::queueMessageBoxAnswer(platform::IDNO);
    choose(COMMAND_LANGUAGE);
    choose(COMMAND_WEEK_FROM_MONDAY);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    testing_::queueMessageBoxAnswer(platform::IDNO);
    choose(COMMAND_EXIT);
    EXPECT_EQ(settingsText(), UNUSABLE_FILE_TEXT);
    ASSERT_EQ(testing_::messageBoxes().size(), 3u) << "asked at each save";

    answerLanguage(FRENCH);
    testing_::queueMessageBoxAnswer(platform::IDYES);
    choose(COMMAND_LANGUAGE);
    ASSERT_EQ(testing_::messageBoxes().size(), 4u);
    EXPECT_EQ(testing_::messageBoxes()[3].text,
              "Les options n'ont pas pu être lues dans\n"_cp1252 + settingsFile().string() +
                  "\nau démarrage de DayGlass. Les remplacer par les options de cette "
                  "session ?"_cp1252);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::messageBoxes().size(), 4u) << "not asked again after a Yes";
    EXPECT_EQ(setting("day"), "0");
    EXPECT_EQ(setting("type"), "1");
    EXPECT_EQ(setting("language"), "FRANÇAIS"_cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, UnusableFileTest,
    ::testing::Values(
        UnusableFileCase{"FolderInItsPlace", true,
                         [](const std::filesystem::path&, const std::filesystem::path& file) {
                             std::filesystem::remove(file);
                             std::filesystem::create_directory(file);
                         },
                         [](const std::filesystem::path& file) {
                             return std::filesystem::is_directory(file) &&
                                    std::filesystem::is_empty(file);
                         },
                         "Is a directory"},
        UnusableFileCase{
            "LinkToItself", true,
            [](const std::filesystem::path&, const std::filesystem::path& file) {
                std::filesystem::remove(file);
                std::filesystem::create_symlink(file.filename(), file);
            },
            [](const std::filesystem::path& file) { return std::filesystem::is_symlink(file); },
            "Too many levels of symbolic links"},
        UnusableFileCase{
            "FifoInItsPlace", true,
            [](const std::filesystem::path&, const std::filesystem::path& file) {
                std::filesystem::remove(file);
                ::mkfifo(file.c_str(), 0600);
            },
            [](const std::filesystem::path& file) { return std::filesystem::is_fifo(file); },
            "Invalid argument"},
        UnusableFileCase{"UnreadableFolder", false,
                         [](const std::filesystem::path& folder, const std::filesystem::path&) {
                             std::filesystem::permissions(folder, std::filesystem::perms::none);
                         },
                         [](const std::filesystem::path& file) {
                             std::ifstream in(file, std::ios::binary);
                             std::ostringstream text;
                             text << in.rdbuf();
                             return text.str() == UNUSABLE_FILE_TEXT;
                         },
                         "Permission denied"},
        UnusableFileCase{"OverTheSizeCap", true,
                         [](const std::filesystem::path&, const std::filesystem::path& file) {
                             std::ofstream(file, std::ios::binary | std::ios::app)
                                 << std::string(PROFILE_SIZE_CAP, ';');
                         },
                         [](const std::filesystem::path& file) {
                             return std::filesystem::file_size(file) ==
                                    UNUSABLE_FILE_TEXT.size() + PROFILE_SIZE_CAP;
                         },
                         "File too large"}),
    [](const ::testing::TestParamInfo<UnusableFileCase>& test) { return test.param.name; });

class FirstRunNotSavedTest : public SettingsNotSavedTest,
                             public ::testing::WithParamInterface<int16_t> {};

// A file where the settings folder should be: the first run cannot create the settings.
// The user hears it once, in the language just chosen, which stays for the run; the
// Language command and Exit then go on as usual without telling it again.
TEST_P(FirstRunNotSavedTest, IsToldOnceInTheChosenLanguage) {
    const int16_t chosen = GetParam();
    std::ofstream(settingsFolder()) << "not a folder";
    passSplash();
    answerLanguage(chosen);
    window = openMainWindow();

    expectToldOnceThatNothingWasSaved(chosen == FRENCH ? NOT_SAVED_FRENCH : NOT_SAVED_ENGLISH,
                                      "Not a directory");
    EXPECT_EQ(language, chosen);
    EXPECT_EQ(testing_::menuItemText(menu(), COMMAND_EXIT),
              chosen == FRENCH ? "&Quitter" : "E&xit");

    answerLanguage(chosen == FRENCH ? ENGLISH : FRENCH);
    choose(COMMAND_LANGUAGE);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_EQ(testing_::messageBoxes().size(), 1u);
    EXPECT_EQ(testing_::runPostedMessages(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(settingsFolder()));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstRunNotSavedTest, ::testing::Values(ENGLISH, FRENCH));

TEST_F(SettingsNotSavedTest, TheLanguageCommandTellsWhenItCannotSave) {
    start();
    std::filesystem::remove(settingsFile());
    std::filesystem::create_directory(settingsFile());
    answerLanguage(FRENCH);
    choose(COMMAND_LANGUAGE);
    expectToldOnceThatNothingWasSaved(NOT_SAVED_FRENCH, "Is a directory");
}

const std::string FRENCH_SETTINGS = "[dayglass]\nLANGUAGE=FRANÇAIS\n"_cp1252;

struct RefusedSaveCase {
    const char* name;
    bool stopsTheSuperuser;
    void (*make)(const std::filesystem::path& file);
    const char* reason;
};

class RefusedSaveTest : public SettingsNotSavedTest,
                        public ::testing::WithParamInterface<RefusedSaveCase> {};

// A French file that is read but cannot take the options: Exit tells why in French, the file
// stays as it was with no lock file beside it, and the next start is French again.
TEST_P(RefusedSaveTest, IsToldAndLeavesTheFileAsItWas) {
    const RefusedSaveCase& c = GetParam();
    writeSettings(FRENCH_SETTINGS);
    c.make(settingsFile());
    if (!c.stopsTheSuperuser && ::access(settingsFile().c_str(), W_OK) == 0) {
        GTEST_SKIP() << "file permissions do not stop this process";
    }
    const std::string before = settingsText();
    start();
    ASSERT_EQ(language, FRENCH);
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);

    expectToldOnceThatNothingWasSaved(NOT_SAVED_FRENCH, c.reason);
    EXPECT_TRUE(settingsText() == before);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(settingsFolder())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::set<std::string>{"dayglass.ini"});
    restart();
    EXPECT_EQ(language, FRENCH);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedSaveTest,
    ::testing::Values(
        // 21 bytes short of passing the cap: the three options would take it past.
        RefusedSaveCase{"NearTheSizeCap", true,
                        [](const std::filesystem::path& file) {
                            constexpr std::size_t size = 1'048'566;
                            std::ofstream out(file, std::ios::binary | std::ios::app);
                            for (std::size_t left = size - FRENCH_SETTINGS.size(); left > 0;) {
                                const std::size_t line = std::min<std::size_t>(left, 80);
                                out << std::string(line - 1, ';') << '\n';
                                left -= line;
                            }
                        },
                        "File too large"},
        RefusedSaveCase{"ReadOnlyFile", false,
                        [](const std::filesystem::path& file) {
                            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
                        },
                        "Permission denied"}),
    [](const ::testing::TestParamInfo<RefusedSaveCase>& test) { return test.param.name; });

// The program's own folder is private whatever the umask; the file follows the umask.
TEST_F(MainWindowTest, TheFirstRunMakesAPrivateFolderAndAFileOfTheUmask) {
    for (const mode_t umask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(std::to_string(umask));
        std::filesystem::remove_all(settingsFolder());
        const mode_t before = ::umask(umask);
        restart();
        ::umask(before);
        struct stat folder {};
        struct stat file {};
        ASSERT_EQ(::stat(settingsFolder().c_str(), &folder), 0);
        ASSERT_EQ(::stat(settingsFile().c_str(), &file), 0);
        EXPECT_EQ(folder.st_mode & 07777, 0700u);
        EXPECT_EQ(file.st_mode & 07777, 0666u & ~umask);
    }
}

// A copy starting while another saves over and over reads one version of the file whole:
// only the two sets of options ever written come out, never some keys of each.
TEST_F(MainWindowTest, AStartWhileAnotherCopySavesReadsOneVersion) {
    const ProfileEntry versions[2][3] = {{{"day", "0"}, {"style", "0"}, {"type", "1"}},
                                         {{"day", "1"}, {"style", "1"}, {"type", "3"}}};
    writeSettings("[dayglass]\nLANGUAGE=ENGLISH\nday=0\nstyle=0\ntype=1\n");
    start();
    const pid_t otherCopy = ::fork();
    ASSERT_GE(otherCopy, 0);
    if (otherCopy == 0) {
        for (int i = 0;; ++i) {
            writeProfileStrings(settingsFile(), "dayglass", versions[i % 2]);
        }
    }
    constexpr int starts = 5000;
    int mixed = 0;
    for (int i = 0; i < starts; ++i) {
        loadSettings(window);
        const std::array<int, 3> seen{weekStartsSunday, oldStyle, viewCalendar};
        if (seen != std::array<int, 3>{0, 0, GREGORIAN_STANDARD} &&
            seen != std::array<int, 3>{1, 1, GREGORIAN_UK}) {
            ++mixed;
        }
    }
    ::kill(otherCopy, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(otherCopy, &status, 0), otherCopy);
    EXPECT_EQ(mixed, 0) << "of " << starts << " starts";
}

TEST_F(MainWindowTest, ExitSavesNothingWhenTheFileWentAway) {
    start();
    std::filesystem::remove(settingsFile());
    choose(COMMAND_SAVE_OPTIONS_ON_EXIT);
    choose(COMMAND_EXIT);
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

// Two copies of the program: one leaves through Exit with the save option while the other
// changes its language. Each write replaces the whole file under a lock, so no round loses
// a key and no value comes out torn.
TEST_F(MainWindowTest, TwoRunningCopiesWritingAtOnceLoseNothing) {
    start();
    oldStyle = 1;
    weekStartsSunday = 0;
    viewCalendar = REPUBLICAN;
    language = FRENCH;
    constexpr int rounds = 40;
    for (int round = 0; round < rounds; ++round) {
        writeSettings("[dayglass]\nLANGUAGE=ENGLISH\n");
        const pid_t otherCopy = ::fork();
        ASSERT_GE(otherCopy, 0);
        if (otherCopy == 0) {
            saveSettings(window);
            ::_exit(0);
        }
        saveLanguage(window);
        int status = 0;
        ASSERT_EQ(::waitpid(otherCopy, &status, 0), otherCopy);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        EXPECT_EQ(setting("LANGUAGE"), "FRANÇAIS"_cp1252) << round;
        EXPECT_EQ(setting("day"), "0") << round;
        EXPECT_EQ(setting("style"), "1") << round;
        EXPECT_EQ(setting("type"), "7") << round;
        const std::string text = settingsText();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8) << round;
    }
}

// Two copies leaving through Exit at once, with different options: the file holds one
// copy's three options, never some of each.
TEST_F(MainWindowTest, TwoCopiesLeavingAtOnceNeverMixTheirOptions) {
    start();
    struct Options {
        int16_t weekStartsSunday;
        int16_t oldStyle;
        int16_t kind;
    };
    constexpr Options copies[] = {{0, 1, REPUBLICAN}, {1, 0, JULIAN}};
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        writeSettings("[dayglass]\nLANGUAGE=ENGLISH\n");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const Options& options : copies) {
            const pid_t copy = ::fork();
            ASSERT_GE(copy, 0);
            if (copy == 0) {
                ::close(go[1]);
                char start = 0;
                const bool released = ::read(go[0], &start, 1) == 0;
                weekStartsSunday = options.weekStartsSunday;
                oldStyle = options.oldStyle;
                viewCalendar = options.kind;
                saveSettings(window);
                ::_exit(released && testing_::messageBoxes().empty() ? 0 : 1);
            }
            children.push_back(copy);
        }
        ::close(go[0]);
        ::close(go[1]); // both copies leave now
        for (const pid_t copy : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(copy, &status, 0), copy);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string saved = setting("day") + setting("style") + setting("type");
        EXPECT_TRUE(saved == "017" || saved == "104") << round << ": " << saved;
    }
}

} // namespace
