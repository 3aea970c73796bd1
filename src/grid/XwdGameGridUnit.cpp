#include "XwdGameGridUnit.h"

#include "Cp1252.h"
#include "XwdGame.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"
#include "XwdScoring.h"
#include "XwdSettingKeys.h"
#include "XwdWords.h"

#include <QDateTime>
#include <QMdiArea>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>

TXwdGameGridForm* XwdGameGridForm = nullptr;

namespace {

const QColor White(Qt::white);

} // namespace

// One drawing operation and everything it calls share one painter, so that
// a whole word or the whole grid costs a single QPainter and a single
// screen update.
class TXwdGameGridForm::TDrawBatch {
public:
    // painter: draw with it; nullptr: draw on the window's canvas.
    explicit TDrawBatch(TXwdGameGridForm& form, QPainter* painter = nullptr) : F(form)
    {
        if (F.FPainter)
            return; // inside an operation already
        FOuter = true;
        F.FChanged = QRect();
        // The look follows the program's look as it is now.
        F.FLook.Classic = ClassicMode;
        if (painter) {
            FExternal = painter;
            painter->save();
            F.FPainter = painter;
            F.FPaintsCanvas = painter->device() == &F.FCanvas;
        } else {
            // CellSize or the screen changed without a FormPaint yet: the
            // canvas is redrawn whole, so that the square drawn next lands on
            // the grid as it is, not on a blank image.
            if (!F.CanvasFits())
                F.RedrawCanvas();
            FOwn.emplace(&F.FCanvas);
            F.FPainter = &*FOwn;
            F.FPaintsCanvas = true;
        }
        TSquarePainter::Prepare(*F.FPainter);
    }

    ~TDrawBatch()
    {
        if (!FOuter)
            return;
        if (FExternal)
            FExternal->restore();
        else
            FOwn.reset();
        F.FPainter = nullptr;
        if (F.FPaintsCanvas && !F.FChanged.isEmpty())
            F.update(F.FChanged);
        F.FPaintsCanvas = false;
        F.FChanged = QRect();
    }

    TDrawBatch(const TDrawBatch&) = delete;
    TDrawBatch& operator=(const TDrawBatch&) = delete;

private:
    TXwdGameGridForm& F;
    bool FOuter = false;
    QPainter* FExternal = nullptr;
    std::optional<QPainter> FOwn;
};

TXwdGameGridForm::TXwdGameGridForm(QMdiArea* area, TXwdSession* session)
    : Session(session),
      Cursor(Game().Cursor()),
      Direction(Game().Direction()),
      Cheated(Game().Cheated()),
      FFrame(new TXwdToolWindow(area))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    FFrame->setWidget(this);
    connect(FFrame, &TXwdToolWindow::Shown, this, &TXwdGameGridForm::FrameShown);
    // Releasing the window itself takes its frame along.
    connect(this, &QObject::destroyed, FFrame, &QObject::deleteLater);
    connect(Session, &TXwdSession::WordChosen, this, &TXwdGameGridForm::ChooseWord);
    connect(Session, &TXwdSession::CharacterTyped, this, &TXwdGameGridForm::TypedInList);
    connect(&Game(), &TXwdGame::Reset, this, &TXwdGameGridForm::EntriesReset);
    FFrame->show();
}

TXwdGameGridForm::~TXwdGameGridForm()
{
    if (XwdGameGridForm == this)
        XwdGameGridForm = nullptr;
}

void TXwdGameGridForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    FFrame->setWindowTitle(caption);
}

QSize TXwdGameGridForm::GridPixelSize() const
{
    return Geometry().GridPixelSize(Puzzle.GridSize());
}

TGridGeometry TXwdGameGridForm::Geometry() const
{
    TGridGeometry g;
    g.CellSize = CellSize;
    g.DevicePixelRatio = devicePixelRatioF();
    return g;
}

namespace {

int DotsPerMeter(int dpi)
{
    return qRound(dpi / 0.0254);
}

} // namespace

void TXwdGameGridForm::NewCanvas()
{
    // Made at the screen's device pixel ratio, so that letters and the
    // pointer are drawn with the screen's own pixels, not enlarged.
    const TGridGeometry g = Geometry();
    FCanvas = QImage(g.DeviceSize(Puzzle.GridSize()), QImage::Format_RGB32);
    FCanvas.setDevicePixelRatio(g.DevicePixelRatio);
    // Points in the letter and number fonts mean what they mean on the
    // screen.
    FCanvas.setDotsPerMeterX(DotsPerMeter(logicalDpiX()));
    FCanvas.setDotsPerMeterY(DotsPerMeter(logicalDpiY()));
}

bool TXwdGameGridForm::CanvasFits() const
{
    const TGridGeometry g = Geometry();
    return FCanvas.size() == g.DeviceSize(Puzzle.GridSize())
           && qFuzzyCompare(FCanvas.devicePixelRatio(), g.DevicePixelRatio)
           && FCanvas.dotsPerMeterX() == DotsPerMeter(logicalDpiX())
           && FCanvas.dotsPerMeterY() == DotsPerMeter(logicalDpiY());
}

