// The score card (its controls, its verdict, its results) and the grid's
// two scoring effects, the celebration and the error crosses, in pixels.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "ScoringGrid.h"
#include "ScoreUnit.h"
#include "XwdGame.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdScoring.h"
#include "XwdSession.h"
#include "XwdSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

// Every letter square filled with its answer; the space answer stays empty.
void Solve()
{
    // Rows and columns run 1 to 5 over the 5 x 5 puzzle; black squares are skipped, so their
    // entries are never written.
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            if (!Puzzle.IsBlack(x, y) && Puzzle.Answer(x, y) != ' ')
                Puzzle.SetEntry(x, y, Puzzle.Answer(x, y));
}

// Bounding box of the pixels in area where a and b differ.
QRect DiffBox(const QImage& a, const QImage& b, const QRect& area)
{
    // The box starts null, and uniting a null rectangle with a pixel gives just that pixel, so the
    // first difference sets the box and later ones grow it. If nothing differs the result stays
    // null and isEmpty() is true, which the celebration test treats as a failure. Both images must
    // cover area.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The banner's whole text ends inside its label and before the rosette's
// medal (12 pixels into the picture), in the largest size up to 24 pixels
// that does.
void VerifyBannerFits(const TScoreForm& card)
{
    // For the card as designed, the medal limit is 208 + 12 - 8 = 212 and the label is 243 wide,
    // so the text must fit in 212 pixels.
    const QLabel* banner = card.BannerLbl;
    const int room = std::min(banner->width(), card.Image1->x() + 12 - banner->x());
    QFont font = banner->font();
    QVERIFY2(QFontMetrics(font).horizontalAdvance(banner->text()) <= room, qPrintable(banner->text()));
    QVERIFY(font.pixelSize() <= 24);
    // A size one pixel larger must overflow, which shows the chosen size is the largest that fits.
    // At the 24-pixel cap there is nothing larger to try.
    if (font.pixelSize() < 24) {
        font.setPixelSize(font.pixelSize() + 1);
        QVERIFY(QFontMetrics(font).horizontalAdvance(banner->text()) > room);
    }
}

} // namespace

// QtTest runs initTestCase once, then init, one test and cleanup for each slot and each data row,
// then cleanupTestCase. State carried in globals is therefore reset in init.
class TestScore : public QObject {
    Q_OBJECT

    QMdiArea* FArea = nullptr;
    // FSession is shared by every grid the tests open. FGrid is null when no grid is open. FSounds
    // records each sound played, and is parented to the test object.
    TXwdSession FSession;
    TXwdGameGridForm* FGrid = nullptr;
    RecordingSoundPlayer* FSounds = nullptr;

    // A side of 5 * cell + 1 gives five squares plus the closing outline; for cell 20 that is 101
    // pixels. The frame is sized so that its inside has that size, and the global CellSize must
    // then equal cell. Setting XwdGameGridForm lets code that reaches the grid through the global
    // use this one.
    void Open(int cell)
    {
        FGrid = new TXwdGameGridForm(FArea, &FSession);
        XwdGameGridForm = FGrid;
        const int side = 5 * cell + 1;
        FGrid->Frame()->resize(FGrid->Frame()->OuterSizeFor(QSize(side, side)));
        QCOMPARE(CellSize, cell);
    }

private slots:
    void initTestCase()
    {
        // In test mode the settings file lives apart from the user's, and removing it makes the
        // run start from the defaults.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(XwdSettings::FilePath());
        XwdProcs = new TXwdProcs(this);
        FSounds = InstallRecordingSounds(this);
        FArea = new QMdiArea;
        FArea->resize(800, 600);
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
    }

    // Each test sees the same globals and a fresh puzzle, and an empty sound record, so each
    // verdict row compares only the sounds it caused.
    void init()
    {
        ClassicMode = false;
        SoundsEnabled = 1;
        WorkAreaHeight = 600;
        BaseCellSize = 30;
        FSounds->played.clear();
        MakeScoringPuzzle();
    }

    void cleanup()
    {
        // FGrid is reset so that a test which never calls Open does not make cleanup delete a
        // stale frame.
        if (FGrid)
            delete FGrid->Frame();
        FGrid = nullptr;
    }

    void cleanupTestCase() { delete FArea; }

    // --- the card -------------------------------------------------------------

