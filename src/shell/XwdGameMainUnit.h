#pragma once
// The main window: menus, tool bar, clue bar and the area that holds the
// puzzle's windows. Small with a logo until the first puzzle is opened,
// maximised from then on.

#include <QMainWindow>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolButton;
class QVBoxLayout;
class TGameClockForm;
class TMiscWin;
class TScoreForm;
class TXwdHelpWindow;
class TXwdSession;
struct TXwdPuzzle;

// What SaveArrangement does with the window places.
enum class TArrangeMode {
    Custom, // stores the visible windows' bounds
    Reset,  // clears every bound: the automatic arrangement
};

// The states that decide which puzzle commands are available.
enum class TPuzzleState {
    NoPuzzle,      // nothing opened yet
    PuzzleOpen,    // a puzzle is open and has its file
    PuzzleInTrash, // the open puzzle's file went to the trash: it stays on screen only
};

class TXwdGameMainForm : public QMainWindow {
    Q_OBJECT
public:
    TXwdGameMainForm();

    // Menus.
    QMenu* Puzzle1;
    QAction* Solve1;
    QAction* Save1;
    QAction* Print1;
    QAction* PrinterSetup1;
    QAction* N4;
    QAction* History1;
    QAction* History2;
    QAction* History3;
    QAction* Exit1;
    QMenu* Options1;
    QAction* ScorePuzzle1;
    QAction* Clock1;
    QAction* ReverttoSaved1;
    QAction* SwapMouse1;
    QAction* AutoArrange1;
    QAction* ClueBarTop1;
    QAction* Preferences1;
    QMenu* Tools1;
    QAction* Dictionary1;
    QAction* Thesaurus1;
    QMenu* Help1;
    QAction* Help2;
    QAction* KeywordIndex1;
    QAction* Purchase1;
    QAction* About1;

    // The solving aids have tool buttons only.
    QAction* SolveLetter1;
    QAction* SolveWord1;
    QAction* ShowAnswers1;
    // The dictionary's tool button has a command of its own: unlike the menu
    // entry it checks that the program file exists.
    QAction* OpenDictionary1;

    // Tool bar. Each button shares its command's action.
    QFrame* ToolBar1;
    QToolButton* OpenBtn;
    QToolButton* SaveBtn;
    QFrame* Sep1;
    QToolButton* LetterBtn;
    QToolButton* WordBtn;
    QToolButton* CheatBtn;
    QToolButton* ScoreBtn;
    QFrame* Sep2;
    QToolButton* ClockBtn;
    QToolButton* PrintBtn;
    QToolButton* DictBtn;
    QFrame* Sep3;
    QToolButton* ExitBtn;
    QProgressBar* ProgBar;

    QLabel* LogoPanel;
    QLabel* ClueBar;
    QMdiArea* MdiArea; // the client area of the puzzle windows
    QString HelpFile;  // the help collection beside the program
    // The open puzzle's current word, list selections and clue bar text,
    // shared with the puzzle windows.
    TXwdSession* Session;

    // The modules the first look does not show, made on first use (in the
    // order start-up once made them all): GameClockForm, MiscWin, ScoreForm.
    TGameClockForm* GameClock();
    TMiscWin* PrintHost();
    TScoreForm* ScoreCard();

    // Test seam: replaces the modal Yes/No question box; true for Yes.
    std::function<bool(const QString& question)> ConfirmBox;

    void ReadLookSettings();
    void ReadToolSettings();
    void SetUpPuzzleWindows();
    void SetBackground(const QColor& colour);
    void RebuildHistory();
    void ShowProgress();
    // The one place that enables and disables the puzzle commands for a
    // state; a tool button shares its command's action, and shows its hint
    // only while enabled.
    void SetPuzzleState(TPuzzleState state);
    TPuzzleState PuzzleState() const { return FPuzzleState; }