void TXwdGameGridForm::RedrawCanvas()
{
    if (!CanvasFits())
        NewCanvas();
    FCanvas.fill(White);
    QPainter painter(&FCanvas);
    PaintGrid(painter);
}

QSize TXwdGameGridForm::sizeHint() const
{
    return GridPixelSize();
}

void TXwdGameGridForm::FrameShown()
{
    FShown = true;
    // Runs inside the frame's show event.
    RunGuarded([this] {
        FormShow();
        FormPaint();
    });
}

void TXwdGameGridForm::FormShow()
{
    ShowAnswers = false;
    Game().SetCheated(false);
    // Sizing first: the letter size follows the CellSize chosen here.
    SizeGridWindow();
    LoadGridSettings();
    AllowedKeys = AllowedKeysFor(Puzzle.Alphabet);
    Game().EndWord();
}

void TXwdGameGridForm::LoadGridSettings()
{
    SwapButtons = XwdKeys::MouseDir.Read() != 1;
    // A setting that cannot be read leaves the look as it was.
    FLook = TGridLook::FromSettings(CellSize);
    setCursor(FLook.Cursor);
}

void TXwdGameGridForm::SettingsChanged()
{
    RunGuarded([this] {
        LoadGridSettings();
        if (FShown)
            FormPaint();
    });
}

int TXwdGameGridForm::ChooseCellSize(int workAreaHeight, int size, int captionHeight)
{
    if (size < 1)
        return 1;
    int cell = workAreaHeight / (size + 1);
    do
        --cell;
    while (cell > 1 && !(captionHeight + size * cell + 12 < workAreaHeight));
    return std::max(cell, 1);
}

void TXwdGameGridForm::SizeGridWindow()
{
    const int size = Puzzle.GridSize();
    if (size == 0)
        return;
    const int paintsBefore = FPaints;
    const std::optional<TBounds> saved = ReadSavedBounds(XwdKeys::ScreenBoundsGrid);
    QPoint topLeft;
    if (!saved) {
        CellSize = ChooseCellSize(WorkAreaHeight, size, FFrame->SmallCaptionHeight());
        topLeft = QPoint(8, 8);
    } else {
        // The saved width is an outer width: frame plus Size squares plus
        // the closing outline pixel. The saved height is not used.
        CellSize = std::max(1, (saved->Width - FFrame->FrameWidth() - 1) / size);
        topLeft = QPoint(saved->Left, saved->Top);
    }
    FFrame->move(topLeft);
    FitFrameToGrid();
    // A frame that kept its size raised no resize and so no paint: paint
    // for the new settings all the same.
    if (FShown && FPaints == paintsBefore)
        FormPaint();
}

void TXwdGameGridForm::FitFrameToGrid()
{
    const int size = Puzzle.GridSize();
    // Never narrower than one pixel per square. Raising the limit may
    // resize the frame on its way: not a size to snap to.
    const bool enabled = GridResizeEnabled;
    GridResizeEnabled = false;
    FFrame->setMinimumSize(FFrame->OuterSizeFor(QSize(size, size)));
    GridResizeEnabled = enabled;
    FFrame->resize(FFrame->OuterSizeFor(GridPixelSize()));
}

void TXwdGameGridForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded([this] { FormResize(); });
}

void TXwdGameGridForm::FormResize()
{
    const int size = Puzzle.GridSize();
    if (!GridResizeEnabled || !FShown || size == 0)
        return;
    // Fitting the frame below raises this handler again.
    GridResizeEnabled = false;
    struct Reenable {
        ~Reenable() { GridResizeEnabled = true; }
    } reenable;

    if (Direction != 0)
        HighlightWord(Cursor, White); // with the old CellSize; ends the word
    CellSize = std::max(1, width() / size);
    FitFrameToGrid();
    FLook.FitLetters(CellSize);
    FormPaint();
}

void TXwdGameGridForm::FormPaint()
{
    ++FPaints;
    RedrawCanvas();
    update();
}

void TXwdGameGridForm::PaintGrid(QPainter& painter)
{
    TDrawBatch batch(*this, &painter);
    DrawEverySquare();
    if (Direction != 0)
        HighlightWord(Cursor, FLook.HighlightColor);
}

void TXwdGameGridForm::DrawEverySquare()
{
    TDrawBatch batch(*this);
    const int size = Puzzle.GridSize();
    const TSquareNumbers numbers = SquareNumbers(Puzzle);
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            DrawSquareAt(QPoint(x, y), numbers[size_t(x)][size_t(y)], FLook.BlankSqColor);
}

void TXwdGameGridForm::RevealAnswers()
{
    Game().SetCheated(true);
    struct Restore {
        TXwdGameGridForm& F;
        ~Restore() { F.ShowAnswers = F.FRevealing = false; }
    } restore{*this};
    ShowAnswers = FRevealing = true;
    DrawEverySquare(); // no highlight: every square on BlankSqColor
}