    void cardAsDesigned()
    {
        TScoreForm card;
        QCOMPARE(card.windowTitle(), QStringLiteral("Score Card"));
        QCOMPARE(card.size(), QSize(330, 179));
        // Equal minimum and maximum sizes mean the card cannot be resized.
        QCOMPARE(card.minimumSize(), card.maximumSize());
        const Qt::WindowFlags flags = card.windowFlags();
        // The mask separates the window type from the hint flags, so the type must be exactly a
        // tool window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(card.Image1->geometry(), QRect(208, 12, 113, 130));
        QVERIFY(!card.Image1->pixmap().isNull());
        QCOMPARE(card.BannerLbl->geometry(), QRect(8, 86, 243, 27));
        QCOMPARE(card.BannerLbl->font().family(), QStringLiteral("Arial"));
        VerifyBannerFits(card);
        QCOMPARE(card.CheatLbl->geometry(), QRect(86, 112, 86, 14));
        QCOMPARE(card.CheatLbl->text(), QStringLiteral("(but you cheated)"));
        QCOMPARE(card.CheatLbl->font().pixelSize(), 11);
        QVERIFY(card.CheatLbl->isHidden());
        // Image first: the labels lie over it.
        QVERIFY(card.children().indexOf(card.Image1) < card.children().indexOf(card.BannerLbl));

        struct Row {
            QPushButton* button;
            const char* caption;
            int left;
            const char* family;
            bool enabled;
        };
        // The buttons start 80 pixels apart (8, 88, 168, 248) and are 75 wide, which leaves
        // 5-pixel gaps. Show Errors alone uses a different font family, and only Start Over and
        // Cancel start enabled.
        const Row rows[] = {
            {card.ShowErrsBtn, "Show &Errors", 8, "MS Sans Serif", false},
            {card.StartOverBtn, "&Start Over", 88, "Arial", true},
            {card.DeleteBtn, "&Recycle Bin", 168, "Arial", false},
            {card.CancelBtn, "&Cancel", 248, "Arial", true},
        };
        for (const Row& r : rows) {
            QCOMPARE(r.button->text(), QString::fromLatin1(r.caption));
            QCOMPARE(r.button->geometry(), QRect(r.left, 148, 75, 25));
            QCOMPARE(r.button->font().family(), QString::fromLatin1(r.family));
            QCOMPARE(r.button->font().pixelSize(), 11);
            QCOMPARE(r.button->isEnabled(), r.enabled);
            QCOMPARE(r.button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        }
        // A disabled button still looks disabled.
        QVERIFY(card.DeleteBtn->palette().color(QPalette::Disabled, QPalette::ButtonText) != QColor(Qt::black));
        // Tab order runs from Cancel back to Show Errors, the reverse of the buttons'
        // left-to-right order.
        QCOMPARE(card.CancelBtn->nextInFocusChain(), card.DeleteBtn);
        QCOMPARE(card.DeleteBtn->nextInFocusChain(), card.StartOverBtn);
        QCOMPARE(card.StartOverBtn->nextInFocusChain(), card.ShowErrsBtn);
    }

    void cardResults_data()
    {
        // The close box and Escape both must give Cancel's result, 2.
        QTest::addColumn<int>("button"); // 0..3 as below; -1 the close box, -2 Escape
        QTest::addColumn<int>("result");
        QTest::newRow("Show Errors") << 0 << 6;
        QTest::newRow("Start Over") << 1 << 4;
        QTest::newRow("Recycle Bin") << 2 << 3;
        QTest::newRow("Cancel") << 3 << 2;
        QTest::newRow("close box") << -1 << 2;
        QTest::newRow("Escape") << -2 << 2;
    }

    void cardResults()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        TScoreForm card;
        card.open();
        QVERIFY(card.isVisible());
        QPushButton* const buttons[] = {card.ShowErrsBtn, card.StartOverBtn, card.DeleteBtn, card.CancelBtn};
        if (button >= 0) {
            // A disabled button ignores click(), so each button is enabled first whatever the
            // verdict state is.
            buttons[button]->setEnabled(true); // whatever the verdict was
            buttons[button]->click();
        } else if (button == -1) {
            card.close();
        } else {
            QTest::keyClick(&card, Qt::Key_Escape);
        }
        QVERIFY(!card.isVisible());
        QCOMPARE(card.result(), result);
    }

