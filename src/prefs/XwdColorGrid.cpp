#include "XwdColorGrid.h"

#include "XwdGameProcsUnit.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TXwdColorGrid::TXwdColorGrid(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

QSize TXwdColorGrid::sizeHint() const
{
    return QSize(4 * CellSide, 4 * CellSide);
}

int TXwdColorGrid::CellAt(const QPoint& pos)
{
    const int column = std::clamp(pos.x() / CellSide, 0, 3);
    const int row = std::clamp(pos.y() / CellSide, 0, 3);
    // Division truncates toward zero: a point just left of or above the
    // grid still lands in the first column or row, as clamping wants.
    return row * 4 + column;
}

QRect TXwdColorGrid::CellRect(int cell)
{
    return QRect((cell % 4) * CellSide, (cell / 4) * CellSide, CellSide, CellSide);
}

void TXwdColorGrid::Select(int cell)
{
    if (cell == FSelection)
        return;
    const int old = FSelection;
    FSelection = cell;
    update(CellRect(old));
    update(CellRect(cell));
}

void TXwdColorGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int cell = 0; cell < 16; ++cell)
        p.fillRect(CellRect(cell), ColorOf(GridPalette[std::size_t(cell)]));
    // The selected cell looks pressed in: dark at its top left, light at
    // its bottom right, readable on every colour of the palette.
    const QRect r = CellRect(FSelection).adjusted(0, 0, -1, -1);
    p.setPen(Qt::black);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::gray);
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

void TXwdColorGrid::mousePressEvent(QMouseEvent* event)
{
    Select(CellAt(event->position().toPoint()));
}

void TXwdColorGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        Select(CellAt(event->position().toPoint()));
}

void TXwdColorGrid::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), FSelection);
}

void TXwdSwatch::SetColour(const QColor& colour)
{
    FColour = colour;
    update();
}

void TXwdSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(FColour);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
