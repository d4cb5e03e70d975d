// The About box "ABOUTIR" (APROPO).
#include <gtest/gtest.h>

#include <vector>

#include "dialog_fixture.h"
#include "dialogs/dialogs.h"

using namespace platform;
namespace pt = platform::testing;

namespace {

using AboutDialogTest = DialogTest;

TEST_F(AboutDialogTest, OpensWithTheFocusOnOk) {
    runDialog("ABOUTIR", APROPO, [](WindowHandle dialog) {
        EXPECT_EQ(getFocus(), getDlgItem(dialog, IDOK));
        pt::pressEnter(dialog);
    });
}

TEST_F(AboutDialogTest, EnterOkEscapeAndTheCloseButtonCloseIt) {
    const DialogAction closes[] = {
        {"Enter", [](WindowHandle dialog) { pt::pressEnter(dialog); }},
        {"OK", [](WindowHandle dialog) { pt::clickControl(dialog, IDOK); }},
        {"Escape", [](WindowHandle dialog) { pt::pressEscape(dialog); }},
        {"the close button", [](WindowHandle dialog) { pt::closeWindow(dialog); }},
    };
    for (const DialogAction& close : closes) {
        SCOPED_TRACE(close.name);
        const intptr_t result = runDialog("ABOUTIR", APROPO, [&](WindowHandle dialog) {
            close.act(dialog);
            EXPECT_TRUE(pt::isDialogEnded(dialog));
        });
        EXPECT_EQ(result, 0);
    }
}

// The name and the version line share one middle, the box's.
TEST_F(AboutDialogTest, ItsTwoLinesAreCentredOnEachOtherAndOnTheBox) {
    const DialogTemplate* about = findDialogTemplate("ABOUTIR");
    ASSERT_NE(about, nullptr);
    std::vector<int> middles; // twice the middle, in dialog units
    for (std::size_t i = 0; i < about->controlCount; ++i) {
        const DialogControl& control = about->controls[i];
        if (control.kind == ControlKind::STATIC_TEXT) {
            EXPECT_NE(control.style & CONTROL_CENTERED, 0u) << control.text;
            middles.push_back(2 * control.x + control.width);
        }
    }
    EXPECT_EQ(middles, (std::vector<int>{about->width, about->width}));
}

} // namespace
