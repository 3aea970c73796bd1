#include "XwdGameGridUnit.h"

#include "Cp1252.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"
#include "XwdScoring.h"
#include "XwdSettingKeys.h"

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

const QColor Yellow(Qt::yellow);
const QColor White(Qt::white);

bool SameColour(const QColor& a, const QColor& b)
{
    return a.rgb() == b.rgb();
}

bool StartsWord(int x, int y)
{
    return IsAcrossStart(Puzzle, x, y) || IsDownStart(Puzzle, x, y);
}

QColor SettingColour(const XwdKeys::TColorSetting& setting)
{
    return ColorOf(setting.Read());
}

} // namespace

// One drawing operation and everything it calls share one painter, so that
// a whole word or the whole grid costs a single QPainter and a single
// screen update, and "UseDork" is read once per operation rather than once
// per square (nothing can change it while an operation runs).
class TXwdGameGridForm::TSession {
public:
    // painter: draw with it; nullptr: draw on the window's canvas.
    explicit TSession(TXwdGameGridForm& form, QPainter* painter = nullptr) : F(form)
    {
        if (F.FPainter)
            return; // inside an operation already
        FOuter = true;
        F.FUseDork = -1;
        F.FChanged = QRect();
        if (painter) {
            FExternal = painter;
            painter->save();
            F.FPainter = painter;
            F.FPaintsCanvas = painter->device() == &F.FCanvas;
        } else {
            const QSize size = F.GridPixelSize();
            if (F.FCanvas.size() != size) {
                // CellSize changed without a FormPaint yet: start white.
                F.FCanvas = QImage(size, QImage::Format_RGB32);
                F.FCanvas.setDotsPerMeterX(qRound(F.logicalDpiX() / 0.0254));
                F.FCanvas.setDotsPerMeterY(qRound(F.logicalDpiY() / 0.0254));
                F.FCanvas.fill(White);
            }
            FOwn.emplace(&F.FCanvas);
            F.FPainter = &*FOwn;
            F.FPaintsCanvas = true;
        }
        // Exact pixels for squares and pointers; smooth letters.
        F.FPainter->setRenderHint(QPainter::Antialiasing, false);
        F.FPainter->setRenderHint(QPainter::TextAntialiasing, true);
        F.FPainter->setBackgroundMode(Qt::TransparentMode);
    }

    ~TSession()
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
        F.FUseDork = -1;
    }

    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

private:
    TXwdGameGridForm& F;
    bool FOuter = false;
    QPainter* FExternal = nullptr;
    std::optional<QPainter> FOwn;
};

TXwdGameGridForm::TXwdGameGridForm(QMdiArea* area, TXwdSession* session)
    : FilledSqColor(Qt::black),
      BlankSqColor(Qt::white),
      LetterFont(QStringLiteral("Arial")),
      LetterColor(Qt::black),
      Session(session),
      Cursor(session->Cursor),
      Direction(session->Direction),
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
    connect(Session, &TXwdSession::EntriesReset, this, &TXwdGameGridForm::EntriesReset);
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
    const int side = Puzzle.GridSize() * std::max(CellSize, 0) + 1;
    return QSize(side, side);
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
    Cheated = false;
    // Sizing first: the letter size follows the CellSize chosen here.
    SizeGridWindow();
    LoadGridSettings();
    AllowedKeys = AllowedKeysFor(Puzzle.Alphabet);
    Direction = 0;
}

void TXwdGameGridForm::LoadGridSettings()
{
    SwapButtons = XwdKeys::MouseDir.Read() != 1;
    setCursor(XwdKeys::UseCursors.Read() == 1 ? ScreenCursor(2) : QCursor(Qt::ArrowCursor));
    FilledSqColor = SettingColour(XwdKeys::FilledSqColor);
    BlankSqColor = SettingColour(XwdKeys::BlankSqColor);
    LetterColor = SettingColour(XwdKeys::FontColor);
    LetterFont.setFamily(XwdKeys::FontName.Read());
    ApplyLetterSize(XwdKeys::FontSize.Read());
    ApplyStyleBits(LetterFont, XwdKeys::FontStyle.Read());
}

