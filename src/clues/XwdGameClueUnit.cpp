/*
 * Makes the "Clues" window: it routes the list's chosen entries to ChooseEntry and its key presses
 * to the typing handler, then shows its frame, which runs FormShow. In the classic look it lists
 * the numbered across clues and clears the Down selection on a choice; otherwise it lists every
 * clue, unnumbered. Placement follows the grid: to its right, and as high as the grid or about
 * half of it.
 */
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
    // Filled whether or not placing already refilled the list through a resize.
    FillList();
}

void TXwdGameClueForm::ApplyLook()
{
    // The caption is set before the shared look is applied.
    SetCaption(ClassicMode ? QStringLiteral("Across Clues") : QStringLiteral("Clues"));
    TXwdClueWindow::ApplyLook();
}

void TXwdGameClueForm::PlaceWindow()
{
    const QRect grid = GridBounds();
    // For example, a grid 400 high gives 196 in the classic look, leaving room below for the down
    // window.
    const int height = ClassicMode ? grid.height() / 2 - 4 : grid.height();
    // The stored height is not used: this window always follows the grid.
    if (const std::optional<TBounds> b = ReadSavedBounds(XwdKeys::ScreenBoundsClues))
        Frame()->setGeometry(b->Left, b->Top, b->Width, height);
    else
        Frame()->setGeometry(grid.x() + grid.width() + 8, grid.y(),
                             ClientWidth() - grid.width() - 28, height);
}

TClueList TXwdGameClueForm::ShownList() const
{
    return ClassicMode ? TClueList::Across : TClueList::Combined;
}

void TXwdGameClueForm::ClueListClick(int index)
{
    ChooseEntry(index);
}

bool TXwdGameClueForm::ClearsOtherList() const
{
    return ClassicMode;
}

bool TXwdGameClueForm::ClueListKeyPress(QKeyEvent* event)
{
    return ListKeyPress(event);
}
