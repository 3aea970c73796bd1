// The Tools menu entries and the dictionary's tool button over a recording
// desktop: which setting each reads, which slot it serves, what it starts
// and what it tells the player when that goes wrong.

#include "LaunchUnit.h"
#include "RecordingToolLauncher.h"
#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdGameMainUnit.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

// Each test gets a new form and launch module from init(), so starts, windows and messages never
// carry over; player messages land in FErrors, and the recording launcher keeps what was started,
// raised and restored.
class TestToolCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TXwdGameMainForm> FForm;
    // Messages from the first handler given to InstallRecordingModules, in order; cleared in
    // init() and between the steps of one test, so each comparison sees only its own step.
    QStringList FErrors;
    // Filled once in initTestCase() and kept for the whole run, so FProgram and the "word book"
    // file stay on disk for every test.
    QTemporaryDir FDir;
    QString FProgram; // an existing file to link

    // The cast holds only because init() always installs a TRecordingToolLauncher; any other
    // launcher there would make each call here undefined.
    TRecordingToolLauncher& Desktop()
    {
        return static_cast<TRecordingToolLauncher&>(LaunchModule->Launcher());
    }
    // Writes both settings, the thesaurus empty unless given, then has the form read them, so the
    // entries' enabled state and what they start follow the new values.
    void Link(const QString& dict, const QString& thes = {})
    {
        XwdKeys::DictPath.Write(dict);
        XwdKeys::ThesPath.Write(thes);
        FForm->ReadToolSettings();
    }

