// The Qt window system, offscreen: what it shows and how it takes real input, beyond what
// it shares with the in-memory one (window_contract_test.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cp1252/cp1252.h"
#include "platform/platform.h"
#include "platform/qt/access.h"
#include "platform/qt/run.h"
#include "tests/platform/window_fixtures.h"

using namespace fixtures;

namespace {

class QtDialogs : public WindowSystemTest {};

intptr_t runDialog(const char* name, const std::function<void(WindowHandle)>& whileOpen) {
    return driver::runDialog(name, NO_WINDOW, dialogProc, whileOpen);
}

// Enter and Escape typed in a control reach the dialog; Enter on a push button presses it.
TEST_F(QtDialogs, KeysInTheControlsGiveTheirCommands) {
    struct Case {
        const char* dialog;
        std::function<void(WindowHandle)> act;
        std::vector<uintptr_t> commands;
    };
    const auto key = [](Qt::Key pressed) {
        return [pressed](WindowHandle dialog) {
            QTest::keyClick(qt::widgetOf(getDlgItem(dialog, yearField)), pressed);
        };
    };
    const Case cases[] = {
        {"PAQUE", key(Qt::Key_Return), {okButton}},
        {"PAQUE", key(Qt::Key_Enter), {okButton}},
        {"PAQUE", key(Qt::Key_Escape), {IDCANCEL}},
        {"PAQUE",
         [](WindowHandle dialog) {
             QWidget* other = qt::widgetOf(getDlgItem(dialog, otherButton));
             other->setFocus();
             QTest::keyClick(other, Qt::Key_Return);
         },
         {otherButton}},
    };
    for (const Case& c : cases) {
        dialogLog = DialogLog{};
        runDialog(c.dialog, c.act);
        EXPECT_EQ(dialogLog.commands, c.commands) << c.dialog;
    }
}

TEST_F(QtDialogs, SpaceOnARadioButtonGivesItsCommandButNoMark) {
    bool checkedBySpace = true;
    bool checkedByProgram = false;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        auto* radio = static_cast<QAbstractButton*>(qt::widgetOf(getDlgItem(dialog, englishRadio)));
        QTest::keyClick(radio, Qt::Key_Space);
        checkedBySpace = isDlgButtonChecked(dialog, englishRadio);
        checkRadioButton(dialog, englishRadio, englishRadio, englishRadio);
        checkedByProgram = radio->isChecked();
    });
    EXPECT_EQ(dialogLog.commands, std::vector<uintptr_t>{englishRadio});
    EXPECT_FALSE(checkedBySpace);
    EXPECT_TRUE(checkedByProgram);
}

// Counts top-level widgets being shown.
class ShowCounter : public QObject {
  public:
    int shown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && static_cast<QWidget*>(watched)->isWindow()) {
            ++shown;
        }
        return false;
    }
};

TEST_F(QtDialogs, DialogEndedDuringInitIsNeverShown) {
    dialogLog.endDuringInit = true;
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    EXPECT_EQ(dialogBox("PAQUE", NO_WINDOW, dialogProc), 9);
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.shown, 0);
}

constexpr DialogControl labelOnly[] = {
    {NO_CONTROL_ID, ControlKind::STATIC_TEXT, 10, 10, 60, 11, "WICH YEAR ?", 0},
};
constexpr DialogTemplate labelledPicture{
    "ANNEE", 52, 37, 100, 40, DIALOG_CAPTION | DIALOG_MODAL_FRAME, nullptr, 0, labelOnly, 1};

constexpr Color pictureRed = rgb(255, 0, 0);
WindowHandle paintedDialog = NO_WINDOW;

// Fills its whole client area red, as a picture drawn beneath the controls.
intptr_t redDialogProc(WindowHandle dialog, uint32_t message, uintptr_t, intptr_t) {
    if (message == WM_INITDIALOG) {
        paintedDialog = dialog;
    } else if (message == WM_PAINT) {
        const DeviceContext dc = beginPaint(dialog);
        fillRect(dc, getClientRect(dialog), pictureRed);
        endPaint(dialog, dc);
    }
    return 0;
}

TEST_F(QtDialogs, StaticTextCoversThePictureBeneathItWithTheFaceColour) {
    registerDialogTemplate("labelled", labelledPicture);
    QImage shown;
    QColor face;
    QTimer::singleShot(0, [&] {
        updateWindow(paintedDialog);
        QWidget* area = qt::clientWidgetOf(paintedDialog);
        shown = area->grab().toImage();
        face = area->palette().color(QPalette::Window);
        endDialog(paintedDialog, 0);
    });
    dialogBox("labelled", NO_WINDOW, redDialogProc);
    const int ratio = static_cast<int>(shown.devicePixelRatio());
    const QRgb red = qRgb(pictureRed.red, pictureRed.green, pictureRed.blue);
    EXPECT_EQ(shown.pixel(10 * ratio, 10 * ratio), red) << "outside the label";
    EXPECT_EQ(shown.pixel(139 * ratio, 41 * ratio), face.rgb()) << "the label's last pixel";
}

// A fixed-pitch label gives "10 " the width of "1  ", so that the days after the years line
// up; at the dialog font's size, beside a label of the dialog font.
constexpr DialogControl yearsAndDays[] = {
    {1, ControlKind::STATIC_TEXT, 10, 10, 180, 10, "10 Tuesday 15 MARCH 2005", CONTROL_FIXED_PITCH},
    {2, ControlKind::STATIC_TEXT, 10, 20, 180, 10, "1  Friday 15 MARCH 1996", 0},
};
constexpr DialogTemplate yearsAndDaysDialog{
    "LIST", 52, 37, 200, 40, DIALOG_CAPTION | DIALOG_MODAL_FRAME, nullptr, 0, yearsAndDays, 2};

