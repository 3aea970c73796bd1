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

    // Height of a newly appended entry.
    int Measure(const QString& entry) const;
    // One measured height per entry, in list order.
    void SetHeights(std::vector<int> heights);
    int Height(int row) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    TTextWidth TextWidth() const;

    TXwdClueList* FList;
    mutable std::vector<int> FHeights;
};
