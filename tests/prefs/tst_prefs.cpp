// The preferences dialog: what it shows from the settings (a fresh store
// included), the SOUNDS / SPEECH rule, the colour grid's buttons, the font
// and file choosers, Defaults page by page, what Save stores and that
// nothing else stores anything, and the grid preview.

#include "XwdColorGrid.h"
#include "XwdGamePrefUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdGridPreview.h"
#include "XwdSettingKeys.h"
#include "XwdSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Reads the whole settings file and parses it as JSON. If the file cannot be opened, as after init
// deletes it, the result is an empty object, so an untouched store compares equal to {}.
QJsonObject StoredValues()
{
    QFile f(XwdSettings::FilePath());
    // A missing file is not an error here; callers treat it as a store with no keys.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Writes each key through XwdSettings::WriteSetting, using the string overload for JSON strings
// and the int overload for everything else. Test data therefore enters the store the same way the
// program's own writes do.
void Store(const QJsonObject& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->isString())
            XwdSettings::WriteSetting(it.key(), it->toString());
        else
            XwdSettings::WriteSetting(it.key(), it->toInt());
    }
}

// Builds the font the tests expect from a face, a point size and the same style bits the settings
// keep. It goes through ApplyStyleBits so that expected and actual fonts are made the same way.
QFont Font(const char* family, int points, int styleBits)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    ApplyStyleBits(f, styleBits);
    return f;
}

// Face, points and style bits: what the settings keep of a font.
QString Desc(const QFont& f)
{
    // Tests compare these strings rather than QFont objects. Properties the settings do not keep
    // cannot then fail a comparison, and a failing QCOMPARE prints readable text.
    return QStringLiteral("%1 %2pt style %3").arg(f.family()).arg(f.pointSize()).arg(StyleBitsOf(f));
}

// Builds the mouse event by hand and delivers it synchronously. This lets the button that changed
// and the buttons held be chosen separately, which a drag needs: a move with no changed button but
// one held.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // The event's global position is mapped from the local one, so the two agree.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QPoint CellCentre(int cell)
{
    // Takes the centre of the cell's rectangle, in the grid's own coordinates, so a press there
    // falls well inside that cell.
    return TXwdColorGrid::CellRect(cell).center();
}

} // namespace

// init builds a fresh form before each test function, with no settings file, and cleanup destroys
// it afterwards. The font and file chooser hooks fail by default, so a test passes only if it
// replaced the hook it expected to be called.
class TestPrefs : public QObject {
    Q_OBJECT

    std::unique_ptr<TXwdGamePrefForm> FForm;

    // Shows the form made by init and hands it back. cancelStoresNothing calls this twice on the
    // same object to check that showing again reloads the controls from the store.
    TXwdGamePrefForm& Show()
    {
        FForm->show();
        return *FForm;
    }

    void SelectPage(QWidget* page) { FForm->PageControl->setCurrentWidget(page); }

    // Every control away from its default, on every page.
    void EditEverything()
    {
        FForm->SoundChk->setChecked(false);
        FForm->CursorsChk->setChecked(false);
        FForm->ClassicChk->setChecked(true);
        FForm->UseDorkChk->setChecked(true);
        FForm->SaveAllChk->setChecked(true);
        // Calls the grid's mouse-up handler directly with a button and a cell index, skipping
        // mouse events. Only colourGridButtons exercises the real event path.
        FForm->ColorGrid1MouseUp(Qt::LeftButton, 11);  // yellow letter squares
        FForm->ColorGrid1MouseUp(Qt::RightButton, 4);  // navy filled squares
        // SetGridFont sets the font without opening FontChooser, so the failing hook installed by
        // init is never reached here.
        FForm->SetGridFont(TChosenFont{Font("Courier New", 20, StyleBold), Qt::red});
        // The typed paths differ from anything stored, so a Tools Defaults can be seen bringing
        // back the stored text.
        FForm->DictEdit->setText(QStringLiteral("/typed/dict"));
        FForm->ThesEdit->setText(QStringLiteral("/typed/thes"));
        FForm->SetSolveFont(TChosenFont{Font("Courier New", 16, StyleItalic), Qt::blue});
    }

private slots:
    void initTestCase()
    {
        // The test object is the parent, so XwdProcs lives for the whole run.
        XwdProcs = new TXwdProcs(this);
        // Any general error message becomes a failure of the current test instead of a message box
        // that would block the run.
        GeneralErrorBox = [](const QString& m) { QFAIL(qPrintable(m)); };
    }

