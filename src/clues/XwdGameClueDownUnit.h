#pragma once
// The "Down Clues" window of the classic look: the numbered down clues.
// Stands under the "Across Clues" window, ending at the grid's bottom edge.
// Its list is filled by the resize that placing it causes.

#include "XwdClueWindow.h"

class TXwdGameClueForm;

class TXwdGameClueDownForm : public TXwdClueWindow {
    Q_OBJECT
public:
    // Creates the window in area and shows it; placing follows the grid's
    // frame and the across window.
    TXwdGameClueDownForm(QMdiArea* area, TXwdSession* session, QWidget* gridFrame,
                         TXwdGameClueForm* acrossForm);
    ~TXwdGameClueDownForm() override;

    TXwdClueList* const DownClueList;

    void PlaceWindow() override;

    void DownClueListClick(int index);
    bool DownClueListKeyPress(QKeyEvent* event);

protected:
    void FormShow() override;
    TClueList ShownList() const override { return TClueList::Down; }
    bool ClearsOtherList() const override { return true; }

private:
    QPointer<TXwdGameClueForm> FAcrossForm;
};

// The "Down Clues" window while the classic look has one; set by the main
// window.
extern TXwdGameClueDownForm* XwdGameClueDownForm;
