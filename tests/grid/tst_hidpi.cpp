// On a high-density screen (run with QT_SCALE_FACTOR 2 or 1.5): the grid,
// the preferences preview and the pictures are drawn with the screen's own
// pixels, in the layout's logical sizes. At 2 a drawing blown up from 1x
// would show only uniform 2 x 2 blocks of device pixels; drawn at device
// resolution, a letter's or a slanted edge's blocks are mixed.

#include "ScoreUnit.h"
#include "XwdGame.h"
#include "XwdGamePrefUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGridPreview.h"
#include "XwdResources.h"
#include "XwdScoring.h"
#include "XwdSession.h"
#include "XwdSettings.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// 5 x 5, '#' black. Row 2 is one across word of five letter squares.
const char* const Small[5] = {"AB#CD", "EFGHI", "J#Z#K", "LMNOP", "QR#ST"};

void MakePuzzle()
{
    Puzzle.Clear();
    Puzzle.SetSize(5);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const char c = Small[y - 1][x - 1];
            Puzzle.SetAnswer(x, y, c == '#' ? BlockChar : std::uint8_t(c));
        }
}

const QRgb Navy = qRgb(0, 0, 128);
const QRgb Cream = qRgb(255, 251, 240);

// Device pixels of image (at its own ratio) inside the logical rectangle.
QRect DeviceRect(const QImage& image, const QRect& logical)
{
    const qreal r = image.devicePixelRatio();
    const QPoint tl(int(std::ceil(logical.left() * r)), int(std::ceil(logical.top() * r)));
    const QPoint br(int(std::floor((logical.right() + 1) * r)) - 1,
                    int(std::floor((logical.bottom() + 1) * r)) - 1);
    return QRect(tl, br) & image.rect();
}

// Aligned 2 x 2 blocks of device pixels inside area whose four pixels are
// not all alike: none in a picture enlarged from 1x to 2x.
int MixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    for (int y = area.top() + (area.top() & 1); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() + (area.left() & 1); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p
                     || image.pixel(x + 1, y + 1) != p;
        }
    return mixed;
}

int Count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixel(x, y));
    return n;
}

// The device pixels a one-pixel line at logical position line covers: its
// edges rounded to the nearest device pixel edge, as for every filled
// rectangle, so that neighbours neither overlap nor leave a gap. At 2 that
// is exactly two pixels.
QList<int> LinePixels(int line, qreal ratio)
{
    QList<int> pixels;
    for (int d = qRound(line * ratio); d < qRound((line + 1) * ratio); ++d)
        pixels << d;
    return pixels;
}

// Across a one-pixel line (vertical at logical x = line, probed along
// device row `across`, or horizontal when vertical is false): exactly its
// device pixels in the line colour, and the fill, untouched by any blend, on
// both sides of it.
void VerifyCleanLine(const QImage& image, int line, int across, bool vertical, QRgb lineColour,
                     QRgb fill)
{
    const QList<int> mine = LinePixels(line, image.devicePixelRatio());
    QVERIFY(!mine.isEmpty());
    for (int d = mine.first() - 2; d <= mine.last() + 2; ++d) {
        const QPoint p = vertical ? QPoint(d, across) : QPoint(across, d);
        if (!image.rect().contains(p))
            continue;
        const QRgb want = mine.contains(d) ? lineColour : fill;
        QVERIFY2(image.pixel(p) == want,
                 qPrintable(QStringLiteral("line %1, device pixel (%2, %3): %4, want %5")
                                .arg(line).arg(p.x()).arg(p.y())
                                .arg(image.pixel(p), 0, 16).arg(want, 0, 16)));
    }
}

