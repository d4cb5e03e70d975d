// Device contexts on client areas and printers: fonts, text, rectangles, pictures, pixels.
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>

#include "cp1252/cp1252.h"
#include "platform/defaults.h"
#include "platform/qt/access.h"
#include "platform/qt/print_delivery.h"
#include "platform/qt/qtinternal.h"

namespace platform {

namespace qtimpl {

namespace {

constexpr int printerDotsPerInch = 300;
constexpr int printerFontPoints = 10;

// A document is drawn as a PDF in memory and handed over whole when it ends, so that a
// printer gets a complete job and a PDF file is never left half written.
struct PrintJob {
    QBuffer document;
    QPdfWriter writer{&document};
    QPainter painter;
    bool pageEnded = false;  // the next drawing goes on a new page
    std::string printerName; // empty for a PDF file
    std::string media;       // the printer's paper, as CUPS names it
    std::string filePath;    // of a PDF file
    PdfFile file;
    std::string title;
};

// A page is only begun once something goes on it, so ending the last one leaves no blank.
void beginPendingPage(PrintJob& job) {
    if (job.pageEnded) {
        job.writer.newPage();
        job.pageEnded = false;
    }
}

struct ContextRecord {
    WindowHandle window = NO_WINDOW;
    std::shared_ptr<PrintJob> job; // a printer context
    ContextLook look;
};

// A font that createFont made. When every printable character of it takes the same whole
// number of pixels, as the page font's do, a text of such characters is as wide as its cells
// and is drawn glyph by glyph, one cell apart, without being shaped at every paint.
struct FontRecord {
    QFont font;
    QFontMetrics metrics; // on screens
    int cellWidth = 0;    // 0: the characters differ in width, texts are shaped
    // From the top of a cell to its baseline: the font's ascent, or no more than its
    // glyphs reach, so that a font with a tall ascent keeps its descenders in the cell.
    int cellAscent = 0;
    QRawFont raw;
    std::array<quint32, 256> glyphs{}; // of each byte; 0 where it has no cell of the font's own
};

struct Drawing {
    uint32_t lastHandle = 0;
    std::map<DeviceContext, ContextRecord> contexts;
    std::map<FontHandle, FontRecord> fonts;
    std::map<SavedPixels, std::pair<Rect, QImage>> saved;
};

Drawing& drawing() {
    static Drawing instance;
    return instance;
}

uint32_t newHandle() {
    return ++drawing().lastHandle;
}

ContextRecord& contextOf(DeviceContext context) {
    const auto found = drawing().contexts.find(context);
    if (found == drawing().contexts.end()) {
        throw std::logic_error("no such device context");
    }
    return found->second;
}

DeviceContext newContext(ContextRecord record) {
    const DeviceContext handle{newHandle()};
    drawing().contexts[handle] = std::move(record);
    return handle;
}

QFont printerFont() {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(printerFontPoints);
    return font;
}

// The cells of a fixed-pitch font whose characters are whole pixels wide: the glyph of every
// printable code-page-1252 character that the font itself has. A character that another
// font stands in for keeps glyph 0 and leaves its texts to shaping.
FontRecord fontRecordOf(const QFont& font) {
    FontRecord record{font, QFontMetrics(font), 0, {}, {}};
    const QFontMetricsF metrics(font);
    const qreal cell = metrics.horizontalAdvance(QLatin1Char('0'));
    if (!QFontInfo(font).fixedPitch() || cell <= 0 || cell != std::round(cell)) {
        return record;
    }
    const QRawFont raw = QRawFont::fromFont(font);
    std::array<quint32, 256> glyphs{};
    int inkAscent = 0;
    for (int byte = 0; byte <= UINT8_MAX; ++byte) {
        const char32_t codePoint = cp1252::codePointOf(static_cast<unsigned char>(byte));
        const QString character = QString::fromUcs4(&codePoint, 1);
        const QList<quint32> found = raw.glyphIndexesForString(character);
        if (!QChar::isPrint(codePoint) || found.size() != 1 || found[0] == 0) {
            continue;
        }
        if (metrics.horizontalAdvance(character) != cell) {
            return record; // not one pitch after all
        }
        glyphs[byte] = found[0];
        inkAscent = std::max(inkAscent, -record.metrics.tightBoundingRect(character).top());
    }
    record.cellWidth = static_cast<int>(cell);
    record.cellAscent = std::min(record.metrics.ascent(), inkAscent);
    record.raw = raw;
    record.glyphs = glyphs;
    return record;
}

// The font of a window context when it is made of whole cells; null otherwise, and for
// printers, whose metrics are the device's.
const FontRecord* cellFontOf(const ContextRecord& context) {
    if (context.job || context.look.font == NO_FONT) {
        return nullptr;
    }
    const FontRecord& record = drawing().fonts.at(context.look.font);
    return record.cellWidth > 0 ? &record : nullptr;
}

bool fitsCells(const FontRecord& font, std::string_view text) {
    return std::all_of(text.begin(), text.end(), [&font](char byte) {
        return font.glyphs[static_cast<unsigned char>(byte)] != 0;
    });
}

int cellsWidth(const FontRecord& font, std::string_view text) {
    return font.cellWidth * static_cast<int>(text.size());
}

QFont fontOf(const ContextRecord& context) {
    if (context.look.font != NO_FONT) {
        return drawing().fonts.at(context.look.font).font;
    }
    return context.job ? printerFont() : systemFont();
}

QFontMetrics metricsOf(const ContextRecord& context) {
    if (context.job) {
        return {fontOf(context), &context.job->writer};
    }
    if (context.look.font != NO_FONT) {
        return drawing().fonts.at(context.look.font).metrics;
    }
    return QFontMetrics(systemFont());
}

QColor qColor(Color color) {
    return {color.red, color.green, color.blue};
}

ClientArea* areaOf(const ContextRecord& context) {
    const WindowRecord* record = findRecord(context.window);
    return record == nullptr ? nullptr : record->client;
}

// Runs one drawing step on the context's surface or printer page. Drawing outside
// painting shows at once.
template <typename Step> void draw(DeviceContext handle, Step step) {
    ContextRecord& context = contextOf(handle);
    if (context.job) {
        if (context.job->painter.isActive()) {
            beginPendingPage(*context.job);
            step(context.job->painter, context);
        }
        return;
    }
    ClientArea* area = areaOf(context);
    if (area == nullptr) {
        return;
    }
    if (area->painter) {
        step(*area->painter, context); // shows when the paint ends
        return;
    }
    {
        QPainter painter(&area->surface);
        step(painter, context);
    }
    area->update();
}

// The glyphs of the text one cell apart, from the left end of its baseline.
QGlyphRun cellRunOf(const FontRecord& font, std::string_view text) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(static_cast<qsizetype>(text.size()));
    positions.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text) {
        positions.append(QPointF(static_cast<qreal>(glyphs.size() * font.cellWidth), 0));
        glyphs.append(font.glyphs[static_cast<unsigned char>(byte)]);
    }
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

void fillTextBackground(QPainter& painter, const ContextRecord& context, const QRect& cells) {
    if (context.look.bkMode == BACKGROUND_OPAQUE) {
        painter.fillRect(cells, qColor(context.look.bkColor));
    }
}

void drawTextAt(QPainter& painter, const ContextRecord& context, int x, int y,
                std::string_view text) {
    const QFontMetrics metrics = metricsOf(context);
    const FontRecord* cells = cellFontOf(context);
    const QPoint baseline(x, y + (cells != nullptr ? cells->cellAscent : metrics.ascent()));
    painter.setPen(qColor(context.look.textColor));
    if (cells != nullptr && fitsCells(*cells, text)) {
        fillTextBackground(painter, context,
                           QRect(x, y, cellsWidth(*cells, text), metrics.height()));
        painter.drawGlyphRun(baseline, cellRunOf(*cells, text));
        return;
    }
    const QString converted = toQString(text);
    fillTextBackground(painter, context,
                       QRect(x, y, metrics.horizontalAdvance(converted), metrics.height()));
    painter.setFont(fontOf(context));
    painter.drawText(baseline, converted);
}

} // namespace

} // namespace qtimpl

