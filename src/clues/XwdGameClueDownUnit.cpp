/*
 * Makes the "Down Clues" window: it routes the list's chosen entries to ChooseEntry and its key
 * presses to the typing handler, then shows its frame, which runs FormShow. FormShow applies the
 * look and places the window, filling the list only if placing caused no refill. Placing uses the
 * saved bounds if there are any, otherwise the across window's column and size, with the bottom
 * edge level with the grid's.
 */
#include "XwdGameClueDownUnit.h"

#include "Cp1252.h"
#include "XwdGameClueUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdNumbering.h"
#include "XwdSettingKeys.h"

TXwdGameClueDownForm* XwdGameClueDownForm = nullptr;

TXwdGameClueDownForm::TXwdGameClueDownForm(QMdiArea* area, TXwdSession* session,
                                           QWidget* gridFrame, TXwdGameClueForm* acrossForm)
    : TXwdClueWindow(area, session, gridFrame, TClueListId::Down, QStringLiteral("Down Clues")),
      DownClueList(List()),
      FAcrossForm(acrossForm)
{
    connect(DownClueList, &TXwdClueList::EntryChosen, this,
            &TXwdGameClueDownForm::DownClueListClick);
    KeyPressHandler = [this](QKeyEvent* event) { return DownClueListKeyPress(event); };
    ShowFrame();
}

TXwdGameClueDownForm::~TXwdGameClueDownForm()
{
    // Clears the global only while it still names this window.
    if (XwdGameClueDownForm == this)
        XwdGameClueDownForm = nullptr;
}

void TXwdGameClueDownForm::FormShow()
{
    ApplyLook();
    const int fills = FFills;
    // A resize during placing runs FillList through FormResize and raises FFills.
    PlaceWindow();
    // Placing fills the list by resizing the window; one that kept its
    // size would otherwise stay empty.
    if (FFills == fills)
        FillList();
}

void TXwdGameClueDownForm::PlaceWindow()
{
    if (const std::optional<TBounds> b = ReadSavedBounds(XwdKeys::ScreenBoundsDownClues)) {
        Frame()->setGeometry(b->Left, b->Top, b->Width, b->Height);
        return;
    }
    const QRect grid = GridBounds();
    const QRect across = FAcrossForm ? FAcrossForm->Frame()->geometry() : QRect();
    // For example, a grid at y 10 and 400 high with an across window 196 high gives a top of 214,
    // so the bottom edge lands at 410, the grid's.
    Frame()->setGeometry(across.x(), grid.y() + grid.height() - across.height(), across.width(),
                         across.height());
}

void TXwdGameClueDownForm::DownClueListClick(int index)
{
    ChooseEntry(index);
}

bool TXwdGameClueDownForm::DownClueListKeyPress(QKeyEvent* event)
{
    return ListKeyPress(event);
}
