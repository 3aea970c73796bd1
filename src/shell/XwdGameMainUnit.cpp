#include "XwdGameMainUnit.h"

#include "LaunchUnit.h"
#include "ScoreUnit.h"
#include "XwdApplication.h"
#include "XwdDlgUnit.h"
#include "XwdErrors.h"
#include "XwdFolders.h"
#include "XwdGameClockUnit.h"
#include "XwdGameClueDownUnit.h"
#include "XwdGameAboutUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGame.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMiscUnit.h"
#include "XwdGamePrefUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdImport.h"
#include "XwdHelpWindow.h"
#include "XwdInputHold.h"
#include "XwdResources.h"
#include "XwdScoring.h"
#include "XwdSession.h"
#include "XwdSettingKeys.h"
#include "XwdSounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>


TXwdGameMainForm* XwdGameMainForm = nullptr;

const char* const TXwdGameMainForm::NotAvailableMessage =
    "This puzzle is not available or is corrupt.";
const char* const TXwdGameMainForm::HistoryNotAvailableMessage =
    "The puzzle in the history list is not available or is corrupt.";
const char* const TXwdGameMainForm::HistoryMissingMessage =
    "Unable to locate this puzzle from path in history list.";
const char* const TXwdGameMainForm::RevertQuestion =
    "Discard all recent changes and return to last saved puzzle?";
const char* const TXwdGameMainForm::ShowClockHint = "Show clock";
const char* const TXwdGameMainForm::HideClockHint = "Hide clock";
const char* const TXwdGameMainForm::ShowClockCaption = "Show &Clock...";
const char* const TXwdGameMainForm::HideClockCaption = "Hide &Clock...";
const char* const TXwdGameMainForm::ClueBarTopCaption = "Clue &Bar Top";
const char* const TXwdGameMainForm::ClueBarBottomCaption = "Clue &Bar Bottom";
const char* const TXwdGameMainForm::HelpMissingMessage = "Cannot find Lexaro Game Demo Help File.";
const char* const TXwdGameMainForm::NotConfiguredMessage = " has not been properly configured.";
const char* const TXwdGameMainForm::WebsiteAddress = "https://lexaro.example.com/";

namespace {

constexpr int ToolBarHeight = 30;
constexpr int ClueBarHeight = 23;
constexpr int LogoWidth = 418;
constexpr int LogoHeight = 305;
const char* const GridCaptionSuffix = " - a Lexaro 6 Game Edition DEMO puzzle";

int RightEdge(const QWidget* w)
{
    return w->x() + w->width();
}

void MoveLeft(QWidget* w, int left)
{
    w->move(left, w->y());
}

// Menu and button commands: an error escaping a command goes to the
// general error box, and the program goes on.
template <typename Signal, typename Sender, typename F>
void Command(Sender* sender, Signal signal, QObject* context, F f)
{
    QObject::connect(sender, signal, context, [f]() { RunGuarded(f); });
}

} // namespace

namespace {

// The clue bar takes the window's width whatever it says: a size hint of
// its own would have the layout measure each new clue's text, on every
// click and typed word end.
class TClueBarLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return QSize(0, height()); }
    QSize minimumSizeHint() const override { return QSize(0, height()); }
};

} // namespace

