#pragma once
// What the two clue windows share: the frame, the list filling the client
// area, the look, filling, choosing an entry and typing into the grid. The
// windows differ only in the hooks below.
//
// The windows talk to the grid and the main window through the session
// alone: a chosen entry becomes the session's word and clue bar text, a
// typed letter goes to the grid through it, and a selection that the
// session announces is shown without being taken for a choice.
//
// The frame draws its caption active at all times, so the windows need no
// handling of their own when they lose activation (no FormDeactivate).

#include "XwdClueList.h"
#include "XwdSession.h"
#include "XwdSettingKeys.h"
#include "XwdToolWindow.h"
#include "XwdWords.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QMdiArea;

class TXwdClueWindow : public QWidget {
    Q_OBJECT
public:
    ~TXwdClueWindow() override;

    TXwdToolWindow* Frame() const { return FFrame; }
    TXwdClueList* List() const { return FList; }
    TClueListId ListId() const { return FListId; }

    // Pointer shape and list font from the settings.
    virtual void ApplyLook();
    virtual void PlaceWindow() = 0;
    // Rebuilds every entry from Puzzle; no entry selected afterwards.
    void FillList();
    void FormResize();

protected:
    // Creates the frame in area at its designed size; the derived window
    // shows it (ShowFrame) once it is complete.
    TXwdClueWindow(QMdiArea* area, TXwdSession* session, QWidget* gridFrame, TClueListId id,
                   const QString& caption);
    void ShowFrame();

    virtual void FormShow() = 0;
    // The clues this window lists; all but the combined list are numbered.
    virtual TClueList ShownList() const = 0;
    // Whether choosing here clears the other list's selection.
    virtual bool ClearsOtherList() const = 0;

    // Entry chosen: the word becomes the grid's current word, the other
    // list loses its selection (when ClearsOtherList), the clue goes to the
    // clue bar without its number. An entry with no word is only selected.
    void ChooseEntry(int i);
    // A letter A..Z (either case) or backspace goes to the grid as typed;
    // returns whether it was taken. Any other key is the list's.
    bool ListKeyPress(QKeyEvent* event);
    // The window's key-press handler for its list, set by the derived class.
    std::function<bool(QKeyEvent*)> KeyPressHandler;

    void SetCaption(const QString& caption);
    // The grid window's frame bounds in the main window's client area.
    QRect GridBounds() const;
    // Width of the main window's client area.
    int ClientWidth() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TXwdSession* Session;
    bool FShown = false;
    int FFills = 0; // FillList calls, to tell whether a resize refilled

private:
    void FrameShown();
    void ChooseWordOfEntry(int i);
    void SelectionChanged(TClueListId list, int index);

    TXwdToolWindow* FFrame;
    TXwdClueList* FList;
    TClueListId FListId;
    QPointer<QWidget> FGridFrame;
};
