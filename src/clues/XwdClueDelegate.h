#pragma once
// Measures and paints the entries of a clue list. Each entry's height is
// kept here: measured when the entry is appended, set again by every
// painting (the painted height is the one that stays).

#include "XwdClueWrap.h"

#include <QStyledItemDelegate>

#include <vector>

class TXwdClueList;

class TXwdClueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TXwdClueDelegate(TXwdClueList* list);

    // Numbered entries ("number text") or plain ones.
    bool Numbered = false;

    // Height of a newly appended entry (ClueListMeasureItem and
    // DownClueListMeasureItem; paint is their DrawItem).
    int Measure(const QString& entry) const;
    // One measured height per entry, in list order.
    void SetHeights(std::vector<int> heights);
    int Height(int row) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // Widths as sums of the characters' advances, looked up in a table
    // kept for the list's current font: measuring a list of long clues
    // asks for many widths, and a string's own layout costs far more.
    TTextWidth TextWidth() const;
    int CharWidth(QChar c) const;

    // The lines an entry was last broken into, with what they were broken
    // for: painting asks again for every visible entry on every scroll.
    struct TWrapped {
        QString Entry;
        int Available = -1, Height = -1, Nominal = -1;
        bool Numbered = false;
        TClueEntryLines Lines;
    };
    const TClueEntryLines& Wrap(size_t row, const QString& entry, int height, int nominal) const;

    TXwdClueList* FList;
    mutable std::vector<TWrapped> FWrappedLines;
    mutable std::vector<int> FHeights;
    // Whether each entry was measured as more than one line.
    std::vector<bool> FWrapped;
    mutable QFont FAdvanceFont;
    mutable std::vector<int> FAdvances; // by code point, -1 not looked up yet
};
