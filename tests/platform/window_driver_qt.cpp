// Playing the user on the Qt window system, offscreen: real mouse and key events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <vector>

#include "cp1252/cp1252.h"
#include "platform/core/windows.h"
#include "platform/menutree.h"
#include "platform/qt/access.h"
#include "tests/platform/window_driver.h"

namespace core = platform::core;
namespace qt = platform::qt;

namespace driver {

namespace {

// The dialog opened last, the one running.
WindowHandle openDialog() {
    WindowHandle newest = platform::NO_WINDOW;
    core::forEachWindow([&newest](WindowHandle handle, const core::Window& window) {
        if (window.kind == core::WindowKind::DIALOG) {
            newest = handle;
        }
    });
    return newest;
}

// Where a window's mouse and keys go: its client area, or the control itself.
QWidget* inputWidgetOf(WindowHandle window) {
    QWidget* client = qt::clientWidgetOf(window);
    return client != nullptr ? client : qt::widgetOf(window);
}

Qt::Key qtKeyOf(uintptr_t key) {
    switch (key) {
    case platform::KEY_RETURN:
        return Qt::Key_Return;
    case platform::KEY_ESCAPE:
        return Qt::Key_Escape;
    default:
        return static_cast<Qt::Key>(key); // capitals and digits are their own Qt keys
    }
}

Qt::KeyboardModifiers qtModifiersOf(uintptr_t modifiers) {
    Qt::KeyboardModifiers held;
    if ((modifiers & platform::MK_SHIFT) != 0) {
        held |= Qt::ShiftModifier;
    }
    if ((modifiers & platform::MK_CONTROL) != 0) {
        held |= Qt::ControlModifier;
    }
    return held;
}

} // namespace

void startFresh() {
    std::vector<WindowHandle> open;
    core::forEachWindow([&open](WindowHandle handle, const core::Window& window) {
        if (window.kind == core::WindowKind::TOP_LEVEL) {
            open.push_back(handle);
        }
    });
    for (const WindowHandle window : open) {
        platform::destroyWindow(window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::reset();
    platform::clearResources();
}

void show(WindowHandle window) {
    platform::showWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::widgetOf(window)));
    QApplication::processEvents();
}

intptr_t runDialog(const char* templateName, WindowHandle owner, DialogProc proc,
                   const std::function<void(WindowHandle dialog)>& whileOpen) {
    QTimer user;
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&whileOpen] {
        const WindowHandle dialog = openDialog();
        EXPECT_TRUE(QTest::qWaitForWindowActive(qt::widgetOf(dialog)));
        whileOpen(dialog);
        if (platform::isWindow(dialog) && !core::windowOf(dialog).ended) {
            platform::endDialog(dialog, LEFT_OPEN);
        }
    });
    user.start(0);
    return platform::dialogBox(templateName, owner, proc);
}

void click(WindowHandle window, Point client) {
    QTest::mouseClick(inputWidgetOf(window), Qt::LeftButton, {}, QPoint(client.x, client.y));
}

// Through the window, as the display sends it: presses and releases that Qt pairs up.
void doubleClick(WindowHandle window, Point client) {
    QWidget* widget = inputWidgetOf(window);
    QWidget* top = widget->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(top, QPoint(client.x, client.y)));
}

void clickControl(WindowHandle dialog, uint16_t id) {
    QWidget* control = qt::widgetOf(platform::getDlgItem(dialog, id));
    ASSERT_NE(control, nullptr) << "no control " << id;
    constexpr int markX = 8; // inside a radio button's mark and a push button's face
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(markX, control->height() / 2));
}

void typeText(WindowHandle dialog, uint16_t id, std::string_view text) {
    QWidget* edit = qt::widgetOf(platform::getDlgItem(dialog, id));
    ASSERT_NE(edit, nullptr) << "no control " << id;
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromStdString(cp1252::toUtf8(text)));
}

void pressKey(WindowHandle window, uintptr_t key, uintptr_t modifiers) {
    QTest::keyClick(inputWidgetOf(window), qtKeyOf(key), qtModifiersOf(modifiers));
}

void closeWindow(WindowHandle window) {
    qt::widgetOf(window)->close();
}

bool chooseMenuCommand(WindowHandle window, uint16_t id) {
    const platform::menutree::Node* menu = platform::menutree::find(platform::getMenu(window));
    const platform::menutree::Node* command =
        menu == nullptr ? nullptr : platform::menutree::findCommand(*menu, id);
    if (command == nullptr) {
        return false;
    }
    const QString text = QString::fromStdString(cp1252::toUtf8(command->text));
    for (QAction* action : qt::widgetOf(window)->findChildren<QAction*>()) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

} // namespace driver
