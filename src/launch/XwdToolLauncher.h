#pragma once
// What the launcher needs of the desktop: starting a program, and finding,
// raising and restoring the top-level windows of a process. The real one is
// QProcess plus X11; tests use a recording one.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

using TWindowHandle = quint32; // 0: no window

class IToolLauncher {
public:
    virtual ~IToolLauncher() = default;

    // Starts program with arguments, detached, in this process's environment
    // and folder, with no shell. The new process id, or 0 when nothing started.
    virtual qint64 StartDetached(const QString& program, const QStringList& arguments) = 0;
    // False where top-level windows cannot be listed (a session that is not
    // X11): programs still start, but no window is ever found or raised.
    virtual bool CanFindWindows() const = 0;
    // Calls visit for each top-level window in the window system's order
    // until visit returns false.
    virtual void EnumWindows(const std::function<bool(TWindowHandle)>& visit) = 0;
    // The process that says it owns window; 0 when unknown or gone.
    virtual qint64 WindowProcessId(TWindowHandle window) = 0;
    // Raises and activates window; false when it no longer exists.
    virtual bool BringWindowToTop(TWindowHandle window) = 0;
    virtual bool IsIconic(TWindowHandle window) = 0;
    // Brings a minimised window back to its normal state.
    virtual void ShowNormal(TWindowHandle window) = 0;
};

// QProcess for starting; X11 (over Qt's own connection) for the windows.
std::unique_ptr<IToolLauncher> MakeDesktopToolLauncher();