TXwdGameMainForm::TXwdGameMainForm()
    : Session(new TXwdSession(this))
{
    setWindowTitle(QStringLiteral("Lexaro 6 Game Edition DEMO"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* central = new QWidget(this);
    FLayout = new QVBoxLayout(central);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    setCentralWidget(central);

    BuildMenus();
    BuildToolBar();
    FLayout->addWidget(ToolBar1);

    FClientHost = new QWidget(central);
    auto* hostLayout = new QVBoxLayout(FClientHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    MdiArea = new QMdiArea(FClientHost);
    MdiArea->setBackground(palette().brush(QPalette::Window));
    MdiArea->setFrameShape(QFrame::NoFrame);
    hostLayout->addWidget(MdiArea);
    FLayout->addWidget(FClientHost, 1);

    LogoPanel = new QLabel(FClientHost);
    LogoPanel->setAutoFillBackground(true);
    QPalette white = LogoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    LogoPanel->setPalette(white);
    LogoPanel->setPixmap(XwdRes::Logo());
    LogoPanel->resize(LogoWidth, LogoHeight);
    LogoPanel->raise();

    ClueBar = new TClueBarLabel(central);
    ClueBar->setFixedHeight(ClueBarHeight);
    ClueBar->setAlignment(Qt::AlignCenter);
    // Clues come from the puzzle file: never read as markup.
    ClueBar->setTextFormat(Qt::PlainText);
    ClueBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont clueFont(QStringLiteral("Arial"));
    clueFont.setPixelSize(16);
    clueFont.setBold(true);
    ClueBar->setFont(clueFont);
    ClueBar->hide();
    FLayout->addWidget(ClueBar);
    connect(Session, &TXwdSession::ClueBarTextChanged, ClueBar, &QLabel::setText);

    move(289, 183);
    FormCreate();
}

void TXwdGameMainForm::FormCreate()
{
    // The help collection sits beside the program, named after it.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.completeBaseName();
    HelpFile = program.absolutePath() + QLatin1Char('/') + name + QLatin1String(".qhc");
    // Installed, the program's data lives apart from it: <prefix>/share/<name>/.
    const QString installed = QDir::cleanPath(program.absolutePath() + QLatin1String("/../share/")
                                              + name + QLatin1Char('/') + name + QLatin1String(".qhc"));
    if (!QFileInfo::exists(HelpFile) && QFileInfo::exists(installed))
        HelpFile = installed;
    RegisterCursor(2, XwdRes::PencilCursor());
    RegisterCursor(3, XwdRes::HandCursor());
}

void TXwdGameMainForm::BuildMenus()
{
    auto item = [this](QMenu* menu, const char* caption, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };

    Puzzle1 = menuBar()->addMenu(QStringLiteral("&Puzzle"));
    Solve1 = item(Puzzle1, "&Solve...");
    Puzzle1->addSeparator();
    Save1 = item(Puzzle1, "Sa&ve", QKeySequence(Qt::CTRL | Qt::Key_S));
    Puzzle1->addSeparator();
    Print1 = item(Puzzle1, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P));
    PrinterSetup1 = item(Puzzle1, "P&rinter Setup...");
    N4 = Puzzle1->addSeparator();
    N4->setVisible(false);
    History1 = item(Puzzle1, "&1 PUZZLE1");
    History2 = item(Puzzle1, "&2 PUZZLE2");
    History3 = item(Puzzle1, "&3 PUZZLE3");
    for (QAction* h : {History1, History2, History3})
        h->setVisible(false);
    Puzzle1->addSeparator();
    Exit1 = item(Puzzle1, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X));

    Options1 = menuBar()->addMenu(QStringLiteral("&Options "));
    ScorePuzzle1 = item(Options1, "&Score Puzzle");
    Clock1 = item(Options1, ShowClockCaption);
    ReverttoSaved1 = item(Options1, "&Revert to Saved");
    Options1->addSeparator();
    SwapMouse1 = item(Options1, "Swap &Mouse");
    Options1->addSeparator();
    AutoArrange1 = item(Options1, "&Auto Arrange", QKeySequence(Qt::Key_F9));
    ClueBarTop1 = item(Options1, ClueBarTopCaption);
    Preferences1 = item(Options1, "&Preferences...");

    Tools1 = menuBar()->addMenu(QStringLiteral("&Tools"));
    Dictionary1 = item(Tools1, "&Dictionary...", QKeySequence(Qt::CTRL | Qt::Key_D));
    Thesaurus1 = item(Tools1, "&Thesaurus...");

    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help2 = item(Help1, "&Contents");
    KeywordIndex1 = item(Help1, "&Keyword Index");
    Help1->addSeparator();
    Purchase1 = item(Help1, "&Visit Website...");
    Help1->addSeparator();
    About1 = item(Help1, "&About...");

    // The solving aids' commands live on tool buttons only.
    SolveLetter1 = new QAction(QStringLiteral("Solve letter"), this);
    SolveWord1 = new QAction(QStringLiteral("Solve word"), this);
    ShowAnswers1 = new QAction(QStringLiteral("Show puzzle answers"), this);
    OpenDictionary1 = new QAction(QStringLiteral("Open dictionary"), this);

    Command(Solve1, &QAction::triggered, this, [this] { Solve1Click(); });
    Command(Save1, &QAction::triggered, this, [this] { SaveBtnClick(); });
    Command(ReverttoSaved1, &QAction::triggered, this, [this] { ReverttoSaved1Click(); });
    Command(SolveLetter1, &QAction::triggered, this, [this] { LetterBtnClick(); });
    Command(SolveWord1, &QAction::triggered, this, [this] { WordBtnClick(); });
    Command(ScorePuzzle1, &QAction::triggered, this, [this] { ScoreBtnClick(); });
    Command(Clock1, &QAction::triggered, this, [this] { Clock1Click(); });
    Command(AutoArrange1, &QAction::triggered, this, [this] { AutoArrange1Click(); });
    Command(ClueBarTop1, &QAction::triggered, this, [this] { ClueBarTop1Click(); });
    Command(SwapMouse1, &QAction::triggered, this, [this] { SwapMouse1Click(); });
    Command(Preferences1, &QAction::triggered, this, [this] { Preferences1Click(); });
    Command(Exit1, &QAction::triggered, this, [this] { close(); });
    Command(Print1, &QAction::triggered, this, [this] { PrintBtnClick(); });
    Command(PrinterSetup1, &QAction::triggered, this, [this] { PrinterSetup1Click(); });
    Command(OpenDictionary1, &QAction::triggered, this, [this] { BookBtnClick(); });
    for (QAction* tool : {Dictionary1, Thesaurus1})
        Command(tool, &QAction::triggered, this, [this, tool] { ToolsMenuItem(tool); });
    Command(Help2, &QAction::triggered, this, [this] { Contents1Click(); });
    Command(KeywordIndex1, &QAction::triggered, this, [this] { HelpTopics1Click(); });
    Command(Purchase1, &QAction::triggered, this, [this] { Purchase1Click(); });
    Command(About1, &QAction::triggered, this, [this] { About1Click(); });
    const QAction* history[] = {History1, History2, History3};
    for (int i = 0; i < 3; ++i)
        Command(history[i], &QAction::triggered, this, [this, i] { History1Click(i + 1); });
}

QToolButton* TXwdGameMainForm::AddButton(int left, QAction* command, const QString& hint,
                                         const QString& picture)
{
    // The menu items keep their own look: no tool picture beside them.
    command->setIcon(XwdRes::ToolPicture(picture));
    command->setIconVisibleInMenu(false);
    command->setToolTip(hint);
    auto* b = new QToolButton(ToolBar1);
    b->setDefaultAction(command);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(left, 2, 25, 26);
    b->setIconSize(QSize(16, 16));
    b->installEventFilter(this);
    return b;
}

bool TXwdGameMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // A tool button shows its hint only while its command is available.
    if (event->type() == QEvent::ToolTip) {
        if (auto* b = qobject_cast<QToolButton*>(watched); b && !b->isEnabled())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QFrame* TXwdGameMainForm::AddSeparator(int left)
{
    auto* s = new QFrame(ToolBar1);
    s->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    s->setGeometry(left, 5, 4, 20);
    return s;
}

void TXwdGameMainForm::BuildToolBar()
{
    ToolBar1 = new QFrame(this);
    ToolBar1->setFixedHeight(ToolBarHeight);
    ToolBar1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    OpenBtn = AddButton(2, Solve1, QStringLiteral("Solve a puzzle"), QStringLiteral("open"));
    SaveBtn = AddButton(27, Save1, QStringLiteral("Save this puzzle"), QStringLiteral("save"));
    Sep1 = AddSeparator(55);
    LetterBtn = AddButton(60, SolveLetter1, QStringLiteral("Solve letter"), QStringLiteral("letter"));
    WordBtn = AddButton(85, SolveWord1, QStringLiteral("Solve word"), QStringLiteral("word"));
    CheatBtn = AddButton(110, ShowAnswers1, QStringLiteral("Show puzzle answers"),
                         QStringLiteral("cheat"));
    ScoreBtn = AddButton(135, ScorePuzzle1, QStringLiteral("Score puzzle solution"),
                         QStringLiteral("score"));
    Sep2 = AddSeparator(163);
    ClockBtn = AddButton(168, Clock1, QString::fromLatin1(ShowClockHint), QStringLiteral("clock"));
    PrintBtn = AddButton(193, Print1, QStringLiteral("Print crossword"), QStringLiteral("print"));
    DictBtn = AddButton(218, OpenDictionary1, QStringLiteral("Open dictionary"), QStringLiteral("dict"));
    Sep3 = AddSeparator(246);
    ExitBtn = AddButton(251, Exit1, QStringLiteral("Exit Lexaro"), QStringLiteral("exit"));
    ProgBar = new QProgressBar(ToolBar1);
    ProgBar->setGeometry(300, 7, 100, 16);
    ProgBar->setRange(0, 100);
    ProgBar->setTextVisible(false);
    ProgBar->hide();

    for (QWidget* w : {SaveBtn, LetterBtn, WordBtn, CheatBtn, ScoreBtn, ClockBtn, PrintBtn})
        w->hide();
    Sep2->hide();
    Dictionary1->setEnabled(false);
    OpenDictionary1->setEnabled(false);
    Thesaurus1->setEnabled(false);
    SetPuzzleState(TPuzzleState::NoPuzzle);

    // The answers show for exactly as long as the button is held down.
    Command(CheatBtn, &QToolButton::pressed, this, [this] { CheatBtnMouseDown(); });
    Command(CheatBtn, &QToolButton::released, this, [this] { CheatBtnMouseUp(); });
}

void TXwdGameMainForm::SetPuzzleState(TPuzzleState state)
{
    FPuzzleState = state;
    const bool open = state == TPuzzleState::PuzzleOpen;
    for (QAction* a : {Save1, Print1, ScorePuzzle1, ReverttoSaved1, SolveLetter1, SolveWord1,
                       ShowAnswers1})
        a->setEnabled(open);
    // Once a puzzle has been open, the clock and the arrangement stay.
    for (QAction* a : {Clock1, AutoArrange1})
        a->setEnabled(state != TPuzzleState::NoPuzzle);
}

void TXwdGameMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!FShownOnce && !event->spontaneous()) {
        FShownOnce = true;
        RunGuarded([this] { FormShow(); });
    }
}

