// The grid window: sizing and snapping, the settings it reads, and the
// pixels it paints (outlines, fills, pointer, highlight, numbers, letters).

#include "XwdGame.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"
#include "XwdSettings.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 5 x 5, '#' black, '_' an answer that is a space. Words: row 2 across
// (1..5), column 1 down (1..5), column 3 down (rows 2..4).
const char* const Small[5] = {"AB#CD", "EFGHI", "J#_#K", "LMNOP", "QR#ST"};

// Rebuilds the global Puzzle from a fresh Clear. With no rows every square gets answer 'A';
// otherwise '#' becomes BlockChar and '_' a space. Each of the size rows must hold at least size
// characters.
void MakePuzzle(int size, const char* const* rows = nullptr)
{
    Puzzle.Clear();
    Puzzle.SetSize(std::int16_t(size));
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x) {
            // Squares are 1-based while the row strings are 0-based, hence the minus ones.
            const char c = rows ? rows[y - 1][x - 1] : 'A';
            Puzzle.SetAnswer(x, y, c == '#' ? BlockChar : c == '_' ? ' ' : std::uint8_t(c));
        }
}

// Top-left pixel of 1-based square (x, y). Neighbours share an outline, so at CellSize 30 square
// (2, 2) starts at (30, 30), the same column as the right edge of square (1, 2).
QPoint Corner(int x, int y)
{
    return QPoint((x - 1) * CellSize, (y - 1) * CellSize);
}

// The pixels strictly inside square (x, y)'s outline.
QRect Inside(int x, int y)
{
    // Skips the outline pixel on each side, so at CellSize 30 square (1, 1) gives (1, 1, 29, 29)
    // and leaves columns 0 and 30 to the outlines.
    return QRect(Corner(x, y) + QPoint(1, 1), QSize(CellSize - 1, CellSize - 1));
}

