#pragma once
// What the parts of the Qt window system share: the window table, the painted client
// areas, text conversion and the delivery of input.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/windows.h"
#include "platform/platform.h"

class QEventLoop;
class QInputEvent;
class QMenuBar;
class QScrollBar;
class QAction;

namespace platform::menutree {
struct Node;
}

namespace platform::qtimpl {

using core::WindowKind;

class ClientArea;

// The widgets that the Qt window system adds to the core's record of a window.
struct WindowRecord : core::Window {
    QWidget* frame = nullptr;        // the top-level widget, or the control itself
    ClientArea* client = nullptr;    // the painted area of a top-level window or dialog
    QScrollBar* scrollBar = nullptr; // vertical
    int scrollPosition = 0;
    QScrollBar* horizontalScrollBar = nullptr;
    int horizontalScrollPosition = 0;
    QMenuBar* menuBar = nullptr;
    std::vector<std::pair<QAction*, const menutree::Node*>> menuActions;
    std::map<uintptr_t, std::unique_ptr<QTimer>> timers;
    QEventLoop* loop = nullptr;   // of a dialog
    bool letWidgetHandle = false; // set by a control's own procedure for mouse input
};

WindowRecord* findRecord(WindowHandle window);
WindowRecord& recordOf(WindowHandle window); // throws when there is no such window
void forEachWindow(const std::function<void(WindowRecord&)>& visit);
WindowHandle handleOfWidget(const QWidget* widget);
void forgetWidget(const QWidget* widget);
void rememberWidget(const QWidget* widget, WindowHandle window);

// Input reaches the procedure at once, or waits in the queue while a peek loop looks.
void deliverInput(const Message& message);
bool peekLoopActive();

// MK_SHIFT and MK_CONTROL of the keys held.
intptr_t modifierState(const QInputEvent& event);

QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);

QFont systemFont(); // of window contexts: 16 pixels high, 8-pixel characters
QFont dialogFont(const DialogTemplate& dialogTemplate);

// The painted surface of a window: the procedure draws into the image on WM_PAINT and
// through window contexts; the widget only shows it.
class ClientArea : public QWidget {
  public:
    ClientArea(WindowHandle owner, QColor background, QWidget* parent);

    QImage surface;
    // From beginPaint to endPaint every drawing on the surface goes through this one
    // painter; null outside painting.
    std::unique_ptr<QPainter> painter;
    QColor background;
    bool needsPaint = true;
    bool erase = true;

    WindowHandle owner() const { return window; }
    void invalidate(bool eraseBackground);
    // Delivers WM_PAINT now when the area waits for it.
    void paintNow();
    // The surface at the widget's size and pixel ratio, keeping what it shows.
    void fitSurface();
    // Ends the painter of the paint under way: when the paint ends, and before the surface
    // is replaced or a new paint begins.
    void endPainting();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void schedulePaint();
    WindowHandle window;
    bool paintScheduled = false;
    int wheelRemainder = 0;
    int sidewaysWheelRemainder = 0;
};

// The top-level widget of a window or dialog: its close button asks the procedure.
class Frame : public QWidget {
  public:
    explicit Frame(WindowHandle owner);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    WindowHandle window;
};

// A mouse event as a message to the window.
Message mouseMessage(WindowHandle window, uint32_t message, const QMouseEvent& event);

// Builds the menu bar of the window from its menu.
void buildMenuBar(WindowHandle window);
void installMenuChangeHandler();

// Lets screen readers read client areas as text and press their picture buttons, and keeps
// decorations from them. Called before the first window is made.
void installAccessibility();

// Closes every window without telling the procedures (at the end of the program).
void closeAllWindows();

// While a dialog or message box is open, nothing is put into Qt's pixmap cache. The style
// caches each new window's buttons and icons under keys of that window's own, which no
// later window asks for, and their keys stay even once the pixmaps are dropped: each dialog
// shown would keep some of its memory for as long as the program runs.
class PixmapsUncached {
  public:
    PixmapsUncached() : previousLimit(QPixmapCache::cacheLimit()) {
        QPixmapCache::setCacheLimit(0);
    }
    PixmapsUncached(const PixmapsUncached&) = delete;
    PixmapsUncached& operator=(const PixmapsUncached&) = delete;
    ~PixmapsUncached() { QPixmapCache::setCacheLimit(previousLimit); }

  private:
    int previousLimit;
};

} // namespace platform::qtimpl