    void init()
    {
        // Each test starts with no settings file, so every setting reads as its default until a
        // test writes one.
        QFile::remove(XwdSettings::FilePath());
        CurrentPuzzleFile.clear();
        // The same cell size that the preview tests pass to PreviewSquares.
        BaseCellSize = 30;
        // A new form per test keeps one test's edits from reaching the next.
        FForm = std::make_unique<TXwdGamePrefForm>();
        // qFail is called directly because QFAIL expands to a bare return, which cannot compile in
        // a lambda that returns a value. Returning nullopt makes an unexpected call behave like a
        // cancelled chooser after the failure is recorded.
        FForm->FontChooser = [](const TChosenFont&) -> std::optional<TChosenFont> {
            QTest::qFail("no font chooser expected", __FILE__, __LINE__);
            return std::nullopt;
        };
        // Returning an empty string, as a cancelled file choice would, after recording the
        // failure.
        FForm->FileChooser = [](const QString&, const QString&, const QString&) {
            QTest::qFail("no file chooser expected", __FILE__, __LINE__);
            return QString();
        };
    }

    // Destroys the form before the next init removes the settings file.
    void cleanup() { FForm.reset(); }

    // --- showing --------------------------------------------------------------

    void layoutCaptionsAndHints()
    {
        TXwdGamePrefForm& f = Show();
        // Every value in this test is fixed: the caption, the pixel sizes and the trailing spaces
        // in the tab texts.
        QCOMPARE(f.windowTitle(), QStringLiteral("Lexaro Preferences"));
        QCOMPARE(f.size(), QSize(315, 308));
        QCOMPARE(f.PageControl->tabText(0), QStringLiteral("General  "));
        QCOMPARE(f.PageControl->tabText(1), QStringLiteral("View   "));
        QCOMPARE(f.PageControl->tabText(2), QStringLiteral("Tools   "));
        QCOMPARE(f.PageControl->tabText(3), QStringLiteral("Fonts   "));
        QCOMPARE(f.PageControl->tabBar()->tabRect(0).width(), 77);
        // Save is the control that has focus when the form first appears.
        QCOMPARE(f.focusWidget(), f.SaveBtn);

        // A control with its expected geometry (relative to its parent page), its button caption
        // and its tooltip. An empty hint means the control must have no tooltip at all.
        struct Row {
            QWidget* control;
            QRect place;
            const char* caption;
            const char* hint;
        };
        const Row rows[] = {
            {f.SoundChk, {210, 69, 80, 17}, "SOUNDS", "Turn sounds on or off"},
            {f.SpeechChk, {210, 94, 80, 17}, "SPEECH", "Use speaking messages"},
            {f.CursorsChk, {210, 119, 80, 17}, "CURSORS", "Use fancy cursors"},
            {f.SaveAllChk, {16, 174, 177, 17}, "SAVE CUSTOM ARRANGEMENT", ""},
            {f.ClassicChk, {210, 163, 97, 17}, "CLASSIC", ""},
            {f.UseDorkChk, {210, 188, 97, 17}, "POINTER", ""},
            {f.ScrImg, {16, 36, 175, 126}, "", ""},
            {f.GridPad, {8, 16, 169, 140}, "", ""},
            {f.ColorGrid1, {188, 16, 96, 96}, "",
             "Click mouse buttons here as explained in legend to select grid colors"},
            {f.FontBtn, {189, 132, 96, 25}, "Set Font...", "Select a typeface for the puzzle grid"},
            {f.Shape1, {8, 175, 14, 14}, "", ""},
            {f.Shape2, {8, 200, 14, 14}, "", ""},
            {f.DictEdit, {72, 16, 138, 22}, "", ""},
            {f.DictBtn, {220, 16, 65, 21}, "Browse...", ""},
            {f.ThesEdit, {72, 44, 138, 22}, "", ""},
            {f.ThesBtn, {220, 44, 65, 21}, "Browse...", ""},
            {f.SolveList, {8, 16, 185, 189}, "", ""},
            {f.SolveFontBtn, {204, 16, 75, 25}, "Set Font...",
             "Select a typeface for the clue list in Solve mode (preview at left)"},
            {f.DefaultsBtn, {8, 10, 75, 25}, "&Defaults", ""},
            {f.CancelBtn, {142, 10, 75, 25}, "&Cancel", ""},
            {f.SaveBtn, {230, 10, 75, 25}, "&Save", ""},
        };
        for (const Row& r : rows) {
            // The class name and caption identify the control when the geometry check fails, since
            // QVERIFY2 does not print the two rectangles.
            const QString name = r.control->metaObject()->className() + QStringLiteral(" ")
                                 + QString::fromLatin1(r.caption);
            QVERIFY2(r.control->geometry() == r.place, qPrintable(name));
            QCOMPARE(r.control->toolTip(), QString::fromLatin1(r.hint));
            // Captions are compared only for buttons. Labels, edits, lists and shapes get only the
            // geometry and tooltip checks.
            if (auto* b = qobject_cast<QAbstractButton*>(r.control))
                QCOMPARE(b->text(), QString::fromLatin1(r.caption));
        }
        QCOMPARE(f.Label2->text(), QStringLiteral("Left mouse button sets letter square color"));
        QCOMPARE(f.Label2->pos(), QPoint(28, 175));
        QCOMPARE(f.Label3->text(), QStringLiteral("Right mouse button sets filled square color"));
        QCOMPARE(f.Label3->pos(), QPoint(28, 200));
        QCOMPARE(f.Label4->text(), QStringLiteral("Dictionary"));
        QCOMPARE(f.Label8->text(), QStringLiteral("Thesaurus"));
        // The screen image on the General page must have a picture loaded.
        QVERIFY(!f.ScrImg->pixmap().isNull());
        // The long caption is whole within its box.
        QVERIFY(f.SaveAllChk->sizeHint().width() <= f.SaveAllChk->width());
    }

