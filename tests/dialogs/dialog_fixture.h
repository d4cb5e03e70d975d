#pragma once
// Every dialog test starts from program start on the in-memory window system, with the
// dialog templates registered and pictures of the test's own making.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "dialogs/hot_spot_text.h"
#include "engine/calendar.h"
#include "platform/platform.h"
#include "platform/testing/testing.h"
#include "resources/dialog_templates.h"

// One way of acting on an open dialog, named for the trace of a table of such ways.
struct DialogAction {
    const char* name;
    std::function<void(platform::WindowHandle)> act;
};

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    // Registers a picture; the fixture keeps its bytes alive.
    void addBitmap(const char* name, std::vector<uint8_t> dib) {
        const std::vector<uint8_t>& kept = pictures.emplace_back(std::move(dib));
        platform::registerBitmapResource(name, kept);
    }

    // Runs the dialog of the template with the test playing the user.
    static intptr_t runDialog(const char* templateName, platform::DialogProc proc,
                              std::function<void(platform::WindowHandle)> play) {
        platform::testing::onNextDialog(std::move(play));
        return platform::dialogBox(templateName, platform::NO_WINDOW, proc);
    }

    static std::vector<platform::testing::DrawnBitmap>
    bitmapsDrawnOn(platform::WindowHandle window) {
        std::vector<platform::testing::DrawnBitmap> drawn;
        for (const auto& bitmap : platform::testing::drawnBitmaps()) {
            if (bitmap.window == window) {
                drawn.push_back(bitmap);
            }
        }
        return drawn;
    }

    static std::string showCalendarTip() { return hotSpotText.showCalendar; }
    static std::string leaveDialogTip() { return hotSpotText.leaveDialog; }

  private:
    static void resetAll() {
        platform::testing::reset();
        platform::clearResources();
        resetCalendarEngine();
        resetDialogs();
        registerDialogTemplates();
    }

    std::list<std::vector<uint8_t>> pictures; // a list keeps each picture where it is
};
