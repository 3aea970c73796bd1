#pragma once
// The clock: a small stopwatch that the main window shows in its tool bar.
// It counts from 0:00:00 to 9:59:59 and round again, can be paused, and
// starts from zero every time it is shown. The time is for the solver's
// eyes only: nothing stores it.

#include "XwdClockTime.h"

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;

class TGameClockForm : public QWidget {
    Q_OBJECT
public:
    // A hidden, borderless window until the main window places it.
    explicit TGameClockForm(QWidget* parent = nullptr);
    ~TGameClockForm() override;

    QLabel* Image1;
    QLabel* TimeLbl;
    QToolButton* PauseBtn;
    QTimer* Timer1;

    // Back to 0:00:00; running or paused stays as it is.
    void ResetClock();
    void Timer1Timer();
    // Pauses or resumes; the hint names what the next press will do.
    void PauseBtnClick();

    TClockTime Time() const { return FTime; }
    void SetTime(TClockTime time); // shows it at once

    static const char* const PauseHint;
    static const char* const StartHint;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    TClockTime FTime;
};

// The program's clock; nullptr until the program makes it.
extern TGameClockForm* GameClockForm;