    void emptyStoreShowsWhatTheProgramUses()
    {
        TXwdGamePrefForm& f = Show();
        // A fresh store behaves like PlaySounds 1: SOUNDS ticked and SPEECH not. Save then writes
        // 1, as checked below.
        QVERIFY(f.SoundChk->isChecked());
        QVERIFY(!f.SpeechChk->isChecked());
        // The grid and the lists show their special cursors on a fresh store.
        QVERIFY(f.CursorsChk->isChecked());
        QVERIFY(!f.UseDorkChk->isChecked());
        QVERIFY(!f.ClassicChk->isChecked());
        QVERIFY(!f.SaveAllChk->isChecked());
        // SAVE CUSTOM ARRANGEMENT stays off and disabled while no puzzle is open, even on a fresh
        // store.
        QVERIFY(!f.SaveAllChk->isEnabled()); // no puzzle open
        QCOMPARE(f.FilledColor, QColor(Qt::black));
        QCOMPARE(f.BlankColor, QColor(Qt::white));
        QCOMPARE(f.Shape1->Colour(), QColor(Qt::white));
        QCOMPARE(f.Shape2->Colour(), QColor(Qt::black));
        // The defaults are Arial 11 with no style bits for the grid and Times New Roman 11 for the
        // clue list, both in black.
        QCOMPARE(Desc(f.GridFont().Font), Desc(Font("Arial", 11, 0)));
        QCOMPARE(f.GridFont().Colour, QColor(Qt::black));
        QCOMPARE(Desc(f.SolveFont().Font), Desc(Font("Times New Roman", 11, 0)));
        QCOMPARE(f.SolveFont().Colour, QColor(Qt::black));
        QVERIFY(f.DictEdit->text().isEmpty() && f.ThesEdit->text().isEmpty());
        // The clue list sample always has 21 lines; the last one names the list.
        QCOMPARE(f.SolveList->count(), 21);
        QCOMPARE(f.SolveList->item(20)->text(), QStringLiteral("Game Edition clues list"));
        // With the default list font, each line is laid out 17 pixels high.
        QCOMPARE(f.SolveList->visualItemRect(f.SolveList->item(0)).height(), 17);

        // Saved untouched, the store holds what the windows used already.
        f.SaveBtn->click();
        // Save accepts the dialog as well as writing the store.
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(XwdKeys::UseCursors.Read(), 1);
        QCOMPARE(XwdKeys::PlaySounds.Read(), 1);
        QCOMPARE(XwdKeys::ClassicLook.Read(), 0);
        QCOMPARE(XwdKeys::UseDork.Read(), 0);
        // Colours that have a name are stored as name text, such as "clBlack". savedValuesAndKinds
        // shows that other colours keep a "$" hex text form.
        QCOMPARE(XwdKeys::FilledSqColor.ReadText(), QStringLiteral("clBlack"));
        QCOMPARE(XwdKeys::BlankSqColor.ReadText(), QStringLiteral("clWhite"));
        QCOMPARE(XwdKeys::FontName.Read(), QStringLiteral("Arial"));
        QCOMPARE(XwdKeys::SolveFontName.Read(), QStringLiteral("Times New Roman"));
        // A Save from a fresh store with no puzzle open does not create ScreenBoundsGrid.
        QVERIFY(!StoredValues().contains(QStringLiteral("ScreenBoundsGrid")));
    }

