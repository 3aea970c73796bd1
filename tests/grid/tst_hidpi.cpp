// On a high-density screen (run with QT_SCALE_FACTOR 2 or 1.5): the grid,
// the preferences preview and the pictures are drawn with the screen's own
// pixels, in the layout's logical sizes. At 2 a drawing blown up from 1x
// would show only uniform 2 x 2 blocks of device pixels; drawn at device
// resolution, a letter's or a slanted edge's blocks are mixed.

#include "ScoringGrid.h"
#include "XwdGame.h"
#include "XwdGamePrefUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGridPreview.h"
#include "XwdResources.h"
#include "XwdSession.h"
#include "XwdSettings.h"

#include <QFile>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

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

    // What the window shows, at its device pixel ratio.
    QImage Shown() const
    {
        QCoreApplication::processEvents();
        return FGrid->grab().toImage();
    }

    // Every outline of the 5 x 5 grid, probed through the letter squares of
    // row 4 and column 1.
    void VerifyCleanOutlines(const QImage& shot) { VerifyCleanOutlines(shot, CellSize, 5, Navy, Cream); }

    static void VerifyCleanOutlines(const QImage& shot, int cell, int squares, QRgb line, QRgb fill)
    {
        const int across = int((3 * cell + cell / 2) * shot.devicePixelRatio()); // row 4
        const int down = int(cell / 2 * shot.devicePixelRatio());                // column 1
        for (int at = 0; at <= squares * cell && !QTest::currentTestFailed(); at += cell) {
            VerifyCleanLine(shot, at, across, true, line, fill);
            VerifyCleanLine(shot, at, down, false, line, fill);
        }
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(XwdSettings::FilePath());
        XwdProcs = new TXwdProcs(this);
        FArea = new QMdiArea;
        FArea->resize(800, 600);
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
        FRatio = FArea->devicePixelRatioF();
        QVERIFY2(FRatio > 1, "run with QT_SCALE_FACTOR 2 or 1.5");
        // The window starts on the first screen, the densest.
        QCOMPARE(FRatio, qApp->devicePixelRatio());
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
        MakeScoringPuzzle();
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

    // The score card's effects draw on the grid's canvas, at its ratio.
    void errorCrossAtDevicePixels()
    {
        Open(30);
        Puzzle.SetEntry(2, 1, 'Q'); // its answer is B
        FGrid->MarkErrors();
        const QImage shot = Shown();
        QCOMPARE(FGrid->Canvas().devicePixelRatio(), FRatio);
        const QRect square = DeviceRect(shot, Inside(2, 1));
        // The same cross at 1x covers about 1 / ratio^2 as many pixels.
        QImage design(151, 151, QImage::Format_RGB32);
        design.fill(Qt::white);
        {
            QPainter p(&design);
            TSquarePainter::Prepare(p);
            TGridGeometry g;
            g.CellSize = 30;
            TSquarePainter::PaintErrorCross(p, g, QPoint(2, 1));
        }
        const qreal scaled = Count(design, Inside(2, 1), IsRed) * FRatio * FRatio;
        const int red = Count(shot, square, IsRed);
        QVERIFY2(qAbs(red - scaled) <= scaled / 4,
                 qPrintable(QStringLiteral("%1 red pixels, %2 expected").arg(red).arg(scaled)));
        if (FRatio == 2)
            QVERIFY(MixedBlocks(shot, square) > 8);
    }

    void celebrationAtDevicePixels()
    {
        Open(40);
        QImage during;
        QTimer::singleShot(100, this, [&] { during = FGrid->Canvas().copy(); });
        FGrid->Celebrate();
        QVERIFY(!during.isNull());
        QCOMPARE(during.devicePixelRatio(), FRatio);
        QVERIFY(Count(during, during.rect(), IsCelebrationColour) > 100);
        // Nothing but the letters can mix a block: the grid has no entries.
        if (FRatio == 2)
            QVERIFY(MixedBlocks(during, during.rect()) > 20);
    }

    // --- the preferences preview ----------------------------------------

    void previewAtDevicePixels()
    {
        TXwdGamePrefForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.PageControl->setCurrentWidget(form.ViewPage);
        QCOMPARE(form.GridPad->size(), QSize(169, 140));
        const QImage pad = form.GridPad->grab().toImage();
        QCOMPARE(pad.devicePixelRatio(), FRatio);
        QCOMPARE(pad.size(), QSize(169, 140) * FRatio);
        // Rows 4 and column 1 are letter squares; seven 20-pixel squares
        // fill the pad's width and more.
        VerifyCleanOutlines(pad, BaseCellSize, 7, Navy, Cream); // the colours in the settings
        if (FRatio == 2) {
            const QRect letter = DeviceRect(pad, QRect(1, 1, BaseCellSize - 1, BaseCellSize - 1));
            QVERIFY(MixedBlocks(pad, letter) > 4);
        }
    }

    // --- pictures ------------------------------------------------------------

    void picturesAtTheScreensRatio_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("slanted"); // has curves, slants or text
        QTest::newRow("logo") << XwdRes::Logo() << QSize(418, 305) << true;
        QTest::newRow("look in") << XwdRes::LookInPicture() << QSize(257, 21) << true;
        QTest::newRow("FICO2") << XwdRes::Fico2() << QSize(16, 16) << true;
        QTest::newRow("import") << XwdRes::ImportPicture() << QSize(16, 16) << true;
        QTest::newRow("clock face") << XwdRes::ClockBackground() << QSize(115, 26) << true;
        QTest::newRow("score card") << XwdRes::ScoreCardPicture() << QSize(113, 130) << true;
        QTest::newRow("arrangement") << XwdRes::ArrangementPicture() << QSize(175, 126) << false;
        QTest::newRow("about logo") << XwdRes::AboutLogo() << QSize(73, 77) << true;
        QTest::newRow("about name") << XwdRes::AboutName() << QSize(241, 56) << true;
    }

    // Drawn for the densest screen's pixels in the designed logical size. A
    // drawing of upright rectangles only looks the same either way.
    void picturesAtTheScreensRatio()
    {
        QFETCH(QPixmap, picture);
        QFETCH(QSize, size);
        QFETCH(bool, slanted);
        QCOMPARE(picture.devicePixelRatio(), FRatio);
        QCOMPARE(picture.size(), size * FRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        if (FRatio == 2 && slanted) {
            const QImage image = picture.toImage();
            QVERIFY(MixedBlocks(image, image.rect()) > 40);
        }
    }

    void iconsAtTheScreensRatio()
    {
        QList<QIcon> icons;
        for (const char* name : {"open", "save", "letter", "word", "cheat", "score", "clock", "print",
                                 "dict", "exit"})
            icons << XwdRes::ToolPicture(QLatin1String(name));
        icons << XwdRes::MenuPicture(0) << XwdRes::MenuPicture(1) << XwdRes::MenuPicture(2)
              << XwdRes::PauseGlyph();
        int mixed = 0;
        for (const QIcon& icon : icons) {
            const QPixmap normal = icon.pixmap(QSize(16, 16), FRatio);
            QCOMPARE(normal.devicePixelRatio(), FRatio);
            QCOMPARE(normal.size(), QSize(16, 16) * FRatio);
            const QImage image = normal.toImage();
            mixed += MixedBlocks(image, image.rect());
            // A disabled button's picture is the style's greyed copy, as sharp.
            const QPixmap disabled = icon.pixmap(QSize(16, 16), FRatio, QIcon::Disabled);
            QCOMPARE(disabled.size(), normal.size());
            QVERIFY(disabled.toImage() != normal.toImage());
        }
        if (FRatio == 2)
            QVERIFY2(mixed > 100, qPrintable(QString::number(mixed)));
    }

    void cursorsAtTheScreensRatio_data()
    {
        QTest::addColumn<QCursor>("cursor");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::newRow("pencil") << XwdRes::PencilCursor() << XwdRes::PencilHotSpot;
        QTest::newRow("hand") << XwdRes::HandCursor() << XwdRes::HandHotSpot;
    }

    // 32 logical pixels; away from X11 the hot spot is logical too, and it
    // lies on the drawing at the screen's pixels.
    void cursorsAtTheScreensRatio()
    {
        QFETCH(QCursor, cursor);
        QFETCH(QPoint, hotSpot);
        QCOMPARE(cursor.pixmap().devicePixelRatio(), FRatio);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32) * FRatio);
        QCOMPARE(cursor.hotSpot(), hotSpot);
        const QImage image = cursor.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel((QPointF(hotSpot) * FRatio).toPoint())) >= 128);
    }

    void newScreenMakesTheCanvasAgain_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("shown: painted on arrival") << false;
        QTest::newRow("hidden: typed into before any paint") << true;
    }

    // Moved to a screen of another ratio, the grid is drawn for that
    // screen's pixels, whole, whether a paint or a typed letter comes first.
    void newScreenMakesTheCanvasAgain()
    {
        QFETCH(bool, hidden);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2 || screens[1]->devicePixelRatio() == FRatio)
            QSKIP("needs a second screen of another ratio");
        const qreal ratio = screens[1]->devicePixelRatio();
        Open(30);
        Game().SetCurrentWord(QPoint(2, 2), 1);
        if (hidden)
            FGrid->Frame()->hide();
        FArea->setScreen(screens[1]);
        QCOMPARE(FGrid->devicePixelRatioF(), ratio);
        FGrid->FormKeyPress('W');
        QCOMPARE(FGrid->Canvas().devicePixelRatio(), ratio);
        QCOMPARE(FGrid->Canvas().size(), QSize(151, 151) * ratio);
        VerifyCleanOutlines(FGrid->Canvas());
        QVERIFY(Count(FGrid->Canvas(), DeviceRect(FGrid->Canvas(), Inside(2, 2)),
                      [](QRgb c) { return qGray(c) < 64; }) > 20);
        if (hidden)
            FGrid->Frame()->show();
        VerifyCleanOutlines(Shown());

        // And back.
        FArea->setScreen(screens[0]);
        const QImage back = Shown();
        QCOMPARE(back.devicePixelRatio(), FRatio);
        QCOMPARE(FGrid->Canvas().devicePixelRatio(), FRatio);
        VerifyCleanOutlines(back);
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
