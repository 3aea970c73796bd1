// The Help menu: the help window at its contents and its index, a help
// collection that cannot be loaded, the web site, and the about box.

#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdGameAboutUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdHelpWindow.h"

#include <QDesktopServices>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Receives the addresses the desktop is asked to open.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses in the order they were asked for; init clears them before each test.
    QList<QUrl> Opened;
public slots:
    // Found by name through QDesktopServices::setUrlHandler, so it must stay a slot named Open
    // that takes a const QUrl&.
    void Open(const QUrl& url) { Opened << url; }
};

// Each test gets a fresh, shown main window whose HelpFile is the collection built with the
// program. Error box messages are recorded in FErrors, and any general error fails the test.
class TestHelpAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<TXwdGameMainForm> FForm;
    QStringList FErrors;
    // Stands in for the desktop, so no browser or mail program is ever started.
    TUrlRecorder FDesktop;
    // Holds the broken collections made by the data function; it lives as long as the test object,
    // so the files are still there when each row runs.
    QTemporaryDir FDir;

    // Only the page's file name, so the checks do not depend on the scheme or folder part of the
    // help address.
    QString PageShown() const { return FForm->HelpWindow()->Browser->source().fileName(); }

private slots:
    void initTestCase()
    {
        InstallRecordingModules(this, [this](const QString& m) { FErrors << m; },
                                [](const QString& m) { QFAIL(qPrintable(m)); });
        // Registered once for both schemes the Help menu and the about box use.
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FDesktop, "Open");
    }
    void init()
    {
        ResetProgramState();
        FErrors.clear();
        FDesktop.Opened.clear();
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        // Set before any help command, because the help window and its engine are made on first
        // use.
        FForm->HelpFile = QStringLiteral(LEXARO_HELP_COLLECTION);
        FForm->show();
    }
    void cleanup()
    {
        FForm.reset();
        XwdGameAboutForm = nullptr; // went with the main window
    }

    void contentsOpenAtTheStartPage()
    {
        QVERIFY(!FForm->HelpWindow()); // made on first use
        FForm->Help2->trigger();
        TXwdHelpWindow* help = FForm->HelpWindow();
        QVERIFY(help && help->isVisible());
        // Tab 0 holds the contents, tab 1 the keyword index.
        QCOMPARE(help->Tabs->currentIndex(), 0);
        QCOMPARE(PageShown(), QStringLiteral("index.html"));
        QCOMPARE(help->Browser->documentTitle(), QStringLiteral("Lexaro 6 Game Edition help"));

        // The table of contents: the start page over the seven subjects.
        QHelpContentModel* toc = help->Engine->contentModel();
        // The content model fills after the collection loads and not at once, so QTRY keeps
        // polling until the single top row appears.
        QTRY_COMPARE(toc->rowCount(), 1);
        const QModelIndex top = toc->index(0, 0);
        QCOMPARE(toc->rowCount(top), 7);
        QCOMPARE(toc->data(toc->index(0, 0, top), Qt::DisplayRole).toString(),
                 QStringLiteral("Opening and solving a puzzle"));

        // A link in a page stays in the help window.
        emit help->Browser->anchorClicked(QUrl(QStringLiteral("scoring.html")));
        QCOMPARE(PageShown(), QStringLiteral("scoring.html"));
        QVERIFY(help->Browser->toPlainText().contains(QStringLiteral("Show Errors")));
        // The link was shown inside the help window, so the desktop was never asked to open it.
        QVERIFY(FDesktop.Opened.isEmpty());
    }

    void keywordIndexOpensEmpty()
    {
        FForm->KeywordIndex1->trigger();
        TXwdHelpWindow* help = FForm->HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Tabs->currentIndex(), 1);
        // Opening at the index leaves the keyword box empty, so every keyword is listed.
        QCOMPARE(help->KeywordEdit->text(), QString());
        QHelpIndexWidget* index = help->Engine->indexWidget();
        // Polls for a loaded index of at least 30 keywords.
        QTRY_VERIFY(index->model()->rowCount() >= 30);

        // The filter narrows the list to one keyword, and Return opens that keyword's page.
        help->KeywordEdit->setText(QStringLiteral("paus"));
        QTRY_COMPARE(index->model()->rowCount(), 1);
        QTest::keyClick(help->KeywordEdit, Qt::Key_Return);
        QCOMPARE(PageShown(), QStringLiteral("clock.html"));

        // Contents again: the same window, back at the contents.
        FForm->Help2->trigger();
        // The second help command reuses the same window and goes back to the contents tab and the
        // start page.
        QCOMPARE(FForm->HelpWindow(), help);
        QCOMPARE(help->Tabs->currentIndex(), 0);
        QCOMPARE(PageShown(), QStringLiteral("index.html"));
    }

    void closingTheMainWindowClosesHelp()
    {
        FForm->Help2->trigger();
        QVERIFY(FForm->HelpWindow()->isVisible());
        QVERIFY(FForm->close());
        // The help window is only hidden: its pointer is still valid after the main window closes.
        QVERIFY(!FForm->HelpWindow()->isVisible());
    }

    void unloadableCollectionIsReported_data()
    {
        // Three ways a collection can fail to load: no file, the collection copied without the
        // documentation it registers, and a file that is not a collection.
        QTest::addColumn<QString>("collection");
        QTest::newRow("no file") << FDir.filePath(QStringLiteral("lexaro-game.qhc"));
        // The collection alone, without the documentation it registers.
        const QString alone = FDir.filePath(QStringLiteral("alone/lexaro-game.qhc"));
        QDir().mkpath(FDir.filePath(QStringLiteral("alone")));
        QFile::copy(QStringLiteral(LEXARO_HELP_COLLECTION), alone);
        QTest::newRow("documentation missing") << alone;
        const QString junk = FDir.filePath(QStringLiteral("junk.qhc"));
        WriteRaw(junk, "not a help collection");
        QTest::newRow("not a collection") << junk;
    }
    void unloadableCollectionIsReported()
    {
        QFETCH(QString, collection);
        // ReadRaw returns nothing for a file it cannot open, so before is empty only for the
        // missing row; both other files have content.
        const QByteArray before = ReadRaw(collection);
        FForm->HelpFile = collection;
        FForm->Help2->trigger();
        FForm->KeywordIndex1->trigger();
        // One identical message for each command, and no help window is made for either.
        QCOMPARE(FErrors, QStringList(2, QStringLiteral("Cannot find Lexaro Game Demo Help File.")));
        QVERIFY(!FForm->HelpWindow());
        // Looking never writes: no file appears, none changes.
        QCOMPARE(QFile::exists(collection), !before.isEmpty());
        QCOMPARE(ReadRaw(collection), before);
    }

    void websiteOpensInTheBrowser()
    {
        // The site address goes to the recorder as the only URL asked for.
        FForm->Purchase1->trigger();
        QCOMPARE(FDesktop.Opened, QList<QUrl>{QUrl(QStringLiteral("https://lexaro.example.com/"))});
    }

    void aboutBox()
    {
        QVERIFY(!XwdGameAboutForm);
        bool checked = false;
        // The trigger returns only after the box has closed, so the checks run from a zero-delay
        // timer inside the box's own loop. A failing QVERIFY in the lambda only leaves the lambda,
        // which leaves checked false and fails the check after the trigger.
        QTimer::singleShot(0, this, [this, &checked] {
            TXwdGameAboutForm* about = XwdGameAboutForm;
            QVERIFY(about && about->isVisible());
            QCOMPARE(about->windowTitle(), QStringLiteral("About Lexaro 6 Game Edition DEMO"));
            QCOMPARE(about->size(), QSize(339, 254));
            QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
            // A tool window that stays on top and has no minimize or maximize button.
            QCOMPARE(about->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
            QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

            // The expected geometry of each picture, the button and the bevel, in the about box's
            // own coordinates.
            const struct {
                QWidget* item;
                QRect place;
            } places[] = {
                {about->Image1, {6, 12, 73, 77}},   {about->NameImage, {68, 12, 241, 56}},
                {about->OkBtn, {248, 221, 75, 25}}, {about->Bevel1, {75, 156, 250, 2}},
            };
            for (const auto& p : places)
                QCOMPARE(p.item->geometry(), p.place);
            const struct {
                QLabel* label;
                QPoint at;
                const char* text;
            } texts[] = {
                {about->TmLbl, {294, 23}, "TM"},
                {about->EditionLbl, {74, 62}, "G A M E     E D I T I O N     D E M O"},
                {about->QuestionLbl, {76, 168}, "Got a question? E-mail"},
                {about->MailLbl, {187, 168}, "lexaro-support@example.com"},
            };
            for (const auto& t : texts) {
                QCOMPARE(t.label->pos(), t.at);
                QCOMPARE(t.label->text(), QString::fromLatin1(t.text));
                // Plain text, so the address and the spaced letters show exactly as written.
                QCOMPARE(t.label->textFormat(), Qt::PlainText);
            }
            QVERIFY(about->MailLbl->font().underline());
            QCOMPARE(about->MailLbl->cursor().shape(), Qt::PointingHandCursor);
            // The pictures are drawn on a see-through ground.
            for (QLabel* picture : {about->Image1, about->NameImage}) {
                // Each picture fills its label, and its corner pixel has alpha 0.
                const QImage image = picture->pixmap().toImage();
                QCOMPARE(image.size(), picture->size());
                QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            }

            // Clicking the address asks the desktop for a mailto URL whose path is the address.
            QTest::mouseClick(about->MailLbl, Qt::LeftButton);
            QCOMPARE(FDesktop.Opened.size(), 1);
            QCOMPARE(FDesktop.Opened[0].scheme(), QStringLiteral("mailto"));
            QCOMPARE(FDesktop.Opened[0].path(), QStringLiteral("lexaro-support@example.com"));
            QVERIFY(about->OkBtn->isDefault());
            // Return presses the default OK button, which closes the box and lets the trigger
            // return.
            QTest::keyClick(about, Qt::Key_Return);
            checked = true;
        });
        FForm->About1->trigger();
        QVERIFY(checked);
        // The box was hidden, not destroyed, so the global still points at it.
        QVERIFY(!XwdGameAboutForm->isVisible());
    }
};

LEXARO_SANDBOXED_MAIN(TestHelpAbout)

#include "tst_helpabout.moc"