    // What is stored comes back through the controls and Save unchanged,
    // each value in its kind.
    void savedValuesAndKinds()
    {
        // Ints and strings are mixed on purpose. After Save the file must equal this object
        // exactly, so every key must be written back with the same JSON type and the same text.
        // For example, "$00C0FFEE" must not be turned into a name, and FontStyle must stay an int
        // bit mask.
        const QJsonObject stored{
            {"PlaySounds", 2},          {"UseCursors", 0},
            {"ClassicLook", 1},         {"UseDork", 1},
            {"FilledSqColor", "clNavy"}, {"BlankSqColor", "$00C0FFEE"},
            {"FontColor", "clMaroon"},   {"FontName", "Courier New"},
            {"FontSize", 14},            {"FontStyle", StyleBold | StyleUnderline},
            {"DictPath", "/opt/dict --word"}, {"ThesPath", "/opt/thes"},
            {"SolveFontName", "Liberation Mono"}, {"SolveFontColor", "clTeal"},
            {"SolveFontSize", 9},        {"SolveFontStyle", StyleItalic | StyleStrikeOut},
            {"ScreenBoundsGrid", "1,2,3,4"},
        };
        Store(stored);
        // With a puzzle open and ScreenBoundsGrid stored, SAVE CUSTOM ARRANGEMENT shows ticked and
        // enabled.
        CurrentPuzzleFile = QStringLiteral("/p/a.xwd");
        TXwdGamePrefForm& f = Show();
        // PlaySounds 2 ticks both SOUNDS and SPEECH.
        QVERIFY(f.SoundChk->isChecked() && f.SpeechChk->isChecked());
        QVERIFY(!f.CursorsChk->isChecked());
        QVERIFY(f.ClassicChk->isChecked() && f.UseDorkChk->isChecked());
        QVERIFY(f.SaveAllChk->isChecked() && f.SaveAllChk->isEnabled());
        // The stored "$00C0FFEE" reads back as the same colour as ColorOf(0xC0FFEE), and the
        // swatch shows it.
        QCOMPARE(f.BlankColor, ColorOf(0xC0FFEE));
        QCOMPARE(f.Shape1->Colour(), ColorOf(0xC0FFEE));
        // The "clNavy" filled colour equals ColorOf(0x800000), the same value the preview test
        // gets from grid cell 4.
        QCOMPARE(f.Shape2->Colour(), ColorOf(0x800000));
        QCOMPARE(Desc(f.GridFont().Font), Desc(Font("Courier New", 14, StyleBold | StyleUnderline)));
        QCOMPARE(f.DictEdit->text(), QStringLiteral("/opt/dict --word"));

        f.SaveBtn->click();
        // QJsonObject equality ignores key order but checks every key, value and type, so a
        // missing, extra or retyped key fails.
        QCOMPARE(StoredValues(), stored);
    }

    void speechNeedsSounds_data()
    {
        // Each row gives the stored PlaySounds value, a user action, the expected ticks afterwards
        // and what Save writes. As the rows show, 0 means no sounds, 1 sounds only and 2 sounds
        // with speech.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<bool>("speech");
        QTest::addColumn<int>("saved");
        QTest::newRow("shown with 2") << 2 << "" << true << true << 2;
        QTest::newRow("shown with 0") << 0 << "" << false << false << 0;
        // Unticking SOUNDS also clears SPEECH, so 2 saves as 0, not 1.
        QTest::newRow("SOUNDS unticked") << 2 << "untick sounds" << false << false << 0;
        // Ticking SPEECH from 0 ticks SOUNDS too, so Save writes 2.
        QTest::newRow("SPEECH ticked") << 0 << "tick speech" << true << true << 2;
        // Unticking SPEECH alone keeps SOUNDS, so 2 becomes 1.
        QTest::newRow("SPEECH unticked") << 2 << "untick speech" << true << false << 1;
        // Defaults brings back the fresh-store state, sounds on and speech off, which saves as 1.
        QTest::newRow("Defaults") << 2 << "defaults" << true << false << 1;
    }

    void speechNeedsSounds()
    {
        QFETCH(int, stored);
        QFETCH(QString, action);
        QFETCH(bool, sounds);
        QFETCH(bool, speech);
        QFETCH(int, saved);
        // Written before Show so that the form loads it when shown.
        XwdKeys::PlaySounds.Write(stored);
        TXwdGamePrefForm& f = Show();
        // Real clicks on the boxes, as a user makes them, rather than setChecked.
        if (action == "untick sounds")
            QTest::mouseClick(f.SoundChk, Qt::LeftButton);
        else if (action == "tick speech" || action == "untick speech")
            QTest::mouseClick(f.SpeechChk, Qt::LeftButton);
        else if (action == "defaults")
            f.DefaultsBtn->click();
        QCOMPARE(f.SoundChk->isChecked(), sounds);
        QCOMPARE(f.SpeechChk->isChecked(), speech);
        f.SaveBtn->click();
        QCOMPARE(XwdKeys::PlaySounds.Read(), saved);
    }

