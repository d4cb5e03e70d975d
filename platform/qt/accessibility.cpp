// What screen readers see of the program's windows: a client area read as text, its picture
// buttons with a press action, and the dialogs' controls without their decorations.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <map>
#include <utility>

#include "platform/qt/qtinternal.h"

namespace platform {

namespace qtimpl {

namespace {

const WindowRecord* recordOfArea(const ClientArea* area) {
    return area == nullptr ? nullptr : findRecord(area->owner());
}

// Frames, icons and empty labels only decorate.
bool isDecoration(const QWidget* widget) {
    const WindowRecord* record = findRecord(handleOfWidget(widget));
    if (record == nullptr || record->control == nullptr) {
        return false;
    }
    switch (record->control->kind) {
    case ControlKind::BLACK_FRAME:
    case ControlKind::ICON:
        return true;
    case ControlKind::STATIC_TEXT:
        return getWindowText(handleOfWidget(widget)).empty();
    default:
        return false;
    }
}

// A click at the centre of a picture button, once the reader's call has returned: the click
// may run a dialog or end one.
void pressPicture(const QPointer<ClientArea>& area, const Rect& button) {
    QTimer::singleShot(0, area, [area, button] {
        const WindowHandle window = area->owner();
        const Point centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
        const Point screen = clientToScreen(window, centre);
        const intptr_t point = pointToLParam(centre.x, centre.y);
        deliverInput({window, WM_LBUTTONDOWN, MK_LBUTTON, point, screen});
        if (platform::isWindow(window)) {
            deliverInput({window, WM_LBUTTONUP, 0, point, screen});
        }
    });
}

class PictureButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PictureButtonAccessible(ClientArea* owner, int index) : area(owner), buttonIndex(index) {}

