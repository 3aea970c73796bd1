// Prints the median time of printing a 23 x 23 puzzle with 180 long clues
// to a PDF file (three pages), from the start of the job to the closed file.
//   bench_print [runs]     (QT_QPA_PLATFORM=offscreen)

#include "PrintPuzzles.h"
#include "XwdGameMiscUnit.h"
#include "XwdGameProcsUnit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    Puzzle = LongCluesPuzzle();
    CurrentPuzzleFile = QStringLiteral("long.xwd");
    TMiscWin win;
    win.Printer().setOutputFormat(QPrinter::PdfFormat);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        win.PrintPuzzle();
        times.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(win.LastPdfFile());
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("runs                         %d\n", runs);
    std::printf("print 23x23, 180 long clues  %.1f ms (median), first %.1f ms\n", times[times.size() / 2], first);
    return 0;
}