    // --- colours and fonts ----------------------------------------------------

    void colourGridButtons_data()
    {
        // A press on one cell and a release on another picks the cell released over. The left
        // button sets the letter-square colour; the right and middle buttons both set the filled
        // colour.
        QTest::addColumn<int>("pressCell");
        QTest::addColumn<int>("releaseCell");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("letterSquares");
        QTest::newRow("left: letter squares") << 9 << 9 << Qt::LeftButton << true;
        QTest::newRow("right: filled squares") << 12 << 12 << Qt::RightButton << false;
        QTest::newRow("middle: filled squares") << 5 << 5 << Qt::MiddleButton << false;
        QTest::newRow("dragged: the cell released over") << 0 << 14 << Qt::LeftButton << true;
    }

    void colourGridButtons()
    {
        QFETCH(int, pressCell);
        QFETCH(int, releaseCell);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, letterSquares);
        TXwdGamePrefForm& f = Show();
        TXwdColorGrid* grid = f.ColorGrid1;
        // Pressing selects the pressed cell at once, before any release.
        SendMouse(grid, QEvent::MouseButtonPress, CellCentre(pressCell), button, button);
        QCOMPARE(grid->Selection(), pressCell);
        // Moving with the button held moves the selection to the cell under the pointer.
        SendMouse(grid, QEvent::MouseMove, CellCentre(releaseCell), Qt::NoButton, button);
        QCOMPARE(grid->Selection(), releaseCell);
        SendMouse(grid, QEvent::MouseButtonRelease, CellCentre(releaseCell), button, Qt::NoButton);

        // The picked colour is the palette entry of the release cell, passed through ColorOf. The
        // other colour keeps its default, black for filled or white for letter squares.
        const QColor picked = ColorOf(GridPalette[std::size_t(releaseCell)]);
        QCOMPARE(letterSquares ? f.BlankColor : f.FilledColor, picked);
        QCOMPARE(letterSquares ? f.FilledColor : f.BlankColor,
                 QColor(letterSquares ? Qt::black : Qt::white));
        // Both swatches next to the legend follow the two colours.
        QCOMPARE(f.Shape1->Colour(), f.BlankColor);
        QCOMPARE(f.Shape2->Colour(), f.FilledColor);

