#include "XwdClueList.h"

#include "XwdClueDelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <vector>

TXwdClueList::TXwdClueList(QWidget* parent)
    : QListWidget(parent), FDelegate(new TXwdClueDelegate(this))
{
    setItemDelegate(FDelegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Long lines run on past the edge; there is nothing to scroll to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setMinimumSize(0, 0);
}

void TXwdClueList::SetListFont(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
}

void TXwdClueList::SetNumbered(bool numbered)
{
    FDelegate->Numbered = numbered;
}

bool TXwdClueList::Numbered() const
{
    return FDelegate->Numbered;
}

int TXwdClueList::Available() const
{
    return width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int TXwdClueList::EntryHeight(int row) const
{
    return FDelegate->Height(row);
}

void TXwdClueList::SetEntries(const QStringList& entries)
{
    std::vector<int> heights;
    heights.reserve(size_t(entries.size()));
    for (const QString& e : entries)
        heights.push_back(FDelegate->Measure(e));
    clear();
    FDelegate->SetHeights(std::move(heights));
    addItems(entries);
    Select(-1);
}

void TXwdClueList::Select(int index)
{
    FShown = index >= 0 && index < count() ? index : -1;
    ShowSelection();
}

void TXwdClueList::ShowSelection()
{
    if (FShown < 0) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentRow(FShown, QItemSelectionModel::ClearAndSelect);
}

void TXwdClueList::HeightsChanged()
{
    scheduleDelayedItemsLayout();
}

void TXwdClueList::mousePressEvent(QMouseEvent* event)
{
    // Only a left press on an entry can choose one; any other press leaves
    // the selection to the session (the base class would select or clear).
    FPressed = event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid();
    if (FPressed)
        QListWidget::mousePressEvent(event);
    else
        event->accept();
}

void TXwdClueList::mouseMoveEvent(QMouseEvent* event)
{
    if (FPressed)
        QListWidget::mouseMoveEvent(event);
    else
        event->accept();
}

void TXwdClueList::mouseReleaseEvent(QMouseEvent* event)
{
    const bool choosing = FPressed && event->button() == Qt::LeftButton;
    if (FPressed)
        QListWidget::mouseReleaseEvent(event);
    else
        event->accept();
    // A click chooses its entry even when it was selected already: the word
    // is made current again from its first square.
    if (choosing && currentRow() >= 0)
        emit EntryChosen(currentRow());
    else if (!FPressed)
        ShowSelection();
    if (event->button() == Qt::LeftButton)
        FPressed = false;
}

void TXwdClueList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click counts as a press of its own.
    mousePressEvent(event);
}

void TXwdClueList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != before)
        emit EntryChosen(currentRow());
    else
        ShowSelection(); // a key that chose nothing (Ctrl+Space) changes nothing
}