TEST_F(QtDialogs, AFixedPitchLabelLinesUpItsColumnsAtTheDialogsSize) {
    registerDialogTemplate("list", yearsAndDaysDialog);
    runDialog("LIST", [](WindowHandle dialog) {
        const QWidget* fixed = qt::widgetOf(getDlgItem(dialog, 1));
        const QWidget* plain = qt::widgetOf(getDlgItem(dialog, 2));
        ASSERT_NE(fixed, nullptr);
        ASSERT_NE(plain, nullptr);
        EXPECT_TRUE(QFontInfo(fixed->font()).fixedPitch()) << fixed->font().family().toStdString();
        const QFontMetrics metrics(fixed->font());
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("10 ")),
                  metrics.horizontalAdvance(QStringLiteral("1  ")));
        EXPECT_EQ(fixed->font().pixelSize(), plain->font().pixelSize());
        EXPECT_FALSE(QFontInfo(plain->font()).fixedPitch());
        endDialog(dialog, 0);
    });
}

constexpr DialogTemplate conversionSized{"CONF",       89,
                                         12,           149,
                                         184,          DIALOG_CAPTION | DIALOG_MODAL_FRAME,
                                         nullptr,      0,
                                         yearControls, std::size(yearControls)};

TEST_F(QtDialogs, ADialogKeepsTheSizeOfItsTemplate) {
    registerDialogTemplate("conf", conversionSized);
    runDialog("CONF", [](WindowHandle dialog) {
        QWidget* frame = qt::widgetOf(dialog);
        const QSize templateSize(298, 368);
        EXPECT_EQ(frame->size(), templateSize);
        for (const QSize asked : {QSize(100, 60), QSize(400, 500)}) {
            frame->resize(asked);
            QApplication::processEvents();
            EXPECT_EQ(frame->size(), templateSize) << asked.width() << " x " << asked.height();
            EXPECT_EQ(qt::clientWidgetOf(dialog)->size(), templateSize);
        }
    });
}

// A dark desktop theme leaves the program's windows in the light grey its pictures were
// drawn on, with black text, black frames and white fields.
TEST_F(QtDialogs, DialogsKeepTheLightPaletteUnderADarkTheme) {
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(0x30, 0x30, 0x30)));
    qt::useLightPalette();
    const QColor pictureGrey(0xEF, 0xEF, 0xEF);
    runDialog("PAQUE", [&](WindowHandle dialog) {
        QWidget* area = qt::clientWidgetOf(dialog);
        EXPECT_EQ(area->palette().color(QPalette::Window), pictureGrey);
        EXPECT_EQ(area->palette().color(QPalette::WindowText), QColor(Qt::black));
        QWidget* field = qt::widgetOf(getDlgItem(dialog, yearField));
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
        updateWindow(dialog);
        const QImage shown = area->grab().toImage();
        const int ratio = static_cast<int>(shown.devicePixelRatio());
        EXPECT_EQ(QColor(shown.pixel(4 * ratio, 4 * ratio)), pictureGrey) << "the dialog's face";
    });
    QApplication::setPalette(desktop);
}

constexpr uint16_t fittingField = 1301;
constexpr DialogControl fittingControls[] = {
    {fittingField, ControlKind::EDIT, 103, 26, 22, 12, "1222",
     CONTROL_BORDER | CONTROL_TAB_STOP | CONTROL_NO_AUTO_SCROLL},
};
constexpr DialogTemplate fittingEdit{
    "ANNEE", 52, 37, 166, 91, DIALOG_CAPTION | DIALOG_MODAL_FRAME, nullptr, 0, fittingControls, 1};

TEST_F(QtDialogs, FieldWithoutScrollingRefusesWhatWouldNotFitAndKeepsItsText) {
    registerDialogTemplate("fitting", fittingEdit);
    dialogLog.endOnCommand = false;
    struct Case {
        const char* shown; // set by the program
        const char* typed; // after End
        const char* pasted;
        const char* result;
    } const cases[] = {
        {"1995", "W", "", "1995"},           {"1995", "W5", "", "19955"},
        {"19955", "1", "", "19955"},         {"", "123456789", "", "12345"},
        {"1995", "", "123456789", "1995"},   {"19", "", "95", "1995"},
        {"         ", "1", "", "         "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << '"' << c.shown << "\" + \"" << c.typed << c.pasted << '"');
        runDialog("fitting", [&](WindowHandle dialog) {
            setDlgItemText(dialog, fittingField, c.shown);
            auto* edit = static_cast<QLineEdit*>(qt::widgetOf(getDlgItem(dialog, fittingField)));
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, c.typed);
            if (*c.pasted != 0) {
                QApplication::clipboard()->setText(c.pasted);
                edit->paste();
            }
            EXPECT_EQ(getDlgItemText(dialog, fittingField, 9), c.result);
        });
    }
}

// --- Subclassing ------------------------------------------------------------------------

// Passed on by the subclass, the click still reaches the widget behind the control.
TEST_F(QtDialogs, SubclassedEditStillPlacesItsCursor) {
    int cursorAfterClick = -1;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        const WindowHandle edit = getDlgItem(dialog, yearField);
        previousProc = setWindowProc(edit, watchingProc);
        auto* editor = static_cast<QLineEdit*>(qt::widgetOf(edit));
        editor->setCursorPosition(4);
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
        cursorAfterClick = editor->cursorPosition();
    });
    EXPECT_EQ(subclassSaw, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(cursorAfterClick, 0);
}

TEST_F(QtDialogs, ArrowsAndCtrlEnterReachTheDialogWithTheKeysHeld) {
    dialogLog.endOnCommand = false;
    dialogLog.keepKeys = true;
    runDialog("PAQUE", [](WindowHandle dialog) {
        QWidget* edit = qt::widgetOf(getDlgItem(dialog, yearField));
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Left);
        QWidget* ok = qt::widgetOf(getDlgItem(dialog, okButton));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(ok, Qt::Key_Return, Qt::ControlModifier);
        setFocus(dialog);
        QTest::keyClick(qt::clientWidgetOf(dialog), Qt::Key_Down);
    });
    EXPECT_EQ(dialogLog.keys, (std::vector<std::pair<uintptr_t, intptr_t>>{{KEY_UP, 0},
                                                                           {KEY_DOWN, MK_SHIFT},
                                                                           {KEY_LEFT, 0},
                                                                           {KEY_RIGHT, MK_CONTROL},
                                                                           {KEY_RETURN, MK_CONTROL},
                                                                           {KEY_DOWN, 0}}));
    EXPECT_TRUE(dialogLog.commands.empty()) << "Ctrl+Enter on a push button is the dialog's";
}