void TXwdGameMainForm::FormShow()
{
    // Sizes are device-independent pixels already, so nothing is rescaled.
    // Tool bar height + 3 in the client area; the logo's host starts below the tool bar.
    LogoPanel->move(2, 3);
    centralWidget()->setFixedSize(LogoWidth + 4, ToolBarHeight + LogoHeight + 4);
    adjustSize();
    setFixedSize(size());

    MoveLeft(Sep1, RightEdge(OpenBtn) + 3);
    MoveLeft(DictBtn, RightEdge(Sep1) + 1);
    MoveLeft(Sep3, RightEdge(DictBtn) + 3);
    MoveLeft(ExitBtn, RightEdge(Sep3) + 1);

    ReadLookSettings();
    ReadToolSettings();
    RebuildHistory();
}

void TXwdGameMainForm::ReadLookSettings()
{
    SetSwapMousePicture(XwdKeys::MouseDir.Read() == 1 ? 1 : 2);
    // The entry names the edge the bar is not on, so that choosing it
    // always moves the bar.
    ClueBarTop1->setText(QString::fromLatin1(XwdKeys::CluesOnBottom.Read() != 0 ? ClueBarTopCaption
                                                                                : ClueBarBottomCaption));
    ClassicMode = XwdKeys::ClassicLook.Read() != 0;
}

