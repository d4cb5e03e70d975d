// Windows, the message queue and loop, client areas, scroll bar, timers, mouse, boxes.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <chrono>
#include <optional>

#include "cp1252/cp1252.h"
#include "platform/qt/qtinternal.h"

namespace platform {

namespace qtimpl {

namespace {

struct Windows {
    std::map<const QWidget*, WindowHandle> byWidget;
    bool drainScheduled = false;
    int peekDepth = 0;
    QEventLoop* mainLoop = nullptr;
    std::optional<int> quitCode;
};

Windows& windows() {
    static Windows instance;
    return instance;
}

constexpr int wheelStepPerLine = 120; // one notch of a common mouse wheel
constexpr int linesPerWheelNotch = 3;

void scheduleDrain();

// A peek loop takes the queued messages itself.
void drainQueue() {
    windows().drainScheduled = false;
    if (windows().peekDepth > 0) {
        return;
    }
    if (const std::optional<int> exitCode = core::dispatchQueued()) {
        windows().quitCode = *exitCode;
        if (windows().mainLoop != nullptr) {
            windows().mainLoop->exit(*exitCode);
        }
    }
}

void scheduleDrain() {
    if (windows().drainScheduled) {
        return;
    }
    windows().drainScheduled = true;
    QTimer::singleShot(0, qApp, drainQueue);
}

uintptr_t keyState(const QMouseEvent& event) {
    uintptr_t state = 0;
    if ((event.buttons() & Qt::LeftButton) != 0) {
        state |= MK_LBUTTON;
    }
    if ((event.buttons() & Qt::RightButton) != 0) {
        state |= MK_RBUTTON;
    }
    return state | static_cast<uintptr_t>(modifierState(event));
}

Point screenPoint(const QPoint& point) {
    return {point.x(), point.y()};
}

std::optional<uintptr_t> keyCodeOf(int key) {
    switch (key) {
    case Qt::Key_Backspace:
        return KEY_BACKSPACE;
    case Qt::Key_Tab:
        return KEY_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KEY_RETURN;
    case Qt::Key_Escape:
        return KEY_ESCAPE;
    case Qt::Key_Space:
        return KEY_SPACE;
    case Qt::Key_Left:
        return KEY_LEFT;
    case Qt::Key_Up:
        return KEY_UP;
    case Qt::Key_Right:
        return KEY_RIGHT;
    case Qt::Key_Down:
        return KEY_DOWN;
    case Qt::Key_PageUp:
        return KEY_PAGE_UP;
    case Qt::Key_PageDown:
        return KEY_PAGE_DOWN;
    case Qt::Key_Home:
        return KEY_HOME;
    case Qt::Key_End:
        return KEY_END;
    case Qt::Key_F1:
        return KEY_F1;
    default:
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
            return static_cast<uintptr_t>(key);
        }
        return std::nullopt;
    }
}

std::optional<uintptr_t> scrollCodeOfAction(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return std::nullopt;
    }
}

QScrollBar*& barOf(WindowRecord& record, ScrollBar bar) {
    return bar == ScrollBar::HORIZONTAL ? record.horizontalScrollBar : record.scrollBar;
}

int& positionOf(WindowRecord& record, ScrollBar bar) {
    return bar == ScrollBar::HORIZONTAL ? record.horizontalScrollPosition : record.scrollPosition;
}

uint32_t scrollMessageOf(ScrollBar bar) {
    return bar == ScrollBar::HORIZONTAL ? WM_HSCROLL : WM_VSCROLL;
}

// The program's scroll bars show the position the procedure sets, nothing else.
void connectScrollBar(QScrollBar* scrollBar, WindowHandle window, ScrollBar bar) {
    const uint32_t message = scrollMessageOf(bar);
    QObject::connect(scrollBar, &QAbstractSlider::actionTriggered, scrollBar,
                     [scrollBar, window, bar, message](int action) {
                         const std::optional<uintptr_t> code = scrollCodeOfAction(action);
                         if (!code || !platform::isWindow(window)) {
                             return;
                         }
                         const int thumb = scrollBar->sliderPosition();
                         scrollBar->setSliderPosition(positionOf(recordOf(window), bar));
                         sendMessage(window, message, *code, thumb);
                     });
    QObject::connect(
        scrollBar, &QAbstractSlider::sliderReleased, scrollBar, [scrollBar, window, message] {
            if (platform::isWindow(window)) {
                sendMessage(window, message, SB_THUMBPOSITION, scrollBar->sliderPosition());
            }
        });
}

// Whole wheel notches of the remainder, as line scrolls of the bar's message.
void scrollByWheel(WindowHandle window, uint32_t message, int& remainder, int delta) {
    remainder += delta;
    const int notches = remainder / wheelStepPerLine;
    remainder -= notches * wheelStepPerLine;
    const uintptr_t code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int line = 0; line < std::abs(notches) * linesPerWheelNotch; ++line) {
        deliverInput({window, message, code, 0, screenPoint(QCursor::pos())});
    }
}

} // namespace

