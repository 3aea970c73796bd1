#include "XwdClueDelegate.h"

#include "XwdClueList.h"

#include <QPainter>

#include <algorithm>
#include <QStyle>
#include <QStyleOptionFocusRect>

TXwdClueDelegate::TXwdClueDelegate(TXwdClueList* list) : QStyledItemDelegate(list), FList(list) {}

namespace {

// Covers every character of Windows-1252 (the highest is U+2122).
constexpr char16_t AdvanceTableSize = 0x2200;

} // namespace

int TXwdClueDelegate::CharWidth(QChar c) const
{
    const char16_t u = c.unicode();
    if (u >= AdvanceTableSize)
        return FList->fontMetrics().horizontalAdvance(c);
    int& w = FAdvances[u];
    if (w < 0)
        w = FList->fontMetrics().horizontalAdvance(c);
    return w;
}

TTextWidth TXwdClueDelegate::TextWidth() const
{
    if (FAdvances.empty() || !(FAdvanceFont == FList->font())) {
        FAdvanceFont = FList->font();
        FAdvances.assign(AdvanceTableSize, -1);
    }
    return [this](const QString& s) {
        int w = 0;
        for (QChar c : s)
            w += CharWidth(c);
        return w;
    };
}

int TXwdClueDelegate::Measure(const QString& entry) const
{
    return MeasureClueEntry(entry, FList->Available(), FList->ItemHeight, TextWidth());
}

void TXwdClueDelegate::SetHeights(std::vector<int> heights)
{
    FHeights = std::move(heights);
    FWrapped.clear();
    for (int height : FHeights)
        FWrapped.push_back(height > FList->ItemHeight + 2);
}

int TXwdClueDelegate::Height(int row) const
{
    return row >= 0 && size_t(row) < FHeights.size() ? FHeights[size_t(row)] : FList->ItemHeight;
}

QSize TXwdClueDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return QSize(FList->viewport()->width(), Height(index.row()));
}

void TXwdClueDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    const QString entry = index.data(Qt::DisplayRole).toString();
    const QRect r = option.rect;
    const QFontMetrics fm = FList->fontMetrics();
    const size_t row = size_t(index.row());
    // An entry is broken into lines when its rectangle is taller than one
    // nominal line, or when it was measured as more than one line: with a
    // small font its painted lines can together be lower than one nominal
    // line, and the entry must not fall back to one line on the next paint.
    const int nominal = FList->ItemHeight;
    const bool wrapped = row < FWrapped.size() && FWrapped[row];
    const int height = wrapped ? std::max(r.height(), nominal + 3) : r.height();
    const TClueEntryLines l =
        WrapClueEntry(entry, Numbered, FList->Available(), height, nominal, TextWidth());
    const int h = fm.height();

    if (row < FHeights.size() && FHeights[row] != l.Lines * h) {
        FHeights[row] = l.Lines * h;
        FList->HeightsChanged();
    }

    // The selection keeps its colours while the grid has the focus.
    const QPalette& pal = FList->palette();
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(r);
    painter->fillRect(r, selected ? pal.brush(QPalette::Active, QPalette::Highlight)
                                  : pal.brush(QPalette::Active, QPalette::Base));
    painter->setPen(selected ? pal.color(QPalette::Active, QPalette::HighlightedText)
                             : pal.color(QPalette::Active, QPalette::Text));
    painter->setFont(FList->font());
    const int base = r.top() + fm.ascent();
    if (Numbered)
        painter->drawText(r.left() + l.NumberLeft, base, l.Number);
    painter->drawText(r.left() + l.TextLeft, base, l.Text);
    if (!l.Line2.isEmpty())
        painter->drawText(r.left() + l.Indent, base + h - 1, l.Line2);
    if (!l.Line3.isEmpty())
        painter->drawText(r.left() + l.Indent, base + 2 * h - 1, l.Line3);
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
        FList->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, FList);
    }
}