using namespace qtimpl;

// --- Window contexts --------------------------------------------------------------------

DeviceContext beginPaint(WindowHandle window) {
    ClientArea* area = recordOf(window).client;
    if (area != nullptr) {
        area->fitSurface();
        if (area->erase) {
            area->surface.fill(area->background);
            area->erase = false;
        }
        area->endPainting(); // a device takes one painter at a time
        area->painter = std::make_unique<QPainter>(&area->surface);
    }
    ContextRecord context;
    context.window = window;
    return newContext(std::move(context));
}

void endPaint(WindowHandle window, DeviceContext context) {
    drawing().contexts.erase(context);
    if (ClientArea* area = recordOf(window).client) {
        area->endPainting();
        area->needsPaint = false;
        if (area->isVisible()) {
            area->repaint();
        }
    }
}

DeviceContext getDC(WindowHandle window) {
    recordOf(window);
    ContextRecord context;
    context.window = window;
    return newContext(std::move(context));
}

void releaseDC(WindowHandle, DeviceContext context) {
    drawing().contexts.erase(context);
}

// --- Fonts and text ---------------------------------------------------------------------

FontHandle createFont(const FontSpec& wanted) {
    QFont font(QString::fromLatin1(wanted.face));
    if (wanted.fixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        // Whole-pixel cells, as a page column is found by dividing by the width of one.
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    font.setPixelSize(std::max(1, wanted.height));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 1, 1000)));
    const FontHandle handle{newHandle()};
    drawing().fonts.emplace(handle, fontRecordOf(font));
    return handle;
}

