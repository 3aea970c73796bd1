#pragma once
// The score card: tells the solver whether the grid is right and offers
// what can follow: showing the errors, starting over, or sending a solved
// puzzle to the trash. Made once and reused, so its controls keep the state
// of the last scoring until the next showing sets them again.

#include <QDialog>

class QLabel;
class QPushButton;

class TScoreForm : public QDialog {
    Q_OBJECT
public:
    // What the card closed with.
    enum TResult : int {
        CancelResult = 2, // Cancel or the close box
        RecycleResult = 3,
        StartOverResult = 4,
        ShowErrorsResult = 6,
    };

    explicit TScoreForm(QWidget* parent = nullptr);
    ~TScoreForm() override;

    QLabel* Image1;
    QLabel* BannerLbl;
    QLabel* CheatLbl;
    QPushButton* ShowErrsBtn;
    QPushButton* StartOverBtn;
    QPushButton* DeleteBtn;
    QPushButton* CancelBtn;

    // Runs as the card opens, before it appears: scores the grid, plays the
    // verdict's sound, celebrates a solved grid and sets up the controls.
    void FormShow();

    static const char* const CorrectText;
    static const char* const IncorrectText;

public slots:
    void reject() override; // the close box and Escape: Cancel

protected:
    void showEvent(QShowEvent* event) override;
};

// The program's score card; nullptr until the program makes it.
extern TScoreForm* ScoreForm;
