// The shared procedures: the waiting loop, the trash, the error box and
// the cell size the grid starts from.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdInputHold.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

class FakeTrash : public ITrash {
public:
    explicit FakeTrash(bool result) : FResult(result) {}
    bool MoveToTrash(const QString& path) override
    {
        Paths << path;
        return FResult;
    }
    QStringList Paths;

private:
    bool FResult;
};

// Notes the keys and clicks it gets, in order.
class InputRecorder : public QWidget {
public:
    QString Seen;

protected:
    void keyPressEvent(QKeyEvent* e) override { Seen += e->text(); }
    void mousePressEvent(QMouseEvent*) override { Seen += QLatin1Char('*'); }
};

} // namespace

class TstProcs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void baseCellSize_data();
    void baseCellSize();
    void baseCellSizeAtStartUp();
    void delayHandlesEvents();
    void nestedDelayEndsOuter();
    void delayHoldsInput();
    void boxOpenedDuringADelayTakesItsInput();
    void recycle_data();
    void recycle();
    void isFormOpen();
    void showError_data();
    void showError();
    void readSavedBounds_data();
    void readSavedBounds();

private:
    std::unique_ptr<TXwdProcs> FProcs;
    RecordingSoundPlayer* FPlayer = nullptr;
    QTemporaryDir FHome;
};

void TstProcs::initTestCase()
{
    // Settings of its own, apart from the tests running beside it.
    QVERIFY(FHome.isValid());
    qputenv("HOME", QFile::encodeName(FHome.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    SoundFX = new TSoundFX;
    auto player = std::make_unique<RecordingSoundPlayer>();
    FPlayer = player.get();
    SoundFX->SetPlayer(std::move(player));
    FProcs = std::make_unique<TXwdProcs>();
    XwdProcs = FProcs.get();
}

void TstProcs::cleanupTestCase()
{
    XwdProcs = nullptr;
    FProcs.reset();
    delete SoundFX;
    SoundFX = nullptr;
}

void TstProcs::baseCellSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("menuBar");
    QTest::addColumn<int>("cell");
    QTest::newRow("1000, 20") << 1000 << 20 << 42;
    QTest::newRow("exact") << 986 << 20 << 42;
    QTest::newRow("one short") << 985 << 20 << 41;
    QTest::newRow("no menu bar") << 1000 << 0 << 43;
}

void TstProcs::baseCellSize()
{
    QFETCH(int, height);
    QFETCH(int, menuBar);
    QFETCH(int, cell);
    QCOMPARE(TXwdProcs::ComputeBaseCellSize(height, menuBar), cell);
}

// Made at start-up from the screen: a whole grid fits its height.
void TstProcs::baseCellSizeAtStartUp()
{
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().height();
    QVERIFY2(BaseCellSize > 0 && BaseCellSize * 23 < screen,
             qPrintable(QString::number(BaseCellSize)));
}

// Delay must keep the program alive: a timer elsewhere keeps ticking.
void TstProcs::delayHandlesEvents()
{
    int ticks = 0;
    QTimer other;
    connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(10);

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i)
        FProcs->Delay(50);
    const qint64 ms = clock.elapsed();

    QVERIFY2(ms >= 450 && ms < 3000, qPrintable(QString::number(ms)));
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
}

// One shared timer: a Delay started while another waits ends both.
void TstProcs::nestedDelayEndsOuter()
{
    bool innerRan = false;
    QTimer::singleShot(20, this, [&] {
        FProcs->Delay(50);
        innerRan = true;
    });

    QElapsedTimer clock;
    clock.start();
    FProcs->Delay(300);
    const qint64 ms = clock.elapsed();

    QVERIFY(innerRan);
    QVERIFY2(ms >= 60 && ms < 250, qPrintable(QString::number(ms)));
}

// Keys and clicks during a Delay wait for it and then arrive once, in
// order; a key pressed while they still wait their turn comes after them.
void TstProcs::delayHoldsInput()
{
    InputRecorder w;
    w.setFocusPolicy(Qt::StrongFocus);
    w.resize(100, 100);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setFocus();
    QWindow* window = w.windowHandle();
    QString duringWait = QStringLiteral("not run");
    QTimer::singleShot(20, this, [&] {
        QTest::keyClick(window, Qt::Key_A);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::keyClick(window, Qt::Key_B);
        duringWait = w.Seen;
    });
    FProcs->Delay(100);
    QCOMPARE(duringWait, QString());
    QCOMPARE(w.Seen, QString()); // handed on by the event loop, not by Delay itself
    QTest::keyClick(window, Qt::Key_C);
    QTRY_COMPARE(w.Seen, QStringLiteral("a*bc"));
    QTest::qWait(50);
    QCOMPARE(w.Seen, QStringLiteral("a*bc"));
    QCOMPARE(FProcs->InputHold().Held(), 0);
}