void deleteFont(FontHandle font) {
    drawing().fonts.erase(font);
}

TextMetrics getTextMetrics(DeviceContext context) {
    const ContextRecord& record = contextOf(context);
    const QFontMetrics metrics = metricsOf(record);
    const FontRecord* cells = cellFontOf(record);
    return {metrics.height(), std::max(0, metrics.leading()), metrics.averageCharWidth(),
            cells != nullptr ? cells->cellAscent : metrics.ascent()};
}

ContextLook& contextLook(DeviceContext context) {
    return contextOf(context).look;
}

void textOut(DeviceContext context, int x, int y, std::string_view text) {
    draw(context, [&](QPainter& painter, const ContextRecord& record) {
        drawTextAt(painter, record, x, y, text);
    });
}

Size getTextExtent(DeviceContext context, std::string_view text) {
    const ContextRecord& record = contextOf(context);
    const QFontMetrics metrics = metricsOf(record);
    if (const FontRecord* cells = cellFontOf(record); cells != nullptr && fitsCells(*cells, text)) {
        return {cellsWidth(*cells, text), metrics.height()};
    }
    return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

void textOutClipped(DeviceContext context, int x, int y, std::string_view text, const Rect& clip) {
    draw(context, [&](QPainter& painter, const ContextRecord& record) {
        painter.setClipRect(QRect(clip.left, clip.top, clip.width(), clip.height()));
        drawTextAt(painter, record, x, y, text);
        painter.setClipping(false);
    });
}

// --- Shapes, pictures, pixels -----------------------------------------------------------

void fillRect(DeviceContext context, const Rect& rect, Color color) {
    draw(context, [&](QPainter& painter, const ContextRecord&) {
        painter.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), qColor(color));
    });
}

void frameRect(DeviceContext context, const Rect& rect, Color color) {
    const QColor edge = qColor(color);
    draw(context, [&](QPainter& painter, const ContextRecord&) {
        painter.fillRect(QRect(rect.left, rect.top, rect.width(), 1), edge);
        painter.fillRect(QRect(rect.left, rect.bottom - 1, rect.width(), 1), edge);
        painter.fillRect(QRect(rect.left, rect.top, 1, rect.height()), edge);
        painter.fillRect(QRect(rect.right - 1, rect.top, 1, rect.height()), edge);
    });
}

void drawBitmap(DeviceContext context, int x, int y, const DecodedBitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height) {
        return;
    }
    const QImage picture(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width,
                         bitmap.height, qsizetype{bitmap.width} * 4, QImage::Format_RGB32);
    draw(context, [&](QPainter& painter, const ContextRecord&) {
        // Nearest pixels: on a high-DPI surface each picture pixel becomes a whole block.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(x, y, bitmap.width, bitmap.height), picture);
    });
}

SavedPixels savePixels(DeviceContext context, const Rect& rect) {
    const ClientArea* area = areaOf(contextOf(context));
    if (area == nullptr) {
        return NO_SAVED_PIXELS;
    }
    const qreal ratio = area->surface.devicePixelRatio();
    const QRect pixels(QPointF(rect.left * ratio, rect.top * ratio).toPoint(),
                       QSizeF(rect.width() * ratio, rect.height() * ratio).toSize());
    QImage copy = area->surface.copy(pixels);
    copy.setDevicePixelRatio(ratio);
    const SavedPixels saved{newHandle()};
    drawing().saved[saved] = {rect, copy};
    return saved;
}

