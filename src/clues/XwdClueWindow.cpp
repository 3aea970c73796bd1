/*
 * Builds what both clue windows share: a frame in the MDI area whose client area is filled by the
 * clue list, whose key presses pass through this window's event filter to the derived window's
 * handler. Showing the frame runs the derived window's FormShow, and every later resize refills
 * the list, because entries are measured for the list's width. A chosen entry becomes the
 * session's selection, current word and clue bar text, while a selection the session announces is
 * only shown in the list. Filling leaves no entry selected, both in the list and in the session.
 */
#include "XwdClueWindow.h"

#include "Cp1252.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdPuzzle.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The designed outer size of both windows.
constexpr int DesignedWidth = 235;
constexpr int DesignedHeight = 287;

// The other list of the pair: Down for Clues, Clues for Down.
TClueListId OtherList(TClueListId id)
{
    return id == TClueListId::Clues ? TClueListId::Down : TClueListId::Clues;
}

} // namespace

TXwdClueWindow::TXwdClueWindow(QMdiArea* area, TXwdSession* session, QWidget* gridFrame,
                               TClueListId id, const QString& caption)
    : Session(session),
      FFrame(new TXwdToolWindow(area)),
      FList(new TXwdClueList(this)),
      FListId(id),
      FGridFrame(gridFrame)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FList);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(15);
    FList->SetListFont(font);
    // The filter sees each key before the list does, so a key the handler takes never reaches the
    // list's own handling.
    FList->installEventFilter(this);

    FFrame->setWidget(this);
    SetCaption(caption);
    FFrame->resize(DesignedWidth, DesignedHeight);
    connect(FFrame, &TXwdToolWindow::Shown, this, &TXwdClueWindow::FrameShown);
    // Releasing the window itself takes its frame along.
    connect(this, &QObject::destroyed, FFrame, &QObject::deleteLater);
    connect(Session, &TXwdSession::ClueSelectionChanged, this, &TXwdClueWindow::SelectionChanged);
}

TXwdClueWindow::~TXwdClueWindow() = default;

void TXwdClueWindow::ShowFrame()
{
    FFrame->show();
}

void TXwdClueWindow::FrameShown()
{
    RunGuarded([this] {
        // Set before FormShow runs, so a resize caused by placing the window inside FormShow
        // already refills the list through FormResize.
        FShown = true;
        FormShow();
    });
}

void TXwdClueWindow::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    FFrame->setWindowTitle(caption);
}

void TXwdClueWindow::ApplyLook()
{
    // Every value is read before anything changes: a colour text that does
    // not convert leaves the look as it was.
    const QCursor cursor =
        XwdKeys::UseCursors.Read() == 1 ? ScreenCursor(3) : QCursor(Qt::ArrowCursor);
    const QColor colour = ColorOf(XwdKeys::SolveFontColor.Read());
    QFont font(XwdKeys::SolveFontName.Read());
    font.setPointSize(std::max(1, XwdKeys::SolveFontSize.Read()));
    ApplyStyleBits(font, XwdKeys::SolveFontStyle.Read());

    FList->viewport()->setCursor(cursor);
    FList->SetListFont(font);
    QPalette pal = FList->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::Text, colour);
    FList->setPalette(pal);
}

void TXwdClueWindow::FillList()
{
    // Counted so that FormShow in the down window can tell whether placing the window already
    // refilled the list.
    ++FFills;
    const TClueList shown = ShownList();
    // Only the combined list is unnumbered; the across and down lists show "number text".
    const bool numbered = shown != TClueList::Combined;
    QStringList entries;
    for (const TClueEntry& e : ClueEntries(Puzzle, shown))
        entries << Cp1252::ToQString(numbered ? e.Numbered() : e.Text);
    FList->SetNumbered(numbered);
    FList->SetEntries(entries);
    // SetEntries has already cleared the list's selection; this sets the session's selection for
    // this list to -1 as well.
    Session->SetSelection(FListId, -1);
}

void TXwdClueWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RunGuarded([this] { FormResize(); });
}

void TXwdClueWindow::FormResize()
{
    // Entries are measured for the list's width: measure them again.
    if (FShown)
        FillList();
}

void TXwdClueWindow::SelectionChanged(TClueListId list, int index)
{
    if (list == FListId)
        FList->Select(index);
}

void TXwdClueWindow::ChooseEntry(int i)
{
    RunGuarded([this, i] { ChooseWordOfEntry(i); });
}

void TXwdClueWindow::ChooseWordOfEntry(int i)
{
    // Set before the word is looked up, so an entry with no word is still selected.
    Session->SetSelection(FListId, i);
    // A damaged file: no square names this clue. The entry stays selected,
    // so the arrow keys can move on past it, and nothing else changes.
    const std::optional<TWordStart> word = ListEntryStart(Puzzle, ShownList(), i);
    if (!word)
        return;
    if (ClearsOtherList())
        Session->SetSelection(OtherList(FListId), -1);
    Session->ChooseWord(word->Square, word->Direction);

    // The list's text carries the number in a numbered list. For example, "12 Big cat" gives "Big
    // cat". A text with no space gives indexOf -1, so mid(0) keeps all of it.
    QString text = FList->item(i)->text();
    if (FList->Numbered())
        text = text.mid(text.indexOf(QLatin1Char(' ')) + 1);
    Session->SetClueBarText(text);
}

bool TXwdClueWindow::ListKeyPress(QKeyEvent* event)
{
    if (event->modifiers() & CommandModifiers)
        return false; // a command or the list's own navigation, never typing
    int code = -1;
    // Backspace becomes code 8. Any other key with exactly one character is converted to its
    // Windows-1252 code.
    if (event->key() == Qt::Key_Backspace)
        code = 8;
    else if (event->text().size() == 1)
        code = Cp1252::FromUnicode(event->text().at(0).unicode());
    const int upper = AsciiUpper(code);
    // Only backspace or A..Z in either case passes: 'q' folds to 'Q' and is taken, while a digit
    // returns false and stays with the list. The code goes to the grid unfolded.
    if (upper != 8 && !(upper >= 'A' && upper <= 'Z'))
        return false;
    Session->TypeInGrid(code);
    return true;
}

bool TXwdClueWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the list, and only once a handler is set, are diverted. Returning true
    // stops the list from seeing the key.
    if (watched == FList && event->type() == QEvent::KeyPress && KeyPressHandler) {
        bool taken = false;
        RunGuarded([&] { taken = KeyPressHandler(static_cast<QKeyEvent*>(event)); });
        return taken;
    }
    return QWidget::eventFilter(watched, event);
}

QRect TXwdClueWindow::GridBounds() const
{
    // FGridFrame is a QPointer, so a deleted grid frame gives an empty rectangle.
    return FGridFrame ? FGridFrame->geometry() : QRect();
}

int TXwdClueWindow::ClientWidth() const
{
    // Zero while the frame is not in an MDI area.
    return FFrame->mdiArea() ? FFrame->mdiArea()->width() : 0;
}
