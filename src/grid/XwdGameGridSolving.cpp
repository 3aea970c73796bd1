// The grid window's solving: the mouse choosing a word, the arrow keys,
// typing into the entries, and keeping the clue lists and the clue bar in
// step through the session.

#include "XwdGameGridUnit.h"

#include "Cp1252.h"
#include "XwdGame.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"
#include "XwdWords.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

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

// What a list shows: it follows from the puzzle and the look alone.
TClueList ShownList(TClueListId list)
{
    if (!ClassicMode)
        return TClueList::Combined;
    return list == TClueListId::Down ? TClueList::Down : TClueList::Across;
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
    ChooseSquare(Geometry().SquareAt(QPoint(X, Y)), button);
}

void TXwdGameGridForm::ChooseSquare(QPoint square, Qt::MouseButton button)
{
    if (Direction != 0)
        HighlightWord(Cursor, White);
    Session->SetClueBarText(QString());
    if (!IsLetterSquare(Puzzle, square)) {
        // The black squares, and the one-pixel border at the right and bottom.
        ClearSelections();
        Game().EndWord();
        return;
    }
    bool across = button == Qt::LeftButton;
    if (SwapButtons)
        across = !across;
    Game().SetCurrentWord(square, across ? 1 : 2);
    HighlightWord(Cursor, FLook.HighlightColor);

    const QPoint first = FirstSquareOfWord(Puzzle, Cursor, Direction);
    ClearSelections();
    const TClueListId list = ClassicMode && Direction == 2 ? TClueListId::Down : TClueListId::Clues;
    // A word without a clue is typed into all the same; a damaged file can
    // name a slot beyond the list, which selects nothing.
    const int index = ListEntryOfWord(Puzzle, ShownList(list), first, Direction);
    if (index < 0)
        return;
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
    const std::vector<TClueEntry> entries = ClueEntries(Puzzle, ShownList(list));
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
    ChooseSquare(target, button);
}

void TXwdGameGridForm::FormKeyPress(int code)
{
    if (Direction == 0)
        return;
    // ASCII folding only: accented letters count in their capital forms.
    code = AsciiUpper(code);
    if (AllowedKeys.Contains(code))
        EnterChar(code);
}

void TXwdGameGridForm::EnterChar(int c)
{
    const bool backspace = c == Backspace;
    if (backspace) {
        DrawPointerAt(Cursor, 1);
        if (const std::optional<QPoint> previous = PreviousSquare(Puzzle, Cursor, Direction))
            Game().SetCurrentWord(*previous, Direction);
        const int entry = Puzzle.Entry(Cursor.x(), Cursor.y());
        c = entry != 0 ? entry : Space;
        HighlightWord(Cursor, FLook.HighlightColor);
    } else if (c == Enter) {
        const int entry = Puzzle.Entry(Cursor.x(), Cursor.y());
        c = entry != 0 ? entry : Space;
    }
    const TEntryOrigin origin = c == SolveLetter ? TEntryOrigin::Solved : TEntryOrigin::Typed;
    if (c == SolveLetter) {
        c = Puzzle.Answer(Cursor.x(), Cursor.y());
        Game().SetCheated(true);
    }

    Game().SetEntry(Cursor, c == Space ? 0 : std::uint8_t(c), origin);
    if (!backspace)
        DrawSquareAt(Cursor, SquareNumber(Puzzle, Cursor.x(), Cursor.y()), FLook.BlankSqColor);

    const std::optional<QPoint> next = NextSquare(Puzzle, Cursor, Direction);
    if (!next)
        EndWord();
    else if (!backspace)
        Game().SetCurrentWord(*next, Direction);
}

void TXwdGameGridForm::SolveWord()
{
    const TEntryGroup group(Game());
    // Each solve letter fills a square and moves on; the word ends within
    // its length, which no word exceeds.
    int passes = 0;
    do
        FormKeyPress(SolveLetter);
    while (Direction != 0 && ++passes < XwdMaxSize);
}

void TXwdGameGridForm::EndWord()
{
    Game().EndWord();
    // The Down list keeps its selection.
    Session->SetSelection(TClueListId::Clues, -1);
    Session->SetClueBarText(QString());
}

void TXwdGameGridForm::ChooseWord(QPoint square, int direction)
{
    if (!IsLetterSquare(Puzzle, square) || (direction != 1 && direction != 2))
        return;
    RunGuarded([&] {
        if (Direction != 0)
            HighlightWord(Cursor, White);
        Game().SetCurrentWord(square, direction);
        HighlightWord(square, FLook.HighlightColor);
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
    // The game has ended the word along with the record.
    RunGuarded([&] { FormPaint(); });
}