void restorePixels(DeviceContext context, SavedPixels saved) {
    const auto found = drawing().saved.find(saved);
    if (found == drawing().saved.end()) {
        return;
    }
    const QPoint topLeft(found->second.first.left, found->second.first.top);
    const QImage copy = found->second.second;
    drawing().saved.erase(found);
    draw(context, [&](QPainter& painter, const ContextRecord&) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(topLeft, copy);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    });
}

// --- Printers ---------------------------------------------------------------------------

std::string defaultPrinterName() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

namespace {

// The sheet the printer (or Qt's PDF printer) would give: its paper and margins.
std::shared_ptr<PrintJob> jobOnSheetOf(QPrinter& printer) {
    printer.setFullPage(false);
    auto job = std::make_shared<PrintJob>();
    job->writer.setResolution(printerDotsPerInch);
    job->writer.setPageLayout(printer.pageLayout());
    return job;
}

DeviceContext printerContext(std::shared_ptr<PrintJob> job) {
    ContextRecord context;
    context.job = std::move(job);
    return newContext(std::move(context));
}

PrintOutcome unmadeDocument(const PrintJob& job) {
    return {job.printerName.empty() ? PrintOutcome::Failure::file : PrintOutcome::Failure::printer,
            {}};
}

} // namespace

DeviceContext createPrinterContext(std::string_view printerName) {
    const QPrinterInfo info =
        QPrinterInfo::printerInfo(QString::fromStdString(std::string(printerName)));
    if (printerName.empty() || info.isNull()) {
        return NO_CONTEXT;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    std::shared_ptr<PrintJob> job = jobOnSheetOf(printer);
    job->printerName = printerName;
    job->media = printer.pageLayout().pageSize().key().toStdString();
    return printerContext(std::move(job));
}

DeviceContext createPdfPrinterContext(std::string_view filePath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::shared_ptr<PrintJob> job = jobOnSheetOf(printer);
    job->filePath = filePath;
    return printerContext(std::move(job));
}

Size getPageSize(DeviceContext printer) {
    const ContextRecord& context = contextOf(printer);
    if (!context.job) {
        return {};
    }
    return {context.job->writer.width(), context.job->writer.height()};
}

PrintOutcome startDocument(DeviceContext printer, std::string_view title) {
    ContextRecord& context = contextOf(printer);
    if (!context.job || context.job->painter.isActive()) {
        return {PrintOutcome::Failure::printer, {}};
    }
    PrintJob& job = *context.job;
    if (job.printerName.empty()) {
        if (PrintOutcome refused = job.file.open(job.filePath); !refused) {
            return refused;
        }
    }
    job.title = title;
    job.writer.setTitle(toQString(title));
    job.document.setData(QByteArray());
    if (!job.document.open(QIODevice::WriteOnly) || !job.painter.begin(&job.writer)) {
        job.document.close();
        job.file.abandon();
        return unmadeDocument(job);
    }
    return {};
}

void endPage(DeviceContext printer) {
    const ContextRecord& context = contextOf(printer);
    if (context.job && context.job->painter.isActive()) {
        beginPendingPage(*context.job);
        context.job->pageEnded = true;
    }
}

PrintOutcome endDocument(DeviceContext printer) {
    const ContextRecord& context = contextOf(printer);
    if (!context.job || !context.job->painter.isActive()) {
        return {PrintOutcome::Failure::printer, {}};
    }
    PrintJob& job = *context.job;
    const bool made = job.painter.end();
    job.document.close();
    const std::string_view pdf(job.document.data().constData(),
                               static_cast<std::size_t>(job.document.data().size()));
    if (!made || pdf.empty()) {
        job.file.abandon();
        return unmadeDocument(job);
    }
    if (job.printerName.empty()) {
        return job.file.replaceWith(pdf);
    }
    return sendToPrinter(job.printerName, job.title, job.media, pdf);
}

void deletePrinterContext(DeviceContext printer) {
    const ContextRecord& context = contextOf(printer);
    if (context.job && context.job->painter.isActive()) {
        context.job->painter.end();
    }
    drawing().contexts.erase(printer); // an unfinished PDF file's temporary goes with it
}

} // namespace platform

namespace platform::qt {

QFont fontOf(FontHandle font) {
    return qtimpl::drawing().fonts.at(font).font;
}

} // namespace platform::qt
