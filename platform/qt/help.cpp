// The help viewer: one window beside the program's that shows one page at a time.
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>

#include <algorithm>

#include "platform/helppages.h"
#include "platform/qt/qtinternal.h"

namespace platform {

namespace {

constexpr QSize viewerSize(420, 480); // room for it beside a page-wide window on 1024 pixels
constexpr qsizetype longestHeading = 48;

// Escape closes the viewer, as it closes a dialog.
class HelpViewer : public QTextBrowser {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

QTextBrowser& viewer() {
    static QTextBrowser* browser = [] {
        auto* created = new HelpViewer;
        created->setAttribute(Qt::WA_QuitOnClose, false);
        created->resize(viewerSize);
        return created;
    }();
    return *browser;
}

// A paragraph of one short line without a closing full stop or bracket names a section.
bool isHeading(const QString& paragraph) {
    static const QString closings = QStringLiteral(".!?:;)");
    return paragraph.size() <= longestHeading && !paragraph.contains(u'\n') &&
           !paragraph.startsWith(QStringLiteral("- ")) && !closings.contains(paragraph.back());
}

QString pageHtml(const helppages::Page& page) {
    QString html = QStringLiteral("<h2>") + qtimpl::toQString(page.title).toHtmlEscaped() +
                   QStringLiteral("</h2>");
    const QStringList paragraphs =
        qtimpl::toQString(page.body).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString& paragraph : paragraphs) {
        const QString tag = isHeading(paragraph) ? QStringLiteral("h3") : QStringLiteral("p");
        html += QLatin1Char('<') + tag + QLatin1Char('>') + paragraph.toHtmlEscaped() +
                QStringLiteral("</") + tag + QLatin1Char('>');
    }
    return html;
}

// Beside the owner where the screen has room, on its right first; else centred on it, as
// far as the screen allows.
QPoint placeBeside(const QWidget& owner, QSize size) {
    const QRect around = owner.frameGeometry();
    const QRect screen = owner.screen()->availableGeometry();
    const int top = std::clamp(around.top(), screen.top(), screen.bottom() + 1 - size.height());
    if (around.right() + 1 + size.width() <= screen.right() + 1) {
        return {around.right() + 1, top};
    }
    if (around.left() - size.width() >= screen.left()) {
        return {around.left() - size.width(), top};
    }
    const QPoint centred = around.center() - QPoint(size.width() / 2, size.height() / 2);
    return {std::clamp(centred.x(), screen.left(), screen.right() + 1 - size.width()),
            std::clamp(centred.y(), screen.top(), screen.bottom() + 1 - size.height())};
}

bool show(WindowHandle owner, const std::optional<helppages::Page>& page) {
    if (!page) {
        return false;
    }
    QTextBrowser& browser = viewer();
    browser.setWindowTitle(qtimpl::toQString(page->title));
    browser.setHtml(pageHtml(*page));
    const qtimpl::WindowRecord* ownerRecord = qtimpl::findRecord(owner);
    if (!browser.isVisible() && ownerRecord != nullptr) {
        browser.move(placeBeside(*ownerRecord->frame, browser.frameGeometry().size()));
    }
    browser.show();
    browser.raise();
    browser.activateWindow();
    return true;
}

} // namespace

bool showHelpPage(WindowHandle owner, int context) {
    return show(owner, helppages::find(context));
}

bool showUsingHelp(WindowHandle owner) {
    return show(owner, helppages::usingHelp());
}

} // namespace platform
