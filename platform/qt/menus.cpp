// Menu bars drawn from the menus of platform/menutree.h.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/menutree.h"
#include "platform/qt/qtinternal.h"

namespace platform {

namespace qtimpl {

namespace {

// Only a marked item is checkable, so unmarked ones show no box.
void showCheckMark(QAction* action, bool checked) {
    action->setCheckable(checked);
    action->setChecked(checked);
}

// Qt 6.4 links a popup's window to the application's focus tracking each time the popup takes
// the focus, and a menu chosen from with the mouse closes with that link left in place: one
// more at every opening, kept for the whole run. Before the menu opens again the links it
// left go; the opening makes its own.
QMenu* withoutStaleFocusLinks(QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (QWindow* popup = menu->windowHandle()) {
            QObject::disconnect(popup, &QWindow::focusObjectChanged, qApp, nullptr);
        }
    });
    return menu;
}

// Escape closes a pull-down and leaves the bar holding the keys with no title drawn as chosen:
// the page would seem deaf to its keys until a second Escape. The keys go back to the page at
// once; going on to the next title (Left, Right) opens its pull-down, which keeps them.
QMenu* givingTheKeysBackWhenLeft(QMenu* menu, QMenuBar* bar, QWidget* page) {
    QObject::connect(menu, &QMenu::aboutToHide, bar, [bar, page = QPointer<QWidget>(page)] {
        QTimer::singleShot(0, bar, [bar, page] {
            if (page != nullptr && bar->hasFocus() &&
                QApplication::activePopupWidget() == nullptr) {
                page->setFocus(Qt::OtherFocusReason);
            }
        });
    });
    return menu;
}

void addItems(QMenu& menu, const menutree::Node& node, WindowHandle window, WindowRecord& record);

void addItem(QMenu& menu, const menutree::Node& item, WindowHandle window, WindowRecord& record) {
    switch (item.kind) {
    case MenuItemKind::SEPARATOR:
        menu.addSeparator();
        return;
    case MenuItemKind::POPUP:
        addItems(*withoutStaleFocusLinks(menu.addMenu(toQString(item.text))), item, window, record);
        return;
    case MenuItemKind::COMMAND: {
        // Text after a tab shows at the right of the item, as the keys that give it.
        QAction* action =
            menu.addAction(toQString(item.keys.empty() ? item.text : item.text + '\t' + item.keys));
        showCheckMark(action, item.checked);
        const menutree::Node* node = &item;
        QObject::connect(action, &QAction::triggered, action, [action, node, window] {
            showCheckMark(action, node->checked);
            sendMessage(window, WM_COMMAND, node->id, 0);
        });
        record.menuActions.emplace_back(action, node);
        return;
    }
    }
}

void addItems(QMenu& menu, const menutree::Node& node, WindowHandle window, WindowRecord& record) {
    for (const menutree::Node& item : node.items) {
        addItem(menu, item, window, record);
    }
}

void removeMenuBar(WindowRecord& record) {
    record.menuActions.clear();
    if (record.menuBar != nullptr) {
        // A menu chosen from with the keyboard leaves the focus on the bar; it would go with
        // the bar, and the keys then reach nothing.
        if (record.menuBar->isAncestorOf(QApplication::focusWidget())) {
            QWidget* target = record.client != nullptr ? record.client : record.frame;
            target->setFocus(Qt::OtherFocusReason);
        }
        record.frame->layout()->setMenuBar(nullptr);
        record.menuBar->deleteLater();
        record.menuBar = nullptr;
    }
}

} // namespace

void buildMenuBar(WindowHandle window) {
    WindowRecord& record = recordOf(window);
    removeMenuBar(record);
    const menutree::Node* root = menutree::find(record.menu);
    if (root == nullptr) {
        return;
    }
    auto* bar = new QMenuBar(record.frame);
    for (const menutree::Node& pullDown : root->items) {
        if (pullDown.kind == MenuItemKind::POPUP) {
            QMenu* menu = withoutStaleFocusLinks(bar->addMenu(toQString(pullDown.text)));
            addItems(*givingTheKeysBackWhenLeft(
                         menu, bar, record.client != nullptr ? record.client : record.frame),
                     pullDown, window, record);
        }
    }
    record.frame->layout()->setMenuBar(bar);
    record.menuBar = bar;
}

void installMenuChangeHandler() {
    menutree::setChangeHandler([](MenuHandle root, menutree::Change change) {
        forEachWindow([root, change](WindowRecord& record) {
            if (record.menu != root) {
                return;
            }
            if (change == menutree::Change::DESTROYED) {
                removeMenuBar(record);
                record.menu = NO_MENU;
                return;
            }
            for (const auto& [action, node] : record.menuActions) {
                showCheckMark(action, node->checked);
            }
        });
    });
}

} // namespace qtimpl

void core::menuAttached(WindowHandle window) {
    qtimpl::installMenuChangeHandler();
    qtimpl::buildMenuBar(window);
}

} // namespace platform