void TXwdGameMainForm::ReadToolSettings()
{
    Dictionary1->setEnabled(!XwdKeys::DictPath.Read().isEmpty());
    OpenDictionary1->setEnabled(Dictionary1->isEnabled());
    Thesaurus1->setEnabled(!XwdKeys::ThesPath.Read().isEmpty());
    SoundsEnabled = XwdKeys::PlaySounds.Read();
}

void TXwdGameMainForm::SetBackground(const QColor& colour)
{
    MdiArea->setBackground(QBrush(colour));
    MdiArea->viewport()->update();
}

void TXwdGameMainForm::PlaceClueBar(bool bottom)
{
    FLayout->removeWidget(ClueBar);
    FLayout->insertWidget(bottom ? FLayout->count() : 1, ClueBar);
    FLayout->activate();
    ClueBarTop1->setText(QString::fromLatin1(bottom ? ClueBarTopCaption : ClueBarBottomCaption));
}

void TXwdGameMainForm::SetSwapMousePicture(int picture)
{
    FSwapMousePicture = picture;
    SwapMouse1->setIcon(XwdRes::MenuPicture(picture));
}

namespace {

// A window's frame as stored: its place in the client area and its outer size.
void WriteFrameBounds(const XwdKeys::TBoundsSetting& key, const QWidget* frame)
{
    const QRect r = frame->geometry();
    key.Write(r.left(), r.top(), r.width(), r.height());
}

} // namespace

void TXwdGameMainForm::SaveArrangement(TArrangeMode mode)
{
    if (mode == TArrangeMode::Reset) {
        CellSize = WorkAreaHeight / (Puzzle.GridSize() + 1);
        XwdKeys::ScreenSquare.Write(CellSize);
        XwdKeys::ScreenBoundsGrid.Clear();
        XwdKeys::ScreenBoundsClues.Clear();
        XwdKeys::ScreenBoundsDownClues.Clear();
        XwdKeys::CluesOnBottom.Write(1);
        return;
    }
    XwdKeys::ScreenSquare.Write(CellSize);
    if (XwdGameGridForm)
        WriteFrameBounds(XwdKeys::ScreenBoundsGrid, XwdGameGridForm->Frame());
    // Hidden or absent windows keep what was stored for them, ready for
    // when they come back (the "Down Clues" window with the classic look).
    if (XwdGameClueForm && !XwdGameClueForm->Frame()->isHidden())
        WriteFrameBounds(XwdKeys::ScreenBoundsClues, XwdGameClueForm->Frame());
    if (TXwdProcs::IsFormOpen(XwdGameClueDownForm) && !XwdGameClueDownForm->Frame()->isHidden())
        WriteFrameBounds(XwdKeys::ScreenBoundsDownClues, XwdGameClueDownForm->Frame());
}

void TXwdGameMainForm::AutoArrange1Click()
{
    if (XwdGameGridForm)
        XwdGameGridForm->SizeGridWindow();
    // The clue windows follow the grid's new place.
    if (XwdGameClueForm)
        XwdGameClueForm->PlaceWindow();
    if (TXwdProcs::IsFormOpen(XwdGameClueDownForm))
        XwdGameClueDownForm->PlaceWindow();
    PlaceClueBar(XwdKeys::CluesOnBottom.Read() != 0);
}

void TXwdGameMainForm::ClueBarTop1Click()
{
    const bool toTop = ClueBarTop1->text() == QLatin1String(ClueBarTopCaption);
    PlaceClueBar(!toTop);
    XwdKeys::CluesOnBottom.Write(toTop ? 0 : 1);
}

void TXwdGameMainForm::SwapMouse1Click()
{
    const bool swap = FSwapMousePicture == 1;
    SetSwapMousePicture(swap ? 2 : 1);
    XwdKeys::MouseDir.Write(swap ? 2 : 1);
    // Before a puzzle is shown the grid reads the stored value when it
    // sets itself up.
    if (!ClueBar->isHidden() && XwdGameGridForm)
        XwdGameGridForm->SwapButtons = swap;
}

void TXwdGameMainForm::Preferences1Click()
{
    if (!XwdGamePrefForm)
        XwdGamePrefForm = new TXwdGamePrefForm(this);
    if (XwdGamePrefForm->exec() != QDialog::Accepted)
        return;
    ApplyPreferences(XwdGamePrefForm->SaveAllChk->isChecked());
}

