#pragma once
// The preferences dialog's palette: 4 x 4 cells of 24 pixels showing the
// sixteen standard colours. Pressing a mouse button selects the cell under
// the pointer, the selection follows the pointer while the button is held,
// and releasing the button reports which button it was.

#include <QWidget>

#include <array>
#include <cstdint>

// The colours of the cells, 0x00BBGGRR, four rows of four, left to right.
inline constexpr std::array<std::uint32_t, 16> GridPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

class TXwdColorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellSide = 24;

    explicit TXwdColorGrid(QWidget* parent = nullptr);

    // The selected cell, 0..15.
    int Selection() const { return FSelection; }
    // The cell under a point of the widget; points outside count as the
    // nearest cell, so a drag past the edge keeps a selection.
    static int CellAt(const QPoint& pos);
    static QRect CellRect(int cell);

    QSize sizeHint() const override;

signals:
    // A button was released; cell is the selection at that moment.
    void MouseUp(Qt::MouseButton button, int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Select(int cell);

    int FSelection = 0;
};

// A square swatch: a colour inside a black outline.
class TXwdSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TXwdSwatch(QWidget* parent = nullptr) : QWidget(parent) {}

    QColor Colour() const { return FColour; }
    void SetColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColour = Qt::white;
};