// The arrow keys a dialog leaves still move the edit's cursor.
TEST_F(QtDialogs, ArrowsTheDialogLeavesReachTheEdit) {
    dialogLog.endOnCommand = false;
    std::vector<int> cursors;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        auto* edit = static_cast<QLineEdit*>(qt::widgetOf(getDlgItem(dialog, yearField)));
        edit->setFocus();
        edit->setCursorPosition(2);
        QTest::keyClick(edit, Qt::Key_Left);
        cursors.push_back(edit->cursorPosition());
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Right);
        cursors.push_back(edit->cursorPosition());
    });
    EXPECT_EQ(dialogLog.keys, (std::vector<std::pair<uintptr_t, intptr_t>>{
                                  {KEY_LEFT, 0}, {KEY_RIGHT, 0}, {KEY_RIGHT, 0}}));
    EXPECT_EQ(cursors, (std::vector<int>{1, 3}));
}

// The dialog's controls and picture buttons as readers find them; the black frame is left out.
TEST_F(QtDialogs, ReadersFindTheControlsAndPictureButtonsButNoDecoration) {
    dialogLog.endOnCommand = false;
    std::vector<std::pair<QAccessible::Role, QString>> found;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        setPictureButtons(dialog, {{{200, 40, 230, 60},
                                    "Ann\xE9"
                                    "e suivante"}});
        QAccessibleInterface* area =
            QAccessible::queryAccessibleInterface(qt::clientWidgetOf(dialog));
        ASSERT_NE(area, nullptr);
        for (int i = 0; i < area->childCount(); ++i) {
            found.emplace_back(area->child(i)->role(), area->child(i)->text(QAccessible::Name));
        }
        QAccessibleInterface* radio = area->child(1);
        radio->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QAccessibleInterface* picture = area->child(area->childCount() - 1);
        EXPECT_EQ(area->indexOfChild(picture), area->childCount() - 1);
        EXPECT_EQ(picture->rect().size(), QSize(30, 20));
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
    });
    EXPECT_EQ(found, (std::vector<std::pair<QAccessible::Role, QString>>{
                         {QAccessible::EditableText, ""},
                         {QAccessible::RadioButton, "ENGLISH"},
                         {QAccessible::Button, "OK"},
                         {QAccessible::Button, "Other"},
                         {QAccessible::Button, QString::fromUtf8("Année suivante")}}));
    EXPECT_EQ(dialogLog.commands, std::vector<uintptr_t>{englishRadio}) << "the radio's press";
    EXPECT_EQ(dialogLog.presses, (std::vector<Point>{{215, 50}})) << "the picture's press";
}

// Tab goes on from the controls to the picture buttons, which show the focus; Space and Enter
// on one press it as a click at its centre does.
TEST_F(QtDialogs, TabReachesThePictureButtonsAndSpaceOrEnterPressesThem) {
    dialogLog.endOnCommand = false;
    std::vector<QString> order;
    std::vector<bool> framed;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        setPictureButtons(dialog, {{{200, 40, 230, 60}, "Up"}, {{200, 70, 230, 90}, "Exit"}});
        qt::widgetOf(getDlgItem(dialog, yearField))->setFocus();
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            order.push_back(
                QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name));
            if (order.back() == "Up" || order.back() == "Exit") {
                framed.push_back(focused->grab().toImage().pixel(1, 1) == qRgb(0, 0, 0));
                QTest::keyClick(focused, order.back() == "Up" ? Qt::Key_Space : Qt::Key_Return);
                QTest::qWait(50);
            }
        }
    });
    EXPECT_EQ(order, (std::vector<QString>{"OK", "Up", "Exit", ""}));
    EXPECT_EQ(framed, (std::vector<bool>{true, true}));
    EXPECT_EQ(dialogLog.presses, (std::vector<Point>{{215, 50}, {215, 80}}));
}

// Radio buttons without a tab stop: Tab passes them by until one is checked, then stops on
// that one, so that a keyboard can come back to the group.
TEST_F(QtDialogs, TabComesBackToTheCheckedRadioButton) {
    dialogLog.endOnCommand = false;
    std::vector<QString> focused;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        setControlName(getDlgItem(dialog, yearField), "Year");
        QWidget* field = qt::widgetOf(getDlgItem(dialog, yearField));
        const auto tabTwice = [&] {
            field->setFocus();
            for (int step = 0; step < 2; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                focused.push_back(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                                      ->text(QAccessible::Name));
            }
        };
        tabTwice();
        checkRadioButton(dialog, englishRadio, englishRadio, englishRadio);
        tabTwice();
    });
    EXPECT_EQ(focused, (std::vector<QString>{"OK", "Year", "ENGLISH", "OK"}));
}

// A dialog that sends the focus to its field on a press: a picture pressed from the keyboard
// keeps the focus, to be pressed again; a click leaves the focus where the dialog put it.
TEST_F(QtDialogs, PicturePressedFromTheKeyboardKeepsTheFocus) {
    dialogLog.endOnCommand = false;
    dialogLog.focusOnPress = yearField;
    std::vector<QString> focused;
    runDialog("PAQUE", [&](WindowHandle dialog) {
        setPictureButtons(dialog, {{{200, 40, 230, 60}, "Up"}});
        const auto focusName = [] {
            return QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                ->text(QAccessible::Name);
        };
        QWidget* field = qt::widgetOf(getDlgItem(dialog, yearField));
        setControlName(getDlgItem(dialog, yearField), "Year");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        focused.push_back(focusName());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QTest::qWait(50);
            focused.push_back(focusName());
        }
        QTest::mouseClick(qt::clientWidgetOf(dialog), Qt::LeftButton, {}, QPoint(215, 50));
        focused.push_back(focusName());
    });
    EXPECT_EQ(focused, (std::vector<QString>{"Up", "Up", "Up", "Year"}));
    EXPECT_EQ(dialogLog.presses, (std::vector<Point>(3, Point{215, 50})));
}

// --- Main window ------------------------------------------------------------------------

