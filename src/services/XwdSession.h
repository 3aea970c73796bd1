#pragma once
// What the windows of the open puzzle show besides the game, shared by the
// grid window, the clue lists and the main window. Windows never reach into
// one another: they call the session and listen to its signals.
//
// The clue lists' selections and the clue bar's text live here: they are
// what the windows show of the game (TXwdGame, which holds the record and
// the current word), not part of it. The lists show the selections, the
// main window puts ClueBarText into its clue bar.

#include <QObject>
#include <QPoint>
#include <QString>

// A key pressed with one of these held is a command (a menu's shortcut),
// never typing, in the grid or in a list.
inline constexpr Qt::KeyboardModifiers CommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Which clue list: the "Clues"/"Across Clues" list or the "Down Clues" list.
enum class TClueListId { Clues = 0, Down = 1 };

class TXwdSession : public QObject {
    Q_OBJECT
public:
    explicit TXwdSession(QObject* parent = nullptr);

    // Selection index of a list, -1 for none. Setting it announces
    // ClueSelectionChanged; the lists show it without running their own
    // entry-chosen handling.
    int Selection(TClueListId list) const;
    void SetSelection(TClueListId list, int index);

    // The clue bar's text (empty clears it).
    QString ClueBarText() const { return FClueBarText; }
    void SetClueBarText(const QString& text);

    // A clue list entry was chosen: the grid makes the word at square, in
    // direction (1 across, 2 down), the game's current word: old highlight
    // off, the word set, new highlight from square.
    void ChooseWord(QPoint square, int direction);

    // A character typed while a list has the focus, for the grid's key-press
    // handling (the grid takes the focus).
    void TypeInGrid(int code);

signals:
    void ClueSelectionChanged(TClueListId list, int index);
    void ClueBarTextChanged(const QString& text);
    void WordChosen(QPoint square, int direction);
    void CharacterTyped(int code);

private:
    int FSelection[2] = {-1, -1};
    QString FClueBarText;
};
