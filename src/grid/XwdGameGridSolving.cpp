// The grid window's solving: the mouse choosing a word, the arrow keys,
// typing into the entries, and keeping the clue lists and the clue bar in
// step through the session.

#include "XwdGameGridUnit.h"

#include "Cp1252.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

const QColor Yellow(Qt::yellow);
const QColor White(Qt::white);

constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Space = ' ';
constexpr int SolveLetter = '+';
// A classic-look entry holds the number, a space and the text; the clue bar
// takes at most this much after the space.
constexpr int ClueBarLimit = 180;

bool InGrid(int x, int y)
{
    const int size = Puzzle.GridSize();
    return x >= 1 && x <= size && y >= 1 && y <= size;
}

bool IsLetterSquare(int x, int y)
{
    return InGrid(x, y) && !Puzzle.IsBlack(x, y);
}

// The step from a square to the next one of its word in direction.
QPoint Step(int direction)
{
    return direction == 1 ? QPoint(1, 0) : QPoint(0, 1);
}

QPoint FirstSquareOfWord(QPoint square, int direction)
{
    const QPoint back = -Step(direction);
    while (IsLetterSquare(square.x() + back.x(), square.y() + back.y()))
        square += back;
    return square;
}

// The entries a list shows: they follow from the puzzle alone.
std::vector<TClueEntry> ListEntries(TClueListId list)
{
    if (!ClassicMode)
        return ClueEntries(Puzzle, TClueList::Combined);
    return ClueEntries(Puzzle, list == TClueListId::Down ? TClueList::Down : TClueList::Across);
}

} // namespace

void TXwdGameGridForm::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    RunGuarded([&] { FormMouseDown(event->button(), at.x(), at.y()); });
    event->accept();
}

void TXwdGameGridForm::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept(); // the press did all there is to do
}

void TXwdGameGridForm::keyPressEvent(QKeyEvent* event)
{
    // With Ctrl, Alt or Meta held a key is a command, never a character or a
    // move: it goes on to the menus' shortcuts.
    if (event->modifiers() & CommandModifiers) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Delete:
        RunGuarded([&] { FormKeyDown(key); });
        event->accept();
        return;
    case Qt::Key_Backspace:
        RunGuarded([&] { FormKeyPress(Backspace); });
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunGuarded([&] { FormKeyPress(Enter); });
        event->accept();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Qt hands us Unicode; the entries are Windows-1252 bytes, and a
    // character that has no byte there cannot be an entry.
    RunGuarded([&] {
        for (const char32_t ch : text.toUcs4()) {
            const int code = Cp1252::FromUnicode(ch);
            if (code >= 0)
                FormKeyPress(code);
        }
    });
    event->accept();
}

void TXwdGameGridForm::FormMouseDown(Qt::MouseButton button, int X, int Y)
{
    SelectSquare(X, Y, button);
}

void TXwdGameGridForm::SelectSquare(int X, int Y, Qt::MouseButton button)
{
    const int c = std::max(CellSize, 1);
    const int x = X / c + 1;
    const int y = Y / c + 1;
    if (Direction != 0)
        HighlightWord(Cursor, White);
    Session->SetClueBarText(QString());
    if (!IsLetterSquare(x, y)) {
        // The black squares, and the one-pixel border at the right and bottom.
        ClearSelections();
        Direction = 0;
        return;
    }
    Cursor = QPoint(x, y);
    bool across = button == Qt::LeftButton;
    if (SwapButtons)
        across = !across;
    Direction = across ? 1 : 2;
    HighlightWord(Cursor, Yellow);

    const QPoint first = FirstSquareOfWord(Cursor, Direction);
    ClearSelections();
    const int slot = Direction == 1 ? Puzzle.AcrossRef(first.x(), first.y())
                                    : Puzzle.DownRef(first.x(), first.y());
    if (slot == 0)
        return; // a word without a clue: typed into all the same
    TClueListId list = TClueListId::Clues;
    int index = slot - 1;
    if (ClassicMode) {
        if (Direction == 1) {
            index = AcrossIndex(Puzzle, first.x(), first.y()) - 1;
        } else {
            list = TClueListId::Down;
            index = DownIndex(Puzzle, first.x(), first.y()) - 1;
        }
    }
    // A damaged file can name a slot beyond the list: nothing to select.
    if (index >= int(ListEntries(list).size()))
        index = -1;
    Session->SetSelection(list, index);
    ShowCurrentClue();
}

void TXwdGameGridForm::ClearSelections()
{
    Session->SetSelection(TClueListId::Clues, -1);
    if (ClassicMode)
        Session->SetSelection(TClueListId::Down, -1);
}

