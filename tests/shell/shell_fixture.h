#pragma once
// Every main-window test starts from program start on the in-memory window system, with the
// program's resources registered, today fixed at 15 March 1995 and a configuration folder of
// its own. The test plays the user: it answers the dialogs and chooses the menu commands.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cp1252/cp1252.h"
#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "dialogs/hot_spots.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/platform.h"
#include "platform/testing/testing.h"
#include "resources/dialog_ids.h"
#include "resources/dialog_templates.h"
#include "resources/help_pages.h"
#include "resources/menus.h"
#include "resources/picture_registration.h"
#include "shell/day_cursor.h"
#include "shell/main_window.h"
#include "shell/painting.h"
#include "shell/settings.h"
#include "shell/settings_file.h"

namespace testing_ = platform::testing;

// The in-memory system font: page lines lie 16 pixels apart; page characters are 8 wide.
inline constexpr int TEST_LINE_PITCH = 16;
inline constexpr int TEST_CHAR_WIDTH = 8;

using Commands = std::initializer_list<uint16_t>;

// The first line of what readers hear of the cursor's day: its name; the lines after it give
// the day in every calendar and its observances.
inline std::string dayHeard(const platform::AccessibleText& page) {
    return page.description.substr(0, page.description.find('\n'));
}

inline constexpr platform::Color YELLOW = platform::rgb(255, 255, 0);

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetAll();
        configHome = std::filesystem::temp_directory_path() /
                     ("dayglass-shell-" + std::to_string(::getpid()) + "-" + testName());
        std::filesystem::remove_all(configHome);
        std::filesystem::create_directories(configHome);
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        // A zone without a place: the tooltips give no sky unless a test chooses a place.
        ::setenv("TZ", "UTC", 1);
        testing_::setToday({1995, 3, 15});
    }

    void TearDown() override {
        resetAll();
        std::filesystem::permissions(configHome, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(configHome);
    }

    // --- The settings file ------------------------------------------------------------------
    std::filesystem::path settingsFolder() const { return configHome / "dayglass"; }
    std::filesystem::path settingsFile() const { return settingsFolder() / "dayglass.ini"; }

    void writeSettings(std::string_view text) const {
        std::filesystem::create_directories(settingsFolder());
        std::ofstream(settingsFile(), std::ios::binary) << text;
    }

    std::string settingsText() const {
        std::ifstream file(settingsFile(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The value of a key of section "dayglass" as the file holds it now; empty when missing.
    std::string setting(std::string_view key) const {
        return readProfileString(settingsFile(), "dayglass", key, "", 30);
    }

    // --- Starting the program ---------------------------------------------------------------
    // The splash comes first at every start; it ends when its five seconds have passed.
    static void passSplash() {
        testing_::onNextDialog([](platform::WindowHandle splash) {
            testing_::setTickCount(platform::tickCount() + SPLASH_DURATION_MS);
            ASSERT_TRUE(testing_::fireTimer(splash, SPLASH_TIMER_ID));
        });
    }

    // The language dialog: the user picks a language and presses OK.
    static void answerLanguage(int16_t choice) {
        testing_::onNextDialog([choice](platform::WindowHandle dialog) {
            testing_::clickControl(dialog, choice == FRENCH ? FRENCH_BUTTON : ENGLISH_BUTTON);
            testing_::clickControl(dialog, LANGUAGE_OK_BUTTON);
        });
    }

    // Starts the program as its entry function does, up to the message loop. Without a
    // settings file this is the first run, and the user answers English.
    platform::WindowHandle start() {
        passSplash();
        std::error_code unused;
        if (std::filesystem::symlink_status(settingsFile(), unused).type() ==
            std::filesystem::file_type::not_found) {
            answerLanguage(ENGLISH);
        }
        window = openMainWindow();
        return window;
    }

    // Ends this run and starts the next one, with the same settings folder.
    platform::WindowHandle restart() {
        resetAll();
        testing_::setToday({1995, 3, 15});
        return start();
    }

    // --- Playing the user -------------------------------------------------------------------
    void choose(uint16_t command) const {
        ASSERT_TRUE(testing_::chooseMenuCommand(window, command)) << "no menu item " << command;
    }

    // Shows another year as the Year dialog would, with the page repainted.
    void showYear(uint16_t year) const {
        viewYear = year;
        markerShown = 0;
        placeDayCursorAgain();
        repaintYearPage(window);
    }

    // The point at the middle of a page character as the last paint drew it.
    static platform::Point pointOfCharacter(int line, int column) {
        return {(column - firstShownColumn) * TEST_CHAR_WIDTH + TEST_CHAR_WIDTH / 2,
                (line - scrollTop + 1) * TEST_LINE_PITCH + TEST_LINE_PITCH / 2};
    }

    // --- What the window shows --------------------------------------------------------------
    platform::MenuHandle menu() const { return platform::getMenu(window); }
    bool marked(uint16_t command) const { return platform::isMenuItemChecked(menu(), command); }

    std::vector<testing_::TextRun> runsOnWindow() const {
        std::vector<testing_::TextRun> runs;
        for (const testing_::TextRun& run : testing_::textRuns()) {
            if (run.window == window) {
                runs.push_back(run);
            }
        }
        return runs;
    }

    // The text of each drawn line since the last clearDrawing, by its y, pieces joined.
    std::map<int, std::string> drawnLines() const {
        std::map<int, std::string> lines;
        for (const testing_::TextRun& run : runsOnWindow()) {
            lines[run.y] += run.text;
        }
        return lines;
    }

    // Clears the drawing records, repaints, and gives the lines of that paint.
    std::map<int, std::string> repaint() const {
        testing_::clearDrawing();
        repaintYearPage(window);
        return drawnLines();
    }

    std::vector<testing_::TextRun> yellowRuns() const {
        std::vector<testing_::TextRun> yellow;
        for (const testing_::TextRun& run : runsOnWindow()) {
            if (run.bkColor == YELLOW) {
                yellow.push_back(run);
            }
        }
        return yellow;
    }

    std::vector<std::string> dialogsRun() const {
        std::vector<std::string> names;
        for (const testing_::DialogRun& run : testing_::dialogRuns()) {
            names.push_back(run.templateName);
        }
        return names;
    }

    platform::WindowHandle window = platform::NO_WINDOW;
    std::filesystem::path configHome;

  private:
    static std::string testName() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        return name;
    }

    static void resetAll() {
        testing_::reset();
        platform::clearResources();
        platform::clearHelpPages();
        resetCalendarEngine();
        resetYearPage();
        resetDialogs();
        resetShell();
        registerMenus();
        registerDialogTemplates();
        registerHelpPages();
    }
};

// The main window with the real conversion dialog and the program's pictures.
class ConversionFixture : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        registerPictures();
    }

    // Starts the program, or starts it again, with every line of the page in sight.
    void startTall() {
        if (window == platform::NO_WINDOW) {
            start();
        } else {
            restart();
            registerPictures();
        }
        conversionDialogProcedure = CHANGE;
        testing_::resizeClient(window, {640, 1000});
    }
};