        // Without a button held the pointer selects nothing.
        SendMouse(grid, QEvent::MouseMove, CellCentre(3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(grid->Selection(), releaseCell);
    }

    void colourGridCells()
    {
        // Cells of 24 pixels, four to a row; outside points go to the nearest cell.
        QCOMPARE(TXwdColorGrid::CellAt(QPoint(0, 0)), 0);
        // Cell index is row times four plus column, so (24, 0) is column 1, row 0, cell 1.
        QCOMPARE(TXwdColorGrid::CellAt(QPoint(24, 0)), 1);
        QCOMPARE(TXwdColorGrid::CellAt(QPoint(95, 95)), 15);
        // (23, 24) is column 0, row 1, giving 1 × 4 + 0 = 4.
        QCOMPARE(TXwdColorGrid::CellAt(QPoint(23, 24)), 4);
        // (-40, 200) clamps to column 0 and row 3, giving cell 12.
        QCOMPARE(TXwdColorGrid::CellAt(QPoint(-40, 200)), 12);
        TXwdColorGrid grid;
        grid.show();
        const QImage shot = grid.grab().toImage();
        // 96 pixels square is four cells of 24 each way.
        QCOMPARE(shot.size(), QSize(96, 96));
        // The centre pixel of each of the 16 cells is painted exactly its palette colour.
        for (int cell = 0; cell < 16; ++cell)
            QCOMPARE(QColor(shot.pixel(CellCentre(cell))), ColorOf(GridPalette[std::size_t(cell)]));
    }

    void fontButtons_data()
    {
        QTest::addColumn<bool>("solveList");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("grid font chosen") << false << true;
        QTest::newRow("grid font cancelled") << false << false;
        QTest::newRow("list font chosen") << true << true;
        QTest::newRow("list font cancelled") << true << false;
    }

    void fontButtons()
    {
        QFETCH(bool, solveList);
        QFETCH(bool, chosen);
        TXwdGamePrefForm& f = Show();
        // Kept so the test can check that the chooser is offered the current font and colour.
        const TChosenFont before = solveList ? f.SolveFont() : f.GridFont();
        const TChosenFont pick{Font("Courier New", 24, StyleBold | StyleStrikeOut), Qt::darkGreen};
        TChosenFont offered;
        // Replaces init's failing hook. It records what the form offers, and returning nullopt
        // stands for a cancelled chooser.
        f.FontChooser = [&](const TChosenFont& start) -> std::optional<TChosenFont> {
            offered = start;
            if (!chosen)
                return std::nullopt;
            return pick;
        };
        (solveList ? f.SolveFontBtn : f.FontBtn)->click();
        QCOMPARE(Desc(offered.Font), Desc(before.Font));
        QCOMPARE(offered.Colour, before.Colour);
        const TChosenFont now = solveList ? f.SolveFont() : f.GridFont();
        // A cancelled chooser leaves both the font and its colour as they were.
        QCOMPARE(Desc(now.Font), Desc(chosen ? pick.Font : before.Font));
        QCOMPARE(now.Colour, chosen ? pick.Colour : before.Colour);
        if (solveList) {
            // Laid out again: still 21 lines, each high enough for the font.
            QCOMPARE(f.SolveList->count(), 21);
            QVERIFY(f.SolveList->visualItemRect(f.SolveList->item(0)).height()
                    >= QFontMetrics(now.Font).height());
        }
    }

    void fontChooserOffersColourAndEffects()
    {
        // The starting colour is not one of the colour box entries; Chosen keeps it until the box
        // is changed.
        TXwdFontChooser chooser(TChosenFont{Font("Arial", 12, StyleUnderline), ColorOf(0xF0FBFF)});
        // A colour outside the palette stays as it was.
        QCOMPARE(chooser.Chosen().Colour, ColorOf(0xF0FBFF));
        QVERIFY(chooser.Chosen().Font.underline());
        chooser.ColourBox()->setCurrentIndex(9); // Red
        QCOMPARE(chooser.Chosen().Colour, QColor(Qt::red));
        // The colour box holds 17 entries.
        QCOMPARE(chooser.ColourBox()->count(), 17);
    }

    void browse_data()
    {
        QTest::addColumn<bool>("thesaurus");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("title");
        QTest::newRow("dictionary") << false << "/opt/tools/dict" << "Link Dictionary";
        QTest::newRow("thesaurus") << true << "/opt/tools/thes" << "Link Thesaurus";
        QTest::newRow("cancelled") << true << "" << "Link Thesaurus";
    }

    void browse()
    {
        QFETCH(bool, thesaurus);
        QFETCH(QString, chosen);
        QFETCH(QString, title);
        TXwdGamePrefForm& f = Show();
        // Both edits get known text first, so the test can tell which one a browse changes.
        f.DictEdit->setText(QStringLiteral("typed dict"));
        f.ThesEdit->setText(QStringLiteral("typed thes"));
        QString askedTitle, askedFilter;
        // Captures the dialog title and filter, and hands back the row's choice. An empty string
        // acts as a cancel.
        f.FileChooser = [&](const QString& t, const QString& filter, const QString&) {
            askedTitle = t;
            askedFilter = filter;
            return chosen;
        };
        (thesaurus ? f.ThesBtn : f.DictBtn)->click();
        QCOMPARE(askedTitle, title);
        QVERIFY(askedFilter.startsWith(thesaurus ? "Thesaurus" : "Dictionary"));
        QVERIFY(askedFilter.contains("executable"));
        // Only the edit whose button was clicked changes, and only when a file was chosen. A
        // cancel leaves "typed thes" in place.
        const QString dict = !thesaurus && !chosen.isEmpty() ? chosen : "typed dict";
        const QString thes = thesaurus && !chosen.isEmpty() ? chosen : "typed thes";
        QCOMPARE(f.DictEdit->text(), dict);
        QCOMPARE(f.ThesEdit->text(), thes);
    }

    void programsAreExecutableFiles()
    {
        // The directory and its files are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString program = dir.filePath("dict");
        const QString text = dir.filePath("dict.txt");
        // Both files are created empty, and only program then gets the owner execute bit. This
        // tells IsProgramFile's two cases apart by permission, not by content or name.
        for (const QString& p : {program, text}) {
            QFile file(p);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(TXwdGamePrefForm::IsProgramFile(program));
        QVERIFY(!TXwdGamePrefForm::IsProgramFile(text));
        QVERIFY(!TXwdGamePrefForm::IsProgramFile(dir.path())); // folders only to move through
        // A path that does not exist is not a program either.
        QVERIFY(!TXwdGamePrefForm::IsProgramFile(dir.filePath("missing")));
    }

    // --- Defaults, Save, Cancel -----------------------------------------------

    void defaultsResetOnlyTheSelectedPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("General") << 0;
        QTest::newRow("View") << 1;
        QTest::newRow("Tools") << 2;
        QTest::newRow("Fonts") << 3;
    }

    void defaultsResetOnlyTheSelectedPage()
    {
        QFETCH(int, page);
        // The stored path differs from the one EditEverything types, so a Tools Defaults visibly
        // returns to "/stored/dict". ThesPath is never stored, so it comes back empty.
        XwdKeys::DictPath.Write(QStringLiteral("/stored/dict"));
        CurrentPuzzleFile = QStringLiteral("/p/a.xwd");
        TXwdGamePrefForm& f = Show();
        EditEverything();
        // The snapshot is taken after the edits. Defaults must leave the file exactly as it was,
        // because Defaults changes only the controls.
        const QJsonObject before = StoredValues();
        f.PageControl->setCurrentIndex(page);
        f.DefaultsBtn->click();

        // Each Defaults resets only its own page. General holds SOUNDS, CURSORS, CLASSIC, POINTER
        // and SAVE CUSTOM ARRANGEMENT; View holds both colours and the grid font; Tools holds the
        // two paths; Fonts holds the clue list font. Every other control keeps its edit.
        const bool general = page == 0, view = page == 1, tools = page == 2, fonts = page == 3;
        QCOMPARE(f.SoundChk->isChecked(), general);
        QCOMPARE(f.CursorsChk->isChecked(), general);
        QCOMPARE(f.ClassicChk->isChecked(), !general);
        QCOMPARE(f.UseDorkChk->isChecked(), !general);
        // The General default for SAVE CUSTOM ARRANGEMENT is unticked, even with a puzzle open.
        QCOMPARE(f.SaveAllChk->isChecked(), !general);
        QCOMPARE(f.BlankColor, view ? QColor(Qt::white) : QColor(Qt::yellow));
        // Outside View, the navy that EditEverything picked from cell 4 stays.
        QCOMPARE(f.FilledColor, view ? QColor(Qt::black) : ColorOf(0x800000));
        QCOMPARE(f.Shape1->Colour(), f.BlankColor);
        QCOMPARE(f.Shape2->Colour(), f.FilledColor);
        QCOMPARE(Desc(f.GridFont().Font),
                 Desc(view ? Font("Arial", 11, 0) : Font("Courier New", 20, StyleBold)));
        QCOMPARE(f.GridFont().Colour, view ? QColor(Qt::black) : QColor(Qt::red));
        // The stored paths come back, not empty ones.
        QCOMPARE(f.DictEdit->text(), tools ? QStringLiteral("/stored/dict") : QStringLiteral("/typed/dict"));
        QCOMPARE(f.ThesEdit->text(), tools ? QString() : QStringLiteral("/typed/thes"));
        QCOMPARE(Desc(f.SolveFont().Font),
                 Desc(fonts ? Font("Times New Roman", 11, 0) : Font("Courier New", 16, StyleItalic)));
        QCOMPARE(f.SolveFont().Colour, fonts ? QColor(Qt::black) : QColor(Qt::blue));
        QCOMPARE(StoredValues(), before);
    }

    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
        QTest::newRow("Defaults, then Cancel") << "defaults";
    }

