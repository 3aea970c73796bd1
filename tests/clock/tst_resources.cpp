#include "XwdResources.h"

#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// How much of a picture is actually drawn, to tell a rendered drawing from
// the empty canvas left when a file is missing or does not parse.
struct Coverage
{
    int opaque = 0;   // pixels with alpha >= 128
    int colours = 0;  // distinct colours
};

Coverage Measure(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Coverage c;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= 128)
                ++c.opaque;
            colours.insert(p);
        }
    }
    c.colours = colours.size();
    return c;
}

const char* const kToolNames[] = {"open", "save", "letter", "word", "cheat",
                                  "score", "clock", "print", "dict", "exit"};

}  // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void fico2HasPureWhiteBackground();
    void lookInIsWhiteFieldWithDarkArrow();
    void cursors_data();
    void cursors();
    void icons();
    void scoreCardPictureIsSeeThroughRound();
};

void TestResources::pictures_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("logo") << XwdRes::Logo() << QSize(418, 305);
    QTest::newRow("look in") << XwdRes::LookInPicture() << QSize(257, 21);
    QTest::newRow("FICO2") << XwdRes::Fico2() << QSize(16, 16);
    QTest::newRow("clock face") << XwdRes::ClockBackground() << QSize(115, 26);
}

void TestResources::pictures()
{
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);

    QCOMPARE(picture.size(), size);
    const Coverage c = Measure(picture.toImage());
    // All of them fill their whole rectangle and are more than a flat colour.
    QCOMPARE(c.opaque, size.width() * size.height());
    QVERIFY2(c.colours >= 8, qPrintable(QString::number(c.colours)));
}

void TestResources::fico2HasPureWhiteBackground()
{
    const QImage image = XwdRes::Fico2().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    // The corners are background; the list keys on exactly this colour.
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        QCOMPARE(image.pixel(corner), white);

    int whites = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            whites += image.pixel(x, y) == white;
    // Background shows, but the page is not white too, or it would vanish
    // with the background.
    QVERIFY2(whites >= 16 && whites <= 128, qPrintable(QString::number(whites)));
}

void TestResources::lookInIsWhiteFieldWithDarkArrow()
{
    const QImage image = XwdRes::LookInPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    // A sunken field: dark top-left edge, white inside.
    QVERIFY(qGray(image.pixel(1, 1)) < 100);
    QCOMPARE(image.pixel(150, 10), qRgb(255, 255, 255));
    // The drop-down arrow sits in the right-hand end.
    int dark = 0;
    for (int y = 4; y < 17; ++y)
        for (int x = 240; x < 255; ++x)
            dark += qGray(image.pixel(x, y)) < 40;
    QVERIFY2(dark >= 10, qPrintable(QString::number(dark)));
    // The folder name is drawn between the icon and the button.
    int ink = 0;
    for (int y = 3; y < 18; ++y)
        for (int x = 24; x < 80; ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    QVERIFY2(ink >= 20, qPrintable(QString::number(ink)));
}

void TestResources::cursors_data()
{
    QTest::addColumn<QCursor>("cursor");
    QTest::addColumn<QPoint>("hotSpot");

    QTest::newRow("pencil") << XwdRes::PencilCursor() << QPoint(1, 30);
    QTest::newRow("hand") << XwdRes::HandCursor() << QPoint(8, 1);
}

void TestResources::cursors()
{
    QFETCH(QCursor, cursor);
    QFETCH(QPoint, hotSpot);

    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    QCOMPARE(cursor.hotSpot(), hotSpot);

    // The hot spot lies on the drawing's outline (the pencil's lead, the
    // fingertip), so the click lands where the picture points.
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb at = image.pixel(hotSpot);
    QVERIFY2(qAlpha(at) >= 128 && qGray(at) < 96, qPrintable(QString::number(at, 16)));

    // A cursor needs see-through surroundings.
    QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
    const Coverage c = Measure(image);
    QVERIFY(c.opaque > 60 && c.opaque < 32 * 32 / 2);
}

void TestResources::icons()
{
    QList<QImage> drawn;
    auto check = [&drawn](const QIcon& icon, const QString& what) {
        QVERIFY2(!icon.isNull(), qPrintable(what));
        const QPixmap pixmap = icon.pixmap(QSize(16, 16));
        QCOMPARE(pixmap.size(), QSize(16, 16));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const Coverage c = Measure(image);
        QVERIFY2(c.opaque >= 30 && c.colours >= 3, qPrintable(what));
        // Each name gets its own drawing, not a shared or fallback one.
        QVERIFY2(!drawn.contains(image), qPrintable(what + QStringLiteral(" repeats another icon")));
        drawn.append(image);
    };

    for (const char* name : kToolNames)
        check(XwdRes::ToolPicture(QLatin1String(name)), QLatin1String(name));
    for (int i = 0; i < 3; ++i)
        check(XwdRes::MenuPicture(i), QStringLiteral("menu %1").arg(i));
    check(XwdRes::PauseGlyph(), QStringLiteral("pause"));

    QVERIFY(XwdRes::ToolPicture(QStringLiteral("nosuch")).isNull());
    QVERIFY(XwdRes::ToolPicture(QString()).isNull());
    QVERIFY(XwdRes::MenuPicture(-1).isNull());
    QVERIFY(XwdRes::MenuPicture(3).isNull());
}

void TestResources::scoreCardPictureIsSeeThroughRound()
{
    const QImage image = XwdRes::ScoreCardPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(113, 130));
    // The card shows through at the corners; the rosette fills the middle.
    for (QPoint corner : {QPoint(0, 0), QPoint(112, 0), QPoint(0, 129), QPoint(112, 129)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    const Coverage c = Measure(image);
    QVERIFY2(c.opaque > 113 * 130 / 3 && c.opaque < 113 * 130, qPrintable(QString::number(c.opaque)));
    QVERIFY(c.colours >= 8);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
