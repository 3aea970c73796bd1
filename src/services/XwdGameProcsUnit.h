#pragma once
// The shared procedures module and the program-wide state every window reads.

#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSettingKeys.h"
#include "XwdSettings.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWidget;
class TInputHold;

// Program-wide state (one thread; windows reach each other through these).
extern int BaseCellSize;     // square edge at which 23 x 23 fills the screen height
extern int CellSize;         // current square edge of the grid window
extern int WorkAreaWidth;    // maximised main window client width, taken at the first open
extern int WorkAreaHeight;   // the same client height less tool bar and clue bar
extern int SoundsEnabled;    // 0 silent, 1 sounds, 2 sounds and speech
extern bool ClassicMode;     // numbered squares and separate Across/Down lists
extern bool GridResizeEnabled;
extern QString CurrentPuzzleFile; // absolute, clean path of the open puzzle; empty when none

// Moves a file to the desktop trash. Behind an interface so tests can record.
class ITrash {
public:
    virtual ~ITrash() = default;
    virtual bool MoveToTrash(const QString& path) = 0;
};

class TXwdProcs : public QObject {
    Q_OBJECT
public:
    explicit TXwdProcs(QObject* parent = nullptr);
    ~TXwdProcs() override;

    QTimer* XwdTimer;

    // Error sound when SoundsEnabled > 0, then a modal box titled "Error".
    void ShowError(const QString& message);
    // Returns after ms milliseconds, handling window messages meanwhile. The
    // one shared timer makes a nested Delay end the outer one with it. The
    // player's input waits too (TInputHold): it is handled after the wait.
    void Delay(int ms);
    // Handles window messages at least once, then until done() holds or
    // maxMs have passed, holding the player's input as Delay does.
    void WaitUntil(const std::function<bool()>& done, int maxMs);
    // Where every wait holds the player's input.
    TInputHold& InputHold() { return *FHold; }
    // To the trash without asking; failures are ignored.
    void RecyclePuzzleFile(const QString& fileName);
    bool IsFormOpen(const QWidget* form) const;

    // usable height less one menu bar, div 23 (truncating).
    static int ComputeBaseCellSize(int fullScreenClientHeight, int menuBarHeight);

    // Word starts and counting over the open puzzle.
    bool IsAcrossStart(int x, int y) const { return ::IsAcrossStart(Puzzle, x, y); }
    bool IsDownStart(int x, int y) const { return ::IsDownStart(Puzzle, x, y); }
    int SquareNumber(int x, int y) const { return ::SquareNumber(Puzzle, x, y); }
    int AcrossIndex(int x, int y) const { return ::AcrossIndex(Puzzle, x, y); }
    int DownIndex(int x, int y) const { return ::DownIndex(Puzzle, x, y); }
    int AcrossClueSlot(int k) const { return ::AcrossClueSlot(Puzzle, k); }

    void SetTrash(std::unique_ptr<ITrash> trash);

    // Test seam: replaces the modal error box (the sound still plays).
    std::function<void(const QString&)> ErrorBox;

private slots:
    void XwdTimerTimer();

private:
    void XwdProcsCreate();
    std::unique_ptr<ITrash> FTrash;
    TInputHold* FHold;
};

extern TXwdProcs* XwdProcs;

// 0x00BBGGRR <-> QColor.
QColor ColorOf(std::uint32_t value);
std::uint32_t ValueOf(const QColor& color);
// Style bits 1 bold, 2 italic, 4 underline, 8 strike-out.
void ApplyStyleBits(QFont& font, int bits);
int StyleBitsOf(const QFont& font);

// A window's saved bounds; none when nothing is stored. A stored text that
// is not four integers (edited by hand, damaged) is reported in the general
// error box and counts as nothing stored, so the window places itself as
// usual; the text stays in the settings until the window saves new bounds.
std::optional<TBounds> ReadSavedBounds(const XwdKeys::TBoundsSetting& setting);

// The program's registered cursors: 2 the pencil, 3 the pointing hand.
void RegisterCursor(int number, const QCursor& cursor);
QCursor ScreenCursor(int number);