void TXwdGameGridForm::ApplyLetterSize(int fontSize)
{
    // Qt refuses sizes below one point.
    LetterFont.setPointSize(std::max(1, LetterPointSize(fontSize, CellSize, BaseCellSize)));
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

int TXwdGameGridForm::LetterPointSize(int fontSize, int cellSize, int baseCellSize)
{
    if (baseCellSize <= 0)
        return fontSize;
    // The default rounding mode rounds halves to even.
    return int(std::nearbyint(double(fontSize) * cellSize / baseCellSize));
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
    ApplyLetterSize(XwdKeys::FontSize.Read());
    FormPaint();
}

void TXwdGameGridForm::FormPaint()
{
    const QSize size = GridPixelSize();
    if (FCanvas.size() != size) {
        FCanvas = QImage(size, QImage::Format_RGB32);
        // Points in the letter and number fonts mean what they mean on the
        // screen.
        FCanvas.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        FCanvas.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    }
    ++FPaints;
    FCanvas.fill(White);
    QPainter painter(&FCanvas);
    PaintGrid(painter);
    painter.end();
    update();
}

void TXwdGameGridForm::PaintGrid(QPainter& painter)
{
    TSession session(*this, &painter);
    DrawEverySquare();
    if (Direction != 0)
        HighlightWord(Cursor, Yellow);
}

void TXwdGameGridForm::DrawEverySquare()
{
    TSession session(*this);
    const int size = Puzzle.GridSize();
    int number = 0;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x) {
            if (StartsWord(x, y))
                ++number;
            DrawSquare((x - 1) * CellSize, (y - 1) * CellSize, number, BlankSqColor);
        }
}

void TXwdGameGridForm::RevealAnswers()
{
    Cheated = true;
    // Numbers keep their own black; only the letters turn grey.
    const QColor remembered = LetterColor;
    struct Restore {
        TXwdGameGridForm& F;
        QColor Colour;
        ~Restore()
        {
            F.ShowAnswers = false;
            F.LetterColor = Colour;
        }
    } restore{*this, remembered};
    LetterColor = QColor(0x80, 0x80, 0x80);
    ShowAnswers = true;
    DrawEverySquare(); // no highlight: every square on BlankSqColor
}

void TXwdGameGridForm::DrawSquare(int X, int Y, int number, const QColor& fill)
{
    const int c = CellSize;
    if (c <= 0)
        return;
    TSession session(*this);
    QPainter& p = *FPainter;
    const int x = X / c + 1;
    const int y = Y / c + 1;

    const std::uint8_t ch = Puzzle.ShownChar(x, y, ShowAnswers);
    const bool black = Puzzle.IsBlack(x, y);

    // The outline covers X .. X + c and Y .. Y + c, shared with the
    // neighbours; the fill is what lies inside it.
    const QColor used = black ? FilledSqColor : fill;
    p.fillRect(X + 1, Y + 1, c - 1, c - 1, used);
    p.fillRect(X, Y, c + 1, 1, FilledSqColor);
    p.fillRect(X, Y + c, c + 1, 1, FilledSqColor);
    p.fillRect(X, Y, 1, c + 1, FilledSqColor);
    p.fillRect(X + c, Y, 1, c + 1, FilledSqColor);
    MarkChanged(QRect(X, Y, c + 1, c + 1));

    if (SameColour(used, Yellow) && PointerPending)
        DrawPointer(X, Y, 0);

    if (ClassicMode && StartsWord(x, y) && c / 4 > 0) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(c / 4);
        const QFontMetrics fm(font, p.device());
        const QString text = QString::number(number);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(X + 2, Y + 1 + fm.ascent(), text);
        MarkChanged(QRect(X + 2, Y + 1, fm.horizontalAdvance(text), fm.height()));
    }

    if (ch != 0)
        DrawLetter(X, Y, ch, LetterColor);

    // The pointer of the following square: covered when that square is
    // drawn next, left standing after a single square is redrawn.
    if (!black) {
        if (Direction == 1)
            DrawPointer(X + c, Y, 0);
        else
            DrawPointer(X, Y + c, 0);
    }
}

