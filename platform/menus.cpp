#include <map>
#include <memory>

#include "platform/menutree.h"
#include "platform/resources.h"

namespace platform {

namespace menutree {

namespace {

struct Forest {
    uint32_t lastHandle = 0;
    std::map<MenuHandle, std::unique_ptr<Node>> roots;
    std::map<MenuHandle, Node*> byHandle; // every menu bar and pull-down
    std::map<MenuHandle, MenuHandle> rootByHandle;
    std::function<void(MenuHandle, Change)> onChange;
};

Forest& forest() {
    static Forest instance;
    return instance;
}

MenuHandle newHandle() {
    return MenuHandle{++forest().lastHandle};
}

void build(Node& menu, const MenuItem* items, std::size_t count, MenuHandle root) {
    menu.items.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Node& node = menu.items[i];
        node.kind = items[i].kind;
        node.text = items[i].text;
        node.keys = items[i].keys == nullptr ? "" : items[i].keys;
        node.id = items[i].id;
        node.checked = items[i].checked;
        if (node.kind == MenuItemKind::POPUP) {
            build(node, items[i].items, items[i].itemCount, root);
        }
    }
}

// Handles once the tree stands, so that no vector moves a registered node.
void registerHandles(Node& menu, MenuHandle root) {
    if (menu.handle == NO_MENU) {
        menu.handle = newHandle();
    }
    forest().byHandle[menu.handle] = &menu;
    forest().rootByHandle[menu.handle] = root;
    for (Node& node : menu.items) {
        if (node.kind == MenuItemKind::POPUP) {
            registerHandles(node, root);
        }
    }
}

void unregisterHandles(const Node& menu) {
    forest().byHandle.erase(menu.handle);
    forest().rootByHandle.erase(menu.handle);
    for (const Node& node : menu.items) {
        if (node.kind == MenuItemKind::POPUP) {
            unregisterHandles(node);
        }
    }
}

// Node or const Node alike.
template <typename MenuNode> MenuNode* findCommandIn(MenuNode& menu, uint16_t id) {
    for (MenuNode& node : menu.items) {
        if (node.kind == MenuItemKind::COMMAND && node.id == id) {
            return &node;
        }
        if (node.kind == MenuItemKind::POPUP) {
            if (MenuNode* found = findCommandIn(node, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

Node* findMutable(MenuHandle menu) {
    const auto found = forest().byHandle.find(menu);
    return found == forest().byHandle.end() ? nullptr : found->second;
}

void notify(MenuHandle root, Change change) {
    if (forest().onChange) {
        forest().onChange(root, change);
    }
}

} // namespace

const Node* find(MenuHandle menu) {
    return findMutable(menu);
}

MenuHandle rootOf(MenuHandle menu) {
    const auto found = forest().rootByHandle.find(menu);
    return found == forest().rootByHandle.end() ? NO_MENU : found->second;
}

const Node* findCommand(const Node& menu, uint16_t id) {
    return findCommandIn(menu, id);
}

void setChangeHandler(std::function<void(MenuHandle root, Change change)> handler) {
    forest().onChange = std::move(handler);
}

void clear() {
    auto handler = std::move(forest().onChange);
    forest() = Forest{};
    forest().onChange = std::move(handler);
}

} // namespace menutree

MenuHandle loadMenu(const char* name) {
    using namespace menutree;
    const MenuTemplate* menu = findMenuTemplate(name);
    if (menu == nullptr) {
        return NO_MENU;
    }
    auto root = std::make_unique<Node>();
    root->kind = MenuItemKind::POPUP;
    root->handle = newHandle();
    build(*root, menu->items, menu->itemCount, root->handle);
    registerHandles(*root, root->handle);
    const MenuHandle handle = root->handle;
    forest().roots[handle] = std::move(root);
    return handle;
}

void destroyMenu(MenuHandle menu) {
    using namespace menutree;
    const auto found = forest().roots.find(menu);
    if (found == forest().roots.end()) {
        return;
    }
    notify(menu, Change::DESTROYED);
    unregisterHandles(*found->second);
    forest().roots.erase(found);
}

MenuHandle getSubMenu(MenuHandle menu, int position) {
    const menutree::Node* node = menutree::find(menu);
    if (node == nullptr || position < 0 || position >= static_cast<int>(node->items.size())) {
        return NO_MENU;
    }
    const menutree::Node& item = node->items[static_cast<std::size_t>(position)];
    return item.kind == MenuItemKind::POPUP ? item.handle : NO_MENU;
}

int checkMenuItem(MenuHandle menu, uint16_t id, bool checked) {
    using namespace menutree;
    Node* node = findMutable(menu);
    Node* command = node == nullptr ? nullptr : findCommandIn(*node, id);
    if (command == nullptr) {
        return -1;
    }
    const bool before = command->checked;
    command->checked = checked;
    if (before != checked) {
        notify(rootOf(menu), Change::CHECK_MARK);
    }
    return before ? 1 : 0;
}

bool isMenuItemChecked(MenuHandle menu, uint16_t id) {
    const menutree::Node* node = menutree::find(menu);
    const menutree::Node* command = node == nullptr ? nullptr : menutree::findCommand(*node, id);
    return command != nullptr && command->checked;
}

} // namespace platform