class QtMainWindow : public WindowSystemTest {
  protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        window = createMainWindow();
        ASSERT_NE(window, NO_WINDOW);
        showWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::widgetOf(window)));
        updateWindow(window);
    }
    void TearDown() override { destroyWindow(window); }

    QAction* actionNamed(const QString& text) {
        for (QAction* action : qt::widgetOf(window)->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    WindowHandle window = NO_WINDOW;
};

TEST_F(QtMainWindow, MenuMarksFollowTheProgramNotTheClicks) {
    const MenuHandle option = getSubMenu(getMenu(window), 1);
    QAction* sunday = actionNamed("&Sunday");
    QAction* monday = actionNamed("&Monday");
    ASSERT_NE(sunday, nullptr);
    ASSERT_NE(monday, nullptr);
    EXPECT_TRUE(sunday->isChecked());
    EXPECT_FALSE(monday->isChecked());
    checkMenuItem(option, mondayCommand, true);
    checkMenuItem(option, sundayCommand, false);
    EXPECT_TRUE(monday->isChecked());
    EXPECT_FALSE(sunday->isChecked());

    monday->trigger();
    EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{WM_COMMAND, mondayCommand}));
    EXPECT_TRUE(monday->isChecked()) << "a choice does not toggle the mark by itself";
    ASSERT_NE(actionNamed("&File    "), nullptr) << "pull-down titles keep their blanks";
}

// The links from a window to the application's focus tracking, as Qt's own dump of the
// window's connections lists them.
int focusLinksOf(QObject* window) {
    static int links = 0;
    links = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            links += line.contains("_q_updateFocusObject") ? 1 : 0;
        });
    window->dumpObjectInfo();
    qInstallMessageHandler(previous);
    return links;
}

// A menu opened and chosen from with the mouse, again and again, leaves its popup at most the
// one link to the focus tracking that its last opening made, not one more at every opening.
TEST_F(QtMainWindow, MenusChosenFromWithTheMouseLeaveNoFocusLinksBehind) {
    auto* bar = qt::widgetOf(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* option = bar->actions().at(1);
    QMenu* menu = option->menu();
    QAction* save = actionNamed("Sa&ve option on exit");
    ASSERT_NE(save, nullptr);
    qt::widgetOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::widgetOf(window)));
    constexpr int openings = 20;
    for (int opening = 0; opening < openings; ++opening) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(option).center());
        // Open, the popup takes the focus, as it does under a window manager.
        ASSERT_TRUE(QTest::qWaitFor([menu] {
            return menu->isVisible() && QGuiApplication::focusWindow() == menu->windowHandle();
        })) << opening;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); })) << opening;
    }
    EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{WM_COMMAND, saveCommand}));
    ASSERT_NE(menu->windowHandle(), nullptr);
    EXPECT_LE(focusLinksOf(menu->windowHandle()), 1);
}

// A menu chosen from with the keyboard leaves the focus on the menu bar while its command
// runs; a command that puts a new menu in its place (the language's) must give the focus back
// to the window, or the keys reach nothing until a click.
TEST_F(QtMainWindow, ANewMenuGivesTheFocusBackToTheWindow) {
    qt::widgetOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::widgetOf(window)));
    setFocus(window);
    auto* bar = qt::widgetOf(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setFocus(Qt::MenuBarFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->hasFocus(); }));

    const MenuHandle old = getMenu(window);
    setMenu(window, loadMenu("menu_1"));
    destroyMenu(old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(getFocus(), window);
}

// A pull-down opened with Alt and its letter and left with Escape gives the keys back to the
// window, whose title the bar does not draw as chosen; going on to the next title keeps them in
// the menus.
TEST_F(QtMainWindow, EscapeFromAPullDownGivesTheKeysBackToTheWindow) {
    qt::widgetOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::widgetOf(window)));
    setFocus(window);
    auto* bar = qt::widgetOf(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* file = bar->actions().at(0)->menu();
    QMenu* option = bar->actions().at(1)->menu();
    const auto shownAlone = [](QMenu* menu) {
        return QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; });
    };

    QTest::keyClick(qt::widgetOf(window), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(shownAlone(file));
    QTest::keyClick(file, Qt::Key_Right);
    ASSERT_TRUE(shownAlone(option));
    QCoreApplication::processEvents();
    EXPECT_TRUE(option->isVisible()) << "Right went on to the next title";

    QTest::keyClick(option, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return getFocus() == window; }))
        << "the bar kept the keys";
    EXPECT_FALSE(bar->hasFocus());
}

TEST_F(QtMainWindow, Cp1252TextIsDrawnAndMeasuredAsUnicode) {
    const QImage drawn = qt::clientPixels(window);
    const QString unicode = QString::fromUtf8("F\u00C9VRIER");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const QFontMetrics metrics(font);
    QImage expected(drawn.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 55));
        painter.drawText(QPoint(2, 16 + metrics.ascent()), unicode);
    }
    const QRect line(0, 0, drawn.width(), 16 + metrics.height());
    EXPECT_EQ(drawn.copy(line), expected.copy(line));

    const DeviceContext dc = getDC(window);
    EXPECT_EQ(getTextExtent(dc, february).width, metrics.horizontalAdvance(unicode));
    EXPECT_EQ(getTextMetrics(dc).height, 16) << "the system font's cell";
    releaseDC(window, dc);
}

// The page font of the main window: a line of it is a whole number of equal cells.
TEST_F(QtMainWindow, AFixedPitchFontTakesTheSameWholePixelsForEveryCharacter) {
    const FontHandle font = createFont({.height = 14, .weight = 780, .face = "Nimbus Mono PS"});
    const DeviceContext dc = getDC(window);
    selectFont(dc, font);
    const int cell = getTextExtent(dc, "M").width;
    EXPECT_GT(cell, 0);
    EXPECT_EQ(getTextExtent(dc, std::string(70, '1')).width, 70 * cell);
    EXPECT_EQ(getTextExtent(dc, " 15 16 17 18 19 20 21").width, 21 * cell);
    releaseDC(window, dc);
    deleteFont(font);
}

