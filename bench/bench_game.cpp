// Prints the median times of start-up, opening a 23 x 23 puzzle, a full
// repaint of its grid, one typed letter, one click that chooses a word and
// its clue in the classic look, a full fill of a clue list of 180 long
// clues, and the peak memory of the process.
//   bench_game [runs]     (QT_QPA_PLATFORM=offscreen or under Xvfb)
//   bench_game --write-big FILE

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void WriteBigPuzzle(const QString& path)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(23);
    int slot = 0;
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x)
            p.SetAnswer(x, y, (x % 6 == 0 && y % 4 == 0) ? BlockChar : std::uint8_t('A' + (x + y) % 26));
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x) {
            const int a = IsAcrossStart(p, x, y) ? ++slot : 0;
            const int d = IsDownStart(p, x, y) ? ++slot : 0;
            p.SetClueRefs(x, y, std::uint16_t(a), std::uint16_t(d));
            p.SetEntry(x, y, (x + y) % 3 ? 0 : p.Answer(x, y));
        }
    for (int k = 1; k <= std::min(slot, XwdClueSlots); ++k)
        p.SetClueText(k, (QByteArray("A long clue for slot ") + QByteArray::number(k)
                          + QByteArray(" that runs on and on to fill the whole eighty bytes"))
                             .left(XwdMaxClueLength));
    SavePuzzleRecord(p, path);
}

// 23 x 23 with 180 words, the most a puzzle can have, each clue 80
// characters long.
void WriteFullCluePuzzle(const QString& path)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(23);
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x) {
            const bool black = ((x + y) % 2 == 0 && y % 3 == 0) || ((x + y) % 3 == 0 && x % 2 == 0);
            p.SetAnswer(x, y, black ? BlockChar : std::uint8_t('A' + (x * y) % 26));
        }
    int slot = 0;
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x) {
            const int a = IsAcrossStart(p, x, y) ? ++slot : 0;
            const int d = IsDownStart(p, x, y) ? ++slot : 0;
            p.SetClueRefs(x, y, std::uint16_t(a), std::uint16_t(d));
        }
    const QByteArray words = "Long clue with several words in it that will need wrapping in a narrow list ";
    for (int k = 1; k <= std::min(slot, XwdClueSlots); ++k)
        p.SetClueText(k, (QByteArray::number(k) + ' ' + words + words).left(XwdMaxClueLength));
    SavePuzzleRecord(p, path);
}

