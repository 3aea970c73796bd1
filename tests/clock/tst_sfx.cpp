#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "XwdResources.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <QtTest>

namespace {

struct WaveInfo
{
    QString error;  // empty when the file parsed
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    QByteArray data;
};

// Walks the RIFF chunks rather than assuming the 44-byte layout, so any
// valid file passes and a truncated or mislabelled one does not.
WaveInfo ParseWave(const QByteArray& file)
{
    WaveInfo info;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
        info.error = QStringLiteral("not a RIFF/WAVE file");
        return info;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    if (qFromLittleEndian<quint32>(bytes + 4) + 8 > quint32(file.size())) {
        info.error = QStringLiteral("RIFF size runs past the end of the file");
        return info;
    }
    bool haveFormat = false;
    bool haveData = false;
    qsizetype pos = 12;
    while (pos + 8 <= file.size()) {
        const QByteArray id = file.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + pos + 4);
        const qsizetype body = pos + 8;
        if (body + qsizetype(size) > file.size()) {
            info.error = QStringLiteral("chunk %1 runs past the end of the file").arg(QString::fromLatin1(id));
            return info;
        }
        if (id == "fmt " && size >= 16) {
            info.format = qFromLittleEndian<quint16>(bytes + body);
            info.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            info.rate = qFromLittleEndian<quint32>(bytes + body + 4);
            info.byteRate = qFromLittleEndian<quint32>(bytes + body + 8);
            info.blockAlign = qFromLittleEndian<quint16>(bytes + body + 12);
            info.bits = qFromLittleEndian<quint16>(bytes + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                info.error = QStringLiteral("data chunk before fmt chunk");
                return info;
            }
            info.data = file.mid(body, size);
            haveData = true;
        }
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        info.error = QStringLiteral("missing fmt or data chunk");
    return info;
}

}  // namespace

class TestSfx : public QObject
{
    Q_OBJECT

private slots:
    void waveResources_data();
    void waveResources();
    void waveNumbersOutOfRange();

    void operationsPlayTheirWave_data();
    void operationsPlayTheirWave();
    void operationsWithoutPlayerDoNothing();

    void qtPlayerWithoutAudioDeviceNeverBlocks();
};

void TestSfx::waveResources_data()
{
    QTest::addColumn<int>("wave");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bytes");

    QTest::newRow("WAVE_1 revert chime") << 1 << 11025 << 7787;
    QTest::newRow("WAVE_2 solved fanfare") << 2 << 22050 << 178409;
    QTest::newRow("WAVE_3 wrong buzz") << 3 << 11025 << 12001;
    QTest::newRow("WAVE_4 pop") << 4 << 22050 << 11554;
    QTest::newRow("WAVE_5 swoosh") << 5 << 11025 << 12098;
    QTest::newRow("WAVE_6 revert speech") << 6 << 11025 << 19226;
    QTest::newRow("WAVE_7 error blip") << 7 << 11025 << 1852;
}

void TestSfx::waveResources()
{
    QFETCH(int, wave);
    QFETCH(int, rate);
    QFETCH(int, bytes);

    const QString path = XwdRes::WaveResource(wave);
    QCOMPARE(path, QStringLiteral(":/sounds/WAVE_%1.wav").arg(wave));
    QCOMPARE(XwdRes::WaveUrl(wave), QUrl(QStringLiteral("qrc") + path));

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const WaveInfo info = ParseWave(file.readAll());
    QVERIFY2(info.error.isEmpty(), qPrintable(info.error));

    QCOMPARE(info.format, quint16(1));  // PCM
    QCOMPARE(info.channels, quint16(1));
    QCOMPARE(info.bits, quint16(8));
    QCOMPARE(info.rate, quint32(rate));
    QCOMPARE(info.blockAlign, quint16(1));
    QCOMPARE(info.byteRate, quint32(rate));
    QVERIFY2(qAbs(info.data.size() - bytes) <= bytes / 20,
             qPrintable(QStringLiteral("%1 data bytes, expected about %2").arg(info.data.size()).arg(bytes)));

    // 8-bit PCM is unsigned with silence at 128: a sound must actually move
    // away from it, and start and end close to it so it does not click.
    const auto* samples = reinterpret_cast<const uchar*>(info.data.constData());
    int peak = 0;
    for (qsizetype i = 0; i < info.data.size(); ++i)
        peak = qMax(peak, qAbs(int(samples[i]) - 128));
    QVERIFY2(peak >= 48, qPrintable(QStringLiteral("peak only %1").arg(peak)));
    QVERIFY(qAbs(int(samples[0]) - 128) <= 2);
    QVERIFY(qAbs(int(samples[info.data.size() - 1]) - 128) <= 2);

    // Qt's own loader takes the file from the URL the player uses. Loading
    // needs no audio device, so this holds on any machine.
    QSoundEffect effect;
    effect.setSource(XwdRes::WaveUrl(wave));
    QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading, 5000);
    QCOMPARE(effect.status(), QSoundEffect::Ready);
}

