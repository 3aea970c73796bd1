#pragma once
// The "Clues" window, "Across Clues" in the classic look: every clue in slot
// order, or the numbered across clues. Stands right of the grid window, as
// high as the grid (half of it, less a gap, in the classic look).

#include "XwdClueWindow.h"

class TXwdGameClueForm : public TXwdClueWindow {
    Q_OBJECT
public:
    // Creates the window in area and shows it: look, place, entries.
    // gridFrame is the grid window's frame, which placing follows. The
    // frame owns the window: delete either to release both.
    TXwdGameClueForm(QMdiArea* area, TXwdSession* session, QWidget* gridFrame);
    ~TXwdGameClueForm() override;

    TXwdClueList* const ClueList;

    void ApplyLook() override;
    void PlaceWindow() override;

    void ClueListClick(int index);
    bool ClueListKeyPress(QKeyEvent* event);

protected:
    void FormShow() override;
    TClueList ShownList() const override;
    bool ClearsOtherList() const override;
};

// The clue window of the open puzzle; set by the main window.
extern TXwdGameClueForm* XwdGameClueForm;