    void cancelStoresNothing()
    {
        QFETCH(QString, how);
        XwdKeys::DictPath.Write(QStringLiteral("/stored/dict"));
        XwdKeys::PlaySounds.Write(2);
        // The raw bytes of the file, so any rewrite that changes the file content is caught, not
        // only changes to values.
        const QByteArray before = [] {
            QFile f(XwdSettings::FilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        TXwdGamePrefForm& f = Show();
        EditEverything();
        if (how == "cancel") {
            f.CancelBtn->click();
        } else if (how == "escape") {
            QTest::keyClick(&f, Qt::Key_Escape);
        } else if (how == "close") {
            f.close();
        } else {
            // Defaults on all four pages, then Cancel. Since Defaults only changes controls, the
            // file must still be untouched.
            for (int page = 0; page < 4; ++page) {
                f.PageControl->setCurrentIndex(page);
                f.DefaultsBtn->click();
            }
            f.CancelBtn->click();
        }
        // Cancel, Escape and the close box all reject the dialog and hide it.
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(!f.isVisible());
        QFile file(XwdSettings::FilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);

        // The next showing has forgotten the edits.
        Show();
        QVERIFY(f.SpeechChk->isChecked());
        QCOMPARE(f.BlankColor, QColor(Qt::white));
        QCOMPARE(f.ThesEdit->text(), QString());
    }

    // --- the grid preview -----------------------------------------------------

    void previewSquaresOfTheWorkedExample()
    {
        const auto squares = PreviewSquares(QSize(169, 140), 30, true, false);
        QCOMPARE(int(squares.size()), 6 * 5);
        QList<int> numbers;
        QString letters;
        for (const TPreviewSquare& s : squares) {
            // Columns and rows count from 1. Each outline is 31 pixels wide, so neighbours share a
            // border line: column 2 spans x from 30 to 60.
            QCOMPARE(s.Outline, QRect((s.Column - 1) * 30, (s.Row - 1) * 30, 31, 31));
            // The filled squares are column 4 in rows 1 to 3, plus column 5 in row 1.
            const bool filled = (s.Column == 4 && s.Row < 4) || (s.Column == 5 && s.Row == 1);
            QCOMPARE(s.Filled, filled);
            QCOMPARE(s.Lettered, !filled);
            if (s.Number)
                numbers << s.Number;
            if (s.Row == 1)
                letters += s.Lettered ? QChar(s.Letter) : QChar('#');
        }
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 15, 16, 27, 28, 39, 40, 51}));
        QCOMPARE(letters, QStringLiteral("ABC##F"));