// Every record in the core's table is one of ours: newWindowRecord made it.
WindowRecord* findRecord(WindowHandle window) {
    return static_cast<WindowRecord*>(core::findWindow(window));
}

WindowRecord& recordOf(WindowHandle window) {
    return static_cast<WindowRecord&>(core::windowOf(window));
}

void forEachWindow(const std::function<void(WindowRecord&)>& visit) {
    core::forEachWindow([&visit](WindowHandle, core::Window& window) {
        visit(static_cast<WindowRecord&>(window));
    });
}

WindowHandle handleOfWidget(const QWidget* widget) {
    const auto found = windows().byWidget.find(widget);
    return found == windows().byWidget.end() ? NO_WINDOW : found->second;
}

void rememberWidget(const QWidget* widget, WindowHandle window) {
    windows().byWidget[widget] = window;
}

void forgetWidget(const QWidget* widget) {
    windows().byWidget.erase(widget);
}

bool peekLoopActive() {
    return windows().peekDepth > 0;
}

void deliverInput(const Message& message) {
    if (peekLoopActive()) {
        core::messageQueue().push_back(message);
        return;
    }
    dispatchMessage(message);
}

intptr_t modifierState(const QInputEvent& event) {
    uintptr_t state = 0;
    if ((event.modifiers() & Qt::ShiftModifier) != 0) {
        state |= MK_SHIFT;
    }
    if ((event.modifiers() & Qt::ControlModifier) != 0) {
        state |= MK_CONTROL;
    }
    return static_cast<intptr_t>(state);
}

QString toQString(std::string_view cp1252) {
    return QString::fromStdString(cp1252::toUtf8(cp1252));
}

std::string fromQString(const QString& text) {
    return cp1252::fromUtf8(text.toStdString());
}

Message mouseMessage(WindowHandle window, uint32_t message, const QMouseEvent& event) {
    const QPoint point = event.position().toPoint();
    return {window, message, keyState(event), pointToLParam(point.x(), point.y()),
            screenPoint(event.globalPosition().toPoint())};
}

// --- Client areas -----------------------------------------------------------------------

ClientArea::ClientArea(WindowHandle owner, QColor backgroundColor, QWidget* parent)
    : QWidget(parent), background(backgroundColor), window(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    rememberWidget(this, owner);
}

void ClientArea::fitSurface() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (surface.size() == pixels && surface.devicePixelRatio() == ratio) {
        return;
    }
    endPainting();
    QImage resized(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(background);
    if (!surface.isNull() && surface.devicePixelRatio() == ratio) {
        QPainter copier(&resized);
        copier.setCompositionMode(QPainter::CompositionMode_Source);
        copier.drawImage(QPoint(0, 0), surface);
    }
    surface = resized;
}

void ClientArea::endPainting() {
    painter.reset();
}

void ClientArea::invalidate(bool eraseBackground) {
    needsPaint = true;
    erase = erase || eraseBackground;
    schedulePaint();
}

void ClientArea::schedulePaint() {
    if (paintScheduled) {
        return;
    }
    paintScheduled = true;
    QTimer::singleShot(0, this, [this] {
        paintScheduled = false;
        paintNow();
    });
}

void ClientArea::paintNow() {
    if (!needsPaint || !platform::isWindow(window)) {
        return;
    }
    sendMessage(window, WM_PAINT, 0, 0);
    needsPaint = false;
}

void ClientArea::paintEvent(QPaintEvent*) {
    if (surface.devicePixelRatio() != devicePixelRatioF()) {
        // Moved to a screen of another pixel ratio: paint afresh at the new one.
        fitSurface();
        invalidate(true);
    }
    QPainter screen(this);
    screen.drawImage(QPoint(0, 0), surface);
}

