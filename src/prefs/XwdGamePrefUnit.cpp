/*
 * Builds the preferences dialog by hand as fixed-size pages of absolutely placed controls, loads
 * every control from the settings each time it is shown, and writes them all back on Save. The
 * widgets hold the edited state: check boxes for the flags, FilledColor and BlankColor for the
 * grid colours, GridPad's font and palette for the grid font, SolveList's font and palette for the
 * clue font, and the line edits for the tool paths. GridPad asks GridPadPaint to draw a preview
 * from the helpers in XwdGridPreview, so any colour, font or CLASSIC change only needs an update.
 * Button handlers go through RunGuarded, and the font and file choosers are called through
 * replaceable function members.
 */
#include "XwdGamePrefUnit.h"

#include "XwdColorGrid.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdGridPreview.h"
#include "XwdResources.h"
#include "XwdSettingKeys.h"
#include "XwdSquarePainter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTabWidget>

// Only the destructor below touches this pointer here; it clears it when that dialog goes away.
TXwdGamePrefForm* XwdGamePrefForm = nullptr;

// Text shown on every line of the clue list preview.
const char* const TXwdGamePrefForm::SolveListLine = "Game Edition clues list";

namespace {

// The dialog's client size; the tab pages get the height left over above the button strip.
constexpr int ClientWidth = 315;
constexpr int ClientHeight = 308;
// Height of the button strip along the bottom; 308 - 41 leaves 267 pixels for the page control.
constexpr int StripHeight = 41;
// Fixed width of every tab, used by TFixedTabBar.
constexpr int TabWidth = 77;
// Gap on every side between a page and the sheet that holds its controls.
constexpr int PageBorder = 8;
// Least height of a clue list preview line, kept even when the font is smaller.
constexpr int SolveListItemHeight = 17;

// Tabs of one width, as wide as the captions were designed for.
class TFixedTabBar : public QTabBar {
public:
    // Hover lets the style highlight the tab under the mouse; no expanding and no eliding keep
    // each caption whole in its fixed-width tab.
    explicit TFixedTabBar(QWidget* parent) : QTabBar(parent)
    {
        setAttribute(Qt::WA_Hover);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        // Keeps the style's height and replaces only the width, so every tab is 77 pixels wide
        // whatever its caption.
        return QSize(TabWidth, QTabBar::tabSizeHint(index).height());
    }
};

class TPageControl : public QTabWidget {
public:
    // Installs the fixed-width tab bar, which must happen before any tab is added.
    explicit TPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TFixedTabBar(this)); }
};

QFont Arial11()
{
    // Size set in pixels, so pointSize() returns -1 for this font; PointsOf handles that case.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

// A page of the page control; its controls go on the returned sheet,
// inside the page's border.
QWidget* AddPage(QTabWidget* pages, const char* caption, QWidget** page)
{
    *page = new QWidget;
    // The sheet is the page's only direct child, which the constructor relies on when it finds and
    // resizes it with findChild.
    auto* sheet = new QWidget(*page);
    sheet->move(PageBorder, PageBorder);
    pages->addTab(*page, QString::fromLatin1(caption));
    return sheet;
}

// Geometry is absolute; the caption and the optional tool tip are Latin-1 text.
QCheckBox* CheckBox(QWidget* parent, const char* caption, const QRect& place, const char* hint = nullptr)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setGeometry(place);
    if (hint)
        box->setToolTip(QString::fromLatin1(hint));
    return box;
}

// Makes the caption fit its box, a pixel of font size at a time.
void FitCaption(QCheckBox* box)
{
    QFont font = box->font();
    int pixels = QFontInfo(font).pixelSize();
    // Shrinks one pixel per pass until the caption's preferred width fits the fixed box, stopping
    // at 8 pixels; for example an 11-pixel font that still overflows at 9 goes 10, 9, 8 and then
    // stops even if it still overflows.
    while (box->sizeHint().width() > box->width() && pixels > 8) {
        font.setPixelSize(--pixels);
        box->setFont(font);
    }
}

QPushButton* Button(QWidget* parent, const char* caption, const QRect& place, const char* hint = nullptr)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(place);
    if (hint)
        button->setToolTip(QString::fromLatin1(hint));
    return button;
}

QLabel* Label(QWidget* parent, const char* caption, int left, int top)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Colour of a stored setting, as ColorOf converts it.
QColor SettingColour(const XwdKeys::TColorSetting& key)
{
    return ColorOf(key.Read());
}