        for (const TPreviewSquare& s : PreviewSquares(QSize(169, 140), 30, false, false))
            QCOMPARE(s.Number, 0);
        // One colour for both: every square carries a letter, and the
        // numbering counts the squares that were filled.
        QList<int> same;
        for (const TPreviewSquare& s : PreviewSquares(QSize(169, 140), 30, true, true)) {
            QVERIFY(s.Lettered);
            if (s.Number)
                same << s.Number;
        }
        // With one colour, all 30 squares are lettered and the numbers come out as listed: 1 to 6
        // along row 1, then two per row after that.
        QCOMPARE(same, (QList<int>{1, 2, 3, 4, 5, 6, 17, 18, 29, 30, 41, 42, 53}));
    }

    // The worked example on screen: navy filled squares, red letters, and
    // black numbers exactly in the numbered squares.
    void previewPixels_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("classic") << true;
        QTest::newRow("plain") << false;
    }

    void previewPixels()
    {
        QFETCH(bool, classic);
        TXwdGamePrefForm& f = Show();
        // The pad sits on the View page, which is brought to the front before grabbing it.
        f.PageControl->setCurrentWidget(f.ViewPage);
        f.ColorGrid1MouseUp(Qt::RightButton, 4); // navy
        f.SetGridFont(TChosenFont{Font("Arial", 11, StyleBold), Qt::red});
        // Toggled after the colour and font changes; the grab below must already reflect it.
        f.ClassicChk->setChecked(classic);
        const QImage pad = f.GridPad->grab().toImage();
        QCOMPARE(pad.size(), QSize(169, 140));
        // Counts the pixels in a rectangle, edges included, that satisfy the given colour test.
        auto count = [&](const QRect& r, auto wanted) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += wanted(QColor(pad.pixel(x, y)));
            return n;
        };
        // Loose thresholds, so antialiased text pixels still count as black or red.
        auto black = [](const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };
        auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
        for (const TPreviewSquare& s : PreviewSquares(pad.size(), 30, classic, false)) {
            const QString name = QStringLiteral("square (%1, %2)").arg(s.Column).arg(s.Row);
            // The square without its one-pixel outline, clipped to the pad, so the edge squares
            // count only their visible pixels.
            const QRect inside = s.Outline.adjusted(1, 1, -1, -1) & pad.rect().adjusted(0, 0, -1, -1);
            // The outline in the filled colour, shared with the neighbours.
            QCOMPARE(QColor(pad.pixel(s.Outline.topLeft())), ColorOf(0x800000));
            if (s.Filled) {
                // Filled squares are solid navy inside, with no letter or number drawn on them.
                QVERIFY2(count(inside, [](const QColor& c) { return c == ColorOf(0x800000); })
                             == inside.width() * inside.height(),
                         qPrintable(name));
                continue;
            }
            // Black pixels appear inside a lettered square exactly when it is numbered, in both
            // classic and plain views.
            QVERIFY2((count(inside, black) > 0) == (s.Number > 0), qPrintable(name));
            // Only whole squares, those inside columns 1 to 5 and rows 1 to 4, must show red
            // letter pixels. The cut-off edge squares may hide the letter.
            if (s.Column < 6 && s.Row < 5)
                QVERIFY2(count(inside, red) > 0, qPrintable(name));
        }
    }
};

// Creates the application object the widgets need, then runs each private slot. init and cleanup
// wrap every test function, and each _data function supplies the rows for the test of the same
// name.
QTEST_MAIN(TestPrefs)
#include "tst_prefs.moc"