// Whether a line is drawn from the font's cells or shaped (a character the font lacks), it
// looks and measures as the shaped text does: every code-page-1252 character, in rows.
TEST_F(QtMainWindow, FixedPitchTextIsDrawnAndMeasuredAsShaped) {
    const FontHandle font = createFont({.height = 14, .weight = 780, .face = "Nimbus Mono PS"});
    const QFont qtFont = qt::fontOf(font);
    const QFontMetrics metrics(qtFont);
    constexpr int rowLength = 32;
    constexpr int firstPrintable = 0x20;
    const DeviceContext dc = getDC(window);
    selectFont(dc, font);
    setBkColor(dc, rgb(255, 255, 0));
    QImage expected = qt::clientPixels(window);
    for (int first = firstPrintable; first <= 0xFF; first += rowLength) {
        std::string row;
        for (int byte = first; byte < first + rowLength; ++byte) {
            row.push_back(static_cast<char>(byte));
        }
        const int y = (first / rowLength) * metrics.height();
        textOut(dc, 2, y, row);
        const QString unicode = QString::fromStdString(cp1252::toUtf8(row));
        EXPECT_EQ(getTextExtent(dc, row).width, metrics.horizontalAdvance(unicode)) << first;
        QPainter painter(&expected);
        painter.fillRect(QRect(2, y, metrics.horizontalAdvance(unicode), metrics.height()),
                         QColor(255, 255, 0));
        painter.setFont(qtFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(2, y + getTextMetrics(dc).ascent), unicode);
    }
    releaseDC(window, dc);
    deleteFont(font);
    EXPECT_EQ(qt::clientPixels(window), expected);
}

// The page font's ascent is taller than its glyphs: text drawn from its metrics' baseline hung
// its descenders below the window font's line, where the next line's background covered them.
// The letters and figures of the pages, accents and descenders, stay within a line of the
// window font.
TEST_F(QtMainWindow, PageFontGlyphsStayWithinAWindowFontLine) {
    const FontHandle font = createFont({.height = 14, .weight = 780, .face = "Nimbus Mono PS"});
    const DeviceContext dc = getDC(window);
    const int line = getTextMetrics(dc).height;
    selectFont(dc, font);
    std::string every;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte < 0x7F || byte >= 0xC0) { // ASCII and the accented letters
            every.push_back(static_cast<char>(byte));
        }
    }
    const QImage blank = qt::clientPixels(window);
    for (std::size_t first = 0; first < every.size(); first += 32) {
        const std::string row = every.substr(first, 32);
        fillRect(dc, {0, 0, 600, 4 * line}, rgb(255, 255, 255));
        textOut(dc, 2, line, row);
        const QImage drawn = qt::clientPixels(window);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 4 * line; ++y) {
            for (int x = 0; x < 600; ++x) {
                const bool ink = drawn.pixel(x, y) != blank.pixel(x, y) &&
                                 drawn.pixelColor(x, y) != QColor(Qt::white);
                (y >= line && y < 2 * line ? inside : outside) += ink ? 1 : 0;
            }
        }
        EXPECT_GT(inside, 0) << row;
        EXPECT_EQ(outside, 0) << row;
    }
    releaseDC(window, dc);
    deleteFont(font);
}

TEST_F(QtMainWindow, RestoredPixelsAreExactlyThoseSaved) {
    const QImage before = qt::clientPixels(window);
    const Rect box{0, 6, 90, 40};
    const DeviceContext dc = getDC(window);
    const SavedPixels saved = savePixels(dc, box);
    fillRect(dc, box, rgb(255, 255, 0));
    frameRect(dc, box, rgb(0, 0, 0));
    setBkMode(dc, BACKGROUND_TRANSPARENT);
    setTextColor(dc, rgb(255, 0, 0));
    textOut(dc, 4, 10, "Exit...");
    EXPECT_NE(qt::clientPixels(window), before);
    restorePixels(dc, saved);
    releaseDC(window, dc);
    EXPECT_EQ(qt::clientPixels(window), before);
}

TEST_F(QtMainWindow, BitmapIsDrawnUnscaledAndClipped) {
    DecodedBitmap bitmap{
        3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF, 0xFF808080}};
    const Rect client = getClientRect(window);
    const DeviceContext dc = getDC(window);
    drawBitmap(dc, 10, 20, bitmap);
    drawBitmap(dc, client.right - 1, client.bottom - 1, bitmap);
    releaseDC(window, dc);
    const QImage pixels = qt::clientPixels(window);
    const int ratio = static_cast<int>(pixels.devicePixelRatio());
    EXPECT_EQ(pixels.pixel(10 * ratio, 20 * ratio), 0xFFFF0000);
    EXPECT_EQ(pixels.pixel(12 * ratio, 21 * ratio), 0xFF808080);
    EXPECT_EQ(pixels.pixel(13 * ratio, 21 * ratio), 0xFFFFFFFF) << "no wider than 3";
    EXPECT_EQ(pixels.pixel(pixels.width() - 1, pixels.height() - 1), 0xFFFF0000);
}

TEST_F(QtMainWindow, TheClientAreaReadsAsTheTextWithTheSelectionTheProgramGave) {
    setAccessibleText(window, {"1995, standard Gregorian calendar", "Today",
                               "JANUARY\n"
                               "F\xC9V 15\n",
                               12, 2});
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(qt::clientWidgetOf(window));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::EditableText);
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_TRUE(page->state().multiLine);
    EXPECT_EQ(page->text(QAccessible::Name), "1995, standard Gregorian calendar");
    EXPECT_EQ(page->text(QAccessible::Description), "Today");
    QAccessibleTextInterface* text = page->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("JANUARY\nFÉV 15\n"));
    EXPECT_EQ(text->cursorPosition(), 12);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), "15");
}

