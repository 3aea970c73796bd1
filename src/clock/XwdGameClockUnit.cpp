/*
 * Runs a stopwatch window: the constructor builds a frameless, always-on-top widget with a
 * background picture, a yellow time label and a pause button, and starts a one-second timer. Each
 * tick advances the stored time with NextSecond and shows it through SetTime. Showing the window
 * from the program (not the system) restarts the count from zero and resumes it.
 */
#include "XwdGameClockUnit.h"

#include "XwdResources.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

TGameClockForm* GameClockForm = nullptr;

const char* const TGameClockForm::PauseHint = "Pause clock";
const char* const TGameClockForm::StartHint = "Start clock";

TGameClockForm::TGameClockForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Clock"));
    resize(115, 26);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 115, 26);
    Image1->setPixmap(XwdRes::ClockBackground());

    TimeLbl = new QLabel(QStringLiteral("0:00:00"), this);
    TimeLbl->setGeometry(30, 2, 69, 22);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setBold(true);
    TimeLbl->setFont(font);
    QPalette yellow = TimeLbl->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    TimeLbl->setPalette(yellow);

    PauseBtn = new QToolButton(this);
    PauseBtn->setGeometry(1, 3, 20, 20);
    PauseBtn->setAutoRaise(true);
    PauseBtn->setFocusPolicy(Qt::NoFocus);
    PauseBtn->setIcon(XwdRes::PauseGlyph());
    PauseBtn->setIconSize(QSize(16, 16));
    PauseBtn->setToolTip(QString::fromLatin1(PauseHint));
    connect(PauseBtn, &QToolButton::clicked, this, [this] { PauseBtnClick(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

TGameClockForm::~TGameClockForm()
{
    // Cleared only while the global still points at this form, so destroying another clock leaves
    // it alone.
    if (GameClockForm == this)
        GameClockForm = nullptr;
}

void TGameClockForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Not when the main window merely comes back from the task bar.
    if (!event->spontaneous())
        FormShow();
}

void TGameClockForm::FormShow()
{
    // Resumes even a clock paused before hiding, and resets the hint to match, so button and timer
    // agree again.
    Timer1->start();
    PauseBtn->setToolTip(QString::fromLatin1(PauseHint));
    ResetClock();
}

void TGameClockForm::ResetClock()
{
    SetTime(TClockTime());
}

void TGameClockForm::SetTime(TClockTime time)
{
    FTime = time;
    TimeLbl->setText(ClockText(FTime));
}

void TGameClockForm::Timer1Timer()
{
    SetTime(NextSecond(FTime));
}

void TGameClockForm::PauseBtnClick()
{
    // The new hint is chosen from the current tooltip text, while the timer is toggled by whether
    // it runs.
    const bool pausing = PauseBtn->toolTip() == QLatin1String(PauseHint);
    PauseBtn->setToolTip(QString::fromLatin1(pausing ? StartHint : PauseHint));
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}