void ClientArea::resizeEvent(QResizeEvent*) {
    fitSurface();
    if (platform::isWindow(window)) {
        sendMessage(window, WM_SIZE, 0, pointToLParam(width(), height()));
    }
    invalidate(true);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        deliverInput(mouseMessage(window, WM_LBUTTONDOWN, *event));
    } else if (event->button() == Qt::RightButton) {
        deliverInput(mouseMessage(window, WM_RBUTTONDOWN, *event));
    }
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        deliverInput(mouseMessage(window, WM_LBUTTONUP, *event));
    } else if (event->button() == Qt::RightButton) {
        deliverInput(mouseMessage(window, WM_RBUTTONUP, *event));
    }
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    const WindowRecord* record = findRecord(window);
    if (event->button() == Qt::LeftButton && record != nullptr && record->doubleClicks) {
        deliverInput(mouseMessage(window, WM_LBUTTONDBLCLK, *event));
        return;
    }
    mousePressEvent(event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    deliverInput(mouseMessage(window, WM_MOUSEMOVE, *event));
}

void ClientArea::wheelEvent(QWheelEvent* event) {
    const WindowRecord* record = findRecord(window);
    if (record == nullptr) {
        return;
    }
    // Shift turns the wheel sideways, as in most programs; a tilting wheel or a touchpad
    // gives the sideways turn itself.
    QPoint delta = event->angleDelta();
    if ((event->modifiers() & Qt::ShiftModifier) != 0 && delta.x() == 0) {
        delta = {delta.y(), 0};
    }
    if ((record->style & WINDOW_VSCROLL) != 0) {
        scrollByWheel(window, WM_VSCROLL, wheelRemainder, delta.y());
    }
    if ((record->style & WINDOW_HSCROLL) != 0) {
        scrollByWheel(window, WM_HSCROLL, sidewaysWheelRemainder, delta.x());
    }
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    const WindowRecord* record = findRecord(window);
    if (record == nullptr) {
        return;
    }
    if (const auto key = keyCodeOf(event->key())) {
        deliverInput(
            {window, WM_KEYDOWN, *key, modifierState(*event), screenPoint(QCursor::pos())});
    } else {
        QWidget::keyPressEvent(event);
    }
}

void ClientArea::focusInEvent(QFocusEvent*) {
    deliverInput({window, WM_SETFOCUS, 0, 0, screenPoint(QCursor::pos())});
}

void ClientArea::focusOutEvent(QFocusEvent*) {
    deliverInput({window, WM_KILLFOCUS, 0, 0, screenPoint(QCursor::pos())});
}

Frame::Frame(WindowHandle owner) : window(owner) {}

void Frame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (platform::isWindow(window)) {
        sendMessage(window, WM_CLOSE, 0, 0);
    }
}

void closeAllWindows() {
    std::vector<QWidget*> frames;
    forEachWindow([&frames](const WindowRecord& record) {
        if (record.kind != WindowKind::CONTROL) {
            frames.push_back(record.frame);
        }
    });
    core::reset();
    windows().byWidget.clear();
    for (QWidget* frame : frames) {
        delete frame;
    }
}

} // namespace qtimpl

using namespace qtimpl;

// --- What the core asks of the window system ------------------------------------------

std::unique_ptr<core::Window> core::newWindowRecord() {
    return std::make_unique<WindowRecord>();
}

void core::buildTopLevel(WindowHandle window, const char* caption, int width, int height) {
    installAccessibility();
    const uint32_t style = recordOf(window).style;
    auto* frame = new Frame(window);
    frame->setWindowTitle(toQString(caption));
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new ClientArea(window, Qt::white, frame);
    client->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(client, 0, 0);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    WindowRecord& created = recordOf(window);
    created.frame = frame;
    created.client = client;
    rememberWidget(frame, window);
    if ((style & WINDOW_VSCROLL) != 0) {
        auto* bar = new QScrollBar(Qt::Vertical, frame);
        bar->setEnabled(false);
        connectScrollBar(bar, window, ScrollBar::VERTICAL);
        layout->addWidget(bar, 0, 1);
        created.scrollBar = bar;
    }
    if ((style & WINDOW_HSCROLL) != 0) {
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->hide();
        connectScrollBar(bar, window, ScrollBar::HORIZONTAL);
        layout->addWidget(bar, 1, 0);
        created.horizontalScrollBar = bar;
    }
    frame->resize(width, height);
    client->fitSurface();
}

void core::dropSurfaces(const std::vector<std::unique_ptr<core::Window>>& gone) {
    for (const auto& window : gone) {
        auto& record = static_cast<WindowRecord&>(*window);
        forgetWidget(record.frame);
        forgetWidget(record.client);
        record.timers.clear();
    }
    if (QWidget* frame = static_cast<WindowRecord&>(*gone.front()).frame) {
        frame->hide();
        frame->deleteLater();
    }
}

