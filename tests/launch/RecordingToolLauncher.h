/*
 * Fakes IToolLauncher for tests: StartDetached logs each request in Starts, hands out pids 1001,
 * 1002 and so on in start order, and when OpensWindow is set adds a matching Window record. The
 * window queries EnumWindows, WindowProcessId and IsIconic read only the Windows list.
 * BringWindowToTop and ShowNormal also log their handle in Raised and Restored. Tests steer it by
 * setting the flags before a start and by calling Close to make a window vanish.
 */
#pragma once
// A desktop for the launcher that records what it is asked and keeps
// windows as plain records: each started program can get one window.

#include "XwdToolLauncher.h"

#include <QList>
#include <QStringList>

struct TRecordingToolLauncher : IToolLauncher {
    struct Window {
        TWindowHandle Handle;
        qint64 Pid;
        bool Iconic = false;
    };
    struct Start {
        QString Program;
        QStringList Arguments;
    };

    // What the next starts do.
    bool StartFails = false;    // nothing starts
    bool OpensWindow = true;    // the new process shows a window at once
    bool Windowing = true;      // CanFindWindows

    QList<Start> Starts;
    QList<Window> Windows;
    QList<TWindowHandle> Raised;
    QList<TWindowHandle> Restored;

    qint64 StartDetached(const QString& program, const QStringList& arguments) override
    {
        if (StartFails)
            return 0;
        Starts.append({program, arguments});
        // The pid comes from the count after appending, so the first start gives 1001 and the
        // third 1003; a failed start appends nothing and uses up no number.
        const qint64 pid = 1000 + Starts.size();
        if (OpensWindow)
            Windows.append({TWindowHandle(0x100 + Starts.size()), pid});
        return pid;
    }
    bool CanFindWindows() const override { return Windowing; }
    void EnumWindows(const std::function<bool(TWindowHandle)>& visit) override
    {
        for (const Window& w : Windows)
            if (!visit(w.Handle))
                return;
    }
    // An unknown handle gives pid 0.
    qint64 WindowProcessId(TWindowHandle window) override
    {
        const Window* w = Find(window);
        return w ? w->Pid : 0;
    }
    bool BringWindowToTop(TWindowHandle window) override
    {
        // Only known handles are raised and logged; an unknown one returns false and leaves Raised
        // as it was.
        if (!Find(window))
            return false;
        Raised.append(window);
        return true;
    }
    bool IsIconic(TWindowHandle window) override
    {
        const Window* w = Find(window);
        return w && w->Iconic;
    }
    void ShowNormal(TWindowHandle window) override
    {
        // Unlike BringWindowToTop, every handle is logged here, even one that no window has.
        Restored.append(window);
        if (Window* w = Find(window))
            w->Iconic = false;
    }

    Window* Find(TWindowHandle handle)
    {
        for (Window& w : Windows)
            if (w.Handle == handle)
                return &w;
        return nullptr;
    }
    void Close(TWindowHandle handle)
    {
        // Removes every record with this handle; Raised and Restored keep their entries.
        Windows.removeIf([handle](const Window& w) { return w.Handle == handle; });
    }
};
