#include "XwdResources.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace XwdRes {

namespace {

// The device pixels per logical pixel of the densest screen: a picture
// made for it is shown smaller, not blurred, on any other.
qreal ScreenRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// Renders an SVG from the resources at the given logical size for a screen
// of the given ratio: size * ratio device pixels. The drawings are laid out
// on their own pixel grid, so rendering at whole multiples of that size
// keeps straight edges sharp.
QPixmap Render(const QString& file, QSize size, const QColor& background = Qt::transparent,
               qreal ratio = ScreenRatio())
{
    const QString key = QStringLiteral("xwdres:%1:%2x%3@%4:%5")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(background.rgba(), 0, 16);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QSvgRenderer renderer(QStringLiteral(":/") + file);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// A small picture for menus and buttons, drawn from its SVG at whatever
// pixel size a screen asks for (16 at 1x, 24 at 1.5x, 32 at 2x...). The
// disabled and selected looks are the style's, made from that drawing.
class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(QString file) : FFile(std::move(file)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap plain = Render(FFile, size, Qt::transparent, 1.0);
        if (mode == QIcon::Normal)
            return plain;
        // A one-picture icon at ratio 1 hands the picture to the style.
        return QIcon(plain).pixmap(size, 1.0, mode, state);
    }

    // QIcon asks for device pixels: size is the logical size times the ratio.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap device = pixmap(rect.size() * ratio, mode, state);
        device.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, device);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }
    QIconEngine* clone() const override { return new TPictureEngine(FFile); }
    QString key() const override { return QStringLiteral("XwdPicture"); }

private:
    QString FFile;
};

QIcon SmallIcon(const QString& file)
{
    return QIcon(new TPictureEngine(file));
}

}  // namespace

QPixmap Logo()
{
    return Render(QStringLiteral("pictures/logo.svg"), QSize(418, 305));
}

QPixmap LookInPicture()
{
    return Render(QStringLiteral("pictures/lookin.svg"), QSize(257, 21));
}

QPixmap Fico2()
{
    // The list that shows this treats pure white as see-through, so the
    // background must be exactly #FFFFFF and the page itself is not.
    return Render(QStringLiteral("pictures/page_pencil.svg"), QSize(16, 16), QColor(255, 255, 255));
}

QPixmap ImportPicture()
{
    // Listed beside Fico2, with the same see-through white.
    return Render(QStringLiteral("pictures/page_import.svg"), QSize(16, 16), QColor(255, 255, 255));
}

QIcon MenuPicture(int index)
{
    switch (index) {
    case 0: return SmallIcon(QStringLiteral("pictures/page_pencil.svg"));
    case 1: return SmallIcon(QStringLiteral("pictures/arrows_right.svg"));
    case 2: return SmallIcon(QStringLiteral("pictures/arrow_down.svg"));
    default: return QIcon();
    }
}

QIcon ToolPicture(const QString& name)
{
    static const char* const kNames[] = {"open", "save", "letter", "word", "cheat",
                                         "score", "clock", "print", "dict", "exit"};
    for (const char* known : kNames) {
        if (name == QLatin1String(known))
            return SmallIcon(QStringLiteral("pictures/tool_%1.svg").arg(name));
    }
    return QIcon();
}

QPixmap ClockBackground()
{
    return Render(QStringLiteral("pictures/clock_back.svg"), QSize(115, 26));
}

QIcon PauseGlyph()
{
    return SmallIcon(QStringLiteral("pictures/clock_pause.svg"));
}

QPixmap ScoreCardPicture()
{
    return Render(QStringLiteral("pictures/score_card.svg"), QSize(113, 130));
}

QPixmap ArrangementPicture()
{
    return Render(QStringLiteral("pictures/arrangement.svg"), QSize(175, 126));
}

QPixmap AboutLogo()
{
    return Render(QStringLiteral("pictures/about_logo.svg"), QSize(73, 77));
}

QPixmap AboutName()
{
    return Render(QStringLiteral("pictures/about_name.svg"), QSize(241, 56));
}

namespace {

// A 32 x 32 cursor drawn for the densest screen. X11 takes a cursor's
// picture as it is, in the screen's pixels, and Qt 6.4 hands it the hot
// spot unconverted; there the hot spot is given in the picture's pixels.
// Other platforms take it in logical pixels, as QCursor documents.
QCursor MakeCursor(const QString& file, QPoint hotSpot)
{
    const qreal ratio = ScreenRatio();
    const QPixmap picture = Render(file, QSize(32, 32), Qt::transparent, ratio);
    if (qGuiApp && qGuiApp->platformName() == QLatin1String("xcb"))
        hotSpot = QPoint(qRound(hotSpot.x() * ratio), qRound(hotSpot.y() * ratio));
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

}  // namespace

QCursor PencilCursor()
{
    return MakeCursor(QStringLiteral("cursors/pencil.svg"), PencilHotSpot);
}

QCursor HandCursor()
{
    return MakeCursor(QStringLiteral("cursors/hand.svg"), HandHotSpot);
}

QString WaveResource(int n)
{
    if (n < 1 || n > WaveCount)
        return QString();
    return QStringLiteral(":/sounds/WAVE_%1.wav").arg(n);
}

QUrl WaveUrl(int n)
{
    if (n < 1 || n > WaveCount)
        return QUrl();
    return QUrl(QStringLiteral("qrc:/sounds/WAVE_%1.wav").arg(n));
}

}  // namespace XwdRes
