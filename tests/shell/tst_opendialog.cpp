// The open dialog: its listing of the puzzle folder and its Open button.

#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdDlgUnit.h"
#include "XwdFolders.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestOpenDialog : public QObject {
    Q_OBJECT

    QStringList Names(const TXwdDlgForm& d) const
    {
        QStringList out;
        for (int i = 0; i < d.XwdList->count(); ++i)
            out << d.XwdList->item(i)->text();
        out.sort();
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString folder = PuzzleFolder();
        QVERIFY(folder.endsWith(QLatin1String("/Lexaro/Demo/")));
        QVERIFY(QDir().mkpath(folder));
        WriteRecord(folder + "alpha.xwd", MakeRecord());
        WriteRecord(folder + "beta.xwd", MakeRecord());
        WriteRecord(folder + "CAPS.XWD", MakeRecord());
        WriteRaw(folder + "notes.txt", "x");
        QVERIFY(QDir().mkpath(folder + "folder.xwd"));
    }

    void listsPuzzleFilesLeavingCurrentFolder()
    {
        const QString current = QDir::currentPath();
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(Names(d), QStringList({"CAPS", "alpha", "beta", "folder"}));
        QCOMPARE(QDir::currentPath(), current);
        QVERIFY(d.XwdList->selectedItems().isEmpty());
        QCOMPARE(d.windowTitle(), QStringLiteral("Open puzzle for solving"));
        QCOMPARE(d.Edit2->text(), QStringLiteral("Lexaro Crossword Puzzle"));
        QVERIFY(d.Edit1->isReadOnly());
        QCOMPARE(d.XwdList->visualItemRect(d.XwdList->item(0)).height(), 17);
        QVERIFY((d.frameGeometry().center() - d.screen()->availableGeometry().center()).manhattanLength() <= 2);

        // The panel on the left is cream.
        const QImage panel = d.ColorPanel->grab().toImage();
        QCOMPARE(panel.pixelColor(5, 5), QColor(0xFF, 0xFB, 0xF0));
    }

    // Saves cut short leave hidden temporary files; listing the folder
    // clears the old ones and leaves a young one, whose save may be running.
    void showingRemovesLeftoverSaveFiles()
    {
        const QString folder = PuzzleFolder();
        const auto writeAged = [&](const QString& name, int age) {
            WriteRaw(folder + name, QByteArray(100, 'x'));
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age),
                                  QFileDevice::FileModificationTime));
        };
        writeAged(QStringLiteral(".alpha.xwd.Ab12Cd"), 300);
        writeAged(QStringLiteral(".beta.xwd.Xy34Zw"), 5);
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!QFile::exists(folder + ".alpha.xwd.Ab12Cd"));
        QVERIFY(QFile::exists(folder + ".beta.xwd.Xy34Zw"));
        QVERIFY(QFile::exists(folder + "alpha.xwd"));
        QVERIFY(QFile::remove(folder + ".beta.xwd.Xy34Zw"));
    }

    void openNeedsAChoice()
    {
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.OpenBtn->click();
        QVERIFY(d.isVisible());

        // A double click only selects.
        const QRect r = d.XwdList->visualItemRect(d.XwdList->item(1));
        QTest::mouseClick(d.XwdList->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(d.isVisible());
        QTest::mouseDClick(d.XwdList->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(d.isVisible());
        QCOMPARE(d.Edit1->text(), d.XwdList->item(1)->text());

        d.OpenBtn->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    void keysChangeTheChoiceToo()
    {
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.XwdList->setFocus();
        d.XwdList->setCurrentRow(0);
        QTest::keyClick(d.XwdList, Qt::Key_Down);
        QCOMPARE(d.Edit1->text(), d.XwdList->item(1)->text());
        d.CancelBtn->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // Crosswords of other formats come after the puzzles, only where no
    // puzzle of the same name (in any case) is beside them; Open imports.
    void crosswordsToImportAfterThePuzzles()
    {
        const QString folder = PuzzleFolder();
        const QByteArray xd = "\n\nHAT\nA#O\nMOP\n\n\nA1. a ~ HAT\nA3. b ~ MOP\n\nD1. c ~ HAM\nD2. d ~ TOP\n";
        WriteRaw(folder + "alpha.puz", xd);
        WriteRaw(folder + "Beta.XD", xd);
        WriteRaw(folder + "new.xd", xd);
        WriteRaw(folder + "bad.ipuz", "{}");
        QStringList shown;
        InstallRecordingModules(this, [&](const QString& m) { shown << m; }, [](const QString&) {});

        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int n = d.XwdList->count();
        QCOMPARE(n, 6);
        QCOMPARE(d.XwdList->item(n - 2)->text(), QStringLiteral("bad.ipuz"));
        QCOMPARE(d.XwdList->item(n - 1)->text(), QStringLiteral("new.xd"));

        d.XwdList->setCurrentRow(n - 2);
        d.OpenBtn->click();
        QCOMPARE(shown, QStringList{"bad.ipuz cannot be opened: it is not a crossword (its kind is not one "
                                    "of ipuz's crosswords)."});
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(folder + "bad.xwd"));

        d.XwdList->setCurrentRow(n - 1);
        d.OpenBtn->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.ChosenFile(), QDir::cleanPath(folder + "new.xwd"));
        QCOMPARE(QFileInfo(d.ChosenFile()).size(), qint64(XwdRecordSize));

        d.FormShow();
        QCOMPARE(d.XwdList->count(), 6);
        QVERIFY(d.XwdList->findItems(QStringLiteral("new.xd"), Qt::MatchExactly).isEmpty());
        QCOMPARE(d.XwdList->findItems(QStringLiteral("new"), Qt::MatchExactly).size(), 1);

        for (const char* f : {"alpha.puz", "Beta.XD", "new.xd", "new.xwd", "bad.ipuz"})
            QFile::remove(folder + f);
    }
};

LEXARO_SANDBOXED_MAIN(TestOpenDialog)
#include "tst_opendialog.moc"
