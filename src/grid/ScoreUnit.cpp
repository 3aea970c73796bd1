#include "ScoreUnit.h"

#include "XwdGame.h"

#include "SFXUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdResources.h"
#include "XwdScoring.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

TScoreForm* ScoreForm = nullptr;

const char* const TScoreForm::CorrectText = "CONGRATULATIONS!";
const char* const TScoreForm::IncorrectText = "PUZZLE INCORRECT!";

namespace {

const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);

QFont Arial(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

// The colour of enabled text; a disabled control keeps the style's grey.
void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    w->setPalette(p);
}

// The banner's designed size, and the room it has: the rosette's medal
// begins 12 pixels into its picture, and the banner stops short of it.
constexpr int BannerPixels = 24;
constexpr int RosetteInset = 12;

// The banner's text whole, in its designed size or as much smaller as it
// takes to end before the rosette.
void FitBanner(QLabel* banner, const QLabel* rosette, const QString& text)
{
    const int room = std::min(banner->contentsRect().width(),
                              rosette->x() + RosetteInset - banner->x());
    QFont font = banner->font();
    int pixels = BannerPixels;
    font.setPixelSize(pixels);
    while (pixels > 8 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--pixels);
    banner->setFont(font);
    banner->setText(text);
}

} // namespace

TScoreForm::TScoreForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Score Card"));
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    setFixedSize(330, 179);

    // The picture first, so that the banner reads over it where they meet.
    Image1 = new QLabel(this);
    Image1->setGeometry(208, 12, 113, 130);
    Image1->setPixmap(XwdRes::ScoreCardPicture());

    BannerLbl = new QLabel(this);
    BannerLbl->setGeometry(8, 86, 243, 27);
    BannerLbl->setTextFormat(Qt::PlainText);
    BannerLbl->setFont(Arial(BannerPixels));
    FitBanner(BannerLbl, Image1, QString::fromLatin1(CorrectText));
    SetTextColour(BannerLbl, QPalette::WindowText, Navy);

    CheatLbl = new QLabel(QStringLiteral("(but you cheated)"), this);
    CheatLbl->setGeometry(86, 112, 86, 14);
    CheatLbl->setFont(Arial(11));
    SetTextColour(CheatLbl, QPalette::WindowText, Navy);
    CheatLbl->hide();

    auto button = [this](const char* caption, int left, int result) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(left, 148, 75, 25);
        b->setFont(Arial(11));
        SetTextColour(b, QPalette::ButtonText, Qt::black);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    // Made in tab order: Cancel, Recycle Bin, Start Over, Show Errors.
    CancelBtn = button("&Cancel", 248, CancelResult);
    DeleteBtn = button("&Recycle Bin", 168, RecycleResult);
    DeleteBtn->setEnabled(false);
    StartOverBtn = button("&Start Over", 88, StartOverResult);
    ShowErrsBtn = button("Show &Errors", 8, ShowErrorsResult);
    ShowErrsBtn->setFont(windowFont);
    ShowErrsBtn->setEnabled(false);
}

TScoreForm::~TScoreForm()
{
    if (ScoreForm == this)
        ScoreForm = nullptr;
}

void TScoreForm::reject()
{
    done(CancelResult);
}

void TScoreForm::showEvent(QShowEvent* event)
{
    // Qt sends this before the window is mapped: the celebration runs on
    // the grid before the card appears over it.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TScoreForm::FormShow()
{
    if (IsPuzzleCorrect(Puzzle)) {
        if (SoundsEnabled > 0 && SoundFX)
            SoundFX->PlaySolvedSound();
        if (XwdGameGridForm)
            XwdGameGridForm->Celebrate();
        ShowErrsBtn->setEnabled(false);
        DeleteBtn->setEnabled(true);
        SetTextColour(BannerLbl, QPalette::WindowText, Navy);
        FitBanner(BannerLbl, Image1, QString::fromLatin1(CorrectText));
        CheatLbl->setVisible(XwdGameGridForm && Game().Cheated());
    } else {
        ShowErrsBtn->setEnabled(true);
        DeleteBtn->setEnabled(false);
        SetTextColour(BannerLbl, QPalette::WindowText, Red);
        if (SoundsEnabled > 0 && SoundFX)
            SoundFX->PlayWrongSound();
        FitBanner(BannerLbl, Image1, QString::fromLatin1(IncorrectText));
        CheatLbl->hide();
    }
    // The first control in the tab order, as on every showing.
    CancelBtn->setFocus();
}