    void verdict_data()
    {
        // Each grid value names one change made after Solve: a wrong letter at (2, 4), an emptied
        // square at (5, 5), or an entry written at (3, 3).
        QTest::addColumn<QString>("grid"); // "solved", "one wrong", "one empty", "space filled"
        QTest::addColumn<bool>("cheated");
        // With sounds at 0 nothing is played; at 1 or 2 a correct grid plays 2 and a wrong one
        // plays 3.
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("solved") << "solved" << false << 1 << true << false << QList<int>{2};
        QTest::newRow("solved with aids") << "solved" << true << 1 << true << true << QList<int>{2};
        QTest::newRow("solved, speech") << "solved" << false << 2 << true << false << QList<int>{2};
        QTest::newRow("solved, silent") << "solved" << true << 0 << true << true << QList<int>{};
        QTest::newRow("one wrong") << "one wrong" << true << 1 << false << false << QList<int>{3};
        QTest::newRow("one empty") << "one empty" << false << 2 << false << false << QList<int>{3};
        QTest::newRow("one empty, silent") << "one empty" << false << 0 << false << false << QList<int>{};
        QTest::newRow("space filled") << "space filled" << false << 1 << false << false << QList<int>{3};
    }

    void verdict()
    {
        QFETCH(QString, grid);
        QFETCH(bool, cheated);
        QFETCH(int, sounds);
        QFETCH(bool, correct);
        QFETCH(bool, note);
        QFETCH(QList<int>, played);
        Solve();
        if (grid == QLatin1String("one wrong"))
            Puzzle.SetEntry(2, 4, 'X');
        else if (grid == QLatin1String("one empty"))
            Puzzle.SetEntry(5, 5, 0);
        else if (grid == QLatin1String("space filled"))
            Puzzle.SetEntry(3, 3, 'X');
        // The grid is opened only after the entries are set, at 20-pixel squares.
        Open(20);
        Game().SetCheated(cheated);
        SoundsEnabled = sounds;

        TScoreForm card;
        // The last showing's state is overwritten, whatever it was.
        card.BannerLbl->setText(QStringLiteral("stale"));
        // Each control is put in the state opposite to the expected one, so the checks pass only
        // if open() sets every one of them.
        card.CheatLbl->setVisible(!note);
        card.ShowErrsBtn->setEnabled(correct);
        card.DeleteBtn->setEnabled(!correct);
        card.open();
        QCOMPARE(card.BannerLbl->text(),
                 QString::fromLatin1(correct ? "CONGRATULATIONS!" : "PUZZLE INCORRECT!"));
        QCOMPARE(card.BannerLbl->palette().color(QPalette::WindowText),
                 correct ? QColor(0, 0, 128) : QColor(255, 0, 0));
        QCOMPARE(card.ShowErrsBtn->isEnabled(), !correct);
        QCOMPARE(card.DeleteBtn->isEnabled(), correct);
        QCOMPARE(card.CheatLbl->isVisible(), note);
        VerifyBannerFits(card);
        QCOMPARE(QList<int>(FSounds->played.begin(), FSounds->played.end()), played);
        card.CancelBtn->click();
    }

    // --- the celebration ------------------------------------------------------

