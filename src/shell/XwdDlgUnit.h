#pragma once
// The open dialog: lists the puzzle files of the puzzle folder, and the
// crosswords of other formats there that can be imported.

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class TXwdDlgForm : public QDialog {
    Q_OBJECT
public:
    explicit TXwdDlgForm(QWidget* owner);

    QWidget* ColorPanel;
    QListWidget* XwdList;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* OpenBtn;
    QPushButton* CancelBtn;

    void FormShow(); // fills the list; run when the dialog is shown
    // The chosen item's file: its real name in the puzzle folder, whatever
    // the case of its extension; empty before a choice. A crossword of
    // another format is listed after the puzzles; once Open has imported
    // it, this names the new puzzle beside it.
    QString ChosenFile() const { return FChosenFile; }

    // The puzzle a crossword of another format opens as: the puzzle beside
    // it under its base name, imported first when there is none yet. Empty
    // after the refusal has been shown to the player.
    static QString ImportForOpening(const QString& source);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void XwdListClick();
    void OpenBtnClick();
    bool FOpenResultOk = false; // Open closes the dialog only after a choice
    QString FChosenFile;
    bool FChosenImport = false; // FChosenFile is a crossword still to import
};
