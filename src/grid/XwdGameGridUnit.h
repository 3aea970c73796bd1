#pragma once
// The grid window: the open puzzle's Size x Size squares. The whole client
// area is the grid, exactly Size * CellSize + 1 pixels square; square (x, y)
// has its top-left pixel at ((x - 1) * CellSize, (y - 1) * CellSize) and
// shares its outline pixels with its neighbours.
//
// Drawing goes to a canvas image that the window owns: the operations below
// paint into it through TSquarePainter, with the window's TGridGeometry and
// TGridLook, and mark what they changed; a Qt paint event only copies it to
// the screen. FormPaint redraws the canvas from Puzzle and the window
// state, so anything drawn on the canvas by other code (crosses, revealed
// letters) stays until the next FormPaint and no longer.
//
// The current word (Cursor, Direction), the entries and Cheated belong to
// the game (TXwdGame), which the grid names through read-only references
// and changes through its functions. The clue lists and the clue bar are
// told through the session.

#include "XwdGridGeometry.h"
#include "XwdGridLook.h"
#include "XwdSquarePainter.h"
#include "XwdToolWindow.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>

class QKeyEvent;
class QMdiArea;
class QMouseEvent;
class QPainter;
class TXwdSession;

class TXwdGameGridForm : public QWidget {
    Q_OBJECT
public:
    // Creates the frame in area and shows it; showing runs FormShow and
    // paints the grid. The frame owns the window: delete either to release
    // both. session must outlive the window.
    TXwdGameGridForm(QMdiArea* area, TXwdSession* session);
    ~TXwdGameGridForm() override;

    // Window state.
    bool PointerPending = false; // the next yellow square gets the pointer
    TXwdSession* const Session;
    const QPoint& Cursor;    // Game().Cursor(): square (x, y), 1-based; meaningful while Direction != 0
    const int& Direction;    // Game().Direction(): 0 no current word, 1 across, 2 down
    const bool& Cheated;     // Game().Cheated()
    bool ShowAnswers = false;
    bool SwapButtons = false;

    TXwdToolWindow* Frame() const { return FFrame; }
    void SetCaption(const QString& caption);

    // ShowAnswers and Cheated off, size and place the window, read the
    // settings, rebuild AllowedKeys, no current word.
    void FormShow();
    // The mouse buttons and the look from the settings, for the current
    // CellSize.
    void LoadGridSettings();
    // The settings were changed elsewhere: read them again and repaint.
    void SettingsChanged();
    // The colours, fonts, pointer and cursor the grid is drawn with.
    const TGridLook& Look() const { return FLook; }
    // Where the squares lie: CellSize from the origin of the window.
    TGridGeometry Geometry() const;
    // Chooses CellSize from the saved bounds or the work area, places the
    // frame and fits it to the grid.
    void SizeGridWindow();
    // Redraws the whole canvas from Puzzle and the window state.
    void FormPaint();
    // Snaps the frame to whole squares after the client area was resized.
    void FormResize();

    // The square under pixel (X, Y): number is its clue number (drawn in
    // the classic look if the square starts a word), fill the colour of a
    // letter square.
    void DrawSquare(int X, int Y, int number, const QColor& fill);
    // mode 0 draws the direction pointer at the leading edge of the square
    // under pixel (X, Y); mode 1 paints it over in the highlight colour.
    // Nothing when the look has no pointer.
    void DrawPointer(int X, int Y, int mode);
    // Repaints square and the rest of its word in Direction: Qt::yellow
    // highlights, Qt::white removes the highlight and ends the word.
    void HighlightWord(QPoint square, const QColor& colour);

    // Solving. FormMouseDown, FormKeyDown and FormKeyPress are what the
    // Qt events come to; the clue lists and the solve buttons call
    // FormKeyPress with a Windows-1252 code.
    void FormMouseDown(Qt::MouseButton button, int X, int Y);
    // Qt::Key_Left, Key_Up, Key_Right, Key_Down and Key_Delete; others are
    // left alone.
    void FormKeyDown(int key);
    void FormKeyPress(int code);
    // The solve letter at every square from the cursor to the word's end,
    // as one command.
    void SolveWord();
    // The square under pixel (X, Y) becomes the cursor with the direction
    // that button selects (left across, any other down; swapped by
    // SwapButtons), its word is highlighted and its clue selected and shown.
    void SelectSquare(int X, int Y, Qt::MouseButton button);
    void ChooseSquare(QPoint square, Qt::MouseButton button);
    // Applies one accepted character at the cursor and moves on.
    void EnterChar(int c);
    // Past the word's end: no current word, no Clues selection, empty clue bar.
    void EndWord();
    // The selected list entry's clue into the clue bar.
    void ShowCurrentClue();
    // Draws every answer in grey over the grid until the next FormPaint.
    void RevealAnswers();
    // A solved grid's fanfare: 120 rounds of 50 answer letters in random
    // squares and CelebrationColors, 2 ms apart, then a full repaint.
    void Celebrate();
    // After a 5 ms pause (for the repaint of what a closed card uncovered),
    // red crosses over the wrong and empty squares, on the canvas only.
    void MarkErrors();

    // The full paint of FormPaint into any painter, grid origin at (0, 0).
    void PaintGrid(QPainter& painter);
    // The canvas. Draw on it directly and pass the changed rectangle to
    // CanvasChanged to have it shown.
    const QImage& Canvas() const { return FCanvas; }
    QImage& Canvas() { return FCanvas; }
    void CanvasChanged(const QRect& rect);
    // Size * CellSize + 1 in both directions.
    QSize GridPixelSize() const;

    // The loop that picks the square size from the work area height: one
    // square less than height div (size + 1), then smaller until the frame
    // fits; never below 1.
    static int ChooseCellSize(int workAreaHeight, int size, int captionHeight);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class TDrawBatch;
    friend class TDrawBatch;

    void FrameShown();
    void DrawEverySquare(); // reading order, with the running clue number
    void ChooseWord(QPoint square, int direction);
    void TypedInList(int code);
    void EntriesReset();
    void ClearSelections();
    void FitFrameToGrid();
    void NewCanvas(); // sized for the grid at the current geometry
    // The canvas has the grid's size at the window's pixel ratio and dpi.
    bool CanvasFits() const;
    // The whole canvas from Puzzle and the window state, nothing shown yet.
    void RedrawCanvas();
    void DrawSquareAt(QPoint square, int number, const QColor& fill);
    void DrawPointerAt(QPoint square, int mode);
    void MarkChanged(const QRect& rect);

    TXwdToolWindow* FFrame;
    QImage FCanvas;
    bool FShown = false;
    int FPaints = 0; // FormPaint calls, to tell whether a resize painted
    TGridLook FLook;
    bool FRevealing = false; // letters in the look's RevealColor
    // While a drawing batch is open (one operation and everything it
    // calls), the painter in use and the area it changed.
    QPainter* FPainter = nullptr;
    bool FPaintsCanvas = false;
    QRect FChanged;
};

// The grid window of the open puzzle; set by the main window.
extern TXwdGameGridForm* XwdGameGridForm;
