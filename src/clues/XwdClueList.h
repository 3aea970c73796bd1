#pragma once
// The list control of both clue windows: one entry per clue, single
// selection, entries of up to three lines measured and painted by
// TXwdClueDelegate. A selection set through Select is only shown; a choice
// by the user (a click, or a key that moves the selection) is announced.

#include <QListWidget>

class TXwdClueDelegate;

class TXwdClueList : public QListWidget {
    Q_OBJECT
public:
    explicit TXwdClueList(QWidget* parent = nullptr);

    // The nominal line height that measuring works with.
    int ItemHeight = 17;

    // The list's font. Clue texts are Latin (Windows-1252): they are laid
    // out without shaping (no kerning, no ligatures), which makes a text's
    // width the sum of its characters' and measuring several times faster.
    void SetListFont(QFont font);

    void SetNumbered(bool numbered);
    bool Numbered() const;
    // Replaces every entry, measuring each; none selected, none focused.
    void SetEntries(const QStringList& entries);
    // Selects entry index, or none for -1 (or an index out of range).
    void Select(int index);
    // Width for text: the list's width less a vertical scroll bar's.
    int Available() const;
    // The entry's height as last measured or painted.
    int EntryHeight(int row) const;

    TXwdClueDelegate* Delegate() const { return FDelegate; }

    // A painting changed an entry's height: lay the list out again.
    void HeightsChanged();

signals:
    void EntryChosen(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the selection last set through Select: what the session holds.
    void ShowSelection();

    TXwdClueDelegate* FDelegate;
    bool FPressed = false; // a left press on an entry, until its release
    int FShown = -1;
};