private slots:
    // The second handler fails the running test as soon as it is called. The two scripts serve the
    // button rows that expect a start, one of them with a space in its name.
    void initTestCase()
    {
        InstallRecordingModules(this, [this](const QString& m) { FErrors << m; },
                                [](const QString& m) { QFAIL(qPrintable(m)); });
        FProgram = FDir.filePath(QStringLiteral("mydict"));
        WriteRaw(FProgram, "#!/bin/sh\n");
        WriteRaw(FDir.filePath(QStringLiteral("word book")), "#!/bin/sh\n");
    }
    // Program state is reset and the old launch module replaced by one with a fresh recording
    // launcher before the form is made, published through XwdGameMainForm and shown.
    void init()
    {
        ResetProgramState();
        FErrors.clear();
        delete LaunchModule;
        LaunchModule = new TLaunchModule(std::make_unique<TRecordingToolLauncher>(), this);
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        FForm->show();
    }
    // The form goes first, before the next init() deletes the launch module it was made with.
    void cleanup() { FForm.reset(); }

    // The paths need not exist: only the enabled state is compared and nothing is triggered.
    void entriesFollowTheLinkedPrograms_data()
    {
        QTest::addColumn<QString>("dict");
        QTest::addColumn<QString>("thes");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("dictionary") << QStringLiteral("/bin/d") << QString();
        QTest::newRow("thesaurus") << QString() << QStringLiteral("/bin/t");
        QTest::newRow("both") << QStringLiteral("/bin/d") << QStringLiteral("/bin/t");
    }
    void entriesFollowTheLinkedPrograms()
    {
        QFETCH(QString, dict);
        QFETCH(QString, thes);
        Link(dict, thes);
        // An entry is enabled exactly when its setting is non-empty; the button follows the
        // dictionary setting.
        QCOMPARE(FForm->Dictionary1->isEnabled(), !dict.isEmpty());
        QCOMPARE(FForm->DictBtn->isEnabled(), !dict.isEmpty());
        QCOMPARE(FForm->Thesaurus1->isEnabled(), !thes.isEmpty());
        // The button is the dictionary's own command, not the menu entry's.
        QCOMPARE(FForm->DictBtn->defaultAction(), FForm->OpenDictionary1);
    }

    // The button starts only an existing file, as it stands; the menu entry
    // takes a command line.
    void buttonAndMenuWithTheSameSetting_data()
    {
        QTest::addColumn<QString>("dictPath");
        QTest::addColumn<bool>("buttonStarts");
        QTest::addColumn<QStringList>("menuStarts"); // program, then arguments; empty: nothing
        const QString dir = FDir.path() + QLatin1Char('/');
        QTest::newRow("program") << dir + "mydict" << true << QStringList{dir + "mydict"};
        // The whole setting names no file, so the button refuses it; the menu entry splits it,
        // keeping the quoted words as one argument.
        QTest::newRow("program with arguments")
            << dir + "mydict --look \"two words\"" << false
            << QStringList{dir + "mydict", "--look", "two words"};
        // The button passes the path unsplit, so a space in the name still starts the file.
        QTest::newRow("spaces in the program's name") << dir + "word book" << true
                                                       << QStringList{dir + "word book"};
        // The button finds no file; the menu start is made to fail below, giving the message that
        // quotes the whole setting.
        QTest::newRow("missing program") << dir + "nothing" << false << QStringList();
        QTest::newRow("a folder") << FDir.path() << false << QStringList();
    }
    void buttonAndMenuWithTheSameSetting()
    {
        QFETCH(QString, dictPath);
        QFETCH(bool, buttonStarts);
        QFETCH(QStringList, menuStarts);
        Link(dictPath);

        FForm->DictBtn->click();
        if (buttonStarts) {
            QCOMPARE(Desktop().Starts.size(), 1);
            QCOMPARE(Desktop().Starts[0].Program, dictPath);
            QCOMPARE(Desktop().Starts[0].Arguments, QStringList());
            QCOMPARE(FErrors, QStringList());
        } else {
            QCOMPARE(Desktop().Starts.size(), 0);
            QCOMPARE(FErrors, QStringList{"Dictionary has not been properly configured."});
        }

        // A fresh launcher: the menu entry on its own.
        Desktop().Starts.clear();
        // Rows where the menu must start nothing tell the recording launcher to fail the start.
        Desktop().StartFails = menuStarts.isEmpty();
        // Clears the handle the button stored in the dictionary slot, so the menu entry finds no
        // window to raise and starts its own.
        LaunchModule->ToolWindows = {};
        FErrors.clear();
        FForm->Dictionary1->trigger();
        if (menuStarts.isEmpty()) {
            QCOMPARE(FErrors, QStringList{"Dictionary could not be started: " + dictPath});
        } else {
            QCOMPARE(FErrors, QStringList());
            QCOMPARE(Desktop().Starts.size(), 1);
            QCOMPARE(QStringList{Desktop().Starts[0].Program} + Desktop().Starts[0].Arguments, menuStarts);
            QVERIFY(LaunchModule->ToolWindows[0] != 0);
        }
    }

    // The thesaurus goes first, so the order in Starts shows which setting each entry read, each
    // program split from its argument; slot 0 is the dictionary's, slot 1 the thesaurus's.
    void eachEntryReadsItsOwnSettingAndSlot()
    {
        Link(QStringLiteral("dict --a"), QStringLiteral("thes --b"));
        FForm->Thesaurus1->trigger();
        FForm->Dictionary1->trigger();
        QCOMPARE(Desktop().Starts.size(), 2);
        QCOMPARE(Desktop().Starts[0].Program, QStringLiteral("thes"));
        QCOMPARE(Desktop().Starts[1].Program, QStringLiteral("dict"));
        const TWindowHandle thes = LaunchModule->ToolWindows[1], dict = LaunchModule->ToolWindows[0];
        QVERIFY(thes != 0 && dict != 0 && thes != dict);

        // Asked again, each brings its own window; a minimised one comes back.
        Desktop().Find(thes)->Iconic = true;
        FForm->Thesaurus1->trigger();
        FForm->Dictionary1->trigger();
        // No new starts: both windows are found through their slots; Raised follows trigger order,
        // and only the iconic window is also restored.
        QCOMPARE(Desktop().Starts.size(), 2);
        QCOMPARE(Desktop().Raised, (QList<TWindowHandle>{thes, dict}));
        QCOMPARE(Desktop().Restored, QList<TWindowHandle>{thes});
        QCOMPARE(FErrors, QStringList());
    }

    // The button always serves the dictionary's slot: a running thesaurus
    // does not answer for it, and a closed dictionary starts again.
    void buttonUsesTheDictionarySlot()
    {
        Link(FProgram, QStringLiteral("thes"));
        FForm->Thesaurus1->trigger();
        FForm->DictBtn->click();
        QCOMPARE(Desktop().Starts.size(), 2);
        QCOMPARE(Desktop().Starts[1].Program, FProgram);
        // The running thesaurus in slot 1 does not stand in for the dictionary, so nothing is
        // raised.
        QCOMPARE(Desktop().Raised, QList<TWindowHandle>());

        const TWindowHandle dict = LaunchModule->ToolWindows[0];
        Desktop().Close(dict);
        // Another program's window got the old id: it is not ours to raise.
        Desktop().Windows.append({dict, 4242});
        // The button must neither raise the window now holding the old handle nor keep that
        // handle: it starts a third copy and stores a different one.
        FForm->DictBtn->click();
        QCOMPARE(Desktop().Raised, QList<TWindowHandle>());
        QCOMPARE(Desktop().Starts.size(), 3);
        QVERIFY(LaunchModule->ToolWindows[0] != 0 && LaunchModule->ToolWindows[0] != dict);
    }

    // A setting of only spaces counts as nothing linked; the start-failure message quotes the
    // whole setting, arguments included.
    void failuresNameTheTool_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("thesPath");
        QTest::addColumn<bool>("startFails");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing linked") << "&Thesaurus..." << QString() << false
                                        << "Thesaurus has not been properly configured.";
        QTest::newRow("only blanks") << "&Thesaurus..." << "   " << false
                                     << "Thesaurus has not been properly configured.";
        QTest::newRow("cannot start") << "&Thesaurus..." << "/no/such/thes -x" << true
                                      << "Thesaurus could not be started: /no/such/thes -x";
    }
    void failuresNameTheTool()
    {
        QFETCH(QString, entry);
        QFETCH(QString, thesPath);
        QFETCH(bool, startFails);
        QFETCH(QString, message);
        // Written without Link(), yet the messages below quote this value, so the direct call
        // reads the setting itself.
        XwdKeys::ThesPath.Write(thesPath);
        Desktop().StartFails = startFails;
        QCOMPARE(FForm->Thesaurus1->text(), entry);
        // Called directly: with nothing linked the entry is disabled.
        FForm->ToolsMenuItem(FForm->Thesaurus1);
        QCOMPARE(FErrors, QStringList{message});
        // Neither a refusal nor a failed start leaves a handle in the thesaurus slot.
        QCOMPARE(LaunchModule->ToolWindows[1], TWindowHandle(0));
    }

    void noWindowSystemStillStarts()
    {
        // With windowing off no running window can be found, so the handle from the first click is
        // never raised.
        Desktop().Windowing = false;
        Link(FProgram);
        FForm->DictBtn->click();
        FForm->DictBtn->click();
        // Nothing can be found to bring forward, so each request starts a copy.
        QCOMPARE(Desktop().Starts.size(), 2);
        QCOMPARE(FErrors, QStringList());
    }
};

LEXARO_SANDBOXED_MAIN(TestToolCommands)

#include "tst_toolcommands.moc"