// One click and the windows repainted after it: the times to each, in ms.
// Not inlined, so that callgrind --toggle-collect=ClassicClick* counts it alone.
[[gnu::noinline]] std::pair<double, double> ClassicClick(TXwdGameGridForm* grid, Qt::MouseButton button,
                                                         QPoint square, const QElapsedTimer& t)
{
    QTest::mouseClick(grid, button, {}, grid->Geometry().SquareRect(square).center());
    const double handled = t.nsecsElapsed() / 1e6;
    QCoreApplication::sendPostedEvents();
    return {handled, t.nsecsElapsed() / 1e6};
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    // --write-big FILE: only writes the 23 x 23 puzzle, for timing the real
    // program with it from outside.
    if (argc == 3 && qstrcmp(argv[1], "--write-big") == 0) {
        QCoreApplication core(argc, argv);
        WriteBigPuzzle(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    TXwdApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QFile::remove(XwdSettings::FilePath());
    QDir::setCurrent(home.path());
    QDir().mkpath(PuzzleFolder());
    WriteBigPuzzle(PuzzleFolder() + QStringLiteral("big.xwd"));
    WriteFullCluePuzzle(PuzzleFolder() + QStringLiteral("clues180.xwd"));

    std::vector<double> startUp, open, repaint, typed, classicClick, classicClickHandled, fill, fillShown;
    int entries = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        auto* form = new TXwdGameMainForm;
        XwdGameMainForm = form;
        XwdProcs = new TXwdProcs(form);
        InstallRecordingSounds(form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return 1;
        startUp.push_back(t.nsecsElapsed() / 1e6);

        CurrentPuzzleFile.clear();
        t.restart();
        form->OpenChosenPuzzle(QStringLiteral("big.xwd"));
        QCoreApplication::processEvents();
        open.push_back(t.nsecsElapsed() / 1e6);

        for (int k = 0; k < 20; ++k) {
            t.restart();
            XwdGameGridForm->FormPaint();
            repaint.push_back(t.nsecsElapsed() / 1e6);
        }

        // From the key event to the square redrawn on the screen.
        TXwdGameGridForm* grid = XwdGameGridForm;
        grid->setFocus();
        const auto centre = [grid](int x, int y) { return grid->Geometry().SquareRect(QPoint(x, y)).center(); };
        for (int k = 0; k < 40; ++k) {
            if (grid->Direction == 0)
                QTest::mouseClick(grid, Qt::LeftButton, {}, centre(1, 1 + k % 23));
            t.restart();
            QTest::keyClick(grid, char('a' + k % 26));
            QCoreApplication::sendPostedEvents();
            typed.push_back(t.nsecsElapsed() / 1e6);
        }

        // The plain look's list of every clue, refilled whole.
        form->OpenChosenPuzzle(QStringLiteral("clues180.xwd"));
        QCoreApplication::processEvents();
        TXwdClueList* list = XwdGameClueForm->ClueList;
        for (int k = 0; k < 20; ++k) {
            t.restart();
            XwdGameClueForm->FillList();
            fill.push_back(t.nsecsElapsed() / 1e6);
            list->doItemsLayout();
            list->viewport()->repaint();
            QCoreApplication::processEvents(); // heights set by painting
            fillShown.push_back(t.nsecsElapsed() / 1e6);
        }
        entries = list->count();
        delete form;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A click that chooses a word and selects its clue, in the classic look.
    XwdSettings::WriteSetting(QStringLiteral("ClassicLook"), 1);
    for (int i = 0; i < runs; ++i) {
        auto* form = new TXwdGameMainForm;
        XwdGameMainForm = form;
        // The shared procedures went with the last form; opening waits on them.
        XwdProcs = new TXwdProcs(form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return 1;
        CurrentPuzzleFile.clear();
        form->OpenChosenPuzzle(QStringLiteral("big.xwd"));
        QCoreApplication::processEvents();
        if (!ClassicMode)
            return 1;
        TXwdGameGridForm* grid = XwdGameGridForm;
        for (int k = 0; k < 40; ++k) {
            const int x = 1 + (k * 7) % 23;
            const int y = 1 + (k * 5) % 23;
            QElapsedTimer t;
            t.start();
            const auto [handled, done] =
                ClassicClick(grid, k % 2 ? Qt::RightButton : Qt::LeftButton, QPoint(x, y), t);
            classicClickHandled.push_back(handled);
            classicClick.push_back(done);
        }
        delete form;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("runs                      %d\n", runs);
    std::printf("start-up to window shown  %.2f ms (median)\n", Median(startUp));
    std::printf("open 23x23 to grid shown  %.2f ms (median)\n", Median(open));
    std::printf("full repaint 23x23 grid   %.3f ms (median)\n", Median(repaint));
    std::printf("typed letter to redrawn   %.3f ms (median)\n", Median(typed));
    std::printf("classic click, word+clue  %.3f ms (median)\n", Median(classicClick));
    std::printf("  of which the click itself %.3f ms, then the windows repainted\n", Median(classicClickHandled));
    std::printf("clue list fill, %d entries %.3f ms (median)\n", entries, Median(fill));
    std::printf("  the same, laid out, shown %.3f ms (median)\n", Median(fillShown));
    std::printf("peak memory (max RSS)     %.1f MiB\n", ru.ru_maxrss / 1024.0);
    return 0;
}