// A box opened while a wait runs takes the player's answer; held, nobody
// could ever close it and the wait would never end.
void TstProcs::boxOpenedDuringADelayTakesItsInput()
{
    int answer = 0;
    QTimer::singleShot(20, this, [&] {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Box"), QStringLiteral("text"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QTimer::singleShot(50, &box, [&box] { QTest::keyClick(box.windowHandle(), Qt::Key_Escape); });
        QTimer::singleShot(3000, &box, [&box] { box.done(-1); }); // had Escape been held
        answer = box.exec();
    });
    FProcs->Delay(100);
    QCOMPARE(answer, int(QMessageBox::Cancel));
}

void TstProcs::recycle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("trashWorks");
    QTest::newRow("relative") << "puzzles/p1.xwd" << true;
    QTest::newRow("relative, trash fails") << "p2.xwd" << false;
    QTest::newRow("absolute") << "/srv/x/p3.xwd" << true;
}

void TstProcs::recycle()
{
    QFETCH(QString, name);
    QFETCH(bool, trashWorks);

    auto trash = std::make_unique<FakeTrash>(trashWorks);
    FakeTrash* fake = trash.get();
    FProcs->SetTrash(std::move(trash));

    PuzzleModified = true;
    FProcs->RecyclePuzzleFile(name);
    QCOMPARE(fake->Paths, QStringList{QDir::current().absoluteFilePath(name)});
    QVERIFY(QDir::isAbsolutePath(fake->Paths.value(0)));
    QVERIFY(!PuzzleModified);
}

void TstProcs::isFormOpen()
{
    QVERIFY(!FProcs->IsFormOpen(nullptr));

    auto* form = new QWidget;
    auto* child = new QWidget(form);
    QVERIFY(FProcs->IsFormOpen(form));
    QVERIFY(FProcs->IsFormOpen(child));

    // Closing a window the way the game does: deleted later, from the loop.
    const QWidget* closed = form;
    QPointer<QWidget> watch(form);
    form->deleteLater();
    QTRY_VERIFY(watch.isNull());
    QVERIFY(!FProcs->IsFormOpen(closed));
    QVERIFY(!FProcs->IsFormOpen(child));
}

void TstProcs::showError_data()
{
    QTest::addColumn<int>("sounds");
    QTest::addColumn<QList<int>>("played");
    QTest::newRow("silent") << 0 << QList<int>{};
    QTest::newRow("sounds") << 1 << QList<int>{7};
    QTest::newRow("sounds and speech") << 2 << QList<int>{7};
}

void TstProcs::showError()
{
    QFETCH(int, sounds);
    QFETCH(QList<int>, played);

    const int savedSounds = SoundsEnabled;
    SoundsEnabled = sounds;
    FPlayer->played.clear();

    QStringList shown;
    size_t playedBeforeBox = 99;
    FProcs->ErrorBox = [&](const QString& message) {
        shown << message;
        playedBeforeBox = FPlayer->played.size();
    };
    FProcs->ShowError("File not found");
    FProcs->ErrorBox = nullptr;
    SoundsEnabled = savedSounds;

    QCOMPARE(QList<int>(FPlayer->played.begin(), FPlayer->played.end()), played);
    QCOMPARE(shown, QStringList{"File not found"});
    // The sound comes first, not after the box is closed.
    QCOMPARE(int(playedBeforeBox), int(played.size()));
}

void TstProcs::readSavedBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("nothing stored") << "" << false;
    QTest::newRow("four integers") << "10,-20,300,400" << true;
    QTest::newRow("three") << "10,20,300" << false;
    QTest::newRow("five") << "10,20,300,400,5" << false;
    QTest::newRow("not a number") << "10,x,300,400" << false;
    QTest::newRow("words") << "left top" << false;
}

// A bad text is reported once and reads as nothing stored; it stays stored.
void TstProcs::readSavedBounds()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFile::remove(XwdSettings::FilePath());
    XwdSettings::WriteSetting(QStringLiteral("ScreenBoundsGrid"), text);
    QStringList shown;
    GeneralErrorBox = [&shown](const QString& m) { shown << m; };
    const std::optional<TBounds> b = ReadSavedBounds(XwdKeys::ScreenBoundsGrid);
    GeneralErrorBox = nullptr;

    QCOMPARE(b.has_value(), valid);
    if (valid)
        QCOMPARE(QList<int>({b->Left, b->Top, b->Width, b->Height}), QList<int>({10, -20, 300, 400}));
    const bool bad = !valid && !text.isEmpty();
    QCOMPARE(shown.size(), bad ? 1 : 0);
    if (bad)
        QVERIFY2(shown.first().contains(text), qPrintable(shown.first()));
    QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(), text);
    QFile::remove(XwdSettings::FilePath());
}

QTEST_MAIN(TstProcs)
#include "tst_procs.moc"