QColor DefaultColour(const XwdKeys::TColorSetting& key)
{
    // The setting's default is a string, parsed with StringToColor, the way a fresh settings store
    // would give it.
    return ColorOf(StringToColor(QString::fromLatin1(key.Default)));
}

// Points, also for a font that was given in pixels.
int PointsOf(const QFont& font)
{
    // A font sized in pixels reports pointSize() -1, so the points are asked of QFontInfo, which
    // reports the matched font's size.
    return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

// The font a group of settings describes.
TChosenFont StoredFont(const XwdKeys::TTextSetting& name, const XwdKeys::TIntSetting& size,
                       const XwdKeys::TIntSetting& style, const XwdKeys::TColorSetting& colour)
{
    TChosenFont f;
    f.Colour = SettingColour(colour);
    f.Font = QFont(name.Read());
    // A stored size of 0 or less becomes 1 point.
    f.Font.setPointSize(std::max(1, size.Read()));
    ApplyStyleBits(f.Font, style.Read());
    return f;
}

TChosenFont DefaultFont(const XwdKeys::TTextSetting& name, const XwdKeys::TIntSetting& size,
                        const XwdKeys::TIntSetting& style, const XwdKeys::TColorSetting& colour)
{
    TChosenFont f;
    f.Colour = DefaultColour(colour);
    f.Font = QFont(QString::fromLatin1(name.Default));
    f.Font.setPointSize(size.Default);
    ApplyStyleBits(f.Font, style.Default);
    return f;
}

void StoreFont(const TChosenFont& f, const XwdKeys::TTextSetting& name, const XwdKeys::TIntSetting& size,
               const XwdKeys::TIntSetting& style)
{
    // Writes name, size and style only; callers write the colour themselves.
    name.Write(f.Font.family());
    size.Write(PointsOf(f.Font));
    style.Write(StyleBitsOf(f.Font));
}

// Shows folders and the files that can be run.
class TProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // With any other source model every row passes unfiltered.
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders stay so the player can move through them; files show only if IsProgramFile
        // accepts them.
        return info.isDir() || TXwdGamePrefForm::IsProgramFile(info.filePath());
    }
};

} // namespace

// A tool window with only a title and a close box that stays above the main window; black and
// white start the colours until FormShow loads the stored ones.
TXwdGamePrefForm::TXwdGamePrefForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      FilledColor(Qt::black),
      BlankColor(Qt::white)
{
    setWindowTitle(QStringLiteral("Lexaro Preferences"));
    // Fixed size, since every control is placed at absolute coordinates.
    setFixedSize(ClientWidth, ClientHeight);

    PageControl = new TPageControl(this);
    PageControl->setGeometry(0, 0, ClientWidth, ClientHeight - StripHeight);
    PageControl->setFont(Arial11());
    // Text and button captions are forced to black in both active and inactive states whatever the
    // style's palette says.
    QPalette black = PageControl->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    black.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    PageControl->setPalette(black);

    // BuildViewPage connects ClassicChk, which BuildGeneralPage makes, so the General page must be
    // built first.
    BuildGeneralPage();
    BuildViewPage();
    BuildToolsPage();
    BuildFontsPage();
    BuildButtonStrip();

    // Every sheet fills its page inside the border.
    for (QWidget* page : {GeneralPage, ViewPage, ToolsPage, FontsPage}) {
        // Finds the sheet AddPage made, the page's only direct child.
        QWidget* sheet = page->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // 315 - 16 by 267 - 16, the whole page control less the border on each side.
        sheet->resize(PageControl->width() - 2 * PageBorder, PageControl->height() - 2 * PageBorder);
    }

    // The real choosers; tests can replace these members to avoid modal dialogs.
    FontChooser = [this](const TChosenFont& start) { return TXwdFontChooser::Choose(start, this); };
    FileChooser = [this](const QString& title, const QString& filter, const QString& start) {
        return ChooseProgram(title, filter, start);
    };
}

TXwdGamePrefForm::~TXwdGamePrefForm()
{
    // Clears the global only if it still names this dialog, leaving any other instance's pointer
    // alone.
    if (XwdGamePrefForm == this)
        XwdGamePrefForm = nullptr;
}