// The page's keys reach the window as keys, the scroll bar's own the wheel's notches.
TEST_F(QtMainWindow, KeysArriveAsKeysAndTheWheelAsScrollCodes) {
    const struct {
        Qt::Key key;
        uintptr_t code;
    } cases[] = {
        {Qt::Key_Up, KEY_UP},          {Qt::Key_Down, KEY_DOWN},
        {Qt::Key_PageUp, KEY_PAGE_UP}, {Qt::Key_PageDown, KEY_PAGE_DOWN},
        {Qt::Key_Home, KEY_HOME},      {Qt::Key_End, KEY_END},
        {Qt::Key_Left, KEY_LEFT},      {Qt::Key_Right, KEY_RIGHT},
        {Qt::Key_F1, KEY_F1},
    };
    QWidget* client = qt::clientWidgetOf(window);
    for (const auto& c : cases) {
        QTest::keyClick(client, c.key);
        EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{WM_KEYDOWN, c.code}));
    }
    using Calls = std::vector<std::pair<uint32_t, uintptr_t>>;
    const struct {
        const char* what;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        Calls calls;
    } wheels[] = {
        {"down", {0, -120}, {}, Calls(3, {WM_VSCROLL, SB_LINEDOWN})},
        {"Shift, down", {0, -120}, Qt::ShiftModifier, Calls(3, {WM_HSCROLL, SB_LINERIGHT})},
        {"Shift, up", {0, 120}, Qt::ShiftModifier, Calls(3, {WM_HSCROLL, SB_LINELEFT})},
        {"tilted left", {120, 0}, {}, Calls(3, {WM_HSCROLL, SB_LINELEFT})},
        {"half a notch", {0, 60}, {}, Calls{}},
    };
    for (const auto& w : wheels) {
        mainLog.calls.clear();
        QWheelEvent wheel(QPointF(50, 50), client->mapToGlobal(QPointF(50, 50)), {}, w.angle,
                          Qt::NoButton, w.modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &wheel);
        EXPECT_EQ(mainLog.calls, w.calls) << w.what;
    }
}

TEST_F(QtMainWindow, TheHorizontalBarShowsWhileItHasARangeAndScrollsSideways) {
    QWidget* frame = qt::widgetOf(window);
    QScrollBar* sideways = nullptr;
    for (QScrollBar* bar : frame->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Horizontal) {
            sideways = bar;
        }
    }
    ASSERT_NE(sideways, nullptr);
    EXPECT_FALSE(sideways->isVisible());
    setScrollRange(window, 0, 164, false, ScrollBar::HORIZONTAL);
    setScrollPos(window, 40, true, ScrollBar::HORIZONTAL);
    EXPECT_TRUE(sideways->isVisible());
    EXPECT_EQ(getScrollPos(window, ScrollBar::HORIZONTAL), 40);
    EXPECT_EQ(getScrollPos(window), 0) << "the vertical bar keeps its own position";
    mainLog.calls.clear();
    sideways->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(mainLog.calls.back(), (std::pair<uint32_t, uintptr_t>{WM_HSCROLL, SB_PAGERIGHT}));
    EXPECT_EQ(sideways->value(), 40) << "the bar shows the position the program sets";
    setScrollRange(window, 0, 0, false, ScrollBar::HORIZONTAL);
    EXPECT_FALSE(sideways->isVisible());
}

TEST_F(QtMainWindow, TheClientAreaTakesTheSizeAskedAsFarAsTheScreenAllows) {
    const QSize available = qt::widgetOf(window)->screen()->availableGeometry().size();
    const QWidget* client = qt::clientWidgetOf(window);
    sizeClientArea(window, {300, 200});
    EXPECT_EQ(client->size(), QSize(300, 200));
    sizeClientArea(window, {available.width() * 2, available.height() * 2});
    EXPECT_LE(qt::widgetOf(window)->width(), available.width());
    EXPECT_LE(qt::widgetOf(window)->height(), available.height());
    EXPECT_GT(client->width(), available.width() / 2);
}

QTextBrowser* helpViewer() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
            return browser;
        }
    }
    return nullptr;
}

TEST_F(QtMainWindow, HelpOpensBesideTheWindowWithItsHeadingsAndEscapeClosesIt) {
    registerHelpPage(788, "DayGlass Help",
                     "DayGlass shows a year.\n\nFile menu\n\nPrint prints the page (on paper).");
    QWidget* frame = qt::widgetOf(window);
    const QRect screen = frame->screen()->availableGeometry();
    const struct {
        const char* where;
        QRect owner;
    } owners[] = {
        {"room on the right", {screen.left() + 20, screen.top() + 20, 200, 200}},
        {"room on the left only", {screen.right() - 250, screen.top() + 50, 200, 200}},
        {"no room beside",
         {screen.left() + 100, screen.top() + 20, screen.width() - 200, screen.height() - 40}},
    };
    for (const auto& o : owners) {
        SCOPED_TRACE(o.where);
        frame->setGeometry(o.owner);
        ASSERT_TRUE(showHelpPage(window, 788));
        QTextBrowser* viewer = helpViewer();
        ASSERT_NE(viewer, nullptr);
        ASSERT_TRUE(viewer->isVisible());
        const QRect help = viewer->frameGeometry();
        const QRect owner = frame->frameGeometry();
        EXPECT_TRUE(screen.contains(help));
        if (help.intersects(owner)) {
            EXPECT_LE((help.center() - owner.center()).manhattanLength(), 2) << "centred";
            EXPECT_EQ(o.where, std::string("no room beside"));
        } else {
            EXPECT_EQ(help.top(), owner.top());
            EXPECT_TRUE(help.left() == owner.right() + 1 || help.right() + 1 == owner.left());
        }
        QTest::keyClick(viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
    }
    std::vector<std::pair<int, QString>> blocks; // heading level, text
    for (QTextBlock block = helpViewer()->document()->begin(); block.isValid();
         block = block.next()) {
        blocks.emplace_back(block.blockFormat().headingLevel(), block.text());
    }
    EXPECT_EQ(blocks,
              (std::vector<std::pair<int, QString>>{{2, "DayGlass Help"},
                                                    {0, "DayGlass shows a year."},
                                                    {3, "File menu"},
                                                    {0, "Print prints the page (on paper)."}}));
    clearHelpPages();
}

// A second timer of the same period starts at the kill: by its third tick the first one, had
// it lived on, would have ticked again.
TEST_F(QtMainWindow, TimersFireUntilKilled) {
    constexpr uintptr_t killed = 99;
    constexpr uintptr_t witness = 98;
    constexpr unsigned period = 5; // milliseconds
    int fired = 0;
    int witnessed = 0;
    mainLog.onMessage = [&](WindowHandle target, uint32_t message, uintptr_t id) {
        if (message == WM_TIMER && id == killed && ++fired == 2) {
            killTimer(target, killed);
            setTimer(target, witness, period);
        }
        if (message == WM_TIMER && id == witness) {
            ++witnessed;
        }
    };
    setTimer(window, killed, period);
    EXPECT_TRUE(QTest::qWaitFor([&] { return witnessed >= 3; }));
    killTimer(window, witness);
    EXPECT_EQ(fired, 2);
}

TEST_F(QtMainWindow, PeekLoopTakesQueuedInputWithItsCursor) {
    QWidget* client = qt::clientWidgetOf(window);
    mainLog.messages.clear();
    QTimer::singleShot(
        0, [client] { QTest::mouseRelease(client, Qt::RightButton, {}, QPoint(30, 40)); });
    Message message;
    int tries = 0;
    while (!peekMessage(message) && ++tries < 1000) {
    }
    EXPECT_EQ(message.message, WM_RBUTTONUP);
    EXPECT_EQ(pointFromLParam(message.lParam), (Point{30, 40}));
    EXPECT_EQ(screenToClient(window, message.cursor), (Point{30, 40}));
    EXPECT_TRUE(std::find(mainLog.messages.begin(), mainLog.messages.end(), WM_RBUTTONUP) ==
                mainLog.messages.end())
        << "taken from the queue, not dispatched";
}

TEST(QtPrinting, PdfDocumentHasOnlyThePagesThatWereEnded) {
    QTemporaryDir folder;
    const std::string path = (folder.path() + "/page.pdf").toStdString();
    const DeviceContext printer = createPdfPrinterContext(path);
    ASSERT_NE(printer, NO_CONTEXT);
    const Size page = getPageSize(printer);
    const TextMetrics metrics = getTextMetrics(printer);
    EXPECT_GT(page.width, 2000) << "printer pixels, not screen pixels";
    EXPECT_EQ(getTextExtent(printer, "MMMM").width, getTextExtent(printer, "iiii").width)
        << "fixed pitch";
    ASSERT_TRUE(startDocument(printer, "PDF"));
    textOut(printer, page.width / 2, metrics.height, february);
    endPage(printer);
    EXPECT_TRUE(endDocument(printer));
    deletePrinterContext(printer);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1) << "no blank page after the last one";
}

