#pragma once
// The preferences dialog: sounds, cursors, the grid's look with a live
// preview, the clue lists' font with a preview, the external dictionary and
// thesaurus programs, and whether the window arrangement is kept. Made once;
// every showing loads the controls from the settings, Save writes them all
// back, and Cancel, Escape or the close box store nothing. Applying the
// saved values is the main window's business.

#include "XwdFontChooser.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QTabWidget;
class TXwdColorGrid;
class TXwdGridPad;
class TXwdSwatch;

class TXwdGamePrefForm : public QDialog {
    Q_OBJECT
public:
    explicit TXwdGamePrefForm(QWidget* parent = nullptr);
    ~TXwdGamePrefForm() override;

    QTabWidget* PageControl;
    QWidget* GeneralPage;
    QWidget* ViewPage;
    QWidget* ToolsPage;
    QWidget* FontsPage;

    // General.
    QFrame* Bevel1;
    QLabel* ScrImg;
    QCheckBox* SoundChk;
    QCheckBox* SpeechChk;
    QCheckBox* CursorsChk;
    QCheckBox* SaveAllChk;
    QCheckBox* ClassicChk;
    QCheckBox* UseDorkChk;
    // View. The grid font being edited is GridPad's font and font colour.
    TXwdGridPad* GridPad;
    TXwdColorGrid* ColorGrid1;
    QPushButton* FontBtn;
    TXwdSwatch* Shape1; // BlankColor
    QLabel* Label2;
    TXwdSwatch* Shape2; // FilledColor
    QLabel* Label3;
    // Tools.
    QLabel* Label4;
    QLineEdit* DictEdit;
    QPushButton* DictBtn;
    QLabel* Label8;
    QLineEdit* ThesEdit;
    QPushButton* ThesBtn;
    // Fonts. The clue list font being edited is SolveList's font and text colour.
    QListWidget* SolveList;
    QPushButton* SolveFontBtn;
    // The strip of buttons.
    QPushButton* DefaultsBtn;
    QPushButton* CancelBtn;
    QPushButton* SaveBtn;

    QColor FilledColor; // filled squares and the grid lines
    QColor BlankColor;  // letter squares

    TChosenFont GridFont() const;
    void SetGridFont(const TChosenFont& font);
    TChosenFont SolveFont() const;
    // Also lays the list out again in the new font.
    void SetSolveFont(const TChosenFont& font);

    // Loads every control from the settings.
    void FormShow();
    void GridPadPaint(QPainter& canvas);
    void SoundChkClick();
    void SpeechChkClick();
    void FontBtnClick();
    void SolveFontBtnClick();
    void ColorGrid1MouseUp(Qt::MouseButton button, int cell);
    // For DictBtn or ThesBtn.
    void BrowseBtnClick(QPushButton* sender);
    // Resets the selected page's controls; stores nothing.
    void DefaultsBtnClick();
    // Writes every preference, then closes with OK.
    void SaveBtnClick();

    // Test seams: the font chooser (nothing when cancelled) and the file
    // chooser (empty when cancelled).
    std::function<std::optional<TChosenFont>(const TChosenFont& start)> FontChooser;
    std::function<QString(const QString& title, const QString& filter, const QString& start)>
        FileChooser;

    // Programs are files with the executable bit; folders are shown to
    // move through.
    static bool IsProgramFile(const QString& path);

    static const char* const SolveListLine;
    static constexpr int SolveListLines = 21;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildGeneralPage();
    void BuildViewPage();
    void BuildToolsPage();
    void BuildFontsPage();
    void BuildButtonStrip();
    void SetColours(const QColor& filled, const QColor& blank);
    void LoadToolPaths();
    QString ChooseProgram(const QString& title, const QString& filter, const QString& start);
};

// The program's preferences dialog; nullptr until the program makes it.
extern TXwdGamePrefForm* XwdGamePrefForm;
