// The program's sounds come from a module loaded on first use: found beside
// the program, and missing without harm.

#include "XwdSounds.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSoundsModule : public QObject {
    Q_OBJECT
private slots:
    void loadedFromBesideTheProgram()
    {
        std::unique_ptr<ISounds> sounds(LoadSoundsModule(nullptr, QStringLiteral(LEXARO_SOUNDS_DIR)));
        QVERIFY(sounds);
        // No audio device here: playing must still return quietly.
        sounds->PlayErrorSound();
        sounds->PlaySolvedSound();
    }

    void missingModuleGivesNoSounds()
    {
        QTemporaryDir empty;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No sounds: lexaro-game-sounds.so cannot be loaded"));
        QCOMPARE(LoadSoundsModule(nullptr, empty.path()), nullptr);
    }

    void brokenModuleGivesNoSounds()
    {
        QTemporaryDir dir;
        QFile fake(dir.filePath(QStringLiteral("lexaro-game-sounds.so")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a library");
        fake.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No sounds: .* cannot be loaded\\. .+"));
        QCOMPARE(LoadSoundsModule(nullptr, dir.path()), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestSoundsModule)
#include "tst_soundsmodule.moc"
