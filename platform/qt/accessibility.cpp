// What screen readers see of the program's windows: a client area read as text, its picture
// buttons with a press action, and the dialogs' controls without their decorations.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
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
// may run a dialog or end one. A picture pressed from the keyboard keeps the focus, as a push
// button does, wherever the dialog puts it for a click, so that it can be pressed again.
void pressPicture(const QPointer<ClientArea>& area, const Rect& button,
                  const QPointer<QWidget>& keyboardFocus = nullptr) {
    QTimer::singleShot(0, area, [area, button, keyboardFocus] {
        const WindowHandle window = area->owner();
        const Point centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
        const Point screen = clientToScreen(window, centre);
        const intptr_t point = pointToLParam(centre.x, centre.y);
        deliverInput({window, WM_LBUTTONDOWN, MK_LBUTTON, point, screen});
        if (platform::isWindow(window)) {
            deliverInput({window, WM_LBUTTONUP, 0, point, screen});
        }
        if (keyboardFocus != nullptr && keyboardFocus->isVisible()) {
            keyboardFocus->setFocus(Qt::OtherFocusReason);
        }
    });
}

// A picture button as a widget over its picture: it takes the keyboard focus in tab order
// after the controls, shows it with a dotted frame, and Space or Enter press it as a click.
// The mouse goes through it to the client area beneath, as before.
class PictureButtonWidget : public QWidget {
  public:
    PictureButtonWidget(ClientArea* client, const PictureButton& button)
        : QWidget(client), area(client) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        take(button);
        show();
    }

    // The picture's place and name.
    void take(const PictureButton& button) {
        picture = button.area;
        setGeometry(picture.left, picture.top, picture.width(), picture.height());
        setAccessibleName(toQString(button.name));
    }

    void press() const { pressPicture(area, picture); }
    void pressFromKeyboard() { pressPicture(area, picture, this); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressFromKeyboard();
            return;
        default:
            event->ignore(); // Escape and the rest go on to the dialog
        }
    }

  private:
    QPointer<ClientArea> area;
    Rect picture;
};

class PictureButtonAccessible : public QAccessibleWidget {
  public:
    explicit PictureButtonAccessible(PictureButtonWidget* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<PictureButtonWidget*>(widget())->press();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A client area: the controls on it that are not decorations, its picture buttons among them;
// with an accessible text, a read-only text whose caret the program places.
class ClientAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ClientAreaAccessible(ClientArea* area)
        : QAccessibleWidget(area, QAccessible::Client) {}

    // --- The tree. ---
    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = controls();
        if (index < 0 || index >= shown.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->object() == nullptr) {
            return -1;
        }
        return static_cast<int>(controls().indexOf(qobject_cast<QWidget*>(child->object())));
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
    if (auto* picture = dynamic_cast<PictureButtonWidget*>(object)) {
        return new PictureButtonAccessible(picture);
    }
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
    // Readers follow the caret by its moves; a selection there is told besides.
    tellReaders(QAccessibleTextCursorEvent(area, text.caret));
    if (text.selectionLength > 0) {
        QAccessibleTextSelectionEvent selection(area, text.caret,
                                                text.caret + text.selectionLength);
        selection.setCursorPosition(text.caret);
        tellReaders(std::move(selection));
    }
}

void setControlName(WindowHandle control, std::string_view name) {
    recordOf(control).frame->setAccessibleName(toQString(name));
}

void setPictureButtons(WindowHandle window, const std::vector<PictureButton>& buttons) {
    WindowRecord& record = recordOf(window);
    record.pictureButtons = buttons;
    ClientArea* area = record.client;
    if (area == nullptr) {
        return;
    }
    // The same widgets keep the focus when only the names change, as with the language.
    QList<PictureButtonWidget*> shown;
    for (QObject* child : area->children()) {
        if (auto* picture = dynamic_cast<PictureButtonWidget*>(child)) {
            shown.append(picture);
        }
    }
    while (shown.size() > static_cast<qsizetype>(buttons.size())) {
        delete shown.takeLast();
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (i < static_cast<std::size_t>(shown.size())) {
            shown[static_cast<qsizetype>(i)]->take(buttons[i]);
        } else {
            new PictureButtonWidget(area, buttons[i]);
        }
    }
}

} // namespace platform
