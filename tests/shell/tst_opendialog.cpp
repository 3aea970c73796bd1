// The open dialog: its listing of the puzzle folder and its Open button.

#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdDlgUnit.h"
#include "XwdFolders.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Each test builds a fresh TXwdDlgForm over the puzzle folder that initTestCase fills once, so
// every test sees the same listing.
class TestOpenDialog : public QObject {
    Q_OBJECT

    QStringList Names(const TXwdDlgForm& d) const
    {
        QStringList out;
        for (int i = 0; i < d.XwdList->count(); ++i)
            out << d.XwdList->item(i)->text();
        // Sorting makes the comparison independent of the order the dialog lists names; the sort
        // is case-sensitive, so "CAPS" comes before "alpha".
        out.sort();
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString folder = PuzzleFolder();
        QVERIFY(folder.endsWith(QLatin1String("/Lexaro/Demo/")));
        QVERIFY(QDir().mkpath(folder));
        // The folder gets records with lower- and upper-case extensions, a non-puzzle file and a
        // directory named like a puzzle; listsPuzzleFilesLeavingCurrentFolder expects the
        // extension dropped from each name, notes.txt left out and the directory shown as
        // "folder".
        WriteRecord(folder + "alpha.xwd", MakeRecord());
        WriteRecord(folder + "beta.xwd", MakeRecord());
        WriteRecord(folder + "CAPS.XWD", MakeRecord());
        WriteRaw(folder + "notes.txt", "x");
        QVERIFY(QDir().mkpath(folder + "folder.xwd"));
    }

    void listsPuzzleFilesLeavingCurrentFolder()
    {
        // Recorded so the test can check that listing the folder does not change the working
        // directory.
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
        // The dialog's frame must sit centred on the screen's available area, within two pixels of
        // Manhattan distance.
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
        // Writes 100 bytes, then backdates the modification time by age seconds; the file must be
        // open read-write for setFileTime.
        const auto writeAged = [&](const QString& name, int age) {
            WriteRaw(folder + name, QByteArray(100, 'x'));
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age),
                                  QFileDevice::FileModificationTime));
        };
        // A 300-second-old file is expected to go and a 5-second-old one to stay, so the age
        // cut-off lies between them.
        writeAged(QStringLiteral(".alpha.xwd.Ab12Cd"), 300);
        writeAged(QStringLiteral(".beta.xwd.Xy34Zw"), 5);
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!QFile::exists(folder + ".alpha.xwd.Ab12Cd"));
        QVERIFY(QFile::exists(folder + ".beta.xwd.Xy34Zw"));
        QVERIFY(QFile::exists(folder + "alpha.xwd"));
        // Removing the young file returns the folder to what initTestCase left for the later
        // tests.
        QVERIFY(QFile::remove(folder + ".beta.xwd.Xy34Zw"));
    }

    void openNeedsAChoice()
    {
        TXwdDlgForm d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // With no row chosen, Open leaves the dialog showing.
        d.OpenBtn->click();
        QVERIFY(d.isVisible());

        // A double click only selects.
        const QRect r = d.XwdList->visualItemRect(d.XwdList->item(1));
        QTest::mouseClick(d.XwdList->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(d.isVisible());
        QTest::mouseDClick(d.XwdList->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(d.isVisible());
        // Edit1 takes the text of the chosen row.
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
        // Row 0 is made current first, so Down lands on row 1, and Edit1 must follow the keyboard
        // as it follows the mouse.
        d.XwdList->setCurrentRow(0);
        QTest::keyClick(d.XwdList, Qt::Key_Down);
        QCOMPARE(d.Edit1->text(), d.XwdList->item(1)->text());
        d.CancelBtn->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

LEXARO_SANDBOXED_MAIN(TestOpenDialog)
#include "tst_opendialog.moc"