// A PDF file's folder, for what printing left there.
class QtPdfFile : public ::testing::Test {
  protected:
    std::filesystem::path folder;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dayglass-pdf-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }
    static std::string contentOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // One page into the file, as printing does it; what came of it.
    static PrintOutcome printOnePage(const std::filesystem::path& file) {
        const DeviceContext printer = createPdfPrinterContext(file.string());
        PrintOutcome outcome = startDocument(printer, "PDF");
        if (outcome) {
            textOut(printer, 100, 100, february);
            endPage(printer);
            outcome = endDocument(printer);
        }
        deletePrinterContext(printer);
        return outcome;
    }
};

// A FIFO or a device is refused before anything is opened: nothing waits for a reader.
// The child that tries is stopped by an alarm if it blocks.
TEST_F(QtPdfFile, AFifoOrADeviceIsRefusedWithoutBlocking) {
    const std::filesystem::path fifo = folder / "page.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& target : {fifo, std::filesystem::path("/dev/null")}) {
        SCOPED_TRACE(target.string());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr unsigned blockedAfterSeconds = 10;
            ::alarm(blockedAfterSeconds);
            const PrintOutcome outcome = printOnePage(target);
            ::_exit(outcome.failure == PrintOutcome::Failure::notARegularFile ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status)) << "blocked, stopped by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "not refused as no file";
    }
    EXPECT_EQ(names(), std::set<std::string>{"page.pdf"});
}

// A disk that fills while the PDF is written (a file size limit stands in for it): told with
// the system's reason, the file that was there kept as it was, nothing half written left.
TEST_F(QtPdfFile, AFullDiskIsToldAndLeavesTheFileAsItWas) {
    const std::filesystem::path kept = folder / "kept.pdf";
    std::ofstream(kept) << "the previous page";
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    constexpr rlim_t smallerThanAPage = 2048;
    rlimit limited = before;
    limited.rlim_cur = smallerThanAPage;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const PrintOutcome overKept = printOnePage(kept);
    const PrintOutcome newFile = printOnePage(folder / "new.pdf");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    for (const PrintOutcome& outcome : {overKept, newFile}) {
        EXPECT_EQ(outcome.failure, PrintOutcome::Failure::file);
        EXPECT_EQ(outcome.reason, "File too large");
    }
    EXPECT_EQ(contentOf(kept), "the previous page");
    EXPECT_EQ(names(), std::set<std::string>{"kept.pdf"});
}

