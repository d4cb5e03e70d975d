// Prints one year page as the Print command does, and writes the text that the sheet must
// carry to standard output, one line each: the caption and the page lines.
// Arguments: calendar kind, year, language, and for a machine without a default printer the
// answer to give when the program offers a PDF instead: "yes PATH" (the save dialog is given
// PATH) or "no". A message that only informs (NOT SAVED, NOT PRINTED) goes to standard error,
// its caption on the first line, and is closed.

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calendar.h"
#include "layout/yearpage.h"
#include "platform/qt/run.h"
#include "shell/printing.h"

namespace {

bool answerYes = false;
QString pdfPath;

// Plays the user on the question and on the save dialog as they come.
void answerDialogs() {
    QTimer* watcher = new QTimer(qApp);
    QObject::connect(watcher, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Ok)) {
            std::fprintf(stderr, "%s\n%s\n", box->windowTitle().toUtf8().constData(),
                         box->text().toUtf8().constData());
            box->button(QMessageBox::Ok)->click();
        } else if (box != nullptr) {
            box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Typed into the file name field, as a user does.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(pdfPath);
            }
            // As the Save button does, once this timer's slot is left: the question about
            // replacing a file that is there runs a loop of its own, which this timer must
            // reach.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        }
    });
    watcher->start(50);
}

int printAndTell() {
    buildPageWith(pageBuilderFor(viewYear), viewYear);
    const std::string caption = printCaption();
    std::printf("%s\n", caption.c_str());
    for (int line = 0; line < layoutLines[viewCalendar]; ++line) {
        std::printf("%.*s\n", static_cast<int>(shownText(line).size()), shownText(line).data());
    }
    std::fflush(stdout);
    answerDialogs();
    printYearPage(platform::NO_WINDOW);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool pdfAnswer = argc == 6 && std::string(argv[4]) == "yes";
    const bool noAnswer = argc == 5 && std::string(argv[4]) == "no";
    if (argc != 4 && !pdfAnswer && !noAnswer) {
        std::fprintf(stderr, "usage: print_page KIND YEAR LANGUAGE [yes PATH | no]\n");
        return 2;
    }
    viewCalendar = static_cast<int16_t>(std::atoi(argv[1]));
    viewYear = static_cast<uint16_t>(std::atoi(argv[2]));
    language = static_cast<int16_t>(std::atoi(argv[3]));
    answerYes = pdfAnswer;
    if (pdfAnswer) {
        pdfPath = QString::fromLocal8Bit(argv[5]);
    }
    return platform::qt::runProgram(1, argv, printAndTell);
}
