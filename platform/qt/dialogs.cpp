// Modal dialogs from templates, their controls, and window texts.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "platform/qt/qtinternal.h"

namespace platform {

namespace qtimpl {

namespace {

constexpr int dialogFontPixels = 12; // the system font of dialogs
constexpr int pixelsPerInch = 96;    // converts a template's point size
constexpr int pointsPerInch = 72;

// A radio button that only the program checks.
class ProgramRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override {}
};

// Keeps an edit to what fits its width: a keystroke, paste or drop that would make the text
// wider than the field is refused, and the text and cursor stay as they were, whoever set them.
class FitsWidth : public QValidator {
  public:
    explicit FitsWidth(QLineEdit* field) : QValidator(field), edit(field) {}

    State validate(QString& text, int&) const override {
        const QMargins margins = edit->textMargins();
        const int room =
            edit->contentsRect().width() - margins.left() - margins.right() - 2 * fitMargin;
        return edit->fontMetrics().horizontalAdvance(text) <= room ? Acceptable : Invalid;
    }

  private:
    static constexpr int fitMargin = 2; // the frame's inner margin of a line edit
    QLineEdit* edit;
};

// Keys and mouse input of a dialog's controls go to the procedures first.
class ControlFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

ControlFilter& controlFilter() {
    static ControlFilter instance;
    return instance;
}

std::optional<uint32_t> mouseMessageOf(const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse.button() == Qt::LeftButton) {
            return WM_LBUTTONDOWN;
        }
        return mouse.button() == Qt::RightButton ? std::optional(WM_RBUTTONDOWN) : std::nullopt;
    case QEvent::MouseButtonRelease:
        if (mouse.button() == Qt::LeftButton) {
            return WM_LBUTTONUP;
        }
        return mouse.button() == Qt::RightButton ? std::optional(WM_RBUTTONUP) : std::nullopt;
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    default:
        return std::nullopt;
    }
}

WindowHandle dialogOf(WindowHandle window) {
    const WindowRecord* record = findRecord(window);
    if (record == nullptr) {
        return NO_WINDOW;
    }
    return record->kind == WindowKind::CONTROL ? record->parent : window;
}

// An arrow key the dialog takes moves the focus as Tab would: the focus now shows.
bool sendArrowKey(WindowHandle dialog, uintptr_t key, intptr_t modifiers) {
    if (sendMessage(dialog, WM_KEYDOWN, key, modifiers) == 0) {
        return false;
    }
    if (const WindowRecord* record = findRecord(dialog)) {
        record->frame->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->update();
    }
    return true;
}

// Enter on a push button presses that button; elsewhere, and with Ctrl held, the dialog
// decides. The arrow keys go to the dialog first; those it leaves reach the control.
bool handleDialogKey(WindowHandle window, const QKeyEvent& key) {
    const WindowHandle dialog = dialogOf(window);
    if (dialog == NO_WINDOW) {
        return false;
    }
    const intptr_t modifiers = modifierState(key);
    switch (key.key()) {
    case Qt::Key_Escape:
        sendMessage(dialog, WM_KEYDOWN, KEY_ESCAPE, modifiers);
        return true;
    case Qt::Key_Left:
        return sendArrowKey(dialog, KEY_LEFT, modifiers);
    case Qt::Key_Up:
        return sendArrowKey(dialog, KEY_UP, modifiers);
    case Qt::Key_Right:
        return sendArrowKey(dialog, KEY_RIGHT, modifiers);
    case Qt::Key_Down:
        return sendArrowKey(dialog, KEY_DOWN, modifiers);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        return false;
    }
    const WindowRecord* record = findRecord(window);
    if (record != nullptr && record->control != nullptr &&
        record->control->kind == ControlKind::PUSH_BUTTON && (modifiers & MK_CONTROL) == 0) {
        sendMessage(dialog, WM_COMMAND, record->control->id, static_cast<intptr_t>(window));
    } else {
        sendMessage(dialog, WM_KEYDOWN, KEY_RETURN, modifiers);
    }
    return true;
}

bool ControlFilter::eventFilter(QObject* watched, QEvent* event) {
    const WindowHandle window = handleOfWidget(static_cast<QWidget*>(watched));
    if (window == NO_WINDOW) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        return handleDialogKey(window, static_cast<const QKeyEvent&>(*event));
    }
    const WindowRecord* record = findRecord(window);
    if (record == nullptr || record->kind != WindowKind::CONTROL) {
        return false;
    }
    const std::optional<uint32_t> message = mouseMessageOf(*event);
    if (!message) {
        return false;
    }
    const Message input = mouseMessage(window, *message, static_cast<const QMouseEvent&>(*event));
    if (peekLoopActive()) {
        deliverInput(input);
        return true;
    }
    recordOf(window).letWidgetHandle = false;
    dispatchMessage(input);
    const WindowRecord* after = findRecord(window);
    return after == nullptr || !after->letWidgetHandle;
}