void core::grabMouse(WindowHandle window) {
    const WindowRecord& record = recordOf(window);
    QWidget* target = record.client != nullptr ? record.client : record.frame;
    target->grabMouse();
}

void core::releaseMouse(WindowHandle window) {
    if (WindowRecord* record = findRecord(window)) {
        QWidget* target = record->client != nullptr ? record->client : record->frame;
        target->releaseMouse();
    }
}

void core::messagePosted() {
    scheduleDrain();
}

// --- Windows ----------------------------------------------------------------------------

void showWindow(WindowHandle window) {
    WindowRecord& record = recordOf(window);
    record.frame->show();
    if (record.client != nullptr) {
        record.client->setFocus();
    }
}

void sizeClientArea(WindowHandle window, Size size) {
    WindowRecord& record = recordOf(window);
    QWidget* frame = record.frame;
    frame->layout()->activate();
    // The room of the menu bar and the scroll bars around the client area.
    const QSize around = frame->size() - record.client->size();
    const QScreen* screen = frame->screen();
    QSize largest = screen != nullptr ? screen->availableGeometry().size() : QSize(640, 480);
    // A window not shown yet has no decorations to measure: leave room for a title bar and
    // a border.
    if (!frame->isVisible()) {
        const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        largest -=
            QSize(2 * border, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    }
    frame->resize(QSize(size.width, size.height)
                      .grownBy({0, 0, around.width(), around.height()})
                      .boundedTo(largest));
}

bool enableWindow(WindowHandle window, bool enable) {
    QWidget* widget = recordOf(window).frame;
    const bool wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable);
    return wasDisabled;
}

bool isWindowEnabled(WindowHandle window) {
    return recordOf(window).frame->isEnabled();
}

WindowHandle setFocus(WindowHandle window) {
    const WindowHandle before = getFocus();
    const WindowRecord& record = recordOf(window);
    QWidget* target = record.client != nullptr ? record.client : record.frame;
    target->setFocus(Qt::OtherFocusReason);
    return before;
}

WindowHandle getFocus() {
    return handleOfWidget(QApplication::focusWidget());
}

// --- Messages ---------------------------------------------------------------------------

int runMessageLoop() {
    if (windows().quitCode) {
        return *std::exchange(windows().quitCode, std::nullopt);
    }
    QEventLoop loop;
    windows().mainLoop = &loop;
    const int exitCode = loop.exec();
    windows().mainLoop = nullptr;
    windows().quitCode.reset();
    return exitCode;
}

bool peekMessage(Message& message) {
    ++windows().peekDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --windows().peekDepth;
    const bool taken = core::takeMessage(message);
    if (!core::messageQueue().empty()) {
        scheduleDrain();
    }
    return taken;
}

// --- Client area and scroll bar ---------------------------------------------------------

Rect getClientRect(WindowHandle window) {
    const WindowRecord& record = recordOf(window);
    const QWidget* area = record.client != nullptr ? record.client : record.frame;
    return {0, 0, area->width(), area->height()};
}

void invalidateWindow(WindowHandle window, bool erase) {
    if (ClientArea* area = recordOf(window).client) {
        area->invalidate(erase);
    }
}

void updateWindow(WindowHandle window) {
    if (ClientArea* area = recordOf(window).client) {
        area->paintNow();
    }
}

void scrollWindow(WindowHandle window, int dx, int dy) {
    ClientArea* area = recordOf(window).client;
    if (area == nullptr) {
        return;
    }
    area->endPainting();
    const QImage before = area->surface;
    area->surface.fill(area->background);
    QPainter painter(&area->surface);
    painter.drawImage(QPoint(dx, dy), before);
    painter.end();
    area->invalidate(false);
}

void setScrollRange(WindowHandle window, int minimum, int maximum, bool, ScrollBar bar) {
    WindowRecord& record = recordOf(window);
    QScrollBar* scrollBar = barOf(record, bar);
    if (scrollBar == nullptr) {
        return;
    }
    if (bar == ScrollBar::HORIZONTAL) {
        scrollBar->setVisible(maximum > minimum);
    } else {
        scrollBar->setEnabled(maximum > minimum);
    }
    scrollBar->setRange(minimum, std::max(minimum, maximum));
    positionOf(record, bar) = scrollBar->value();
}