// A file or folder this user may not write is refused before anything is written, with the
// system's reason. Runs where file permissions stop the process (see
// run_without_file_rights.sh).
TEST_F(QtPdfFile, WhatThisUserMayNotWriteIsRefused) {
    const std::filesystem::path readOnly = folder / "read-only.pdf";
    std::ofstream(readOnly) << "the previous page";
    ::chmod(readOnly.c_str(), 0444);
    const std::filesystem::path lockedFolder = folder / "locked";
    std::filesystem::create_directory(lockedFolder);
    ::chmod(lockedFolder.c_str(), 0555);
    if (::access(readOnly.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "file permissions do not stop this process";
    }
    for (const std::filesystem::path& target : {readOnly, lockedFolder / "page.pdf"}) {
        const PrintOutcome outcome = printOnePage(target);
        EXPECT_EQ(outcome.failure, PrintOutcome::Failure::file) << target;
        EXPECT_EQ(outcome.reason, "Permission denied") << target;
    }
    EXPECT_EQ(contentOf(readOnly), "the previous page");
    EXPECT_EQ(names(), (std::set<std::string>{"locked", "read-only.pdf"}));
    EXPECT_TRUE(std::filesystem::is_empty(lockedFolder));
}

// What cannot be written is refused at the start, with the system's reason; a file that
// is written replaces the one there whole, keeps its mode (a new one follows the umask), and
// leaves nothing beside it.
TEST_F(QtPdfFile, WritesWholeOrRefusesWithTheReason) {
    std::filesystem::create_directory(folder / "a folder.pdf");
    const std::pair<std::filesystem::path, const char*> refused[] = {
        {folder / "missing" / "page.pdf", "No such file or directory"},
        {folder / "a folder.pdf", "Is a directory"},
    };
    for (const auto& [target, reason] : refused) {
        const PrintOutcome outcome = printOnePage(target);
        EXPECT_EQ(outcome.failure, PrintOutcome::Failure::file) << target;
        EXPECT_EQ(outcome.reason, reason) << target;
    }
    const std::filesystem::path page = folder / "page.pdf";
    std::ofstream(page) << "old";
    ::chmod(page.c_str(), 0640);
    std::filesystem::create_symlink("page.pdf", folder / "link.pdf");
    ASSERT_TRUE(printOnePage(folder / "link.pdf"));
    EXPECT_TRUE(contentOf(page).starts_with("%PDF"));
    EXPECT_TRUE(contentOf(page).ends_with("%%EOF\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pdf")) << "the link is kept";
    struct stat status {};
    ASSERT_EQ(::stat(page.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    const mode_t before = ::umask(027);
    const PrintOutcome created = printOnePage(folder / "new.pdf");
    ::umask(before);
    ASSERT_TRUE(created);
    ASSERT_EQ(::stat((folder / "new.pdf").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "a new file follows the umask";
    EXPECT_EQ(names(), (std::set<std::string>{"a folder.pdf", "link.pdf", "new.pdf", "page.pdf"}));
}

TEST(QtMessageBox, YesAndNoCarryTheProgramsWordsAndGiveTheirAnswers) {
    for (const auto& [press, answer] :
         {std::pair{QMessageBox::Yes, int{IDYES}}, std::pair{QMessageBox::No, int{IDNO}}}) {
        QStringList shown;
        QTimer::singleShot(0, [&, press = press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = {box->windowTitle(), box->button(QMessageBox::Yes)->text(),
                     box->button(QMessageBox::No)->text()};
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            box->button(press)->click();
        });
        EXPECT_EQ(messageBox(NO_WINDOW, "Enregistrer ?", "PAS D'IMPRIMANTE",
                             MB_ICONQUESTION | MB_YESNO, {"Oui", "Non"}),
                  answer);
        EXPECT_EQ(shown, (QStringList{"PAS D'IMPRIMANTE", "Oui", "Non"}));
    }
}

// Qt's own texts follow the language given, where the machine has Qt's translations; the
// program's own words in its boxes stay as given. The save dialog runs in a home of its own,
// where Qt keeps its state.
class QtOwnTexts : public WindowSystemTest {
  protected:
    QTemporaryDir home;
    QByteArray kept[2] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME")};
    void SetUp() override {
        WindowSystemTest::SetUp();
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    }
    void TearDown() override {
        setSystemTextsLanguage("en");
        qputenv("HOME", kept[0]);
        qputenv("XDG_CONFIG_HOME", kept[1]);
    }
    static QStringList buttonTexts(const QWidget* box) {
        QStringList texts;
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (!button->text().isEmpty() && button->isVisible()) {
                texts << button->text();
            }
        }
        texts.sort();
        return texts;
    }
};

TEST_F(QtOwnTexts, TheSaveDialogSpeaksTheLanguageAndTheProgramsBoxesKeepTheirWords) {
    const QStringList english{
        "&Save", "Cancel", "page.pdf already exists.\nDo you want to replace it?", "&No", "&Yes"};
    const QStringList french{"&Enregistrer", "Annuler",
                             "Le fichier page.pdf existe déjà\nVoulez-vous l'écraser ?", "&Non",
                             "&Oui"};
    // Without Qt's French on the machine, French leaves Qt's English; so does a language Qt
    // has no translation into.
    const bool frenchThere = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                           QStringLiteral("/qtbase_fr.qm"));
    const struct {
        const char* code;
        QStringList texts;
    } cases[] = {{"fr", frenchThere ? french : english}, {"en", english}, {"xx", english}};
    QFile(home.filePath(QStringLiteral("page.pdf"))).open(QIODevice::WriteOnly);
    for (const auto& c : cases) {
        setSystemTextsLanguage(c.code);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = buttonTexts(dialog);
            QTimer::singleShot(0, [&shown, dialog] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                shown += QStringList{box->text()} + buttonTexts(box);
                box->button(QMessageBox::No)->click();
                dialog->reject();
            });
            // page.pdf is there: the replace question
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_FALSE(askSaveFilePath(NO_WINDOW, {"SAVE", "page.pdf", "PDF (*.pdf)"}));
        EXPECT_EQ(shown.join(" | ").toStdString(), c.texts.join(" | ").toStdString()) << c.code;

        QStringList told;
        QTimer::singleShot(0, [&told] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            told = QStringList{box->windowTitle(), box->text()} + buttonTexts(box);
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(messageBox(NO_WINDOW, "Le fichier n'a pas pu être enregistré."_cp1252,
                             "PAS ENREGISTRÉ"_cp1252, MB_ICONSTOP),
                  IDOK);
        EXPECT_EQ(told.join(" | ").toStdString(),
                  "PAS ENREGISTRÉ | Le fichier n'a pas pu être enregistré. | OK")
            << c.code;
    }
}

// Qt sizes its save dialog for a large screen; it keeps within a small one, or one at twice
// the scale (the test's run at QT_SCALE_FACTOR=2 on the offscreen screen of 800 x 600).
TEST_F(QtOwnTexts, TheSaveDialogKeepsWithinTheScreen) {
    const WindowHandle owner = createMainWindow();
    ASSERT_NE(owner, NO_WINDOW);
    showWindow(owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::widgetOf(owner)));
    QRect shown;
    QRect room;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->frameGeometry();
        room = dialog->screen()->availableGeometry();
        dialog->reject();
    });
    EXPECT_FALSE(askSaveFilePath(owner, {"SAVE", "page.pdf", "PDF (*.pdf)"}));
    destroyWindow(owner);
    EXPECT_TRUE(room.contains(shown))
        << "the dialog " << shown.width() << " x " << shown.height() << " at " << shown.x() << ","
        << shown.y() << " on " << room.width() << " x " << room.height();
}

TEST(QtPrinting, UnknownPrinterGivesNoContext) {
    EXPECT_EQ(createPrinterContext("no such printer"), NO_CONTEXT);
    EXPECT_EQ(createPrinterContext(""), NO_CONTEXT);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