void TXwdGamePrefForm::BuildGeneralPage()
{
    QWidget* sheet = AddPage(PageControl, "General  ", &GeneralPage);
    // The frame first, so that the picture lies on it.
    Bevel1 = new QFrame(sheet);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Made before the picture so the picture is stacked above the frame.
    Bevel1->setGeometry(8, 14, 189, 192);
    ScrImg = new QLabel(sheet);
    ScrImg->setGeometry(16, 36, 175, 126);
    ScrImg->setScaledContents(true);
    ScrImg->setPixmap(XwdRes::ArrangementPicture());

    SoundChk = CheckBox(sheet, "SOUNDS", QRect(210, 69, 80, 17), "Turn sounds on or off");
    SpeechChk = CheckBox(sheet, "SPEECH", QRect(210, 94, 80, 17), "Use speaking messages");
    CursorsChk = CheckBox(sheet, "CURSORS", QRect(210, 119, 80, 17), "Use fancy cursors");
    SaveAllChk = CheckBox(sheet, "SAVE CUSTOM ARRANGEMENT", QRect(16, 174, 177, 17));
    ClassicChk = CheckBox(sheet, "CLASSIC", QRect(210, 163, 97, 17));
    UseDorkChk = CheckBox(sheet, "POINTER", QRect(210, 188, 97, 17));
    // Runs after setGeometry, because it compares the caption with the box's fixed width.
    FitCaption(SaveAllChk);

    // A ticked SPEECH needs a ticked SOUNDS, however a box changes.
    connect(SoundChk, &QCheckBox::toggled, this, [this] { SoundChkClick(); });
    // The pair cannot loop: unticking SOUNDS unticks SPEECH, whose handler then does nothing, and
    // ticking SPEECH ticks SOUNDS, whose handler does nothing when ticked.
    connect(SpeechChk, &QCheckBox::toggled, this, [this] { SpeechChkClick(); });
}

void TXwdGamePrefForm::BuildViewPage()
{
    QWidget* sheet = AddPage(PageControl, "View   ", &ViewPage);
    GridPad = new TXwdGridPad(sheet);
    GridPad->setGeometry(8, 16, 169, 140);
    // The pad only delegates painting; GridPadPaint draws using the dialog's current colours and
    // font.
    GridPad->OnPaint = [this](QPainter& canvas) { GridPadPaint(canvas); };
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSize(11);
    GridPad->setFont(gridFont);
    GridPad->SetFontColour(Qt::black);

    ColorGrid1 = new TXwdColorGrid(sheet);
    ColorGrid1->move(188, 16);
    ColorGrid1->setToolTip(QStringLiteral(
        "Click mouse buttons here as explained in legend to select grid colors"));
    // The cell index is forwarded as given; ColorGrid1MouseUp clamps it to the sixteen palette
    // entries.
    connect(ColorGrid1, &TXwdColorGrid::MouseUp, this, [this](Qt::MouseButton button, int cell) {
        // The inner lambda captures by reference the button and cell parameters of the outer
        // lambda, which remain alive until RunGuarded returns.
        RunGuarded([&] { ColorGrid1MouseUp(button, cell); });
    });

    FontBtn = Button(sheet, "Set Font...", QRect(189, 132, 96, 25),
                     "Select a typeface for the puzzle grid");
    connect(FontBtn, &QPushButton::clicked, this, [this] { RunGuarded([this] { FontBtnClick(); }); });

    Shape1 = new TXwdSwatch(sheet);
    Shape1->setGeometry(8, 175, 14, 14);
    Label2 = Label(sheet, "Left mouse button sets letter square color", 28, 175);
    Shape2 = new TXwdSwatch(sheet);
    Shape2->setGeometry(8, 200, 14, 14);
    Label3 = Label(sheet, "Right mouse button sets filled square color", 28, 200);

    // The preview follows the classic look as soon as it is ticked.
    connect(ClassicChk, &QCheckBox::toggled, GridPad, qOverload<>(&QWidget::update));
}

void TXwdGamePrefForm::BuildToolsPage()
{
    QWidget* sheet = AddPage(PageControl, "Tools   ", &ToolsPage);
    Label4 = Label(sheet, "Dictionary", 8, 20);
    DictEdit = new QLineEdit(sheet);
    DictEdit->setGeometry(72, 16, 138, 22);
    DictBtn = Button(sheet, "Browse...", QRect(220, 16, 65, 21));
    Label8 = Label(sheet, "Thesaurus", 8, 48);
    ThesEdit = new QLineEdit(sheet);
    ThesEdit->setGeometry(72, 44, 138, 22);
    ThesBtn = Button(sheet, "Browse...", QRect(220, 44, 65, 21));
    // Both Browse buttons share one handler, which tells them apart by the button pointer captured
    // here.
    for (QPushButton* b : {DictBtn, ThesBtn})
        connect(b, &QPushButton::clicked, this, [this, b] { RunGuarded([&] { BrowseBtnClick(b); }); });
}