void setScrollPos(WindowHandle window, int position, bool, ScrollBar bar) {
    WindowRecord& record = recordOf(window);
    QScrollBar* scrollBar = barOf(record, bar);
    if (scrollBar == nullptr) {
        return;
    }
    scrollBar->setValue(position);
    positionOf(record, bar) = scrollBar->value();
}

int getScrollPos(WindowHandle window, ScrollBar bar) {
    return positionOf(recordOf(window), bar);
}

// --- Timers and mouse -------------------------------------------------------------------

void setTimer(WindowHandle window, uintptr_t id, unsigned intervalMs) {
    auto& timer = recordOf(window).timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        // Qt's coarse timers may fire 5% late or early; the splash's five seconds and the
        // tooltip's half second are waited for by the user.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [window, id] {
            deliverInput({window, WM_TIMER, id, 0, getCursorPos()});
        });
    }
    timer->start(static_cast<int>(intervalMs));
}

void killTimer(WindowHandle window, uintptr_t id) {
    if (WindowRecord* record = findRecord(window)) {
        record->timers.erase(id);
    }
}

Point getCursorPos() {
    return screenPoint(QCursor::pos());
}

namespace {

const QWidget* clientWidget(WindowHandle window) {
    const WindowRecord& record = recordOf(window);
    return record.client != nullptr ? record.client : record.frame;
}

} // namespace

Point screenToClient(WindowHandle window, Point screen) {
    const QPoint client = clientWidget(window)->mapFromGlobal(QPoint(screen.x, screen.y));
    return {client.x(), client.y()};
}

Point clientToScreen(WindowHandle window, Point client) {
    return screenPoint(clientWidget(window)->mapToGlobal(QPoint(client.x, client.y)));
}

// --- Message boxes, beeps, clock --------------------------------------------------------

int messageBox(WindowHandle owner, std::string_view text, std::string_view caption, uint32_t flags,
               YesNoTexts answers) {
    const PixmapsUncached uncached;
    const WindowRecord* record = findRecord(owner);
    QMessageBox box(record != nullptr ? record->frame : nullptr);
    box.setWindowTitle(toQString(caption));
    box.setText(toQString(text));
    box.setIcon((flags & MB_ICONSTOP) != 0          ? QMessageBox::Critical
                : (flags & MB_ICONINFORMATION) != 0 ? QMessageBox::Information
                : (flags & MB_ICONQUESTION) != 0    ? QMessageBox::Question
                                                    : QMessageBox::NoIcon);
    if ((flags & MB_YESNO) == 0) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return IDOK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(toQString(answers.yes));
    box.button(QMessageBox::No)->setText(toQString(answers.no));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? IDYES : IDNO;
}

namespace {

// Qt sizes its own dialogs for a large screen and places them itself where they fit: on a
// small screen, or at a large scale, they take what the screen has room for, their title bar
// and borders counted as the owner's are, centred on the owner as far as the screen allows.
void keepWithinScreen(QWidget& dialog, const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize decorations =
        owner != nullptr ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    const QSize wanted = dialog.sizeHint();
    const QSize largest = room.size() - decorations;
    if (wanted.width() <= largest.width() && wanted.height() <= largest.height()) {
        return;
    }
    dialog.resize(wanted.boundedTo(largest));
    const QSize frame = dialog.size() + decorations;
    const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : room.center();
    const QPoint corner = centre - QPoint(frame.width() / 2, frame.height() / 2);
    dialog.move(std::max(room.left(), std::min(corner.x(), room.right() + 1 - frame.width())),
                std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - frame.height())));
}

} // namespace

std::optional<std::string> askSaveFilePath(WindowHandle owner, const SaveFileRequest& request) {
    const PixmapsUncached uncached;
    const WindowRecord* record = findRecord(owner);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    QWidget* const parent = record != nullptr ? record->frame : nullptr;
    QFileDialog dialog(parent, toQString(request.caption),
                       QDir(folder).filePath(toQString(request.suggestedName)),
                       toQString(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    keepWithinScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

void messageBeep(uint32_t) {
    QApplication::beep();
}

void setSystemTextsLanguage(std::string_view code) {
    // Qt's translations of its own widgets, where the machine has them (Debian's
    // qt6-translations-l10n); English needs none.
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);
    if (code != "en" &&
        qtTexts.load(QStringLiteral("qtbase_") +
                         QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTexts);
    }
}

LocalDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

double now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

uint32_t tickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace platform
