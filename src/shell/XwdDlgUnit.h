#pragma once
// The open dialog: lists the puzzle files of the puzzle folder.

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
    // the case of its extension; empty before a choice.
    QString ChosenFile() const { return FChosenFile; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void XwdListClick();
    void OpenBtnClick();
    bool FOpenResultOk = false; // Open closes the dialog only after a choice
    QString FChosenFile;
};