void TestSfx::waveNumbersOutOfRange()
{
    for (int n : {-1, 0, XwdRes::WaveCount + 1}) {
        QVERIFY(XwdRes::WaveResource(n).isEmpty());
        QVERIFY(XwdRes::WaveUrl(n).isEmpty());
    }
}

void TestSfx::operationsPlayTheirWave_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<int>("wave");

    QTest::newRow("revert sound") << QByteArray("PlayRevertSound") << 1;
    QTest::newRow("solved sound") << QByteArray("PlaySolvedSound") << 2;
    QTest::newRow("wrong sound") << QByteArray("PlayWrongSound") << 3;
    QTest::newRow("revert speech") << QByteArray("PlayRevertSpeech") << 6;
    QTest::newRow("error sound") << QByteArray("PlayErrorSound") << 7;
}

void TestSfx::operationsPlayTheirWave()
{
    QFETCH(QByteArray, operation);
    QFETCH(int, wave);

    TSoundFX fx;
    auto player = std::make_unique<RecordingSoundPlayer>();
    RecordingSoundPlayer* recorder = player.get();
    fx.SetPlayer(std::move(player));
    QCOMPARE(fx.Player(), recorder);

    // Called by name: the operations are slots, so menus and timers can be
    // wired straight to them.
    QVERIFY(QMetaObject::invokeMethod(&fx, operation.constData()));
    QCOMPARE(recorder->played, std::vector<int>{wave});

    // Every call plays again; nothing is swallowed as a repeat.
    QVERIFY(QMetaObject::invokeMethod(&fx, operation.constData()));
    QCOMPARE(recorder->played, (std::vector<int>{wave, wave}));
}

void TestSfx::operationsWithoutPlayerDoNothing()
{
    TSoundFX fx;
    QVERIFY(fx.Player() != nullptr);  // a real player from the start
    fx.SetPlayer(nullptr);
    fx.PlayRevertSound();
    fx.PlaySolvedSound();
    fx.PlayWrongSound();
    fx.PlayRevertSpeech();
    fx.PlayErrorSound();
    QCOMPARE(fx.Player(), nullptr);
}

void TestSfx::qtPlayerWithoutAudioDeviceNeverBlocks()
{
    // The tests run offscreen with no sound card: every request must return
    // at once and be dropped quietly.
    QtSoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    player.Play(2);  // the long fanfare
    player.Play(3);  // cuts it off
    player.Play(0);  // not a sound: ignored
    player.Play(XwdRes::WaveCount + 1);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));

    // Let any loading or device errors arrive.
    QTest::qWait(300);

    // Whatever the machine has, the first sound no longer plays and only the
    // second may be current.
    if (QSoundEffect* first = player.Effect(2))
        QVERIFY(!first->isPlaying());
    QVERIFY(player.Current() == nullptr || player.Current() == player.Effect(3));
    QCOMPARE(player.Effect(0), nullptr);

    // Playing again after that is just as harmless.
    timer.restart();
    player.Play(3);
    player.Play(3);
    QVERIFY(timer.elapsed() < 2000);
    QTest::qWait(50);
}

QTEST_MAIN(TestSfx)
#include "tst_sfx.moc"
