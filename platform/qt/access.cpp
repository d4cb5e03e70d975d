#include "platform/qt/access.h"

#include "platform/qt/qtinternal.h"

namespace platform::qt {

QWidget* widgetOf(WindowHandle window) {
    const qtimpl::WindowRecord* record = qtimpl::findRecord(window);
    return record == nullptr ? nullptr : record->frame;
}

QWidget* clientWidgetOf(WindowHandle window) {
    const qtimpl::WindowRecord* record = qtimpl::findRecord(window);
    return record == nullptr ? nullptr : record->client;
}

QImage clientPixels(WindowHandle window) {
    const qtimpl::WindowRecord* record = qtimpl::findRecord(window);
    return record == nullptr || record->client == nullptr ? QImage() : record->client->surface;
}

} // namespace platform::qt