    bool isValid() const override { return button() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return area == nullptr ? nullptr : area->QWidget::window()->windowHandle();
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        const PictureButton* shown = button();
        return t == QAccessible::Name && shown != nullptr ? toQString(shown->name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const PictureButton* shown = button();
        if (shown == nullptr) {
            return {};
        }
        return {area->mapToGlobal(QPoint(shown->area.left, shown->area.top)),
                QSize(shown->area.width(), shown->area.height())};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = area == nullptr || !area->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (const PictureButton* shown = button(); shown != nullptr && action == pressAction()) {
            pressPicture(area, shown->area);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    const PictureButton* button() const {
        const WindowRecord* record = recordOfArea(area.data());
        if (record == nullptr || buttonIndex >= static_cast<int>(record->pictureButtons.size())) {
            return nullptr;
        }
        return &record->pictureButtons[static_cast<std::size_t>(buttonIndex)];
    }

    QPointer<ClientArea> area;
    int buttonIndex;
};

// A client area: the controls on it that are not decorations, then its picture buttons; with
// an accessible text, a read-only text whose caret the program places.
class ClientAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ClientAreaAccessible(ClientArea* area)
        : QAccessibleWidget(area, QAccessible::Client) {}

    ~ClientAreaAccessible() override {
        for (const auto& [index, id] : buttonIds) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // --- The tree. ---
    int childCount() const override {
        return static_cast<int>(controls().size() + buttons().size());
    }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = controls();
        if (index < 0) {
            return nullptr;
        }
        if (index < shown.size()) {
            return QAccessible::queryAccessibleInterface(shown[index]);
        }
        const int button = index - static_cast<int>(shown.size());
        return button < static_cast<int>(buttons().size()) ? buttonInterface(button) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        const QList<QWidget*> shown = controls();
        if (child->object() != nullptr) {
            return static_cast<int>(shown.indexOf(qobject_cast<QWidget*>(child->object())));
        }
        for (const auto& [index, id] : buttonIds) {
            if (QAccessible::accessibleInterface(id) == child) {
                return static_cast<int>(shown.size()) + index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* candidate = child(index);
            if (candidate != nullptr && candidate->rect().contains(x, y)) {
                return candidate;
            }
        }
        return nullptr;
    }

    // --- What it is. ---
    QAccessible::Role role() const override {
        return hasText() ? QAccessible::EditableText : QAccessible::Client;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (hasText()) {
            state.readOnly = true;
            state.multiLine = true;
            state.selectableText = true;
        }
        return state;
    }
    QString text(QAccessible::Text t) const override {
        const WindowRecord* record = recordOfArea(area());
        if (record == nullptr) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return toQString(record->accessibleText.name);
        case QAccessible::Description:
            return toQString(record->accessibleText.description);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return hasText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // --- The text. ---
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const AccessibleText& page = accessibleText();
        const bool selected = selectionIndex == 0 && page.selectionLength > 0;
        *startOffset = selected ? page.caret : 0;
        *endOffset = selected ? page.caret + page.selectionLength : 0;
    }
    int selectionCount() const override { return accessibleText().selectionLength > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return accessibleText().caret; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return fullText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(fullText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

  private:
    ClientArea* area() const { return static_cast<ClientArea*>(widget()); }

    const AccessibleText& accessibleText() const {
        static const AccessibleText none;
        const WindowRecord* record = recordOfArea(area());
        return record == nullptr ? none : record->accessibleText;
    }
    QString fullText() const { return toQString(accessibleText().text); }
    bool hasText() const { return !accessibleText().text.empty(); }

    const std::vector<PictureButton>& buttons() const {
        static const std::vector<PictureButton> none;
        const WindowRecord* record = recordOfArea(area());
        return record == nullptr ? none : record->pictureButtons;
    }

    QList<QWidget*> controls() const {
        QList<QWidget*> shown;
        for (QObject* child : area()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && !control->isWindow() && !isDecoration(control)) {
                shown.append(control);
            }
        }
        return shown;
    }

    QAccessibleInterface* buttonInterface(int index) const {
        const auto found = buttonIds.find(index);
        if (found != buttonIds.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        auto* button = new PictureButtonAccessible(area(), index);
        buttonIds[index] = QAccessible::registerAccessibleInterface(button);
        return button;
    }

    mutable std::map<int, QAccessible::Id> buttonIds;
};

// The program's radio buttons are not exclusive by themselves, so readers would take them for
// check boxes: they read as radio buttons, and pressing one is a click.
class RadioButtonAccessible : public QAccessibleWidget {
  public:
    explicit RadioButtonAccessible(QRadioButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = radio()->isChecked();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? radio()->text() : QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            radio()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    if (auto* radio = qobject_cast<QRadioButton*>(object)) {
        return new RadioButtonAccessible(radio);
    }
    if (auto* area = dynamic_cast<ClientArea*>(object)) {
        return new ClientAreaAccessible(area);
    }
    if (auto* frame = dynamic_cast<Frame*>(object)) {
        const WindowRecord* record = findRecord(handleOfWidget(frame));
        const bool dialog = record != nullptr && record->kind == WindowKind::DIALOG;
        return new QAccessibleWidget(frame, dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return nullptr;
}

void tellReaders(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleOf);
        installed = true;
    }
}

} // namespace qtimpl

using namespace qtimpl;

void setAccessibleText(WindowHandle window, const AccessibleText& text) {
    WindowRecord& record = recordOf(window);
    const AccessibleText before = std::exchange(record.accessibleText, text);
    ClientArea* area = record.client;
    if (area == nullptr || before == text || !QAccessible::isActive()) {
        return;
    }
    if (before.name != text.name) {
        tellReaders(QAccessibleEvent(area, QAccessible::NameChanged));
    }
    if (before.description != text.description) {
        tellReaders(QAccessibleEvent(area, QAccessible::DescriptionChanged));
    }
    if (before.text != text.text) {
        tellReaders(
            QAccessibleTextUpdateEvent(area, 0, toQString(before.text), toQString(text.text)));
    }
    if (text.selectionLength > 0) {
        QAccessibleTextSelectionEvent selection(area, text.caret,
                                                text.caret + text.selectionLength);
        selection.setCursorPosition(text.caret);
        tellReaders(std::move(selection));
    } else {
        tellReaders(QAccessibleTextCursorEvent(area, text.caret));
    }
}

void setPictureButtons(WindowHandle window, const std::vector<PictureButton>& buttons) {
    WindowRecord& record = recordOf(window);
    const bool reordered = record.pictureButtons.size() != buttons.size();
    record.pictureButtons = buttons;
    if (reordered && record.client != nullptr && QAccessible::isActive()) {
        tellReaders(QAccessibleEvent(record.client, QAccessible::ObjectReorder));
    }
}

} // namespace platform
