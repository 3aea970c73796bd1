// The launcher with real programs on an X server with a window manager:
// the test tool is started, found, raised, restored and started again.

#include "LaunchUnit.h"
#include "XwdApplication.h"
#include "XwdGameProcsUnit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Path of the test tool's binary, taken from the LEXARO_TESTTOOL macro.
const QString Tool = QStringLiteral(LEXARO_TESTTOOL);

xcb_connection_t* Connection()
{
    // Uses the X connection Qt itself opened, so these helpers work only under the xcb platform
    // that initTestCase insists on.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root()
{
    // Root window of the first screen listed in the connection setup.
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_atom_t Atom(const char* name)
{
    // only_if_exists is 0, so the server creates the atom if it has none; a failed reply yields
    // XCB_ATOM_NONE.
    auto* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb replies are malloc'd, hence free rather than delete.
    std::free(reply);
    return atom;
}

// The first 32-bit value of a property, or -1 when absent.
qint64 Property(xcb_window_t window, const char* name, xcb_atom_t type)
{
    // Asks for one 32-bit unit at offset 0; a missing property, or one of another type, yields no
    // 4-byte value, so -1 comes back.
    auto* reply = xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, window, Atom(name), type, 0, 1), nullptr);
    qint64 value = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

qint64 ActiveWindow()
{
    // EWMH root property naming the focused window; tests compare it with winId() values.
    return Property(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
}

qint64 WmState(xcb_window_t window)
{
    // The first WM_STATE value is the ICCCM state: the tests wait for 1 (normal) and 3 (iconic).
    return Property(window, "WM_STATE", Atom("WM_STATE"));
}

// Minimises a window the way a client asks for it (ICCCM WM_CHANGE_STATE).
void Iconify(xcb_window_t window)
{
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = window;
    m.type = Atom("WM_CHANGE_STATE");
    // 3 is IconicState; the window manager sees the message because it goes to the root with the
    // substructure masks.
    m.data.data32[0] = 3;
    xcb_send_event(Connection(), 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    // Flushed at once, because the tests start polling WM_STATE straight afterwards.
    xcb_flush(Connection());
}

} // namespace

// Each test gets a fresh TLaunchModule from init, while openbox and the temporary folder last for
// the whole run; every log a test creates is listed in FLogs so that cleanup can kill the
// processes that wrote to it.
class TestLauncher : public QObject {
    Q_OBJECT

    QProcess FWindowManager;
    QTemporaryDir FDir;
    TLaunchModule* FLaunch = nullptr;
    // Logs of the current test; the first field of each line is a pid that cleanup kills.
    QStringList FLogs;
    int FLogCount = 0;

    QString Log(const QString& name)
    {
        // Unique across the tests: the folder is shared.
        const QString path = FDir.filePath(QStringLiteral("%1-%2.log").arg(name).arg(++FLogCount));
        // For example, Log("dict") as the third log of the run gives "dict-3.log".
        FLogs << path;
        return path;
    }
    // Turns the tool's log into rows of tab-separated fields, with field 0 as the pid; a missing
    // file gives an empty list, which the tests read as zero starts.
    static QList<QStringList> Lines(const QString& log)
    {
        QFile f(log);
        QList<QStringList> out;
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out << QString::fromUtf8(line).split(QLatin1Char('\t'));
        return out;
    }
    static QString Command(const QString& log, const QString& more = {})
    {
        // Always ends in a space, even when more is empty.
        return Tool + QLatin1String(" --log ") + log + QLatin1Char(' ') + more;
    }
    TLaunchResult Launch(int slot, const QString& command)
    {
        // ToolIndex picks the slot, ToolWindows[slot], where the launch records its window.
        FLaunch->ToolIndex = slot;
        return FLaunch->Launch(command);
    }

private slots:
    void initTestCase()
    {
        // Any other platform fails the whole case instead of skipping it.
        QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("openbox missing: scripts/install-deps.sh");
        // --sm-disable keeps openbox away from any session manager.
        FWindowManager.start(openbox, {QStringLiteral("--sm-disable")});
        QVERIFY(FWindowManager.waitForStarted());
        // Waits up to 10 s for the EWMH check window, the sign that a window manager has taken the
        // root.
        QTRY_VERIFY_WITH_TIMEOUT(Property(Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) > 0, 10000);
        XwdProcs = new TXwdProcs(this);
    }
    void init()
    {
        // The old module is deleted first, so no slot or pid carries over from the previous test.
        delete FLaunch;
        FLaunch = new TLaunchModule(MakeDesktopToolLauncher(), this);
        // The desktop launcher must be able to find windows here, or the window tests prove
        // nothing.
        QVERIFY(FLaunch->Launcher().CanFindWindows());
    }
    void cleanup()
    {
        // Kills every pid any logged tool wrote, including copies never recorded in a slot, so
        // that none lingers into the next test.
        for (const QString& log : FLogs)
            for (const QStringList& line : Lines(log))
                ::kill(pid_t(line.value(0).toLongLong()), SIGKILL);
        FLogs.clear();
    }
    void cleanupTestCase()
    {
        FWindowManager.kill();
        FWindowManager.waitForFinished();
    }

    void secondRequestRaisesTheSameWindow()
    {
        const QString log = Log(QStringLiteral("dict"));
        QCOMPARE(Launch(0, Command(log)), TLaunchResult::Started);
        const TWindowHandle tool = FLaunch->ToolWindows[0];
        QVERIFY(tool != 0);
        // The recorded window belongs to the pid that was just started.
        QCOMPARE(FLaunch->Launcher().WindowProcessId(tool), FLaunch->ProcessId);

        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        // Another window takes focus, so the second request has something to bring the tool in
        // front of.
        other.activateWindow();
        QTRY_COMPARE(ActiveWindow(), qint64(other.winId()));

        QCOMPARE(Launch(0, Command(log)), TLaunchResult::BroughtForward);
        QTRY_COMPARE(ActiveWindow(), qint64(tool));
        QCOMPARE(FLaunch->ToolWindows[0], tool);
        // Gives a wrongly started second copy time to write its log line.
        QTest::qWait(300);
        QCOMPARE(Lines(log).size(), 1);
    }

    void minimisedWindowIsRestored()
    {
        const QString log = Log(QStringLiteral("dict"));
        Launch(0, Command(log));
        const TWindowHandle tool = FLaunch->ToolWindows[0];
        QVERIFY(tool != 0);
        // Waits until the window is mapped normally before iconifying it.
        QTRY_COMPARE(WmState(tool), qint64(1));
        Iconify(tool);
        QTRY_COMPARE(WmState(tool), qint64(3));

        QCOMPARE(Launch(0, Command(log)), TLaunchResult::BroughtForward);
        QTRY_COMPARE(WmState(tool), qint64(1));
        QTRY_COMPARE(ActiveWindow(), qint64(tool));
        QCOMPARE(Lines(log).size(), 1);
    }

    void closedWindowStartsAgain()
    {
        const QString log = Log(QStringLiteral("dict"));
        Launch(0, Command(log));
        const TWindowHandle first = FLaunch->ToolWindows[0];
        QVERIFY(first != 0);
        ::kill(pid_t(FLaunch->ProcessId), SIGTERM);
        // Waits until the killed process's window no longer reports a pid.
        QTRY_COMPARE(FLaunch->Launcher().WindowProcessId(first), qint64(0));

        // Started, not BroughtForward: the dead window is not reused, and the second log line
        // shows a new copy.
        QCOMPARE(Launch(0, Command(log)), TLaunchResult::Started);
        QCOMPARE(Lines(log).size(), 2);
        QVERIFY(FLaunch->ToolWindows[0] != 0);
        QCOMPARE(FLaunch->Launcher().WindowProcessId(FLaunch->ToolWindows[0]), FLaunch->ProcessId);
    }

    void dictionaryAndThesaurusKeepTheirOwnSlots()
    {
        const QString dict = Log(QStringLiteral("dict")), thes = Log(QStringLiteral("thes"));
        Launch(0, Command(dict));
        Launch(1, Command(thes));
        const TWindowHandle d = FLaunch->ToolWindows[0], t = FLaunch->ToolWindows[1];
        QVERIFY(d != 0 && t != 0 && d != t);
        // The thesaurus, started last, is expected in front.
        QTRY_COMPARE(ActiveWindow(), qint64(t));

        // The thesaurus is in front and running: the dictionary's slot still
        // brings the dictionary.
        QCOMPARE(Launch(0, Command(dict)), TLaunchResult::BroughtForward);
        QTRY_COMPARE(ActiveWindow(), qint64(d));
        QCOMPARE(Lines(dict).size(), 1);
        QCOMPARE(Lines(thes).size(), 1);
    }

    void commandLineIsSplitWithoutAShell()
    {
        const QString log = Log(QStringLiteral("dict"));
        const QString mark = FDir.filePath(QStringLiteral("injected"));
        // Shell syntax in the command: the quotes group "two words" into one argument, while ;,
        // $HOME and * must arrive as literal arguments.
        QCOMPARE(Launch(0, Command(log, QStringLiteral("--title \"two words\" ; touch ") + mark
                                            + QLatin1String(" $HOME *"))),
                 TLaunchResult::Started);
        QTRY_COMPARE(Lines(log).size(), 1);
        QCOMPARE(Lines(log).first().mid(1),
                 QStringList({QStringLiteral("--log"), log, QStringLiteral("--title"),
                              QStringLiteral("two words"), QStringLiteral(";"), QStringLiteral("touch"),
                              mark, QStringLiteral("$HOME"), QStringLiteral("*")}));
        // No shell ran, so touch never created the mark file.
        QVERIFY(!QFile::exists(mark));
    }

    void programPathWithSpacesNeedsNoQuotes()
    {
        // A copy of the tool in a folder and under a name that both contain spaces, given unquoted
        // as the whole command.
        QVERIFY(QDir(FDir.path()).mkpath(QStringLiteral("My Tools")));
        const QString copy = FDir.filePath(QStringLiteral("My Tools/word book"));
        QVERIFY(QFile::copy(Tool, copy));
        // Started without --log, so cleanup never learns this pid; the test kills the process
        // itself.
        QCOMPARE(Launch(0, copy), TLaunchResult::Started);
        QVERIFY(FLaunch->ToolWindows[0] != 0);
        ::kill(pid_t(FLaunch->ProcessId), SIGKILL);
    }

    void missingProgramStartsNothing()
    {
        QElapsedTimer t;
        t.start();
        // A missing program and a blank command both fail without waiting for a window: the two
        // together take under 500 ms.
        QCOMPARE(Launch(0, FDir.filePath(QStringLiteral("no-such-tool")) + QLatin1String(" --x")),
                 TLaunchResult::NotStarted);
        QCOMPARE(Launch(0, QStringLiteral("   ")), TLaunchResult::NotStarted);
        QVERIFY(t.elapsed() < 500);
        // A failed launch records neither a window nor a pid.
        QCOMPARE(FLaunch->ToolWindows[0], TWindowHandle(0));
        QCOMPARE(FLaunch->ProcessId, qint64(0));
    }

    void windowLaterThanASecondIsNotRecorded()
    {
        const QString log = Log(QStringLiteral("slow"));
        QElapsedTimer t;
        t.start();
        // The tool shows its window after 1600 ms, later than the launcher waits.
        QCOMPARE(Launch(0, Command(log, QStringLiteral("--delay 1600"))), TLaunchResult::Started);
        // Launch blocks for at least WindowWaitMs but gives up well before the window appears.
        QVERIFY2(t.elapsed() >= TLaunchModule::WindowWaitMs && t.elapsed() < 1500,
                 qPrintable(QString::number(t.elapsed())));
        QCOMPARE(FLaunch->ToolWindows[0], TWindowHandle(0));
        // Nothing recorded, so the next request starts another copy.
        QCOMPARE(Launch(0, Command(log, QStringLiteral("--delay 1600"))), TLaunchResult::Started);
        // Two log lines mean two copies are running.
        QCOMPARE(Lines(log).size(), 2);
    }
};

int main(int argc, char** argv)
{
    TXwdApplication app(argc, argv);
    TestLauncher tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_launcher.moc"
