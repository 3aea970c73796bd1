#pragma once
// The open puzzle's solving state, shared by the grid window, the clue lists
// and the main window. Windows never reach into one another: they call the
// session and listen to its signals.
//
// The current word (Cursor, Direction) and the clue lists' selections live
// here. The grid window paints them, the lists show them, the main window
// puts ClueBarText into its clue bar.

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

    // The square at which the next character goes; meaningful only while
    // Direction != 0. Direction 0 no current word, 1 across, 2 down.
    QPoint Cursor;
    int Direction = 0;

    // Selection index of a list, -1 for none. Setting it announces
    // ClueSelectionChanged; the lists show it without running their own
    // entry-chosen handling.
    int Selection(TClueListId list) const;
    void SetSelection(TClueListId list, int index);

    // The clue bar's text (empty clears it).
    QString ClueBarText() const { return FClueBarText; }
    void SetClueBarText(const QString& text);

    // A clue list entry was chosen: the grid makes the word at square, in
    // direction (1 across, 2 down), its current word: old highlight off,
    // Direction set, new highlight from square, Cursor = square.
    void ChooseWord(QPoint square, int direction);

    // A character typed while a list has the focus, for the grid's key-press
    // handling (the grid takes the focus).
    void TypeInGrid(int code);

    // Entries were replaced wholesale (revert, start over): no current word,
    // the grid repaints.
    void ResetEntries();

signals:
    void ClueSelectionChanged(TClueListId list, int index);
    void ClueBarTextChanged(const QString& text);
    void WordChosen(QPoint square, int direction);
    void CharacterTyped(int code);
    void EntriesReset();

private:
    int FSelection[2] = {-1, -1};
    QString FClueBarText;
};
