// The help viewer: one window beside the program's that shows one page at a time.
#include <QTextBrowser>

#include "platform/helppages.h"
#include "platform/qt/qtinternal.h"

namespace platform {

namespace {

constexpr QSize viewerSize(520, 440);

QTextBrowser& viewer() {
    static QTextBrowser* browser = [] {
        auto* created = new QTextBrowser;
        created->setAttribute(Qt::WA_QuitOnClose, false);
        created->resize(viewerSize);
        return created;
    }();
    return *browser;
}

QString pageHtml(const helppages::Page& page) {
    QString html = QStringLiteral("<h2>") + qtimpl::toQString(page.title).toHtmlEscaped() +
                   QStringLiteral("</h2>");
    const QStringList paragraphs =
        qtimpl::toQString(page.body).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString& paragraph : paragraphs) {
        html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

bool show(const std::optional<helppages::Page>& page) {
    if (!page) {
        return false;
    }
    QTextBrowser& browser = viewer();
    browser.setWindowTitle(qtimpl::toQString(page->title));
    browser.setHtml(pageHtml(*page));
    browser.show();
    browser.raise();
    return true;
}

} // namespace

bool showHelpPage(WindowHandle, int context) {
    return show(helppages::find(context));
}

bool showUsingHelp(WindowHandle) {
    return show(helppages::usingHelp());
}

} // namespace platform