intptr_t controlProc(WindowHandle control, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    WindowRecord& record = recordOf(control);
    auto* edit = dynamic_cast<QLineEdit*>(record.frame);
    auto* button = dynamic_cast<QAbstractButton*>(record.frame);
    switch (message) {
    case EM_GETMODIFY:
        return edit != nullptr && edit->isModified() ? 1 : 0;
    case EM_SETMODIFY:
        if (edit != nullptr) {
            edit->setModified(wParam != 0);
        }
        return 0;
    case EM_SETSEL:
        if (edit != nullptr) {
            const int length = static_cast<int>(edit->text().size());
            const int end = lParam == SELECTION_END ? length : static_cast<int>(lParam);
            const int start = std::min(static_cast<int>(wParam), end);
            edit->setSelection(start, end - start);
        }
        return 0;
    case BM_GETCHECK:
        return button != nullptr && button->isChecked() ? 1 : 0;
    case BM_SETCHECK:
        if (button != nullptr) {
            button->setCheckable(true);
            button->setChecked(wParam != 0);
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        record.letWidgetHandle = true;
        return 0;
    default:
        return defaultWindowProc(control, message, wParam, lParam);
    }
}

QRect pixelsOf(const DialogControl& control) {
    return {control.x * PIXELS_PER_DIALOG_UNIT, control.y * PIXELS_PER_DIALOG_UNIT,
            control.width * PIXELS_PER_DIALOG_UNIT, control.height * PIXELS_PER_DIALOG_UNIT};
}

void sendCommandOnClick(QAbstractButton* button, WindowHandle dialog, WindowHandle control,
                        uint16_t id) {
    QObject::connect(button, &QAbstractButton::clicked, button, [dialog, control, id] {
        sendMessage(dialog, WM_COMMAND, id, static_cast<intptr_t>(control));
    });
}

// Radio buttons without a tab stop of their own: Tab comes back to the checked one, so a
// keyboard that has left the group can return to it; the mouse gives none of them the focus.
void tabToTheCheckedRadio(QRadioButton* radio) {
    QObject::connect(radio, &QAbstractButton::toggled, radio, [radio](bool checked) {
        radio->setFocusPolicy(checked ? Qt::TabFocus : Qt::NoFocus);
    });
}

QWidget* makeControlWidget(const DialogControl& control, QWidget* parent) {
    const QString text = toQString(control.text);
    const Qt::Alignment alignment = (control.style & CONTROL_CENTERED) != 0
                                        ? Qt::AlignHCenter | Qt::AlignVCenter
                                        : Qt::AlignLeft | Qt::AlignVCenter;
    switch (control.kind) {
    case ControlKind::EDIT: {
        auto* edit = new QLineEdit(text, parent);
        if ((control.style & CONTROL_NO_AUTO_SCROLL) != 0) {
            edit->setValidator(new FitsWidth(edit));
        }
        edit->setFrame((control.style & CONTROL_BORDER) != 0);
        edit->setAlignment(alignment);
        return edit;
    }
    case ControlKind::STATIC_TEXT: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(
            ((control.style & CONTROL_CENTERED) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) |
            Qt::AlignTop);
        // A label covers the pictures drawn beneath it with the dialog's face colour, so its
        // text never runs into them.
        label->setAutoFillBackground(true);
        if ((control.style & CONTROL_FIXED_PITCH) != 0) {
            QFont font(QStringLiteral("DejaVu Sans Mono"));
            font.setStyleHint(QFont::TypeWriter);
            font.setPixelSize(parent->font().pixelSize());
            label->setFont(font);
        }
        return label;
    }
    case ControlKind::RADIO_BUTTON: {
        auto* radio = new ProgramRadioButton(text, parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::PUSH_BUTTON:
    case ControlKind::DEFAULT_BUTTON: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DEFAULT_BUTTON);
        return button;
    }
    case ControlKind::BLACK_FRAME: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(palette);
        return frame;
    }
    case ControlKind::ICON: {
        auto* icon = new QLabel(parent);
        if (const auto image = findIconResource(control.text)) {
            QPixmap pixmap;
            pixmap.loadFromData(image->data(), static_cast<uint>(image->size()));
            icon->setPixmap(pixmap);
        }
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return icon;
    }
    }
    return new QWidget(parent);
}

// Statics let clicks through to the dialog, as their pictures lie beneath.
bool isTransparentForMouse(ControlKind kind) {
    return kind == ControlKind::STATIC_TEXT || kind == ControlKind::BLACK_FRAME ||
           kind == ControlKind::ICON;
}