void TXwdGameMainForm::ApplyPreferences(bool saveCustom)
{
    ReadToolSettings();
    ClassicMode = XwdKeys::ClassicLook.Read() != 0;
    Session->SetClueBarText(QString());
    // A puzzle sent to the trash stays on screen: its windows take the new
    // look too, or they would mix the old look with the new.
    if (!XwdGameGridForm || !XwdGameClueForm)
        return;
    SaveArrangement(saveCustom ? TArrangeMode::Custom : TArrangeMode::Reset);

    if (Game().Direction() != 0)
        XwdGameGridForm->HighlightWord(Game().Cursor(), Qt::white);
    XwdGameGridForm->LoadGridSettings();
    XwdGameGridForm->SizeGridWindow();
    XwdGameGridForm->FormPaint();

    XwdGameClueForm->ApplyLook();
    XwdGameClueForm->PlaceWindow();
    XwdGameClueForm->FillList();

    if (ClassicMode) {
        if (!XwdProcs->IsFormOpen(XwdGameClueDownForm))
            XwdGameClueDownForm = new TXwdGameClueDownForm(MdiArea, Session, XwdGameGridForm->Frame(),
                                                           XwdGameClueForm);
        XwdGameClueDownForm->ApplyLook();
        XwdGameClueDownForm->PlaceWindow();
        XwdGameClueDownForm->FillList();
    } else if (XwdProcs->IsFormOpen(XwdGameClueDownForm)) {
        delete XwdGameClueDownForm->Frame(); // takes the window along
        Session->SetSelection(TClueListId::Down, -1);
    }
    PlaceClueBar(XwdKeys::CluesOnBottom.Read() != 0);
}

void TXwdGameMainForm::SetUpPuzzleWindows()
{
    if (!isMaximized()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        centralWidget()->setMinimumSize(0, 0);
        centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        LogoPanel->hide();
        SetBackground(ColorOf(std::uint32_t(XwdKeys::BackgroundColor.Read())));
        const std::initializer_list<QWidget*> shown = {SaveBtn, CheatBtn, ScoreBtn, ClockBtn, PrintBtn,
                                                       DictBtn, Sep1, Sep2, Sep3, ExitBtn,
                                                       LetterBtn, WordBtn, ProgBar};
        for (QWidget* w : shown)
            w->show();
        MoveLeft(Sep1, 55);
        MoveLeft(DictBtn, RightEdge(PrintBtn));
        MoveLeft(Sep3, RightEdge(DictBtn) + 3);
        MoveLeft(ExitBtn, RightEdge(Sep3) + 1);
        ClueBar->show();

        // The window manager maximises asynchronously: wait briefly for the
        // new size before taking the work area from it.
        XwdProcs->WaitUntil([this] { return isMaximized() && width() > LogoWidth + 4; }, 300);
        if (width() <= LogoWidth + 4) {
            // No window manager to maximise us (a bare X server): fill the screen.
            if (QScreen* screen = this->screen())
                setGeometry(screen->availableGeometry());
            setWindowState(windowState() | Qt::WindowMaximized); // setGeometry cleared it
            XwdProcs->WaitUntil([] { return true; }, 0);
        }
        centralWidget()->layout()->activate();
        WorkAreaWidth = centralWidget()->width();
        WorkAreaHeight = centralWidget()->height() - ToolBar1->height() - ClueBar->height();
        MoveLeft(ProgBar, (WorkAreaWidth - 100) / 2);
        ProgBar->hide();
    }

    SetPuzzleState(TPuzzleState::PuzzleOpen);

    ReleasePuzzleWindows();
    Session->SetSelection(TClueListId::Clues, -1);
    Session->SetSelection(TClueListId::Down, -1);

    XwdGameGridForm = new TXwdGameGridForm(MdiArea, Session);

    XwdGameGridForm->SetCaption(PuzzleTitle(CurrentPuzzleFile) + QLatin1String(GridCaptionSuffix));

    XwdGameClueForm = new TXwdGameClueForm(MdiArea, Session, XwdGameGridForm->Frame());
    if (ClassicMode)
        XwdGameClueDownForm =
            new TXwdGameClueDownForm(MdiArea, Session, XwdGameGridForm->Frame(), XwdGameClueForm);

    PlaceClueBar(XwdKeys::CluesOnBottom.Read() != 0);
    Session->SetClueBarText(QString());
    XwdKeys::CurrentPuzzle.Write(CurrentPuzzleFile);
    if (!CurrentPuzzleFile.isEmpty())
        RebuildHistory();
    if (GameClockForm && GameClockForm->isVisible())
        GameClockForm->ResetClock();
}

namespace {

const QLatin1String HistoryMark(" /s");

// A stored history entry with its name made absolute, so that a name and
// its absolute form are one entry.
QString ResolvedEntry(const QString& entry)
{
    if (entry.isEmpty())
        return entry;
    return PuzzleFilePath(entry.left(entry.size() - HistoryMark.size())) + HistoryMark;
}

} // namespace