void TXwdGameGridForm::ShowCurrentClue()
{
    const TClueListId list =
        ClassicMode && Direction == 2 ? TClueListId::Down : TClueListId::Clues;
    const int index = Session->Selection(list);
    const std::vector<TClueEntry> entries = ListEntries(list);
    QByteArray text;
    if (index >= 0 && index < int(entries.size()))
        text = ClassicMode ? entries[size_t(index)].Numbered() : entries[size_t(index)].Text;
    if (ClassicMode) {
        // Drop the number: what follows the first space, if there is one.
        const int space = text.indexOf(' ');
        if (space >= 0)
            text = text.mid(space + 1, ClueBarLimit);
    }
    Session->SetClueBarText(Cp1252::ToQString(text));
}

void TXwdGameGridForm::FormKeyDown(int key)
{
    if (Direction == 0)
        return;
    // The arrows move the same whichever way the mouse buttons are set.
    struct Restore {
        bool& Flag;
        bool Saved;
        ~Restore() { Flag = Saved; }
    } restore{SwapButtons, SwapButtons};
    SwapButtons = false;

    QPoint step;
    Qt::MouseButton button = Qt::LeftButton;
    switch (key) {
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        step = QPoint(0, -1);
        button = Qt::RightButton;
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        button = Qt::RightButton;
        break;
    case Qt::Key_Delete:
        EnterChar(Space);
        return;
    default:
        return;
    }
    // Over black squares to the nearest letter square; none before the edge
    // leaves the cursor where it is, but the word is still chosen afresh in
    // the key's own direction.
    QPoint target = Cursor;
    QPoint next = Cursor + step;
    while (InGrid(next.x(), next.y()) && Puzzle.IsBlack(next.x(), next.y()))
        next += step;
    if (InGrid(next.x(), next.y()))
        target = next;
    SelectSquare((target.x() - 1) * CellSize, (target.y() - 1) * CellSize, button);
}

void TXwdGameGridForm::FormKeyPress(int code)
{
    if (Direction == 0)
        return;
    // ASCII folding only: accented letters count in their capital forms.
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    if (AllowedKeys.Contains(code))
        EnterChar(code);
}

void TXwdGameGridForm::EnterChar(int c)
{
    const bool backspace = c == Backspace;
    const QPoint step = Step(Direction);
    if (backspace) {
        DrawPointer((Cursor.x() - 1) * CellSize, (Cursor.y() - 1) * CellSize, 1);
        const QPoint previous = Cursor - step;
        if (IsLetterSquare(previous.x(), previous.y()))
            Cursor = previous;
        const int entry = Puzzle.Entry(Cursor.x(), Cursor.y());
        c = entry != 0 ? entry : Space;
        HighlightWord(Cursor, Yellow);
    } else if (c == Enter) {
        const int entry = Puzzle.Entry(Cursor.x(), Cursor.y());
        c = entry != 0 ? entry : Space;
    } else if (c == SolveLetter) {
        c = Puzzle.Answer(Cursor.x(), Cursor.y());
        Cheated = true;
    }

    Puzzle.SetEntry(Cursor.x(), Cursor.y(), c == Space ? 0 : std::uint8_t(c));
    if (!backspace)
        DrawSquare((Cursor.x() - 1) * CellSize, (Cursor.y() - 1) * CellSize,
                   SquareNumber(Puzzle, Cursor.x(), Cursor.y()), BlankSqColor);
    PuzzleModified = true;

    const QPoint next = Cursor + step;
    if (!IsLetterSquare(next.x(), next.y()))
        EndWord();
    else if (!backspace)
        Cursor = next;
}

void TXwdGameGridForm::EndWord()
{
    Direction = 0;
    // The Down list keeps its selection.
    Session->SetSelection(TClueListId::Clues, -1);
    Session->SetClueBarText(QString());
}

void TXwdGameGridForm::ChooseWord(QPoint square, int direction)
{
    if (!IsLetterSquare(square.x(), square.y()) || (direction != 1 && direction != 2))
        return;
    RunGuarded([&] {
        if (Direction != 0)
            HighlightWord(Cursor, White);
        Direction = direction;
        HighlightWord(square, Yellow);
        Cursor = square;
    });
}

void TXwdGameGridForm::TypedInList(int code)
{
    RunGuarded([&] {
        setFocus(Qt::OtherFocusReason);
        FormKeyPress(code);
    });
}

void TXwdGameGridForm::EntriesReset()
{
    RunGuarded([&] {
        Direction = 0;
        FormPaint();
    });
}