// Bounding box of the pixels in area that are not background.
QRect InkBox(const QImage& image, const QRect& area, QRgb background)
{
    // The box starts null, and uniting a null QRect with a pixel yields just that pixel. When
    // every pixel matches the background, the null box comes back, so comparing with QRect() means
    // the area is one uniform colour.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts a pixel as dark when its qGray value is below 128, which takes in black and navy letters
// or numbers. Returns at the first hit, and an empty area gives false.
bool HasDark(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// Exact match over the whole image, so anti-aliased edges of a colour are not counted.
int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The exact values the tests expect on the canvas; Navy and Cream are what the settings "clNavy"
// and "clCream" are checked to load as.
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Navy = qRgb(0, 0, 128);
const QRgb Cream = qRgb(255, 251, 240);

} // namespace

// Each test opens a fresh grid form inside one MDI area shared by the whole run. init resets the
// process-wide globals the form reads, and cleanup deletes the form's frame.
class TestXwdGameGrid : public QObject {
    Q_OBJECT

private:
    // Serves as HOME for the run, so the settings file the tests write and remove lives inside it.
    QTemporaryDir FHome;
    // Created in initTestCase and deleted in cleanupTestCase; every grid frame is placed in it.
    QMdiArea* FArea = nullptr;
    TXwdSession FSession;
    // Null between tests; cleanup uses it to find the frame to delete.
    TXwdGameGridForm* FGrid = nullptr;

    void Open()
    {
        FGrid = new TXwdGameGridForm(FArea, &FSession);
        // The global is checked in cleanup to be null again once the frame has gone.
        XwdGameGridForm = FGrid;
    }

    // Resizes the frame so that the client holds squares of cell pixels;
    // the resize handler then sets CellSize and repaints.
    void SetCell(int cell)
    {
        // Adds one pixel for the outline that closes the grid, so 5 squares of 30 need 5 * 30 + 1
        // = 151 client pixels. OuterSizeFor turns that client size into the frame size to resize
        // to.
        const int side = Puzzle.GridSize() * cell + 1;
        FGrid->Frame()->resize(FGrid->Frame()->OuterSizeFor(QSize(side, side)));
        QCOMPARE(CellSize, cell);
    }

    // The form widget is the client area, and the tests expect it to be an exact square of whole
    // cells plus one pixel.
    QSize ClientSize() const { return FGrid->size(); }

private slots:
    void initTestCase()
    {
        // Settings of its own, apart from the tests running beside it.
        QVERIFY(FHome.isValid());
        // Settings are found through HOME; clearing XDG_CONFIG_HOME keeps them from going anywhere
        // else.
        qputenv("HOME", QFile::encodeName(FHome.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
        // A leftover file from an earlier run would otherwise turn the "defaults" cases into
        // stored ones.
        QFile::remove(XwdSettings::FilePath());
        RegisterCursor(2, QCursor(Qt::CrossCursor)); // stands in for the pencil
        FArea = new QMdiArea;
        FArea->resize(1200, 900);
        // The area is shown and exposed so that resizes, captions and grab() behave as on screen.
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
    }

    void init()
    {
        // Globals and the settings file persist across tests, so each test starts from one known
        // state: work area 600, base cell 20, resizing on and the Small puzzle.
        QFile::remove(XwdSettings::FilePath());
        ClassicMode = false;
        WorkAreaHeight = 600;
        BaseCellSize = 20;
        GridResizeEnabled = true;
        MakePuzzle(5, Small);
    }

    void cleanup()
    {
        // Tests that delete the form themselves leave FGrid null, and this guard skips the delete
        // for them.
        if (FGrid)
            delete FGrid->Frame();
        FGrid = nullptr;
        QVERIFY(XwdGameGridForm == nullptr);
        QFile::remove(XwdSettings::FilePath());
    }

    void cleanupTestCase() { delete FArea; }

    // --- sizing -----------------------------------------------------------

    void chooseCellSize_data()
    {
        QTest::addColumn<int>("workArea");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("caption");
        QTest::addColumn<int>("cell");
        // The caption height goes in as the third argument. A work area too small for even one
        // pixel per square still yields 1, never 0.
        QTest::newRow("one step") << 600 << 15 << 17 << 36;
        QTest::newRow("several steps") << 60 << 5 << 17 << 6;
        QTest::newRow("too small stops at 1") << 30 << 15 << 17 << 1;
    }

    void chooseCellSize()
    {
        QFETCH(int, workArea);
        QFETCH(int, size);
        QFETCH(int, caption);
        QFETCH(int, cell);
        QCOMPARE(TXwdGameGridForm::ChooseCellSize(workArea, size, caption), cell);
    }

    // Pixels on a shared outline belong to the square right of or below it.
    void squareGeometry_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<QRect>("rect");
        // Each row gives a pixel and the square it falls in, then that square's rect. The rect is
        // cell + 1 wide because it includes both outlines.
        QTest::newRow("first pixel") << 30 << QPoint() << QPoint(0, 0) << QPoint(1, 1) << QRect(0, 0, 31, 31);
        QTest::newRow("last pixel inside") << 30 << QPoint() << QPoint(29, 29) << QPoint(1, 1) << QRect(0, 0, 31, 31);
        // Pixel (30, 59) at cell 30 lies on the outline shared by squares 1 and 2, and the square
        // is (2, 2) because 30 / 30 + 1 = 2 and 59 / 30 + 1 = 2.
        QTest::newRow("shared outline") << 30 << QPoint() << QPoint(30, 59) << QPoint(2, 2) << QRect(30, 30, 31, 31);
        // With origin (5, 7) and cell 10, pixel (15, 16) gives (15 - 5) / 10 + 1 = 2 and (16 - 7)
        // / 10 + 1 = 1. The rect's left edge is 5 + (2 - 1) * 10 = 15.
        QTest::newRow("with an origin") << 10 << QPoint(5, 7) << QPoint(15, 16) << QPoint(2, 1) << QRect(15, 7, 11, 11);
        // Pixel 4 is one left of origin 5, and the expected column is 0, so the division rounds
        // down rather than toward zero, which would give 1. The rect left is 5 + (0 - 1) * 10 =
        // -5.
        QTest::newRow("left of the origin") << 10 << QPoint(5, 7) << QPoint(4, 7) << QPoint(0, 1) << QRect(-5, 7, 11, 11);
        // With cell 0 the expected square (4, 3) equals the pixel plus one, as with a cell of 1,
        // while the rect uses 0 and so is 1 x 1 at the origin.
        QTest::newRow("no cell size") << 0 << QPoint() << QPoint(3, 2) << QPoint(4, 3) << QRect(0, 0, 1, 1);
    }

    void squareGeometry()
    {
        QFETCH(int, cell);
        QFETCH(QPoint, origin);
        QFETCH(QPoint, pixel);
        QFETCH(QPoint, square);
        TGridGeometry g;
        g.CellSize = cell;
        g.Origin = origin;
        QCOMPARE(g.SquareAt(pixel), square);
        QTEST(g.SquareRect(square), "rect");
        // Each size is 15 * cell + 1; for the cell-0 row that comes to a single pixel.
        QCOMPARE(g.GridPixelSize(15), QSize(15 * cell + 1, 15 * cell + 1));
    }

    void sizesFromWorkAreaWithoutSavedBounds()
    {
        MakePuzzle(15);
        Open();
        const int h = FGrid->Frame()->SmallCaptionHeight();
        QVERIFY(h > 0);
        QCOMPARE(CellSize, TXwdGameGridForm::ChooseCellSize(600, 15, h));
        // With no saved bounds the frame is placed at (8, 8) and the cell comes from the work area
        // height.
        QCOMPARE(FGrid->Frame()->pos(), QPoint(8, 8));
        const int side = 15 * CellSize + 1;
        QCOMPARE(ClientSize(), QSize(side, side));
        QCOMPARE(FGrid->Canvas().size(), QSize(side, side));
    }

    void sizesFromSavedBounds()
    {
        MakePuzzle(15);
        XwdSettings::WriteSetting("ScreenBoundsGrid", "100,50,400,380");
        Open();
        // 391 = 15 * 26 + 1, the largest whole-square client that fits the saved bounds.
        QCOMPARE(CellSize, 26);
        QCOMPARE(FGrid->Frame()->pos(), QPoint(100, 50));
        QCOMPARE(ClientSize(), QSize(391, 391)); // the saved height is not used
    }

    void badSavedBoundsPlaceAsIfNoneWereStored()
    {
        MakePuzzle(15);
        XwdSettings::WriteSetting("ScreenBoundsGrid", "100,50,wide,380");
        QStringList shown;
        // The hook collects the error text in place of a message box.
        GeneralErrorBox = [&shown](const QString& m) { shown << m; };
        Open();
        // Cleared before the checks, because a failed QCOMPARE returns at once and would leave the
        // hook holding a reference to the dead local list.
        GeneralErrorBox = nullptr;
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains("100,50,wide,380"), qPrintable(shown.first()));
        QCOMPARE(CellSize, TXwdGameGridForm::ChooseCellSize(600, 15, FGrid->Frame()->SmallCaptionHeight()));
        QCOMPARE(FGrid->Frame()->pos(), QPoint(8, 8));
        QCOMPARE(ClientSize(), QSize(15 * CellSize + 1, 15 * CellSize + 1));
        // The bad value stays in the settings file; opening does not overwrite it.
        QCOMPARE(XwdSettings::ReadSetting("ScreenBoundsGrid", ""), QStringLiteral("100,50,wide,380"));
    }

    void resizeSnapsToWholeSquares_data()
    {
        QTest::addColumn<QSize>("delta");
        QTest::addColumn<int>("cellChange");
        // Starting from a 26-pixel cell on 15 squares, only width changes can alter the cell.
        // Widening by up to 13 keeps it, widening by 14 adds one, and narrowing by 2 loses one.
        QTest::newRow("wider by 1") << QSize(1, 0) << 0;
        QTest::newRow("wider by Size-2") << QSize(13, 0) << 0;
        QTest::newRow("wider by Size-1") << QSize(14, 0) << 1;
        QTest::newRow("narrower by 1") << QSize(-1, 0) << 0;
        QTest::newRow("narrower by 2") << QSize(-2, 0) << -1;
        // Height alone never changes the cell, and the client is snapped back to a square.
        QTest::newRow("taller only") << QSize(0, 40) << 0;
        QTest::newRow("lower only") << QSize(0, -40) << 0;
    }

    void resizeSnapsToWholeSquares()
    {
        QFETCH(QSize, delta);
        QFETCH(int, cellChange);
        MakePuzzle(15);
        XwdSettings::WriteSetting("ScreenBoundsGrid", "100,50,400,380");
        Open();
        const int before = CellSize;
        const QRect frame = FGrid->Frame()->geometry();
        // Only the size changes; the frame must keep its top-left corner, which is checked below.
        FGrid->Frame()->resize(frame.size() + delta);
        QCOMPARE(CellSize, before + cellChange);
        const int side = 15 * CellSize + 1;
        QCOMPARE(ClientSize(), QSize(side, side));
        QCOMPARE(FGrid->Frame()->pos(), frame.topLeft());
        QCOMPARE(FGrid->Canvas().size(), QSize(side, side));
        // The resize handler must leave resizing enabled once it is done.
        QVERIFY(GridResizeEnabled);
    }

    void resizeEndsTheCurrentWord()
    {
        // UseDork 1 is set in every test that expects the pointer triangle to be drawn.
        XwdSettings::WriteSetting("UseDork", 1);
        Open();
        SetCell(30);
        Game().SetCurrentWord(QPoint(2, 2), 1);
        FGrid->HighlightWord(FGrid->Cursor, Qt::yellow);
        QVERIFY(CountColour(FGrid->Canvas(), Yellow) > 0);
        // Narrowing by 2 takes the cell from 30 to 29, as in the "narrower by 2" row above, and
        // the resize must also drop the current word and its highlight.
        FGrid->Frame()->resize(FGrid->Frame()->size() - QSize(2, 0));
        QCOMPARE(CellSize, 29);
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(CountColour(FGrid->Canvas(), Yellow), 0);
    }

    // --- settings ---------------------------------------------------------

    void letterPointSize_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("points");
        // The expected size is fontSize * cell / base, with halves rounded to even: 11 * 30 / 20 =
        // 16.5 gives 16, and 13 * 30 / 20 = 19.5 gives 20.
        QTest::newRow("16.5 to even") << 11 << 30 << 20 << 16;
        QTest::newRow("19.5 to even") << 13 << 30 << 20 << 20;
        QTest::newRow("13.5 to even") << 9 << 30 << 20 << 14;
        // 11 * 25 / 20 = 13.75 is not a half, so it rounds to the nearest, 14.
        QTest::newRow("13.75 nearest") << 11 << 25 << 20 << 14;
        QTest::newRow("same size") << 11 << 20 << 20 << 11;
        // A base of 0 returns the font size unscaled rather than dividing by zero.
        QTest::newRow("no base size") << 11 << 30 << 0 << 11;
    }

    void letterPointSize()
    {
        QFETCH(int, fontSize);
        QFETCH(int, cell);
        QFETCH(int, base);
        QFETCH(int, points);
        QCOMPARE(TGridLook::LetterPointSize(fontSize, cell, base), points);
    }

    void loadGridSettings_data()
    {
        QTest::addColumn<bool>("defaults");
        QTest::newRow("defaults") << true;
        QTest::newRow("stored") << false;
    }

    void loadGridSettings()
    {
        QFETCH(bool, defaults);
        Open();
        // The settings are written after Open, so only the explicit LoadGridSettings call can pick
        // them up.
        if (!defaults) {
            XwdSettings::WriteSetting("MouseDir", 2);
            XwdSettings::WriteSetting("UseCursors", 0);
            XwdSettings::WriteSetting("FilledSqColor", "clNavy");
            XwdSettings::WriteSetting("BlankSqColor", "clCream");
            XwdSettings::WriteSetting("FontColor", "$000000FF");
            XwdSettings::WriteSetting("FontName", "Times New Roman");
            XwdSettings::WriteSetting("FontSize", 13);
            XwdSettings::WriteSetting("FontStyle", StyleBold | StyleItalic);
        }
        // Set just before loading, because the letter point size is computed from CellSize and
        // BaseCellSize.
        CellSize = 30;
        BaseCellSize = 20;
        FGrid->LoadGridSettings();
        // MouseDir 2 is expected to swap the buttons, and UseCursors 0 to give the plain arrow
        // instead of the registered cursor.
        QCOMPARE(FGrid->SwapButtons, !defaults);
        QCOMPARE(FGrid->cursor().shape(), defaults ? Qt::CrossCursor : Qt::ArrowCursor);
        QCOMPARE(FGrid->Look().FilledSqColor.rgb(), defaults ? qRgb(0, 0, 0) : Navy);
        QCOMPARE(FGrid->Look().BlankSqColor.rgb(), defaults ? White : Cream);
        QCOMPARE(FGrid->Look().LetterColor.rgb(), defaults ? qRgb(0, 0, 0) : qRgb(255, 0, 0));
        QCOMPARE(FGrid->Look().LetterFont.family(),
                 defaults ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
        // 20 is FontSize 13 scaled by 30 / 20 = 19.5 and rounded to even.
        QCOMPARE(FGrid->Look().LetterFont.pointSize(), defaults ? 16 : 20);
        QCOMPARE(FGrid->Look().LetterFont.bold(), !defaults);
        QCOMPARE(FGrid->Look().LetterFont.italic(), !defaults);
        QVERIFY(!FGrid->Look().LetterFont.underline());
    }

    void formShowStartsClean()
    {
        Open();
        FGrid->ShowAnswers = true;
        Game().SetCheated(true);
        Game().SetCurrentWord(FGrid->Cursor, 2);
        Puzzle.Alphabet = 2;
        // Emptied first, so finding keys afterwards shows that FormShow refilled them from
        // Puzzle.Alphabet.
        AllowedKeys = TAllowedKeys();
        FGrid->FormShow();
        QVERIFY(!FGrid->ShowAnswers);
        QVERIFY(!FGrid->Cheated);
        QCOMPARE(FGrid->Direction, 0);
        QVERIFY(AllowedKeys.Contains(209)); // Ñ
        QVERIFY(AllowedKeys.Contains('A'));
    }

    // --- painting ---------------------------------------------------------

    void squaresShareOneOutline()
    {
        XwdSettings::WriteSetting("FilledSqColor", "clNavy");
        XwdSettings::WriteSetting("BlankSqColor", "clCream");
        Open();
        SetCell(30);
        const QImage& img = FGrid->Canvas();
        // 151 = 5 * 30 + 1: one pixel per shared outline.
        QCOMPARE(img.size(), QSize(151, 151));
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                const QRgb fill = Puzzle.IsBlack(x, y) ? Navy : Cream;
                QCOMPARE(InkBox(img, Inside(x, y), fill), QRect()); // uniform inside
            }
        // Every outline pixel at 0, 30, …, 150 in both directions is drawn in the filled-square
        // colour, not in black.
        for (int i = 0; i <= 150; ++i)
            for (int line = 0; line <= 150; line += 30) {
                QCOMPARE(img.pixel(line, i), Navy);
                QCOMPARE(img.pixel(i, line), Navy);
            }
    }

    void highlightRunsFromCursorToEndOfWord_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QList<QPoint>>("lit");
        QTest::addColumn<QList<QPoint>>("unlit");
        QTest::newRow("across, mid word")
            << 1 << QPoint(3, 2) << QList<QPoint>{{3, 2}, {4, 2}, {5, 2}}
            << QList<QPoint>{{1, 2}, {2, 2}, {3, 3}};
        // Row 1 reads "AB#CD", so a word starting at (1, 1) stops before the black square at (3,
        // 1).
        QTest::newRow("across, stops at black")
            << 1 << QPoint(1, 1) << QList<QPoint>{{1, 1}, {2, 1}} << QList<QPoint>{{4, 1}, {5, 1}};
        // Column 3 reads '#', G, space, N, '#'. From (3, 3) the word lights (3, 3) and (3, 4)
        // only, never (3, 2) behind the cursor.
        QTest::newRow("down, stops at black")
            << 2 << QPoint(3, 3) << QList<QPoint>{{3, 3}, {3, 4}}
            << QList<QPoint>{{3, 2}, {4, 4}};
        QTest::newRow("down, last square") << 2 << QPoint(1, 5) << QList<QPoint>{{1, 5}}
                                           << QList<QPoint>{{1, 4}, {2, 5}};
    }

    void highlightRunsFromCursorToEndOfWord()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, cursor);
        QFETCH(QList<QPoint>, lit);
        QFETCH(QList<QPoint>, unlit);
        Open();
        SetCell(30);
        Game().SetCurrentWord(cursor, direction);
        FGrid->HighlightWord(cursor, Qt::yellow);
        const QImage& img = FGrid->Canvas();
        for (const QPoint& sq : lit)
            QCOMPARE(img.pixel(Inside(sq.x(), sq.y()).center()), Yellow);
        for (const QPoint& sq : unlit)
            QVERIFY(img.pixel(Inside(sq.x(), sq.y()).center()) != Yellow);
        // Each lit square is 29 x 29 yellow pixels at cell 30, so no pointer or letter may take
        // any yellow away. UseDork is unset here and entries are empty.
        QCOMPARE(CountColour(img, Yellow), int(lit.size()) * 29 * 29);

        FGrid->HighlightWord(cursor, Qt::white);
        // Highlighting in white ends the current word.
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(CountColour(FGrid->Canvas(), Yellow), 0);
    }

    void removingTheHighlightRestoresTheSquareColour_data()
    {
        QTest::addColumn<bool>("byResize");
        QTest::newRow("HighlightWord white") << false;
        QTest::newRow("resize") << true;
    }

    // Removal paints the letter-square colour, not white.
    void removingTheHighlightRestoresTheSquareColour()
    {
        QFETCH(bool, byResize);
        XwdSettings::WriteSetting("BlankSqColor", "clCream");
        XwdSettings::WriteSetting("UseDork", 1);
        Open();
        SetCell(30);
        Game().SetCurrentWord(QPoint(2, 2), 1);
        FGrid->HighlightWord(FGrid->Cursor, Qt::yellow);
        QVERIFY(CountColour(FGrid->Canvas(), Yellow) > 0);
        if (byResize)
            FGrid->Frame()->resize(FGrid->Frame()->size() - QSize(2, 0));
        else
            FGrid->HighlightWord(FGrid->Cursor, Qt::white);
        QCOMPARE(FGrid->Direction, 0);
        const QImage& img = FGrid->Canvas();
        QCOMPARE(CountColour(img, Yellow), 0);
        // The blank colour is cream, so any white pixel would mean removal had painted white.
        QCOMPARE(CountColour(img, White), 0);
        // Squares 2 to 5 of row 2 are the highlighted word from the cursor at (2, 2), and each
        // must be plain cream again.
        for (int x = 2; x <= 5; ++x)
            QCOMPARE(InkBox(img, Inside(x, 2), Cream), QRect());
    }

    void fullPaintRedrawsTheHighlight()
    {
        Open();
        SetCell(30);
        Game().SetCurrentWord(QPoint(4, 2), 1);
        Puzzle.SetEntry(5, 2, 'I');
        FGrid->FormPaint();
        // Square (4, 2), under the cursor, is uniform yellow, with no pointer and no letter. (5,
        // 2) keeps yellow at its corner but shows its letter, and (3, 2) lies before the cursor
        // and stays white.
        QCOMPARE(InkBox(FGrid->Canvas(), Inside(4, 2), Yellow), QRect());
        QCOMPARE(FGrid->Canvas().pixel(Inside(5, 2).topLeft()), Yellow);
        QCOMPARE(FGrid->Canvas().pixel(Inside(3, 2).center()), White);

        // The same paint into a painter of our own.
        QImage own(FGrid->Canvas().size(), QImage::Format_RGB32);
        // The same resolution as the canvas, so fonts given in points come out at the same pixel
        // size and the two images can match exactly.
        own.setDotsPerMeterX(FGrid->Canvas().dotsPerMeterX());
        own.setDotsPerMeterY(FGrid->Canvas().dotsPerMeterY());
        own.fill(Qt::white);
        QPainter painter(&own);
        FGrid->PaintGrid(painter);
        painter.end();
        QCOMPARE(own, FGrid->Canvas());
    }

    void releasingTheWindowReleasesItsFrame()
    {
        Open();
        QPointer<QMdiSubWindow> frame = FGrid->Frame();
        // The form is deleted directly; its frame is expected to go only by a deferred delete.
        delete FGrid;
        // Cleared so that cleanup does not delete the frame a second time.
        FGrid = nullptr;
        // Runs the pending deleteLater events, after which the guarded pointer must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame.isNull());
        QVERIFY(FArea->subWindowList().isEmpty());
    }

    void pointerAtTheCursorSquare_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRect>("triangle"); // relative to the square's corner
        // d = cell div 3 made odd, k = d div 2.
        QTest::newRow("30 across") << 30 << 1 << QRect(2, 9, 5, 9);
        QTest::newRow("30 down") << 30 << 2 << QRect(9, 2, 9, 5);
        // At cell 36: d = 11 and k = 5, so x runs 2..7 and y 11..21.
        QTest::newRow("36 across") << 36 << 1 << QRect(2, 11, 6, 11);
        QTest::newRow("36 down") << 36 << 2 << QRect(11, 2, 11, 6);
    }

    void pointerAtTheCursorSquare()
    {
        QFETCH(int, cell);
        QFETCH(int, direction);
        QFETCH(QRect, triangle);
        XwdSettings::WriteSetting("UseDork", 1);
        XwdSettings::WriteSetting("FilledSqColor", "clNavy");
        Open();
        SetCell(cell);
        Game().SetCurrentWord(QPoint(1, 2), direction);
        FGrid->HighlightWord(FGrid->Cursor, Qt::yellow);
        // Drawing the pointer clears the pending flag.
        QVERIFY(!FGrid->PointerPending);
        const QImage& img = FGrid->Canvas();
        const QPoint o = Corner(1, 2);
        QCOMPARE(InkBox(img, Inside(1, 2), Yellow), triangle.translated(o));

        // The triangle's longer side is d, so the test can work at either direction.
        const int d = triangle.width() < triangle.height() ? triangle.height() : triangle.width();
        const int k = d / 2;
        if (direction == 1) {
            // The three corners of the pointer are checked in the filled colour. Across at cell 30
            // they are (2, 9), the tip (6, 13) and (2, 17), relative to the square's corner.
            QCOMPARE(img.pixel(o + QPoint(2, d)), Navy);
            QCOMPARE(img.pixel(o + QPoint(k + 2, d + k)), Navy);
            QCOMPARE(img.pixel(o + QPoint(2, 2 * d - 1)), Navy);
            QCOMPARE(img.pixel(o + QPoint(k + 2, d + k - 2)), Yellow); // only the tip reaches k + 2
        } else {
            QCOMPARE(img.pixel(o + QPoint(d, 2)), Navy);
            QCOMPARE(img.pixel(o + QPoint(d + k, k + 2)), Navy);
            QCOMPARE(img.pixel(o + QPoint(2 * d - 1, 2)), Navy);
            QCOMPARE(img.pixel(o + QPoint(d + k - 2, k + 2)), Yellow); // only the tip reaches k + 2
        }
        // Exactly one pointer: the rest of the word is plain yellow.
        const QPoint step = direction == 1 ? QPoint(1, 0) : QPoint(0, 1);
        // Walks from the square after the cursor to the grid edge or a black square.
        for (QPoint sq = QPoint(1, 2) + step; sq.x() <= 5 && sq.y() <= 5 && !Puzzle.IsBlack(sq.x(), sq.y());
             sq += step)
            QCOMPARE(InkBox(img, Inside(sq.x(), sq.y()), Yellow), QRect());

        // Erasing paints the same triangle yellow.
        FGrid->DrawPointer(o.x(), o.y(), 1);
        // After the erase the cursor square must be uniform yellow, which shows that the erase
        // covered every pixel the draw had touched.
        QCOMPARE(InkBox(FGrid->Canvas(), Inside(1, 2), Yellow), QRect());
    }

    void noPointerWhenSwitchedOff()
    {
        Open();
        SetCell(30);
        Game().SetCurrentWord(QPoint(1, 2), 1);
        FGrid->FormPaint();
        QVERIFY(FGrid->PointerPending); // never drawn, so never cleared
        // Without UseDork the whole word, cursor square included, is plain yellow.
        for (int x = 1; x <= 5; ++x)
            QCOMPARE(InkBox(FGrid->Canvas(), Inside(x, 2), Yellow), QRect());
    }

    void typedSquareLeavesPointerOnNextSquare_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("E") << int('E');
        // Under Alphabet 8, code 219 is expected to count as a letter and be drawn like 'E'.
        QTest::newRow("219, a letter under alphabet 8") << 219;
    }

    // The typed letter shows, whatever its code, and the pointer moves on.
    void typedSquareLeavesPointerOnNextSquare()
    {
        QFETCH(int, entry);
        XwdSettings::WriteSetting("UseDork", 1);
        Puzzle.Alphabet = 8;
        Open();
        SetCell(30);
        Game().SetCurrentWord(QPoint(1, 2), 1);
        FGrid->FormPaint();
        // The entry is set after the full paint, and only the one square is redrawn below.
        Puzzle.SetEntry(1, 2, std::uint8_t(entry));
        const QPoint o = Corner(1, 2);
        FGrid->DrawSquare(o.x(), o.y(), SquareNumber(Puzzle, 1, 2), FGrid->Look().BlankSqColor);
        QVERIFY(HasDark(FGrid->Canvas(), Inside(1, 2)));
        // Redrawing the typed square is expected to leave the pointer on the next square, (2, 2),
        // at the 30-across triangle's place.
        QCOMPARE(InkBox(FGrid->Canvas(), Inside(2, 2), Yellow), QRect(2, 9, 5, 9).translated(Corner(2, 2)));
    }

    void numbersOnlyInClassicMode_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("classic") << true;
        QTest::newRow("plain") << false;
    }

    void numbersOnlyInClassicMode()
    {
        QFETCH(bool, classic);
        ClassicMode = classic;
        Open();
        // At cell 36 the number is expected inside the 18 x 14 area that starts 2 right of and 1
        // below the square's corner.
        SetCell(36);
        const QImage& img = FGrid->Canvas();
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x) {
                if (Puzzle.IsBlack(x, y))
                    continue;
                const bool numbered = IsAcrossStart(Puzzle, x, y) || IsDownStart(Puzzle, x, y);
                const QRect numberArea(Corner(x, y) + QPoint(2, 1), QSize(18, 14));
                // Entries are empty, so in plain mode no square has any dark pixel, and in classic
                // mode only word starts do.
                QCOMPARE(HasDark(img, numberArea), classic && numbered);
                QCOMPARE(HasDark(img, Inside(x, y)), classic && numbered);
            }
    }

    void spaceAnswerShowsQuestionMark()
    {
        Open();
        SetCell(30);
        const QRect square = Inside(3, 3);
        // Entry 0 draws nothing, even though the answer is a space.
        QCOMPARE(InkBox(FGrid->Canvas(), square, White), QRect()); // entry 0: nothing

        FGrid->ShowAnswers = true;
        FGrid->FormPaint();
        const QImage shown = FGrid->Canvas().copy(square);
        QVERIFY(InkBox(shown, shown.rect(), White).isValid());

        FGrid->ShowAnswers = false;
        Puzzle.SetEntry(3, 3, '?');
        FGrid->FormPaint();
        // The space answer, when shown, must match pixel for pixel an entered '?'.
        QCOMPARE(FGrid->Canvas().copy(square), shown);
    }

    void lettersCentredOrOffsetForNumbers()
    {
        Puzzle.SetEntry(2, 2, 'W'); // no number in this square
        Open();
        SetCell(36);
        const QRect square = Inside(2, 2);
        const QRect plain = InkBox(FGrid->Canvas(), square, White);
        QVERIFY(plain.isValid());
        // The square's centre at cell 36: 36 + 18 = 54.
        const double centre = Corner(2, 2).x() + 36 / 2.0;
        // The ink's midpoint may be at most 1.5 pixels from that centre, which leaves room for the
        // glyph's own side bearings.
        QVERIFY2(qAbs((plain.left() + plain.right() + 1) / 2.0 - centre) <= 1.5,
                 qPrintable(QStringLiteral("ink %1..%2").arg(plain.left()).arg(plain.right())));

        ClassicMode = true;
        FGrid->FormPaint();
        // In classic mode the letter moves 3 pixels right and 3 down even though (2, 2) has no
        // number.
        QCOMPARE(InkBox(FGrid->Canvas(), square, White), plain.translated(3, 3));
    }

    void canvasKeepsOutsideDrawingUntilFormPaint()
    {
        Open();
        SetCell(30);
        const QPoint p = Inside(2, 2).center();
        // Drawn straight into the canvas and announced with CanvasChanged, so Qt's repaint copies
        // the canvas as it is.
        FGrid->Canvas().setPixel(p, qRgb(255, 0, 0));
        FGrid->CanvasChanged(QRect(p, QSize(1, 1)));
        QCOMPARE(FGrid->grab().toImage().pixel(p), qRgb(255, 0, 0)); // a Qt paint keeps it
        // FormPaint redraws the canvas from the puzzle, which wipes out the outside pixel.
        FGrid->FormPaint();
        QCOMPARE(FGrid->grab().toImage().pixel(p), White);
    }

    // --- the frame --------------------------------------------------------

    void frameCaptionAlwaysLooksActive()
    {
        Open();
        FGrid->SetCaption(QStringLiteral("SAMPLE - a puzzle"));
        QCOMPARE(FGrid->Frame()->windowTitle(), QStringLiteral("SAMPLE - a puzzle"));
        const Qt::WindowFlags flags = FGrid->Frame()->windowFlags();
        // The frame must offer no system menu, minimise, maximise or close buttons.
        QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                           | Qt::WindowCloseButtonHint)));
        QCOMPARE(FGrid->Frame()->systemMenu(), nullptr);

        QMdiSubWindow* other = FArea->addSubWindow(new QLabel(QStringLiteral("other")));
        other->setGeometry(700, 20, 200, 100);
        other->show();
        // "plain" has the same title and width as the grid frame, so its caption differs only in
        // the active state.
        QMdiSubWindow* plain = FArea->addSubWindow(new QLabel(QStringLiteral("plain")));
        plain->setWindowTitle(QStringLiteral("SAMPLE - a puzzle"));
        // Placed far from the grid frame so the frames do not overlap the captions being grabbed.
        plain->setGeometry(700, 300, FGrid->Frame()->width(), 100);
        plain->show();

        const int h = FGrid->Frame()->SmallCaptionHeight();
        auto caption = [h](QWidget* w) { return w->grab(QRect(0, 0, w->width(), h)).toImage(); };

        FArea->setActiveSubWindow(FGrid->Frame());
        const QImage gridActive = caption(FGrid->Frame());
        FArea->setActiveSubWindow(plain);
        const QImage plainActive = caption(plain);
        FArea->setActiveSubWindow(other);
        // With another window active, the grid frame's caption must still look exactly as it did
        // while active.
        QCOMPARE(caption(FGrid->Frame()), gridActive);
        QVERIFY(caption(plain) != plainActive); // an ordinary frame does change

        // Removed so that later tests see only their own grid frame in the area.
        delete other;
        delete plain;
    }
};

// Creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(TestXwdGameGrid)
#include "tst_XwdGameGrid.moc"