void TXwdGameMainForm::RebuildHistory()
{
    QStringList list;
    auto add = [&list](const QString& s) {
        if (!list.contains(s, Qt::CaseInsensitive))
            list.append(s);
    };
    const QString current = XwdKeys::CurrentPuzzle.Read();
    if (!current.isEmpty() && Save1->isEnabled())
        add(PuzzleFilePath(current) + HistoryMark);
    for (int i = 1; i <= 3; ++i)
        add(ResolvedEntry(XwdKeys::HistoryPuzzle(i).Read()));

    for (QAction* h : {History1, History2, History3})
        h->setVisible(false);
    int count = 0;
    for (const QString& s : list) {
        if (s.isEmpty() || count >= 3)
            continue;
        AddHistoryItem(s, count);
        XwdKeys::HistoryPuzzle(count).Write(s);
    }
    // A key left over from a longer list would come back at the next start,
    // perhaps naming a puzzle listed above it.
    for (int i = count + 1; i <= 3; ++i)
        XwdKeys::HistoryPuzzle(i).Write(QString());
}

void TXwdGameMainForm::AddHistoryItem(const QString& entry, int& count)
{
    ++count;
    QAction* item = count == 1 ? History1 : count == 2 ? History2 : History3;
    // The entry ends in " /s", whose slash is not a folder separator.
    QString name = PuzzleTitle(entry.left(entry.size() - 3));
    // The digit is the access key; an ampersand in the file name is shown.
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    item->setText(QStringLiteral("&%1 %2").arg(count).arg(name));
    item->setIcon(XwdRes::MenuPicture(0));
    item->setVisible(true);
    N4->setVisible(true);
}

void TXwdGameMainForm::ReadPuzzleFile(TXwdPuzzle& record, const QString& fileName)
{
    LoadPuzzleRecord(record, fileName);
    if (record.GridSize() == 0)
        throw EInOutError(100); // no usable grid: as good as a damaged file
}

bool TXwdGameMainForm::SaveBeforeReplacing(bool& saved)
{
    saved = false;
    // A trashed puzzle's file must not come back, whatever was typed since.
    if (!PuzzleModified || CurrentPuzzleFile.isEmpty()
        || FPuzzleState == TPuzzleState::PuzzleInTrash)
        return true;
    try {
        SaveBtnClick();
    } catch (const EXwdError& e) {
        XwdProcs->ShowError(e.Message());
        return false;
    }
    saved = true;
    return true;
}

bool TXwdGameMainForm::OpenPuzzleFile(const QString& fileName)
{
    // Read first: a file that cannot be opened leaves the open puzzle, its
    // windows and its unsaved letters (and its file) as they are.
    TXwdPuzzle record;
    try {
        ReadPuzzleFile(record, fileName);
    } catch (const EInOutError&) {
        return false;
    }
    bool saved = false;
    if (!SaveBeforeReplacing(saved))
        return true;
    if (saved) {
        // The save may have written the very file being opened (the open
        // puzzle chosen again, or another name of its file): read what it
        // holds now, or the letters just saved would be dropped.
        try {
            ReadPuzzleFile(record, fileName);
        } catch (const EInOutError&) {
            return false;
        }
    }
    InstallPuzzle(record, fileName);
    return true;
}

void TXwdGameMainForm::ReleasePuzzleWindows()
{
    const QList<QMdiSubWindow*> old = MdiArea->subWindowList(QMdiArea::CreationOrder);
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        // Released later: until then they must not answer the session or
        // the game.
        for (QObject* source : {static_cast<QObject*>(Session), static_cast<QObject*>(&Game())}) {
            source->disconnect(*it);
            for (QObject* child : (*it)->findChildren<QObject*>())
                source->disconnect(child);
        }
        (*it)->hide();
        (*it)->deleteLater();
    }
}

void TXwdGameMainForm::InstallPuzzle(const TXwdPuzzle& record, const QString& fileName)
{
    // The old windows must not draw the new record.
    ReleasePuzzleWindows();
    Game().ReplaceRecord(record);
    CurrentPuzzleFile = fileName;
    ++FOpenedPuzzle;
    SetUpPuzzleWindows();
}

void TXwdGameMainForm::Solve1Click()
{
    QPointer<TXwdDlgForm> dialog = new TXwdDlgForm(this);
    const bool ok = dialog->exec() == QDialog::Accepted;
    const QString chosen = dialog ? dialog->ChosenFile() : QString();
    delete dialog;
    if (ok)
        OpenChosenPuzzle(chosen);
}

void TXwdGameMainForm::OpenChosenPuzzle(const QString& chosenFile)
{
    if (!OpenPuzzleFile(PuzzleFilePath(chosenFile)))
        XwdProcs->ShowError(QString::fromLatin1(NotAvailableMessage));
}

void TXwdGameMainForm::OpenRequested(const QStringList& files)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (files.isEmpty())
        return;
    FRequestedFile = files.last();
    if (!FRequestPending) {
        FRequestPending = true;
        OpenRequestedWhenFree();
    }
}

void TXwdGameMainForm::OpenRequestedWhenFree()
{
    // Opening under a save, a celebration or a dialog would replace the
    // puzzle those act on: wait until the player is back at the game.
    if (XwdProcs->InputHold().Busy() || QApplication::activeModalWidget()
        || QApplication::activePopupWidget()) {
        QTimer::singleShot(100, this, [this]() { RunGuarded([this]() { OpenRequestedWhenFree(); }); });
        return;
    }
    FRequestPending = false;
    QString file = FRequestedFile;
    FRequestedFile.clear();
    if (IsImportSourceName(file)) {
        file = TXwdDlgForm::ImportForOpening(file);
        if (file.isEmpty())
            return;
    }
    if (PuzzleFilePath(file) != CurrentPuzzleFile)
        OpenChosenPuzzle(file);
}

