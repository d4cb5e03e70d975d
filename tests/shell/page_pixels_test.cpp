// The year page as the Qt window system paints it, pixel for pixel against the same lines
// drawn the plain way: a painter of its own for every piece of text, its opaque background
// as wide as the piece measures when shaped. Every page kind, the marked day, a scrolled
// page, and a tooltip taken away again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "cp1252/cp1252.h"
#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/qt/access.h"
#include "resources/menus.h"
#include "shell/main_window.h"
#include "shell/painting.h"

namespace {

using platform::WindowHandle;

const QColor PAGE_TEXT(0, 0, 55);
const QColor YELLOW(255, 255, 0);

// The pieces of one line, drawn one after the other on their own painters.
class PlainLine {
  public:
    PlainLine(QImage& picture, int row, int baseline) : image(picture), y(row), ascent(baseline) {}

    // Draws the piece at x and gives back where the next one starts.
    int draw(int x, std::string_view piece, const QColor& background) {
        const QString text = QString::fromStdString(cp1252::toUtf8(piece));
        const QFont font = platform::qt::fontOf(calendarFont);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(text);
        QPainter painter(&image);
        painter.fillRect(QRect(x, y, width, metrics.height()), background);
        painter.setFont(font);
        painter.setPen(PAGE_TEXT);
        painter.drawText(QPoint(x, y + ascent), text);
        return x + width;
    }

  private:
    QImage& image;
    int y;
    int ascent;
};

// Where the window draws the page font's baseline below the top of a line.
int pageFontAscent(WindowHandle window) {
    const platform::DeviceContext dc = platform::getDC(window);
    platform::selectFont(dc, calendarFont);
    const int ascent = platform::getTextMetrics(dc).ascent;
    platform::releaseDC(window, dc);
    return ascent;
}

// The lines that the last paint showed, drawn the plain way on a white surface like the
// window's.
QImage plainPage(const QImage& window, bool highlight, int ascent) {
    QImage image(window.size(), window.format());
    image.setDevicePixelRatio(window.devicePixelRatio());
    image.fill(Qt::white);
    constexpr int leftEdge = 2;
    for (int line = scrollTop; line < scrollTop + visibleLines; ++line) {
        PlainLine plain(image, (line - scrollTop + 1) * linePitch, ascent);
        const std::string_view text = shownText(line);
        if (highlight && line == markerLine) {
            const std::size_t before = static_cast<std::size_t>(markerColumn - firstShownColumn);
            int x = plain.draw(leftEdge, text.substr(0, before), Qt::white);
            x = plain.draw(x, text.substr(before, 2), YELLOW);
            plain.draw(x, text.substr(before + 2), Qt::white);
        } else {
            plain.draw(leftEdge, text, Qt::white);
        }
    }
    return image;
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

struct PageCase {
    const char* name;
    int16_t kind;
    uint16_t year;
    int16_t style; // 1 Old Style
    int16_t pageLanguage;
    int16_t markedMonth; // 0: no marked day
    int16_t markedDay;
    int linesScrolled; // down from the first line shown at start
};

void PrintTo(const PageCase& page, std::ostream* out) {
    *out << page.name;
}

constexpr PageCase pageCases[] = {
    {"standard", GREGORIAN_STANDARD, 1995, 0, ENGLISH, 3, 15, 0},
    {"standard_french", GREGORIAN_STANDARD, 1995, 0, FRENCH, 0, 0, 0},
    {"france_1582", GREGORIAN_FRANCE, 1582, 0, FRENCH, 12, 20, 0},
    {"uk_1752", GREGORIAN_UK, 1752, 0, ENGLISH, 9, 14, 0},
    {"julian", JULIAN, 1995, 0, ENGLISH, 0, 0, 0},
    {"hebrew", HEBREW, 5755, 0, ENGLISH, 7, 1, 0},
    {"islamic", ISLAMIC, 1415, 0, FRENCH, 9, 29, 0},
    {"republican", REPUBLICAN, 7, 0, FRENCH, 13, 5, 0},
    {"old_style", GREGORIAN_UK, 1700, 1, ENGLISH, 2, 29, 0},
    {"standard_scrolled", GREGORIAN_STANDARD, 1995, 0, ENGLISH, 12, 25, 7},
};

class PagePixels : public ::testing::TestWithParam<PageCase> {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(configuration.isValid());
        const QByteArray root = configuration.path().toLocal8Bit();
        std::filesystem::create_directory(root.toStdString() + "/dayglass");
        std::ofstream(root.toStdString() + "/dayglass/dayglass.ini")
            << "[dayglass]\nLANGUAGE=ENGLISH\n";
        qputenv("XDG_CONFIG_HOME", root);
        registerMenus();
        window = openMainWindow();
        // Lower than the page, so that it scrolls.
        platform::sizeClientArea(window, {640, 400});
    }

    // Shows the case's page as a user gets there: the page painted afresh, then scrolled.
    static void show(const PageCase& page) {
        viewCalendar = page.kind;
        viewYear = page.year;
        oldStyle = page.style;
        language = page.pageLanguage;
        markerShown = page.markedMonth == 0 ? 0 : 1;
        markerMonth = page.markedMonth;
        markerDay = page.markedDay;
        scrollTop = 1;
        repaintYearPage(window);
        for (int line = 0; line < page.linesScrolled; ++line) {
            platform::sendMessage(window, platform::WM_VSCROLL, platform::SB_LINEDOWN, 0);
        }
    }

    static inline QTemporaryDir configuration;
    static inline WindowHandle window = platform::NO_WINDOW;
};

TEST_P(PagePixels, PaintedPageIsTheLinesDrawnPieceByPiece) {
    const PageCase& page = GetParam();
    show(page);
    ASSERT_EQ(platform::getWindowText(window), pageTitle(page.kind, page.year, language))
        << "not painted";
    ASSERT_EQ(scrollTop, 1 + page.linesScrolled);
    const bool highlight = markerShown == 1 && locateMarkedDay();
    EXPECT_EQ(highlight, page.markedMonth != 0) << "the marked day is on the page";

    const QImage painted = platform::qt::clientPixels(window);
    EXPECT_EQ(differingPixels(painted, plainPage(painted, highlight, pageFontAscent(window))), 0);
}

// A tooltip draws on the page outside painting and puts back what it covered.
TEST_P(PagePixels, TooltipLeavesThePageAsItWas) {
    show(GetParam());
    const QImage before = platform::qt::clientPixels(window);
    const platform::Rect box{40, 30, 200, 60};
    const platform::DeviceContext dc = platform::getDC(window);
    const platform::SavedPixels saved = platform::savePixels(dc, box);
    platform::fillRect(dc, box, platform::rgb(255, 255, 0));
    platform::frameRect(dc, box, platform::rgb(0, 0, 0));
    platform::setBkMode(dc, platform::BACKGROUND_TRANSPARENT);
    platform::setTextColor(dc, platform::rgb(255, 0, 0));
    platform::Rect textBox{44, 34, 196, 56};
    platform::drawText(dc, textBox, "Easter Sunday", platform::TEXT_CENTER);
    EXPECT_GT(differingPixels(platform::qt::clientPixels(window), before), 0);
    platform::restorePixels(dc, saved);
    platform::releaseDC(window, dc);
    EXPECT_EQ(differingPixels(platform::qt::clientPixels(window), before), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPageKind, PagePixels, ::testing::ValuesIn(pageCases),
                         [](const ::testing::TestParamInfo<PageCase>& test) {
                             return std::string(test.param.name);
                         });

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