bool IsRed(QRgb c)
{
    return c == qRgb(255, 0, 0);
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

    QMdiArea* FArea = nullptr;
    TXwdSession FSession;
    TXwdGameGridForm* FGrid = nullptr;
    qreal FRatio = 1;

    void Open(int cell)
    {
        FGrid = new TXwdGameGridForm(FArea, &FSession);
        XwdGameGridForm = FGrid;
        const int side = 5 * cell + 1;
        FGrid->Frame()->resize(FGrid->Frame()->OuterSizeFor(QSize(side, side)));
        QCOMPARE(CellSize, cell);
    }

    QRect Inside(int x, int y) const
    {
        return QRect((x - 1) * CellSize + 1, (y - 1) * CellSize + 1, CellSize - 1, CellSize - 1);
    }

    // What the window shows, at its device pixel ratio.
    QImage Shown() const
    {
        QCoreApplication::processEvents();
        return FGrid->grab().toImage();
    }

    // Every outline of the 5 x 5 grid, probed through the letter squares of
    // row 4 and column 1.
    void VerifyCleanOutlines(const QImage& shot)
    {
        const int across = int((3 * CellSize + CellSize / 2) * shot.devicePixelRatio()); // row 4
        const int down = int(CellSize / 2 * shot.devicePixelRatio());               // column 1
        for (int line = 0; line <= 5 * CellSize; line += CellSize) {
            VerifyCleanLine(shot, line, across, true, Navy, Cream);
            VerifyCleanLine(shot, line, down, false, Navy, Cream);
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(XwdSettings::FilePath());
        XwdProcs = new TXwdProcs(this);
        FRatio = qApp->devicePixelRatio();
        QVERIFY2(FRatio > 1, "run with QT_SCALE_FACTOR 2 or 1.5");
        FArea = new QMdiArea;
        FArea->resize(800, 600);
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
        // The window starts on the first screen.
        QCOMPARE(FArea->devicePixelRatioF(), QGuiApplication::screens().first()->devicePixelRatio());
        FRatio = FArea->devicePixelRatioF();
    }

    void init()
    {
        QFile::remove(XwdSettings::FilePath());
        XwdSettings::WriteSetting("FilledSqColor", "clNavy");
        XwdSettings::WriteSetting("BlankSqColor", "clCream");
        ClassicMode = false;
        WorkAreaHeight = 600;
        BaseCellSize = 20;
        GridResizeEnabled = true;
        MakePuzzle();
    }

    void cleanup()
    {
        if (FGrid)
            delete FGrid->Frame();
        FGrid = nullptr;
        FArea->setScreen(QGuiApplication::screens().first());
        QFile::remove(XwdSettings::FilePath());
    }

    void cleanupTestCase() { delete FArea; }

    // --- the grid window ---------------------------------------------------

    // The canvas holds the screen's pixels; the window keeps its logical size.
    void canvasAtTheScreensRatio()
    {
        Open(30);
        QCOMPARE(FGrid->size(), QSize(151, 151));
        QCOMPARE(FGrid->Geometry().DevicePixelRatio, FRatio);
        QCOMPARE(FGrid->Canvas().devicePixelRatio(), FRatio);
        QCOMPARE(FGrid->Canvas().size(), QSize(151, 151) * FRatio);
        const QImage shot = Shown();
        QCOMPARE(shot.devicePixelRatio(), FRatio);
        QCOMPARE(shot.size(), QSize(151, 151) * FRatio);
    }

    void gridLinesAreNotSmeared()
    {
        Open(30);
        VerifyCleanOutlines(Shown());
    }

    void typedLetterHasDeviceEdges()
    {
        if (FRatio != 2)
            QSKIP("blocks of 2 x 2 device pixels exist at ratio 2 only");
        Open(30);
        Game().SetCurrentWord(QPoint(2, 2), 1);
        FGrid->FormKeyPress('W');
        QCOMPARE(Puzzle.Entry(2, 2), std::uint8_t('W'));
        const QImage shot = Shown();
        const QRect square = DeviceRect(shot, Inside(2, 2));
        QVERIFY(Count(shot, square, [](QRgb c) { return qGray(c) < 64; }) > 40);
        const int mixed = MixedBlocks(shot, square);
        QVERIFY2(mixed >= 8, qPrintable(QString::number(mixed)));
        // The typed square's neighbours keep their outlines crisp.
        VerifyCleanOutlines(shot);
    }

    // The pointer has the 1x pointer's place and size, with finer steps.
    void pointerScaledFromItsDesign()
    {
        XwdSettings::WriteSetting("UseDork", 1);
        Open(30);
        Game().SetCurrentWord(QPoint(1, 2), 1);
        FGrid->FormPaint();
        const QImage shot = Shown();
        // At 1x: the across triangle (2, 9), (6, 13), (2, 17) of square (1, 2).
        const QRect design = QRect(2, 9, 5, 9).translated(0, 30);
        QRect ink;
        const QRect square = DeviceRect(shot, Inside(1, 2));
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                if (shot.pixel(x, y) == Navy)
                    ink |= QRect(x, y, 1, 1);
        const QRect want = DeviceRect(shot, design);
        // Exactly in place at 2; at 1.5 the design's edges fall inside pixels.
        const int slack = FRatio == 2 ? 0 : 1;
        QVERIFY2(qAbs(ink.left() - want.left()) <= slack && qAbs(ink.right() - want.right()) <= slack
                     && qAbs(ink.top() - want.top()) <= slack
                     && qAbs(ink.bottom() - want.bottom()) <= slack,
                 qPrintable(QStringLiteral("pointer at %1,%2 %3x%4, its design at %5,%6 %7x%8")
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height())));
        if (FRatio == 2)
            QVERIFY(MixedBlocks(shot, ink) > 0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestHiDpi tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_hidpi.moc"
