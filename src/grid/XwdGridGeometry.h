#pragma once
// Where the squares of a grid lie in pixels: the one place that turns a
// square into pixels and pixels into a square. Square (x, y), 1-based, has
// its top-left pixel at Origin + ((x - 1) * CellSize, (y - 1) * CellSize);
// its outline is CellSize + 1 pixels square and shares its pixels with the
// neighbours', so a grid of n squares is n * CellSize + 1 pixels wide.
//
// Coordinates are logical pixels; DevicePixelRatio says how many device
// pixels a surface drawn for this geometry holds per logical pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

struct TGridGeometry {
    int CellSize = 0;
    QPoint Origin;
    qreal DevicePixelRatio = 1.0;

    // The square's outline rectangle, CellSize + 1 pixels square. Squares
    // outside the grid (x or y 0 or n + 1) lie where the grid would put them.
    QRect SquareRect(QPoint square) const
    {
        const QPoint corner = Origin + (square - QPoint(1, 1)) * CellSize;
        return QRect(corner, QSize(CellSize + 1, CellSize + 1));
    }
    // The square whose outline's top-left region holds pixel: a pixel on a
    // shared outline belongs to the square right of it or below it. With no
    // usable CellSize every pixel counts as one-pixel squares.
    QPoint SquareAt(QPoint pixel) const
    {
        const int c = CellSize > 0 ? CellSize : 1;
        const QPoint p = pixel - Origin;
        return QPoint(FloorDiv(p.x(), c) + 1, FloorDiv(p.y(), c) + 1);
    }
    // The pixel size of a grid of size x size squares.
    QSize GridPixelSize(int size) const
    {
        const int side = size * (CellSize > 0 ? CellSize : 0) + 1;
        return QSize(side, side);
    }
    // The same size in device pixels, for a surface drawn for this geometry.
    QSize DeviceSize(int size) const { return GridPixelSize(size) * DevicePixelRatio; }

private:
    static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
};
