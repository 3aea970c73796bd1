/*
 * Keeps the program-wide globals and the TXwdProcs services: one shared timer behind Delay, input
 * held during waits, the error box and moving files to the trash. The constructor wires the timer
 * and computes BaseCellSize from the primary screen once. Free helpers convert 0x00BBGGRR values
 * to and from QColor, map font styles to bits, keep a table of numbered cursors and read a
 * window's saved bounds, reporting unreadable text.
 */
#include "XwdGameProcsUnit.h"

#include "XwdGame.h"

#include "SFXUnit.h"
#include "XwdErrors.h"
#include "XwdGeneralError.h"
#include "XwdInputHold.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

int BaseCellSize = 0;
int CellSize = 0;
int WorkAreaWidth = 0;
int WorkAreaHeight = 0;
int SoundsEnabled = 1;
bool ClassicMode = false;
bool GridResizeEnabled = true;
QString CurrentPuzzleFile;

TXwdProcs* XwdProcs = nullptr;

namespace {

// The desktop trash; SetTrash replaces it, for instance with a recording one in tests.
class DesktopTrash : public ITrash {
public:
    bool MoveToTrash(const QString& path) override
    {
        // Without the user's data folder Qt cannot find the home trash and
        // moves the file into "files" under the current folder instead.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        return QFile::moveToTrash(path);
    }
};

QHash<int, QCursor>& Cursors()
{
    // Built at first use and kept for the life of the program.
    static QHash<int, QCursor> cursors;
    return cursors;
}

} // namespace

TXwdProcs::TXwdProcs(QObject* parent)
    : QObject(parent), XwdTimer(new QTimer(this)), FTrash(std::make_unique<DesktopTrash>()),
      FHold(new TInputHold(this))
{
    // Repeating, but XwdTimerTimer stops it at its first timeout, so each start waits once.
    XwdTimer->setSingleShot(false);
    connect(XwdTimer, &QTimer::timeout, this, &TXwdProcs::XwdTimerTimer);
    // Measured once; a later change of screen or style leaves BaseCellSize as it was.
    XwdProcsCreate();
}

TXwdProcs::~TXwdProcs() = default;

int TXwdProcs::ComputeBaseCellSize(int fullScreenClientHeight, int menuBarHeight)
{
    // A usable height of 1040 with a 26-pixel menu bar gives 1014 / 23 = 44.
    return (fullScreenClientHeight - menuBarHeight) / 23;
}

void TXwdProcs::XwdProcsCreate()
{
    // The usable height is the primary screen's available geometry (the
    // screen less panels and docks, as the window manager reports it); the
    // menu bar's height is the size hint of a one-item QMenuBar in the
    // application's style and font, the height our own menu bar will have.
    int usable = 0;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        usable = screen->availableGeometry().height();
    int menu = 0;
    // A QMenuBar needs a QApplication; without one the menu height stays 0.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Puzzle"));
        menu = bar.sizeHint().height();
    }
    BaseCellSize = ComputeBaseCellSize(usable, menu);
}

void TXwdProcs::XwdTimerTimer()
{
    // Stopping ends Delay's loop; a nested Delay restarts this same timer, so its timeout ends the
    // outer wait as well.
    XwdTimer->stop();
}

void TXwdProcs::ShowError(const QString& message)
{
    if (SoundsEnabled > 0 && SoundFX)
        SoundFX->PlayErrorSound();
    // The replacement gets the message instead of the logged modal box.
    if (ErrorBox) {
        ErrorBox(message);
        return;
    }
    LogShownError(QStringLiteral("Error"), message);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages carry file names and settings: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TXwdProcs::Delay(int ms)
{
    TInputHold::TScope hold(*FHold);
    XwdTimer->start(ms);
    // WaitForMoreEvents blocks until an event arrives, the timer's timeout among them, so the loop
    // does not spin.
    while (XwdTimer->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TXwdProcs::WaitUntil(const std::function<bool()>& done, int maxMs)
{
    TInputHold::TScope hold(*FHold);
    QElapsedTimer clock;
    clock.start();
    // Runs at least one pass even when maxMs is 0; each pass handles events for up to 20 ms.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (!done() && clock.elapsed() < maxMs);
}

void TXwdProcs::RecyclePuzzleFile(const QString& fileName)
{
    // The result of the move is ignored; the modified flag is cleared even when there is no file
    // or the move fails.
    if (!fileName.isEmpty() && FTrash)
        FTrash->MoveToTrash(QFileInfo(fileName).absoluteFilePath());
    Game().SetModified(false);
}

bool TXwdProcs::IsFormOpen(const QWidget* form) const
{
    if (!form)
        return false;
    // The pointer is only compared with the live widgets, never dereferenced, so a deleted form
    // simply counts as closed.
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
        if (w == form)
            return true;
    return false;
}

void TXwdProcs::SetTrash(std::unique_ptr<ITrash> trash)
{
    FTrash = std::move(trash);
}

QColor ColorOf(std::uint32_t value)
{
    // 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top byte is ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

std::uint32_t ValueOf(const QColor& color)
{
    // Alpha is dropped, so ColorOf(ValueOf(c)) returns c only for opaque colours.
    return std::uint32_t(color.red()) | (std::uint32_t(color.green()) << 8)
           | (std::uint32_t(color.blue()) << 16);
}

void ApplyStyleBits(QFont& font, int bits)
{
    font.setBold(bits & StyleBold);
    font.setItalic(bits & StyleItalic);
    font.setUnderline(bits & StyleUnderline);
    font.setStrikeOut(bits & StyleStrikeOut);
}

int StyleBitsOf(const QFont& font)
{
    return (font.bold() ? StyleBold : 0) | (font.italic() ? StyleItalic : 0)
           | (font.underline() ? StyleUnderline : 0) | (font.strikeOut() ? StyleStrikeOut : 0);
}

void RegisterCursor(int number, const QCursor& cursor)
{
    // A number registered again replaces its earlier cursor.
    Cursors().insert(number, cursor);
}

QCursor ScreenCursor(int number)
{
    // A number never registered gives the standard arrow.
    return Cursors().value(number, QCursor(Qt::ArrowCursor));
}

std::optional<TBounds> ReadSavedBounds(const XwdKeys::TBoundsSetting& setting)
{
    const QString text = setting.Read();
    // An empty text means nothing is stored and raises no error.
    if (text.isEmpty())
        return std::nullopt;
    try {
        return StringToBounds(text);
    } catch (const EConvertError& e) {
        ShowGeneralError(e.Message());
        return std::nullopt;
    }
}
