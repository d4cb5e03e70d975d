// The first window on a Qt screen, offscreen, at the scale ctest gives: the whole page width
// when the screen has room for it, else the screen's width with the page scrolling sideways.
// The first argument says which the scale must give: "fits" or "wider".
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "layout/yearpage.h"
#include "platform/qt/access.h"
#include "resources/menus.h"
#include "shell/main_window.h"
#include "shell/painting.h"

namespace {

bool pageMustBeWiderThanTheScreen = false;

QScrollBar* horizontalBar(QWidget* frame) {
    for (QScrollBar* bar : frame->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Horizontal) {
            return bar;
        }
    }
    return nullptr;
}

TEST(FirstWindow, ShowsTheWholePageWidthOrScrollsSideways) {
    QTemporaryDir configuration;
    ASSERT_TRUE(configuration.isValid());
    const std::string root = configuration.path().toStdString();
    std::filesystem::create_directory(root + "/dayglass");
    std::ofstream(root + "/dayglass/dayglass.ini") << "[dayglass]\nLANGUAGE=ENGLISH\n";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root));
    registerMenus();
    const platform::WindowHandle window = openMainWindow();
    QWidget* frame = platform::qt::widgetOf(window);
    const QWidget* client = platform::qt::clientWidgetOf(window);
    const QRect available = frame->screen()->availableGeometry();
    QApplication::processEvents();

    EXPECT_LE(frame->height(), available.height());
    EXPECT_LE(frame->width(), available.width());
    EXPECT_EQ(client->width(), clientWidth);
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    QScrollBar* sideways = horizontalBar(frame);
    ASSERT_NE(sideways, nullptr);
    if (pageMustBeWiderThanTheScreen) {
        EXPECT_LT(client->width(), pageWidth);
        EXPECT_EQ(frame->width(), available.width() - 2 * border) << "as wide as the screen allows";
        EXPECT_TRUE(sideways->isVisible());
        EXPECT_EQ(sideways->maximum(), pageWidth - client->width());
        platform::sendMessage(window, platform::WM_HSCROLL, platform::SB_RIGHT, 0);
        EXPECT_EQ(sideways->value(), pageWidth - client->width());
    } else {
        EXPECT_EQ(client->width(), pageWidth);
        EXPECT_FALSE(sideways->isVisible());
    }
    // As many lines as the page has, or as the screen's height leaves below a title bar.
    const int wholePage = wholePageSize().height;
    const int tallest =
        available.height() - frame->style()->pixelMetric(QStyle::PM_TitleBarHeight) - 2 * border;
    EXPECT_TRUE(client->height() == wholePage || frame->height() == tallest)
        << client->height() << " of " << wholePage << ", frame " << frame->height();
    destroyWindow(window);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    pageMustBeWiderThanTheScreen = argc > 1 && std::string(argv[1]) == "wider";
    return RUN_ALL_TESTS();
}
