// Playing the user on the in-memory window system.
#include "platform/testing/testing.h"
#include "tests/platform/window_driver.h"

namespace pt = platform::testing;

namespace driver {

void startFresh() {
    pt::reset();
    platform::clearResources();
}

void show(WindowHandle window) {
    platform::showWindow(window);
}

intptr_t runDialog(const char* templateName, WindowHandle owner, DialogProc proc,
                   const std::function<void(WindowHandle dialog)>& whileOpen) {
    pt::onNextDialog([whileOpen](WindowHandle dialog) {
        whileOpen(dialog);
        if (!pt::isDialogEnded(dialog)) {
            platform::endDialog(dialog, LEFT_OPEN);
        }
    });
    return platform::dialogBox(templateName, owner, proc);
}

void click(WindowHandle window, Point client) {
    pt::leftClick(window, client);
}

void doubleClick(WindowHandle window, Point client) {
    pt::leftDoubleClick(window, client);
}

void clickControl(WindowHandle dialog, uint16_t id) {
    pt::clickControl(dialog, id);
}

void typeText(WindowHandle dialog, uint16_t id, std::string_view text) {
    pt::typeText(dialog, id, std::string(text));
}

void pressKey(WindowHandle window, uintptr_t key, uintptr_t modifiers) {
    pt::pressKey(window, key, modifiers);
}

void closeWindow(WindowHandle window) {
    pt::closeWindow(window);
}

bool chooseMenuCommand(WindowHandle window, uint16_t id) {
    return pt::chooseMenuCommand(window, id);
}

} // namespace driver
