#pragma once
// Small puzzles on disk and a sandboxed home for the shell tests.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdPuzzle.h"
#include "XwdSettings.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// The modules the main window needs, with both error boxes and the sounds
// recorded instead of shown and played.
inline void InstallRecordingModules(QObject* owner, std::function<void(const QString&)> errorBox,
                                    std::function<void(const QString&)> generalBox)
{
    XwdProcs = new TXwdProcs(owner);
    XwdProcs->ErrorBox = std::move(errorBox);
    GeneralErrorBox = std::move(generalBox);
    InstallRecordingSounds(owner);
}

// No settings, no puzzle, the start-up values of the program-wide flags.
inline void ResetProgramState()
{
    QFile::remove(XwdSettings::FilePath());
    Puzzle.Clear();
    CurrentPuzzleFile.clear();
    PuzzleModified = false;
    SoundsEnabled = 1;
    ClassicMode = false;
}

// A new main window, shown, as the program's one.
inline void ShowMainForm(std::unique_ptr<TXwdGameMainForm>& form)
{
    form = std::make_unique<TXwdGameMainForm>();
    XwdGameMainForm = form.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// Opens file (in the puzzle folder) as the Solve command does, and lets the
// windows it replaced go at once.
inline void OpenInForm(TXwdGameMainForm& form, const QString& file)
{
    form.OpenChosenPuzzle(file);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the clue bar lies below the puzzle windows' area.
inline bool ClueBarAtBottom(const TXwdGameMainForm& form)
{
    return form.ClueBar->y() > form.MdiArea->mapTo(form.centralWidget(), QPoint()).y();
}

// The captions of the history items the Puzzle menu shows.
inline QStringList VisibleHistory(const TXwdGameMainForm& form)
{
    QStringList out;
    for (QAction* a : {form.History1, form.History2, form.History3})
        if (a->isVisible())
            out << a->text();
    return out;
}

// Whether a label shows its text as it stands, tags and entities included.
inline bool ShowsAsPlainText(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText
           || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// A 5 x 5 grid with black corners; every letter square answers 'A' + column.
inline TXwdPuzzle MakeRecord(int size = 5, std::uint8_t marker = 0)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(size));
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y)
            p.SetAnswer(x, y, std::uint8_t('A' + x - 1));
    p.SetAnswer(1, 1, BlockChar);
    p.SetAnswer(size, size, BlockChar);
    p.Reserved[0] = marker; // tells records apart
    return p;
}

inline void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

inline void WriteRecord(const QString& path, const TXwdPuzzle& p)
{
    WriteRaw(path, QByteArray(p.Bytes(), int(XwdRecordSize)));
}

inline QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Points HOME at a fresh folder before the application starts, so the
// documents folder and the settings never touch the user's own.
#define LEXARO_SANDBOXED_MAIN(TestClass)                                  \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        QTemporaryDir home;                                               \
        qputenv("HOME", home.path().toLocal8Bit());                       \
        qunsetenv("XDG_CONFIG_HOME");                                     \
        qunsetenv("XDG_DATA_HOME");                                       \
        QStandardPaths::setTestModeEnabled(true);                         \
        TXwdApplication app(argc, argv);                                  \
        TestClass tc;                                                     \
        return QTest::qExec(&tc, argc, argv);                             \
    }
