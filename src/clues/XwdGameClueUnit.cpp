#include "XwdGameClueUnit.h"

#include "Cp1252.h"
#include "XwdGameProcsUnit.h"
#include "XwdNumbering.h"
#include "XwdSettingKeys.h"

TXwdGameClueForm* XwdGameClueForm = nullptr;

TXwdGameClueForm::TXwdGameClueForm(QMdiArea* area, TXwdSession* session, QWidget* gridFrame)
    : TXwdClueWindow(area, session, gridFrame, TClueListId::Clues, QStringLiteral("Clues")),
      ClueList(List())
{
    connect(ClueList, &TXwdClueList::EntryChosen, this, &TXwdGameClueForm::ClueListClick);
    KeyPressHandler = [this](QKeyEvent* event) { return ClueListKeyPress(event); };
    ShowFrame();
}

TXwdGameClueForm::~TXwdGameClueForm()
{
    if (XwdGameClueForm == this)
        XwdGameClueForm = nullptr;
}

void TXwdGameClueForm::FormShow()
{
    ApplyLook();
    PlaceWindow();
    FillList();
}

void TXwdGameClueForm::ApplyLook()
{
    SetCaption(ClassicMode ? QStringLiteral("Across Clues") : QStringLiteral("Clues"));
    TXwdClueWindow::ApplyLook();
}

void TXwdGameClueForm::PlaceWindow()
{
    const QRect grid = GridBounds();
    const int height = ClassicMode ? grid.height() / 2 - 4 : grid.height();
    // The stored height is not used: this window always follows the grid.
    if (const std::optional<TBounds> b = ReadSavedBounds(XwdKeys::ScreenBoundsClues))
        Frame()->setGeometry(b->Left, b->Top, b->Width, height);
    else
        Frame()->setGeometry(grid.x() + grid.width() + 8, grid.y(),
                             ClientWidth() - grid.width() - 28, height);
}

QStringList TXwdGameClueForm::Entries() const
{
    QStringList out;
    if (ClassicMode) {
        for (const TClueEntry& e : ClueEntries(Puzzle, TClueList::Across))
            out << Cp1252::ToQString(e.Numbered());
    } else {
        for (const TClueEntry& e : ClueEntries(Puzzle, TClueList::Combined))
            out << Cp1252::ToQString(e.Text);
    }
    return out;
}

bool TXwdGameClueForm::NumberedEntries() const
{
    return ClassicMode;
}

void TXwdGameClueForm::ClueListClick(int index)
{
    ChooseEntry(index);
}

std::optional<TXwdClueWindow::TWordStart> TXwdGameClueForm::WordOfEntry(int i) const
{
    // Slots are numbered over the word starts in reading order, across
    // before down at each square.
    const int slot = ClassicMode ? AcrossClueSlot(Puzzle, i + 1) : i + 1;
    return FirstSquareOfSlot(slot, true, true);
}

bool TXwdGameClueForm::ClearsOtherList() const
{
    return ClassicMode;
}

bool TXwdGameClueForm::ClueListKeyPress(QKeyEvent* event)
{
    return ListKeyPress(event);
}
