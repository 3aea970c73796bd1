/*
 * Starts external tools, or brings forward the window of a copy it started earlier, keeping one
 * slot per tool. Callers set ToolIndex before calling. Launch trusts a recorded window only while
 * the window still reports the process id stored for that slot. Otherwise Spawn starts the command
 * detached and polls the window list for up to WindowWaitMs, and FindToolWindow records the first
 * window whose process id matches.
 */
#include "LaunchUnit.h"

#include "XwdGameProcsUnit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

TLaunchModule* LaunchModule = nullptr;

namespace {

// How often the window list is looked at while a new copy starts up.
constexpr int PollMs = 20;

bool ValidSlot(int index)
{
    return index >= 0 && index < TLaunchModule::SlotCount;
}

} // namespace

TLaunchModule::TLaunchModule(std::unique_ptr<IToolLauncher> launcher, QObject* parent)
    : QObject(parent), FLauncher(std::move(launcher))
{
}

TLaunchModule::~TLaunchModule() = default;

QStringList TLaunchModule::SplitCommandLine(const QString& commandLine)
{
    if (commandLine.trimmed().isEmpty())
        return {};
    // A whole line that is an existing file stays one word, so a path with spaces in it runs as
    // written. Otherwise, for example, dict --word x splits into dict, --word and x.
    if (QFileInfo(commandLine).isFile())
        return {commandLine};
    return QProcess::splitCommand(commandLine);
}

TLaunchResult TLaunchModule::Launch(const QString& commandLine)
{
    if (!ValidSlot(ToolIndex))
        return TLaunchResult::NotStarted;
    const TWindowHandle h = ToolWindows[ToolIndex];
    // A window id is only ours while the process we started still owns it.
    const bool recorded = h != 0 && FLauncher->CanFindWindows()
                          && FLauncher->WindowProcessId(h) == FToolProcesses[ToolIndex];
    // If raising fails, the window has gone: the record is cleared and a new copy is started.
    if (!recorded || !FLauncher->BringWindowToTop(h)) {
        ToolWindows[ToolIndex] = 0;
        if (!Spawn(commandLine))
            return TLaunchResult::NotStarted;
        return TLaunchResult::Started;
    }
    if (FLauncher->IsIconic(h))
        FLauncher->ShowNormal(h);
    return TLaunchResult::BroughtForward;
}

bool TLaunchModule::StartProcess(const QString& commandLine)
{
    // The start result is not used: a copy that starts but shows no window in time, or a session
    // where windows cannot be listed, still gives false.
    Spawn(commandLine);
    return ValidSlot(ToolIndex) && ToolWindows[ToolIndex] != 0;
}

bool TLaunchModule::Spawn(const QString& commandLine)
{
    if (!ValidSlot(ToolIndex))
        return false;
    QStringList words = SplitCommandLine(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    const qint64 pid = FLauncher->StartDetached(program, words);
    if (pid <= 0)
        return false;
    ProcessId = pid;
    // The slot is filled only by the search below, so a window from an earlier copy cannot remain
    // recorded.
    ToolWindows[ToolIndex] = 0;
    FToolProcesses[ToolIndex] = pid;
    if (!FLauncher->CanFindWindows())
        return true;

    // Wait for the new copy's first window, handling events meanwhile as
    // the program's other waits do.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // FindToolWindow returns false on a match, which ends the enumeration early.
        FLauncher->EnumWindows([this](TWindowHandle w) { return FindToolWindow(w); });
        if (ToolWindows[ToolIndex] != 0 || waited.elapsed() >= WindowWaitMs)
            break;
        XwdProcs->Delay(int(qMin<qint64>(PollMs, WindowWaitMs - waited.elapsed())));
    }
    return true;
}

bool TLaunchModule::FindToolWindow(TWindowHandle window)
{
    // Windows of other processes return true so that the search continues.
    if (FLauncher->WindowProcessId(window) != ProcessId)
        return true;
    ToolWindows[ToolIndex] = window;
    return false;
}