    void celebrationPaintsAnswerLettersInPlace_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("plain") << false;
        QTest::newRow("classic") << true;
    }

    void celebrationPaintsAnswerLettersInPlace()
    {
        QFETCH(bool, classic);
        ClassicMode = classic;
        XwdSettings::WriteSetting(QStringLiteral("FontSize"), 15); // 20 points in 40-pixel squares
        Open(40);
        // Where the grid's own drawing puts each answer letter.
        Solve();
        // Comparing the solved canvas with the empty one gives, square by square, the box in which
        // the grid draws that answer letter.
        FGrid->FormPaint();
        const QImage solved = FGrid->Canvas().copy();
        MakeScoringPuzzle();
        FGrid->FormPaint();
        const QImage empty = FGrid->Canvas().copy();

        QImage during;
        // The timer can fire only if Celebrate runs the event loop while it works. If it does not,
        // during stays null and the check after it fails.
        QTimer::singleShot(150, this, [&] { during = FGrid->Canvas().copy(); });
        QElapsedTimer clock;
        clock.start();
        FGrid->Celebrate();
        QVERIFY(clock.elapsed() >= 240); // 120 pauses of 2 ms
        QVERIFY(!during.isNull());

        int coloured = 0;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                const int n = Count(during, Inside(x, y), IsCelebrationColour);
                coloured += n;
                // Black squares and the square whose answer is a space must show no celebration
                // colour.
                if (Puzzle.IsBlack(x, y) || Puzzle.Answer(x, y) == ' ') {
                    QCOMPARE(n, 0);
                    continue;
                }
                // Coloured pixels only where the grid draws that letter.
                const QRect letter = DiffBox(solved, empty, Inside(x, y));
                QVERIFY(!letter.isEmpty());
                for (int py = Inside(x, y).top(); py <= Inside(x, y).bottom(); ++py)
                    for (int px = Inside(x, y).left(); px <= Inside(x, y).right(); ++px)
                        if (IsCelebrationColour(during.pixel(px, py)))
                            QVERIFY2(letter.contains(px, py),
                                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        // The count over all squares guards against a celebration that draws too little to test.
        QVERIFY2(coloured > 100, qPrintable(QString::number(coloured)));
        // The entries were empty: the full repaint at the end shows them so.
        QCOMPARE(FGrid->Canvas(), empty);
        // The font setting is removed so that later tests start from the default size.
        QFile::remove(XwdSettings::FilePath());
    }

    // --- the error crosses ----------------------------------------------------

    void crossesOverWrongAndEmptySquaresUntilRepainted()
    {
        Solve();
        Puzzle.SetEntry(2, 1, 'X');   // wrong
        Puzzle.SetEntry(4, 4, 0);     // empty
        Puzzle.SetEntry(1, 3, 'j');   // wrong case
        // Opening at 24-pixel squares puts square (x, y) at pixel ((x - 1) * 24, (y - 1) * 24);
        // square (2, 1), for example, starts at (24, 0).
        Open(24);
        FGrid->MarkErrors();
        const QList<QPoint> crossed = {{2, 1}, {1, 3}, {4, 4}};
        const QImage& img = FGrid->Canvas();
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                const int red = Count(img, Inside(x, y), IsRed);
                if (crossed.contains(QPoint(x, y))) {
                    QVERIFY2(red > 20, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    // The strokes run between the stated corners and cross in the middle.
                    const QPoint corner((x - 1) * 24, (y - 1) * 24);
                    // (6, 6) to (19, 19) and (19, 6) to (6, 19) lie on the two diagonals, and (12,
                    // 12) is where they cross. (3, 3) lies before the strokes begin, and (12, 4)
                    // lies off both of them.
                    for (const QPoint& p : {QPoint(6, 6), QPoint(19, 19), QPoint(19, 6), QPoint(6, 19),
                                            QPoint(12, 12)})
                        QVERIFY(IsRed(img.pixel(corner + p)));
                    QVERIFY(!IsRed(img.pixel(corner + QPoint(3, 3))));
                    QVERIFY(!IsRed(img.pixel(corner + QPoint(12, 4))));
                } else {
                    QCOMPARE(red, 0); // right, black, and the empty space answer
                }
            }
        // On the screen too.
        QVERIFY(Count(FGrid->grab().toImage(), Inside(2, 1), IsRed) > 20);

        // Redrawing one square (as typing does) takes its cross away only.
        FGrid->DrawSquare(24, 0, 0, Qt::white);
        // After the call, square (2, 1), whose top-left pixel is (24, 0), has lost its red while
        // (4, 4) keeps its cross.
        QCOMPARE(Count(FGrid->Canvas(), Inside(2, 1), IsRed), 0);
        QVERIFY(Count(FGrid->Canvas(), Inside(4, 4), IsRed) > 20);

        // A full repaint clears every cross from the canvas. Processing events then lets the
        // widget update before it is grabbed.
        FGrid->FormPaint();
        QCOMPARE(Count(FGrid->Canvas(), FGrid->Canvas().rect(), IsRed), 0);
        QCoreApplication::processEvents();
        QCOMPARE(Count(FGrid->grab().toImage(), FGrid->Canvas().rect(), IsRed), 0);
    }
};

int main(int argc, char** argv)
{
    // Widgets need a QApplication. qExec runs every private slot and returns nonzero if any test
    // fails.
    QApplication app(argc, argv);
    TestScore tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_score.moc"