void TXwdGameMainForm::History1Click(int item)
{
    QString name = XwdKeys::HistoryPuzzle(item).Read();
    name.chop(HistoryMark.size());
    name = PuzzleFilePath(name);
    if (name == CurrentPuzzleFile)
        return;
    if (!OpenPuzzleFile(name))
        XwdProcs->ShowError(QString::fromLatin1(QFileInfo::exists(name) ? HistoryNotAvailableMessage
                                                                         : HistoryMissingMessage));
}

void TXwdGameMainForm::ShowProgress()
{
    MoveLeft(ProgBar, (WorkAreaWidth - 100) / 2);
    ProgBar->setValue(0);
    ProgBar->show();
    for (int i = 0; i < 10; ++i) {
        XwdProcs->Delay(50);
        ProgBar->setValue(ProgBar->value() + 10);
    }
    XwdProcs->Delay(100);
    ProgBar->hide();
}

void TXwdGameMainForm::SaveBtnClick()
{
    const QString file = CurrentPuzzleFile;
    const int opened = FOpenedPuzzle;
    ShowProgress();
    // The file it was asked for, and only while that puzzle is still the
    // open one: one trashed or replaced meanwhile must not be written back.
    if (FOpenedPuzzle != opened)
        return;
    SavePuzzle(file);
}