Qt::WindowFlags dialogFlags(uint32_t style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((style & DIALOG_CAPTION) != 0) {
        flags |= Qt::WindowTitleHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if ((style & DIALOG_SYSTEM_MENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

} // namespace

QFont systemFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

QFont dialogFont(const DialogTemplate& dialogTemplate) {
    if (dialogTemplate.fontFace == nullptr) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(dialogFontPixels);
        return font;
    }
    QFont font(toQString(dialogTemplate.fontFace));
    font.setPixelSize(dialogTemplate.fontPointSize * pixelsPerInch / pointsPerInch);
    return font;
}

} // namespace qtimpl

using namespace qtimpl;

// --- What the core asks of the window system ------------------------------------------

void core::buildDialog(WindowHandle dialog, const char*) {
    installAccessibility();
    const DialogTemplate& dialogTemplate = *recordOf(dialog).dialogTemplate;
    const WindowRecord* ownerRecord = findRecord(recordOf(dialog).parent);
    auto* frame = new Frame(dialog);
    frame->setWindowFlags(dialogFlags(dialogTemplate.style));
    frame->setWindowModality(Qt::ApplicationModal);
    frame->setWindowTitle(toQString(dialogTemplate.caption));
    frame->setFont(dialogFont(dialogTemplate));
    const QSize size(dialogTemplate.width * PIXELS_PER_DIALOG_UNIT,
                     dialogTemplate.height * PIXELS_PER_DIALOG_UNIT);
    // A sizing border gives nothing more to see: every dialog keeps its template's size.
    frame->setFixedSize(size);
    const QPoint offset(dialogTemplate.x * PIXELS_PER_DIALOG_UNIT,
                        dialogTemplate.y * PIXELS_PER_DIALOG_UNIT);
    const QWidget* ownerArea = ownerRecord == nullptr ? nullptr
                               : ownerRecord->client != nullptr
                                   ? static_cast<QWidget*>(ownerRecord->client)
                                   : ownerRecord->frame;
    frame->move(ownerArea != nullptr ? ownerArea->mapToGlobal(offset) : offset);

    auto* area = new ClientArea(dialog, frame->palette().color(QPalette::Window), frame);
    area->setGeometry(0, 0, size.width(), size.height());
    area->setFocusPolicy(Qt::ClickFocus);
    area->installEventFilter(&controlFilter());
    area->fitSurface();
    WindowRecord& built = recordOf(dialog);
    built.frame = frame;
    built.client = area;
    rememberWidget(frame, dialog);
}

void core::runDialog(WindowHandle dialog, WindowHandle focus) {
    const PixmapsUncached uncached;
    QEventLoop loop;
    WindowRecord& record = recordOf(dialog);
    record.loop = &loop;
    record.frame->show();
    if (focus != NO_WINDOW) {
        setFocus(focus);
    }
    loop.exec();
}

void core::dialogEnded(WindowHandle dialog) {
    if (QEventLoop* loop = recordOf(dialog).loop) {
        loop->exit();
    }
}

void core::buildControl(WindowHandle handle) {
    WindowRecord& record = recordOf(handle);
    record.proc = controlProc;
    const DialogControl& control = *record.control;
    const WindowHandle dialog = record.parent;
    QWidget* widget = makeControlWidget(control, recordOf(dialog).client);
    widget->setGeometry(pixelsOf(control));
    widget->setFocusPolicy((control.style & CONTROL_TAB_STOP) != 0 ? Qt::StrongFocus
                           : control.kind == ControlKind::EDIT     ? Qt::ClickFocus
                                                                   : Qt::NoFocus);
    if (isTransparentForMouse(control.kind)) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    widget->installEventFilter(&controlFilter());
    widget->setMouseTracking(true);
    if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        sendCommandOnClick(button, dialog, handle, control.id);
    }
    auto* edit = dynamic_cast<QLineEdit*>(widget);
    if (edit != nullptr && (control.style & CONTROL_NOTIFY_CHANGE) != 0) {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [dialog, handle, id = control.id] {
            sendMessage(dialog, WM_COMMAND, notificationWParam(id, EN_CHANGE),
                        static_cast<intptr_t>(handle));
        });
    }
    auto* radio = dynamic_cast<QRadioButton*>(widget);
    if (radio != nullptr && (control.style & CONTROL_TAB_STOP) == 0) {
        tabToTheCheckedRadio(radio);
    }
    record.frame = widget;
    rememberWidget(widget, handle);
}

// --- Window texts -----------------------------------------------------------------------

void setWindowText(WindowHandle window, std::string_view text) {
    const WindowRecord& record = recordOf(window);
    const QString converted = toQString(text);
    if (record.kind != WindowKind::CONTROL) {
        record.frame->setWindowTitle(converted);
    } else if (auto* edit = dynamic_cast<QLineEdit*>(record.frame)) {
        edit->setText(converted);
    } else if (auto* label = dynamic_cast<QLabel*>(record.frame)) {
        label->setText(converted);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(record.frame)) {
        button->setText(converted);
    }
}

std::string getWindowText(WindowHandle window) {
    const WindowRecord& record = recordOf(window);
    if (record.kind != WindowKind::CONTROL) {
        return fromQString(record.frame->windowTitle());
    }
    if (const auto* edit = dynamic_cast<const QLineEdit*>(record.frame)) {
        return fromQString(edit->text());
    }
    if (const auto* label = dynamic_cast<const QLabel*>(record.frame)) {
        return fromQString(label->text());
    }
    if (const auto* button = dynamic_cast<const QAbstractButton*>(record.frame)) {
        return fromQString(button->text());
    }
    return {};
}

} // namespace platform
