#include "XwdSquarePainter.h"

#include "Cp1252.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdScoring.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

TSquarePaint TSquarePainter::Paint(QPainter& p, const TXwdPuzzle& puzzle, const TGridLook& look,
                                   const TGridGeometry& geometry, QPoint square,
                                   const TSquareState& state)
{
    TSquarePaint result;
    const int c = geometry.CellSize;
    if (c <= 0)
        return result;
    const QRect r = geometry.SquareRect(square);
    const int x = square.x();
    const int y = square.y();
    const bool black = puzzle.IsBlack(x, y);

    // The outline covers the whole rectangle, shared with the neighbours;
    // the fill is what lies inside it.
    const QColor used = black ? look.FilledSqColor : state.Fill;
    p.fillRect(r.adjusted(1, 1, -1, -1), used);
    p.fillRect(r.x(), r.y(), r.width(), 1, look.FilledSqColor);
    p.fillRect(r.x(), r.bottom(), r.width(), 1, look.FilledSqColor);
    p.fillRect(r.x(), r.y(), 1, r.height(), look.FilledSqColor);
    p.fillRect(r.right(), r.y(), 1, r.height(), look.FilledSqColor);
    result.Changed = r;

    if (state.PointerHere && look.Pointer && used.rgb() == look.HighlightColor.rgb()) {
        result.Changed |= PaintPointer(p, look, geometry, square, state.Direction, look.FilledSqColor);
        result.PointerDrawn = true;
    }

    const bool numbered = state.NumberAnySquare
                              ? state.Number > 0
                              : IsAcrossStart(puzzle, x, y) || IsDownStart(puzzle, x, y);
    if (look.Classic && numbered && c / 4 > 0) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(c / 4);
        const QFontMetrics fm(font, p.device());
        const QString text = QString::number(state.Number);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(r.x() + 2, r.y() + 1 + fm.ascent(), text);
        result.Changed |= QRect(r.x() + 2, r.y() + 1, fm.horizontalAdvance(text), fm.height());
    }

    if (const std::uint8_t ch = puzzle.ShownChar(x, y, state.ShowAnswers))
        result.Changed |= PaintLetter(p, look, geometry, square, ch,
                                      state.LetterColor.isValid() ? state.LetterColor : look.LetterColor);

    if (!black) {
        const QPoint next = square + (state.Direction == 1 ? QPoint(1, 0) : QPoint(0, 1));
        result.Changed |= PaintPointer(p, look, geometry, next, state.Direction, look.FilledSqColor);
    }
    return result;
}

QRect TSquarePainter::PaintPointer(QPainter& p, const TGridLook& look, const TGridGeometry& geometry,
                                   QPoint square, int direction, const QColor& colour)
{
    if (!look.Pointer)
        return QRect();
    const QPoint o = geometry.SquareRect(square).topLeft();
    int d = geometry.CellSize / 3;
    if (d % 2 == 0)
        d -= 1;
    const int k = d / 2;
    if (k < 1)
        return QRect(); // squares under 9 pixels: the triangle is a point, never drawn
    // The triangle (2, d), (k + 2, d + k), (2, 2d - 1) with its one-pixel
    // outline covers, in column 2 + i, the rows d + i to 2d - 1 - i. The
    // outer edge of those pixels, a triangle with a one-pixel flat tip,
    // filled, gives exactly them (no pixel centre lies on its edges), and on
    // a denser screen the same shape with finer steps: an outlined polygon
    // there would sit half a pixel up and left.
    QPolygonF shape(4);
    const auto at = [&](int i, qreal along, qreal across) {
        shape[i] = direction == 1 ? QPointF(along, across) : QPointF(across, along);
    };
    at(0, 2, d);
    at(1, k + 3, d + k);
    at(2, k + 3, d + k + 1);
    at(3, 2, 2 * d);
    shape.translate(o);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
    p.setBrush(Qt::NoBrush);
    return shape.boundingRect().toAlignedRect();
}

QRect TSquarePainter::PaintLetter(QPainter& p, const TGridLook& look, const TGridGeometry& geometry,
                                  QPoint square, std::uint8_t ch, const QColor& colour)
{
    const QRect r = geometry.SquareRect(square);
    const int c = geometry.CellSize;
    const QString text(QChar(char16_t(Cp1252::ToUnicode(ch))));
    const QFontMetrics fm(look.LetterFont, p.device());
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    const int o = look.Classic ? 3 : 0; // room for the number
    const int tx = r.x() + (c - w) / 2 + o;
    const int ty = r.y() + (c - h) / 2 + o;
    p.setFont(look.LetterFont);
    p.setPen(colour);
    p.drawText(tx, ty + fm.ascent(), text);
    return QRect(tx, ty, w, h);
}

QRect TSquarePainter::PaintErrorCross(QPainter& p, const TGridGeometry& geometry, QPoint square)
{
    const QRect r = geometry.SquareRect(square);
    p.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QLine& stroke : ErrorCross(r))
        p.drawLine(stroke);
    return r;
}

void TSquarePainter::Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setBackgroundMode(Qt::TransparentMode);
}