    // Commands.
    void Solve1Click();
    // The Solve command after the dialog closed with OK on this file (a
    // relative name is taken in the puzzle folder).
    void OpenChosenPuzzle(const QString& chosenFile);
    void History1Click(int item); // item 1..3
    // Files named on the command line or handed over by a later start:
    // the window comes to the front and the last file opens as a chosen
    // one does, once no wait, held input or modal window is in the way.
    void OpenRequested(const QStringList& files);
    void SaveBtnClick();
    void ReverttoSaved1Click();
    void LetterBtnClick();
    void WordBtnClick();
    void CheatBtnMouseDown();
    void CheatBtnMouseUp();
    // Asks, animates the progress bar, prints to the chosen printer.
    void PrintBtnClick();
    void PrinterSetup1Click();
    // Shows the score card and acts on what it closed with.
    void ScoreBtnClick();
    void ClockBtnClick(); // shows or hides the clock in the tool bar
    void Clock1Click();   // the same as a click on ClockBtn
    // Starts the dictionary program, or brings its window to the front;
    // "DictPath" must name an existing file.
    void BookBtnClick();
    // A Tools menu entry: starts the program its caption names
    // ("&Dictionary..." reads "DictPath"), or brings its window forward.
    void ToolsMenuItem(QAction* item);
    // The help window at its table of contents / at its keyword index.
    void Contents1Click();
    void HelpTopics1Click();
    // Opens the web site in the desktop's browser.
    void Purchase1Click();
    void About1Click();
    // The help window once it has been opened; null before.
    TXwdHelpWindow* HelpWindow() const { return FHelpWindow; }
    // Places the grid and clue windows again from the stored bounds (or
    // automatically) and docks the clue bar by "CluesOnBottom"; stores nothing.
    void AutoArrange1Click();
    // Moves the clue bar to the edge its entry names and stores the edge.
    void ClueBarTop1Click();
    // Swaps which mouse button picks the across word, in the grid too once
    // a puzzle is shown, and stores the choice.
    void SwapMouse1Click();
    // Stores the current window places (custom) or clears them (reset).
    // For use while a puzzle is open.
    void SaveArrangement(TArrangeMode mode);
    // Shows the preferences dialog and, after Save, applies what it stored.
    void Preferences1Click();
    // What follows a Save of the preferences: menus, sounds and the look,
    // then the arrangement stored (saveCustom) or reset and the puzzle's
    // windows rebuilt in the new look, while they exist.
    void ApplyPreferences(bool saveCustom);
    // The picture "Swap &Mouse" shows: 1 (across) or 2 (down).
    int SwapMousePicture() const { return FSwapMousePicture; }

    static const char* const ShowClockHint;
    static const char* const HideClockHint;
    static const char* const ShowClockCaption;
    static const char* const HideClockCaption;
    static const char* const RevertQuestion;
    static const char* const ClueBarTopCaption;
    static const char* const ClueBarBottomCaption;
    static const char* const HelpMissingMessage;
    static const char* const NotConfiguredMessage; // after the tool's name
    static const char* const WebsiteAddress;

    // Messages of the failed opens.
    static const char* const NotAvailableMessage;
    static const char* const HistoryNotAvailableMessage;
    static const char* const HistoryMissingMessage;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void BuildMenus();
    void BuildToolBar();
    // Docks the clue bar; its entry then names the other edge.
    void PlaceClueBar(bool bottom);
    void SetSwapMousePicture(int picture);
    void AddHistoryItem(const QString& entry, int& count);
    // Reads fileName whole; a record with an unusable Size counts as corrupt.
    static void ReadPuzzleFile(TXwdPuzzle& record, const QString& fileName);
    // Saves unsaved letters of the open puzzle before it is replaced; false
    // when that save failed (shown). saved tells whether it wrote anything.
    bool SaveBeforeReplacing(bool& saved);
    // Reads fileName, saves the open puzzle's unsaved letters and installs
    // the record; false when the file could not be read (nothing shown).
    bool OpenPuzzleFile(const QString& fileName);
    void InstallPuzzle(const TXwdPuzzle& record, const QString& fileName);
    // The open puzzle's windows stop answering the session and the game at
    // once and are deleted later.
    void ReleasePuzzleWindows();
    // What the score card's Start Over and Recycle Bin do.
    void StartOver();
    void RecyclePuzzle();
    QToolButton* AddButton(int left, QAction* command, const QString& hint, const QString& picture);
    bool Confirm(const QString& question);
    QFrame* AddSeparator(int left);

    // Opens the help collection on first use; null (reported) when it
    // cannot be loaded.
    TXwdHelpWindow* LoadHelp();

    QWidget* FClientHost;
    TXwdHelpWindow* FHelpWindow = nullptr;
    QVBoxLayout* FLayout;
    bool FShownOnce = false;
    TPuzzleState FPuzzleState = TPuzzleState::NoPuzzle;
    int FSwapMousePicture = 1;
    // Counts the puzzles installed and trashed: a command that waited (a
    // save, the score card) checks that its puzzle is still the open one.
    int FOpenedPuzzle = 0;
    // The file a later start asked for, until it can be opened.
    QString FRequestedFile;
    bool FRequestPending = false;
    void OpenRequestedWhenFree();
};

extern TXwdGameMainForm* XwdGameMainForm;