void TXwdGameGridForm::DrawSquare(int X, int Y, int number, const QColor& fill)
{
    DrawSquareAt(Geometry().SquareAt(QPoint(X, Y)), number, fill);
}

void TXwdGameGridForm::DrawSquareAt(QPoint square, int number, const QColor& fill)
{
    TDrawBatch batch(*this);
    TSquareState state;
    state.Number = number;
    state.Fill = fill;
    state.ShowAnswers = ShowAnswers;
    if (FRevealing)
        state.LetterColor = FLook.RevealColor;
    state.Direction = Direction;
    state.PointerHere = PointerPending;
    const TSquarePaint painted =
        TSquarePainter::Paint(*FPainter, Puzzle, FLook, Geometry(), square, state);
    MarkChanged(painted.Changed);
    if (painted.PointerDrawn)
        PointerPending = false;
}

void TXwdGameGridForm::DrawPointer(int X, int Y, int mode)
{
    DrawPointerAt(Geometry().SquareAt(QPoint(X, Y)), mode);
}

void TXwdGameGridForm::DrawPointerAt(QPoint square, int mode)
{
    if (!FLook.Pointer)
        return;
    TDrawBatch batch(*this);
    const QColor& colour = mode == 0 ? FLook.FilledSqColor : FLook.HighlightColor;
    MarkChanged(TSquarePainter::PaintPointer(*FPainter, FLook, Geometry(), square, Direction, colour));
    PointerPending = false;
}

void TXwdGameGridForm::HighlightWord(QPoint square, const QColor& colour)
{
    TDrawBatch batch(*this);
    const bool removing = colour.rgb() == White.rgb();
    const QColor fill = removing ? FLook.BlankSqColor : colour;
    PointerPending = true;
    const TSquareNumbers numbers = SquareNumbers(Puzzle);
    for (std::optional<QPoint> s = square; s; s = NextSquare(Puzzle, *s, Direction))
        DrawSquareAt(*s, TXwdPuzzle::InRecord(s->x(), s->y()) ? numbers[size_t(s->x())][size_t(s->y())] : 0,
                     fill);
    if (removing)
        Game().EndWord();
}

void TXwdGameGridForm::MarkChanged(const QRect& rect)
{
    // Outside a drawing batch nothing is painted, so nothing can change.
    FChanged |= rect;
}

void TXwdGameGridForm::CanvasChanged(const QRect& rect)
{
    update(rect);
}

void TXwdGameGridForm::paintEvent(QPaintEvent* event)
{
    // On another screen, or with the screen's scale changed, the window is
    // painted whole: the canvas is made again for its pixels first.
    if (FShown && !CanvasFits())
        RunGuarded([this] { RedrawCanvas(); });
    QPainter p(this);
    const QRegion dirty = event->region();
    const QRect canvas(QPoint(0, 0), FCanvas.deviceIndependentSize().toSize());
    const qreal ratio = FCanvas.devicePixelRatio();
    for (const QRect& r : dirty) {
        const QRect onCanvas = r & canvas;
        if (!onCanvas.isEmpty())
            p.drawImage(QRectF(onCanvas), FCanvas,
                        QRectF(QPointF(onCanvas.topLeft()) * ratio, QSizeF(onCanvas.size()) * ratio));
    }
    // Beyond the grid (only while the frame is being dragged larger).
    const QRegion rest = dirty - QRegion(canvas);
    for (const QRect& r : rest)
        p.fillRect(r, White);
}

void TXwdGameGridForm::Celebrate()
{
    const int size = Puzzle.GridSize();
    if (size == 0 || CellSize <= 0)
        return;
    // The window may be released by a command run during a wait.
    const QPointer<TXwdGameGridForm> self(this);
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    for (int round = 0; round < 120; ++round) {
        {
            TDrawBatch batch(*this);
            const TGridGeometry geometry = Geometry();
            for (int draw = 0; draw < 50; ++draw) {
                const int x = int(random.bounded(1, size + 1));
                const int y = int(random.bounded(1, size + 1));
                const int k = int(random.bounded(1, 9));
                // A black square still uses up its draw.
                if (!Puzzle.IsBlack(x, y))
                    MarkChanged(TSquarePainter::PaintLetter(
                        *FPainter, FLook, geometry, QPoint(x, y), Puzzle.Answer(x, y),
                        ColorOf(CelebrationColors[std::size_t(k)])));
            }
        }
        XwdProcs->Delay(2);
        if (!self)
            return;
    }
    FormPaint();
}

void TXwdGameGridForm::MarkErrors()
{
    const QPointer<TXwdGameGridForm> self(this);
    XwdProcs->Delay(5);
    if (!self || CellSize <= 0)
        return;
    TDrawBatch batch(*this);
    const TGridGeometry geometry = Geometry();
    for (const QPoint& square : WrongSquares(Puzzle))
        MarkChanged(TSquarePainter::PaintErrorCross(*FPainter, geometry, square));
}
