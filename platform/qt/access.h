#pragma once
// The Qt widgets behind windows, for tests of the Qt window system.

#include <QFont>
#include <QImage>
#include <QWidget>

#include "platform/draw.h"
#include "platform/window.h"

namespace platform::qt {

// The top-level widget of a window or dialog, or the widget of a control.
QWidget* widgetOf(WindowHandle window);
// The widget that shows a window's client area (null for a control).
QWidget* clientWidgetOf(WindowHandle window);
// What the client area shows, at the device-pixel ratio of its screen.
QImage clientPixels(WindowHandle window);
// The Qt font that createFont made for the handle.
QFont fontOf(FontHandle font);

} // namespace platform::qt
