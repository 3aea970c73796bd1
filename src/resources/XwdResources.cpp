#include "XwdResources.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace XwdRes {

namespace {

// Renders an SVG from the resources at exactly the given pixel size. The
// drawings are laid out on their own pixel grid, so rendering at that size
// keeps straight edges sharp.
QPixmap Render(const QString& file, QSize size, const QColor& background = Qt::transparent)
{
    const QString key = QStringLiteral("xwdres:%1:%2x%3:%4")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(background.rgba(), 0, 16);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(QStringLiteral(":/") + file);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// A 16 px picture for menus and tool buttons, with a double-size copy for
// high-density screens.
QIcon SmallIcon(const QString& file)
{
    QIcon icon;
    icon.addPixmap(Render(file, QSize(16, 16)));
    icon.addPixmap(Render(file, QSize(32, 32)));
    return icon;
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

QCursor PencilCursor()
{
    return QCursor(Render(QStringLiteral("cursors/pencil.svg"), QSize(32, 32)),
                   PencilHotSpot.x(), PencilHotSpot.y());
}

QCursor HandCursor()
{
    return QCursor(Render(QStringLiteral("cursors/hand.svg"), QSize(32, 32)),
                   HandHotSpot.x(), HandHotSpot.y());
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