void TXwdGamePrefForm::BuildFontsPage()
{
    QWidget* sheet = AddPage(PageControl, "Fonts   ", &FontsPage);
    SolveList = new QListWidget(sheet);
    SolveList->setGeometry(8, 16, 185, 189);
    SolveFontBtn = Button(sheet, "Set Font...", QRect(204, 16, 75, 25),
                          "Select a typeface for the clue list in Solve mode (preview at left)");
    connect(SolveFontBtn, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { SolveFontBtnClick(); }); });
    // A starting clue font so the list has lines before the first showing; FormShow replaces it
    // with the stored font.
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPointSize(11);
    SetSolveFont(TChosenFont{listFont, Qt::black});
}

void TXwdGamePrefForm::BuildButtonStrip()
{
    auto* strip = new QWidget(this);
    strip->setGeometry(0, ClientHeight - StripHeight, ClientWidth, StripHeight);
    DefaultsBtn = Button(strip, "&Defaults", QRect(8, 10, 75, 25));
    CancelBtn = Button(strip, "&Cancel", QRect(142, 10, 75, 25));
    SaveBtn = Button(strip, "&Save", QRect(230, 10, 75, 25));
    // The default button, so Enter saves.
    SaveBtn->setDefault(true);
    connect(DefaultsBtn, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { DefaultsBtnClick(); }); });
    // Cancel only rejects, so nothing is written.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { RunGuarded([this] { SaveBtnClick(); }); });
}

void TXwdGamePrefForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restore, and reloading then
    // would throw away unsaved edits; only showings the program asks for reload.
    if (event->spontaneous())
        return;
    RunGuarded([this] { FormShow(); });
    // Focus goes to Save after loading, so Enter saves at once.
    SaveBtn->setFocus(Qt::OtherFocusReason);
}

void TXwdGamePrefForm::FormShow()
{
    // Sizes are device-independent pixels: nothing to rescale for the screen.
    SaveAllChk->setEnabled(!CurrentPuzzleFile.isEmpty());
    // The arrangement box starts ticked when an arrangement has been stored; it can only be
    // changed while a puzzle file is open.
    SaveAllChk->setChecked(!XwdKeys::ScreenBoundsGrid.Read().isEmpty());
    // PlaySounds is 0 for off, 1 for sounds, 2 for sounds and speech; for example 2 ticks both
    // boxes, and 0 unticks SOUNDS, whose handler also unticks SPEECH.
    const int sounds = XwdKeys::PlaySounds.Read();
    SoundChk->setChecked(sounds != 0);
    SpeechChk->setChecked(sounds == 2);
    CursorsChk->setChecked(XwdKeys::UseCursors.Read() != 0);
    UseDorkChk->setChecked(XwdKeys::UseDork.Read() != 0);
    ClassicChk->setChecked(XwdKeys::ClassicLook.Read() != 0);
    const QColor filled = SettingColour(XwdKeys::FilledSqColor);
    SetColours(filled, SettingColour(XwdKeys::BlankSqColor));
    // The grid font's name, size, style and colour are four separate settings combined by
    // StoredFont.
    SetGridFont(StoredFont(XwdKeys::FontName, XwdKeys::FontSize, XwdKeys::FontStyle, XwdKeys::FontColor));
    LoadToolPaths();
    SetSolveFont(StoredFont(XwdKeys::SolveFontName, XwdKeys::SolveFontSize, XwdKeys::SolveFontStyle,
                            XwdKeys::SolveFontColor));
}

void TXwdGamePrefForm::LoadToolPaths()
{
    // Paths are shown exactly as stored, empty if none.
    DictEdit->setText(XwdKeys::DictPath.Read());
    ThesEdit->setText(XwdKeys::ThesPath.Read());
}

void TXwdGamePrefForm::SetColours(const QColor& filled, const QColor& blank)
{
    FilledColor = filled;
    BlankColor = blank;
    // Shape1 shows the letter square colour and Shape2 the filled colour, matching the legends
    // next to them.
    Shape1->SetColour(BlankColor);
    Shape2->SetColour(FilledColor);
    // Repaints the preview so it shows the new colours.
    GridPad->update();
}

TChosenFont TXwdGamePrefForm::GridFont() const
{
    return TChosenFont{GridPad->font(), GridPad->FontColour()};
}

void TXwdGamePrefForm::SetGridFont(const TChosenFont& font)
{
    GridPad->setFont(font.Font);
    GridPad->SetFontColour(font.Colour);
    GridPad->update();
}