void TXwdGameGridForm::DrawLetter(int X, int Y, std::uint8_t ch, const QColor& colour)
{
    TSession session(*this);
    QPainter& p = *FPainter;
    const int c = CellSize;
    const QString text(QChar(char16_t(Cp1252::ToUnicode(ch))));
    const QFontMetrics fm(LetterFont, p.device());
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    const int o = ClassicMode ? 3 : 0; // room for the number
    const int tx = X + (c - w) / 2 + o;
    const int ty = Y + (c - h) / 2 + o;
    p.setFont(LetterFont);
    p.setPen(colour);
    p.drawText(tx, ty + fm.ascent(), text);
    MarkChanged(QRect(tx, ty, w, h));
}

bool TXwdGameGridForm::UseDork()
{
    if (FUseDork < 0)
        FUseDork = XwdKeys::UseDork.Read() != 0 ? 1 : 0;
    return FUseDork == 1;
}

void TXwdGameGridForm::DrawPointer(int X, int Y, int mode)
{
    TSession session(*this);
    if (!UseDork())
        return;
    QPainter& p = *FPainter;
    int d = CellSize / 3;
    if (d % 2 == 0)
        d -= 1;
    const int k = d / 2;

    QPoint points[3];
    if (Direction == 1) {
        points[0] = QPoint(X + 2, Y + d);
        points[1] = QPoint(X + k + 2, Y + d + k);
        points[2] = QPoint(X + 2, Y + 2 * d - 1);
    } else {
        points[0] = QPoint(X + d, Y + 2);
        points[1] = QPoint(X + d + k, Y + k + 2);
        points[2] = QPoint(X + 2 * d - 1, Y + 2);
    }
    const QColor colour = mode == 0 ? FilledSqColor : Yellow;
    p.setPen(QPen(colour, 1));
    p.setBrush(colour);
    p.drawPolygon(points, 3);
    p.setBrush(Qt::NoBrush);
    MarkChanged(QPolygon({points[0], points[1], points[2]}).boundingRect().adjusted(0, 0, 1, 1));
    PointerPending = false;
}

void TXwdGameGridForm::HighlightWord(QPoint square, const QColor& colour)
{
    TSession session(*this);
    const bool removing = SameColour(colour, White);
    const QColor fill = removing ? BlankSqColor : colour;
    PointerPending = true;
    const int size = Puzzle.GridSize();
    int x = square.x();
    int y = square.y();
    do {
        DrawSquare((x - 1) * CellSize, (y - 1) * CellSize, SquareNumber(Puzzle, x, y), fill);
        if (Direction == 1)
            ++x;
        else
            ++y;
    } while (x <= size && y <= size && !Puzzle.IsBlack(x, y));
    if (removing)
        Direction = 0;
}

void TXwdGameGridForm::MarkChanged(const QRect& rect)
{
    if (FPainter)
        FChanged |= rect;
    else
        update(rect);
}

void TXwdGameGridForm::CanvasChanged(const QRect& rect)
{
    update(rect);
}

void TXwdGameGridForm::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRegion dirty = event->region();
    for (const QRect& r : dirty) {
        const QRect onCanvas = r & FCanvas.rect();
        if (!onCanvas.isEmpty())
            p.drawImage(onCanvas.topLeft(), FCanvas, onCanvas);
    }
    // Beyond the grid (only while the frame is being dragged larger).
    const QRegion rest = dirty - QRegion(FCanvas.rect());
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
            TSession session(*this);
            for (int draw = 0; draw < 50; ++draw) {
                const int x = int(random.bounded(1, size + 1));
                const int y = int(random.bounded(1, size + 1));
                const int k = int(random.bounded(1, 9));
                // A black square still uses up its draw.
                if (!Puzzle.IsBlack(x, y))
                    DrawLetter((x - 1) * CellSize, (y - 1) * CellSize, Puzzle.Answer(x, y),
                               ColorOf(CelebrationColors[std::size_t(k)]));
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
    TSession session(*this);
    QPainter& p = *FPainter;
    p.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QPoint& square : WrongSquares(Puzzle)) {
        for (const QLine& stroke : ErrorCross(square.x(), square.y(), CellSize))
            p.drawLine(stroke);
        MarkChanged(QRect((square.x() - 1) * CellSize, (square.y() - 1) * CellSize, CellSize + 1,
                          CellSize + 1));
    }
}