bool TXwdGameMainForm::Confirm(const QString& question)
{
    if (ConfirmBox)
        return ConfirmBox(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TXwdGameMainForm::ReverttoSaved1Click()
{
    Sounds().Revert();
    if (!Confirm(QString::fromLatin1(RevertQuestion)))
        return;
    // Read aside first: a file that fails to read leaves the letters on
    // the screen, and PuzzleModified, as they were.
    TXwdPuzzle record;
    ReadPuzzleFile(record, CurrentPuzzleFile);
    Game().ReplaceRecord(record);
    Session->SetClueBarText(QString());
    Session->SetSelection(TClueListId::Clues, -1);
    if (XwdGameGridForm)
        XwdGameGridForm->setFocus(Qt::OtherFocusReason);
    Game().SetModified(false);
}

void TXwdGameMainForm::LetterBtnClick()
{
    if (XwdGameGridForm)
        XwdGameGridForm->FormKeyPress('+');
}

void TXwdGameMainForm::WordBtnClick()
{
    if (XwdGameGridForm)
        XwdGameGridForm->SolveWord();
}

void TXwdGameMainForm::CheatBtnMouseDown()
{
    if (XwdGameGridForm)
        XwdGameGridForm->RevealAnswers();
}

void TXwdGameMainForm::CheatBtnMouseUp()
{
    if (XwdGameGridForm)
        XwdGameGridForm->FormPaint();
}

TGameClockForm* TXwdGameMainForm::GameClock()
{
    if (!GameClockForm)
        GameClockForm = new TGameClockForm(this);
    return GameClockForm;
}

TMiscWin* TXwdGameMainForm::PrintHost()
{
    if (!MiscWin)
        MiscWin = new TMiscWin(QCoreApplication::instance());
    return MiscWin;
}

TScoreForm* TXwdGameMainForm::ScoreCard()
{
    if (!ScoreForm)
        ScoreForm = new TScoreForm(this);
    return ScoreForm;
}

void TXwdGameMainForm::PrintBtnClick()
{
    if (!Confirm(QStringLiteral("Print the puzzle?")))
        return;
    ShowProgress();
    PrintHost()->PrintPuzzle();
}

void TXwdGameMainForm::PrinterSetup1Click()
{
    PrintHost()->PrinterSetup(this);
}

void TXwdGameMainForm::closeEvent(QCloseEvent* event)
{
    if (PuzzleModified && !CurrentPuzzleFile.isEmpty() && Save1->isEnabled()) {
        if (!RunGuarded([this] { SaveBtnClick(); })) {
            event->ignore();
            return;
        }
    }
    event->accept();
    if (FHelpWindow)
        FHelpWindow->close();
    QMainWindow::closeEvent(event);
}

void TXwdGameMainForm::ScoreBtnClick()
{
    // The card celebrates before it appears; a second score command in that
    // time would leave the first waiting on a card already closed.
    TScoreForm* card = ScoreCard();
    if (card->isVisible())
        return;
    const int scored = FOpenedPuzzle;
    const int result = card->exec();
    // The card's verdict is about the puzzle it scored: once another is open
    // (or this one went to the trash) none of its choices applies.
    if (FOpenedPuzzle != scored)
        return;
    switch (result) {
    case TScoreForm::StartOverResult:
        StartOver();
        break;
    case TScoreForm::RecycleResult:
        RecyclePuzzle();
        break;
    case TScoreForm::ShowErrorsResult:
        if (XwdGameGridForm)
            XwdGameGridForm->MarkErrors();
        break;
    default:
        break;
    }
}

void TXwdGameMainForm::StartOver()
{
    TXwdPuzzle cleared = Puzzle;
    ClearEntries(cleared);
    // Until the save below succeeds the file still holds the old letters, so
    // that closing tries again if it fails.
    Game().SetModified(true);
    Game().ReplaceRecord(cleared);
    // The Down Clues list keeps its selection.
    Session->SetSelection(TClueListId::Clues, -1);
    Session->SetClueBarText(QString());
    SavePuzzle(CurrentPuzzleFile);
}

void TXwdGameMainForm::RecyclePuzzle()
{
    ++FOpenedPuzzle;
    SetPuzzleState(TPuzzleState::PuzzleInTrash);
    Session->SetClueBarText(QString());
    XwdProcs->RecyclePuzzleFile(CurrentPuzzleFile);
    XwdKeys::CurrentPuzzle.Write(QString());
    XwdKeys::HistoryPuzzle1.Write(QString());
    RebuildHistory();
}

void TXwdGameMainForm::ClockBtnClick()
{
    TGameClockForm* clock = GameClock();
    const bool showing = !clock->isVisible();
    if (showing) {
        clock->setParent(ToolBar1);
        clock->setGeometry(width() - 110, 2, 112, 26);
        clock->show();
        clock->raise();
    } else {
        clock->hide();
    }
    // The button shares the menu item's action, and with it the hint.
    Clock1->setToolTip(QString::fromLatin1(showing ? HideClockHint : ShowClockHint));
    Clock1->setText(QString::fromLatin1(showing ? HideClockCaption : ShowClockCaption));
}

void TXwdGameMainForm::Clock1Click()
{
    ClockBtnClick();
}

namespace {

// The tool settings a Tools menu entry can name.
const XwdKeys::TTextSetting* ToolSetting(const QString& key)
{
    for (const XwdKeys::TTextSetting* s : {&XwdKeys::DictPath, &XwdKeys::ThesPath})
        if (key == QLatin1String(s->Name))
            return s;
    return nullptr;
}

// A tool's name in its messages: its caption from the second character up
// to the "...".
QString ToolName(const QString& caption)
{
    const int dots = caption.indexOf(QLatin1String("..."));
    return caption.mid(1, dots < 0 ? -1 : dots - 1);
}

QString CouldNotStartMessage(const QString& toolName, const QString& commandLine)
{
    return QStringLiteral("%1 could not be started: %2").arg(toolName, commandLine);
}

} // namespace

void TXwdGameMainForm::BookBtnClick()
{
    const QString path = XwdKeys::DictPath.Read();
    const QString notConfigured = QStringLiteral("Dictionary") + QLatin1String(NotConfiguredMessage);
    TLaunchResult result = TLaunchResult::NotStarted;
    try {
        if (!QFileInfo(path).isFile()) {
            XwdProcs->ShowError(notConfigured);
            return;
        }
        LaunchModule->ToolIndex = 0;
        result = LaunchModule->Launch(path);
    } catch (const std::exception&) {
        XwdProcs->ShowError(notConfigured);
        return;
    }
    if (result == TLaunchResult::NotStarted)
        XwdProcs->ShowError(CouldNotStartMessage(QStringLiteral("Dictionary"), path));
}

void TXwdGameMainForm::ToolsMenuItem(QAction* item)
{
    const QString caption = item->text();
    const XwdKeys::TTextSetting* setting = ToolSetting(caption.mid(1, 4) + QLatin1String("Path"));
    const QString commandLine = setting ? setting->Read() : QString();
    const QString name = ToolName(caption);
    TLaunchResult result = TLaunchResult::NotStarted;
    try {
        if (commandLine.trimmed().isEmpty())
            throw std::runtime_error("no command line");
        LaunchModule->ToolIndex = int(Tools1->actions().indexOf(item));
        result = LaunchModule->Launch(commandLine);
    } catch (const std::exception&) {
        XwdProcs->ShowError(name + QLatin1String(NotConfiguredMessage));
        return;
    }
    if (result == TLaunchResult::NotStarted)
        XwdProcs->ShowError(CouldNotStartMessage(name, commandLine));
}

TXwdHelpWindow* TXwdGameMainForm::LoadHelp()
{
    if (!FHelpWindow) {
        auto* help = new TXwdHelpWindow(HelpFile, this);
        if (!help->Load()) {
            delete help;
            XwdProcs->ShowError(QString::fromLatin1(HelpMissingMessage));
            return nullptr;
        }
        FHelpWindow = help;
    }
    return FHelpWindow;
}

void TXwdGameMainForm::Contents1Click()
{
    if (TXwdHelpWindow* help = LoadHelp())
        help->ShowContents();
}

void TXwdGameMainForm::HelpTopics1Click()
{
    if (TXwdHelpWindow* help = LoadHelp())
        help->ShowIndex(QString());
}

void TXwdGameMainForm::Purchase1Click()
{
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebsiteAddress))))
        QApplication::beep();
}

void TXwdGameMainForm::About1Click()
{
    if (!XwdGameAboutForm)
        XwdGameAboutForm = new TXwdGameAboutForm(this);
    XwdGameAboutForm->exec();
}