TChosenFont TXwdGamePrefForm::SolveFont() const
{
    // The colour is read from the Text role set by SetSolveFont.
    return TChosenFont{SolveList->font(), SolveList->palette().color(QPalette::Text)};
}

void TXwdGamePrefForm::SetSolveFont(const TChosenFont& font)
{
    SolveList->setFont(font.Font);
    QPalette p = SolveList->palette();
    // Sets only the Active and Inactive groups.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Text, font.Colour);
    SolveList->setPalette(p);
    // Lines as high as the font needs, never less than designed.
    const int height = std::max(SolveListItemHeight, QFontMetrics(font.Font).height());
    // Refills the list rather than restyling it, so every line gets the new size hint.
    SolveList->clear();
    for (int i = 0; i < SolveListLines; ++i) {
        auto* item = new QListWidgetItem(QString::fromLatin1(SolveListLine), SolveList);
        item->setSizeHint(QSize(0, height));
    }
}

void TXwdGamePrefForm::SoundChkClick()
{
    // Turning sounds off also turns speech off.
    if (!SoundChk->isChecked())
        SpeechChk->setChecked(false);
}

void TXwdGamePrefForm::SpeechChkClick()
{
    // Turning speech on also turns sounds on.
    if (SpeechChk->isChecked())
        SoundChk->setChecked(true);
}

void TXwdGamePrefForm::GridPadPaint(QPainter& canvas)
{
    TGridLook look;
    look.FilledSqColor = FilledColor;
    look.BlankSqColor = BlankColor;
    look.LetterFont = GridPad->font();
    look.LetterColor = GridPad->FontColour();
    // The preview reads CLASSIC live from its box, which is why ticking it only needs a repaint.
    look.Classic = ClassicChk->isChecked();
    TGridGeometry geometry;
    geometry.CellSize = BaseCellSize;
    geometry.DevicePixelRatio = canvas.device()->devicePixelRatio();
    // Equal colours, compared as RGB without alpha, make PreviewSquares letter every square,
    // filled ones included.
    const std::vector<TPreviewSquare> squares =
        PreviewSquares(GridPad->size(), BaseCellSize, look.Classic, FilledColor.rgb() == BlankColor.rgb());
    const TXwdPuzzle puzzle = PreviewPuzzle(squares);
    // Prepare runs once before the loop, then each square is painted at its column and row.
    TSquarePainter::Prepare(canvas);
    for (const TPreviewSquare& s : squares) {
        TSquareState state;
        // Every square gets the blank colour as fill and carries the number PreviewSquares gave
        // it, 0 for none.
        state.Fill = BlankColor;
        state.Number = s.Number;
        state.NumberAnySquare = true;
        TSquarePainter::Paint(canvas, puzzle, look, geometry, QPoint(s.Column, s.Row), state);
    }
}

void TXwdGamePrefForm::ColorGrid1MouseUp(Qt::MouseButton button, int cell)
{
    // The cell is clamped into the 16-entry palette, so for example cell 20 uses entry 15 and -1
    // uses entry 0.
    const QColor colour = ColorOf(GridPalette[std::size_t(std::clamp(cell, 0, 15))]);
    // The left button sets the letter square colour and any other button the filled colour, as the
    // two legends say.
    if (button == Qt::LeftButton)
        SetColours(FilledColor, colour);
    else
        SetColours(colour, BlankColor);
}

void TXwdGamePrefForm::FontBtnClick()
{
    // Starts the chooser from the current grid font; a cancel leaves it unchanged.
    if (const std::optional<TChosenFont> chosen = FontChooser(GridFont()))
        SetGridFont(*chosen);
    GridPad->update();
}

void TXwdGamePrefForm::SolveFontBtnClick()
{
    // A cancel keeps the list as it is; a choice relays it out through SetSolveFont.
    if (const std::optional<TChosenFont> chosen = FontChooser(SolveFont()))
        SetSolveFont(*chosen);
}

bool TXwdGamePrefForm::IsProgramFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile rules out folders, so only plain files with an executable bit count.
    return info.isFile() && info.isExecutable();
}

