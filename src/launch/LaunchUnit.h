#pragma once
// The launcher: starts the linked dictionary and thesaurus programs, or
// brings the window of the copy it started earlier to the front.

#include "XwdToolLauncher.h"

#include <QObject>

#include <array>
#include <memory>

enum class TLaunchResult {
    BroughtForward, // the recorded window was raised
    Started,        // a new copy was started (its window may not have been found)
    NotStarted,     // the command line names nothing that could be started
};

class TLaunchModule : public QObject {
    Q_OBJECT
public:
    explicit TLaunchModule(std::unique_ptr<IToolLauncher> launcher, QObject* parent = nullptr);
    ~TLaunchModule() override;

    static constexpr int SlotCount = 6;
    // How long a new copy has to show its first window.
    static constexpr int WindowWaitMs = 1000;

    // The main window found for each tool, by its place in the Tools menu
    // (0 dictionary, 1 thesaurus); 0 means none recorded.
    std::array<TWindowHandle, SlotCount> ToolWindows{};
    qint64 ProcessId = 0; // the process started last
    int ToolIndex = 0;    // the slot of the request being served

    // Brings the tool of slot ToolIndex to the front, or starts it.
    TLaunchResult Launch(const QString& commandLine);
    // Starts the command line and waits for its window; true when a window
    // of the new process was recorded in slot ToolIndex.
    bool StartProcess(const QString& commandLine);
    // One step of the window search: records window when it belongs to
    // ProcessId. False stops the search.
    bool FindToolWindow(TWindowHandle window);

    IToolLauncher& Launcher() { return *FLauncher; }

    // The program and arguments a command line runs. A line that names an
    // existing file as a whole is that program, spaces and all; any other
    // is split by shell quoting rules, with nothing expanded.
    static QStringList SplitCommandLine(const QString& commandLine);

private:
    // Starts the command line; false when nothing could be started.
    bool Spawn(const QString& commandLine);

    std::unique_ptr<IToolLauncher> FLauncher;
    // The process each recorded window belonged to, so that a window id the
    // X server has handed to some other program is never taken for ours.
    std::array<qint64, SlotCount> FToolProcesses{};
};

extern TLaunchModule* LaunchModule;
