#include "XwdClueDelegate.h"

#include "XwdClueList.h"

#include <QPainter>
#include <QPixmapCache>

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
        FWrappedLines.clear();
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

const TClueEntryLines& TXwdClueDelegate::Wrap(size_t row, const QString& entry, int height, int nominal) const
{
    const TTextWidth width = TextWidth(); // forgets the lines when the font changed
    if (row >= FWrappedLines.size())
        FWrappedLines.resize(row + 1);
    TWrapped& w = FWrappedLines[row];
    const int available = FList->Available();
    if (w.Entry != entry || w.Available != available || w.Height != height || w.Nominal != nominal
        || w.Numbered != Numbered) {
        w = {entry, available, height, nominal, Numbered,
             WrapClueEntry(entry, Numbered, available, height, nominal, width)};
    }
    return w.Lines;
}

void TXwdClueDelegate::SetHeights(std::vector<int> heights)
{
    FWrappedLines.clear();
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
    const TClueEntryLines l = Wrap(row, entry, height, nominal);
    const int h = fm.height();

    if (row < FHeights.size() && FHeights[row] != l.Lines * h) {
        FHeights[row] = l.Lines * h;
        FList->HeightsChanged();
    }

    // The selection keeps its colours while the grid has the focus.
    const QPalette& pal = FList->palette();
    const bool selected = option.state & QStyle::State_Selected;
    const QColor back = (selected ? pal.brush(QPalette::Active, QPalette::Highlight)
                                  : pal.brush(QPalette::Active, QPalette::Base)).color();
    const QColor ink = selected ? pal.color(QPalette::Active, QPalette::HighlightedText)
                                : pal.color(QPalette::Active, QPalette::Text);
    // Each entry is drawn once into a picture and copied after that: a click
    // that scrolls the list repaints every visible entry, and laying out and
    // rasterising their text again costs far more than a copy.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("clue|%1|%2|%3|%4|%5|%6|%7|%8|%9")
                            .arg(r.width())
                            .arg(r.height())
                            .arg(back.rgba())
                            .arg(ink.rgba())
                            .arg(FList->font().key(), QString::number(dpr),
                                 QStringLiteral("%1,%2,%3").arg(l.NumberLeft).arg(l.TextLeft).arg(l.Indent),
                                 Numbered ? l.Number : QString(),
                                 l.Text + QChar(0x1f) + l.Line2 + QChar(0x1f) + l.Line3);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(r.size() * dpr);
        picture.setDevicePixelRatio(dpr);
        picture.fill(back);
        QPainter p(&picture);
        p.setPen(ink);
        p.setFont(FList->font());
        const int base = fm.ascent();
        if (Numbered)
            p.drawText(l.NumberLeft, base, l.Number);
        p.drawText(l.TextLeft, base, l.Text);
        if (!l.Line2.isEmpty())
            p.drawText(l.Indent, base + h - 1, l.Line2);
        if (!l.Line3.isEmpty())
            p.drawText(l.Indent, base + 2 * h - 1, l.Line3);
        p.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(r.topLeft(), picture);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
        FList->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, FList);
    }
}