QString TXwdGamePrefForm::ChooseProgram(const QString& title, const QString& filter,
                                        const QString& start)
{
    // The dialog lives on the stack and owns the proxy model made below.
    QFileDialog dialog(this, title, start, filter);
    // Qt's own dialog, so that only programs are listed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setProxyModel(new TProgramFilter(&dialog));
    // Cancelling, or accepting with nothing selected, returns an empty string, which callers treat
    // as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void TXwdGamePrefForm::BrowseBtnClick(QPushButton* sender)
{
    const bool dictionary = sender == DictBtn;
    QLineEdit* edit = dictionary ? DictEdit : ThesEdit;
    // Start beside the program named now, else where programs live.
    QString start = QFileInfo(edit->text()).absolutePath();
    // Falls back when the box is empty or that folder no longer exists: /usr/bin if present, else
    // the home folder.
    if (edit->text().isEmpty() || !QFileInfo(start).isDir())
        start = QFileInfo(QStringLiteral("/usr/bin")).isDir() ? QStringLiteral("/usr/bin") : QDir::homePath();
    const QString chosen = FileChooser(
        dictionary ? QStringLiteral("Link Dictionary") : QStringLiteral("Link Thesaurus"),
        dictionary ? QStringLiteral("Dictionary Programs, executable files only (*)")
                   : QStringLiteral("Thesaurus Programs, executable files only (*)"),
        start);
    if (!chosen.isEmpty())
        edit->setText(QFileInfo(chosen).absoluteFilePath());
}

void TXwdGamePrefForm::DefaultsBtnClick()
{
    // Only the page on show is reset; the other pages keep their edits.
    QWidget* page = PageControl->currentWidget();
    if (page == GeneralPage) {
        // The program's own defaults, as a fresh settings store gives them.
        SoundChk->setChecked(XwdKeys::PlaySounds.Default != 0);
        SpeechChk->setChecked(XwdKeys::PlaySounds.Default == 2);
        CursorsChk->setChecked(XwdKeys::UseCursors.Default != 0);
        UseDorkChk->setChecked(XwdKeys::UseDork.Default != 0);
        ClassicChk->setChecked(XwdKeys::ClassicLook.Default != 0);
        // The arrangement box is reset to unticked.
        SaveAllChk->setChecked(false);
    } else if (page == ViewPage) {
        SetColours(DefaultColour(XwdKeys::FilledSqColor), DefaultColour(XwdKeys::BlankSqColor));
        SetGridFont(DefaultFont(XwdKeys::FontName, XwdKeys::FontSize, XwdKeys::FontStyle,
                                XwdKeys::FontColor));
    } else if (page == ToolsPage) {
        // No built-in paths exist, so the Tools page goes back to the paths last saved.
        LoadToolPaths();
    } else if (page == FontsPage) {
        SetSolveFont(DefaultFont(XwdKeys::SolveFontName, XwdKeys::SolveFontSize,
                                 XwdKeys::SolveFontStyle, XwdKeys::SolveFontColor));
    }
}

void TXwdGamePrefForm::SaveBtnClick()
{
    // Writes 0 or 1 and then overwrites it with 2 when SPEECH is ticked; the box handlers ensure
    // SPEECH is only ticked alongside SOUNDS, so the stored value is 0, 1 or 2.
    XwdKeys::PlaySounds.Write(SoundChk->isChecked() ? 1 : 0);
    if (SpeechChk->isChecked())
        XwdKeys::PlaySounds.Write(2);
    XwdKeys::UseCursors.Write(CursorsChk->isChecked() ? 1 : 0);
    XwdKeys::ClassicLook.Write(ClassicChk->isChecked() ? 1 : 0);
    XwdKeys::UseDork.Write(UseDorkChk->isChecked() ? 1 : 0);
    XwdKeys::FilledSqColor.Write(ValueOf(FilledColor));
    XwdKeys::BlankSqColor.Write(ValueOf(BlankColor));
    const TChosenFont grid = GridFont();
    XwdKeys::FontColor.Write(ValueOf(grid.Colour));
    // StoreFont leaves out the colour, so it is written on its own line above.
    StoreFont(grid, XwdKeys::FontName, XwdKeys::FontSize, XwdKeys::FontStyle);
    XwdKeys::DictPath.Write(DictEdit->text());
    XwdKeys::ThesPath.Write(ThesEdit->text());
    const TChosenFont list = SolveFont();
    // The clue font is written field by field in the same form StoredFont reads back.
    XwdKeys::SolveFontName.Write(list.Font.family());
    XwdKeys::SolveFontColor.Write(ValueOf(list.Colour));
    XwdKeys::SolveFontSize.Write(PointsOf(list.Font));
    XwdKeys::SolveFontStyle.Write(StyleBitsOf(list.Font));
    // Accepts only after every write, so the dialog closes with an accepted result.
    accept();
}
