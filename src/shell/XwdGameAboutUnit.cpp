/*
 * Builds a fixed-size about dialog from absolutely placed pictures, plain-text labels and a
 * clickable mail link. The constructor sizes each text label to its text only after all fonts are
 * set. TXwdLinkLabel turns a left click released over it, or Space or Enter while it has focus,
 * into its Clicked signal, which the form answers by opening the contact link in the desktop mail
 * handler. Each time the dialog is shown it recentres itself on its screen and gives OK the focus.
 */
#include "XwdGameAboutUnit.h"

#include "XwdResources.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

TXwdGameAboutForm* XwdGameAboutForm = nullptr;

const char* const TXwdGameAboutForm::SupportAddress = "lexaro-support@example.com";
const char* const TXwdGameAboutForm::ContactLink =
    "mailto:lexaro-support@example.com?subject=Lexaro%206%20Game%20Edition%20DEMO";

namespace {

QFont ArialPixels(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A plain-text label at its place, as wide and high as its text.
QLabel* TextAt(QWidget* parent, const char* text, int left, int top)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

} // namespace

TXwdLinkLabel::TXwdLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
}

void TXwdLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the label before release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

void TXwdLinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Returning without calling the base handler keeps the key event accepted, so it does not
    // travel on to the dialog and fire the default OK button as well.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit Clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

TXwdGameAboutForm::TXwdGameAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("About Lexaro 6 Game Edition DEMO"));
    // Every child below is placed at fixed pixel coordinates inside this size.
    setFixedSize(339, 254);

    Image1 = new QLabel(this);
    Image1->setPixmap(XwdRes::AboutLogo());
    Image1->setGeometry(6, 12, 73, 77);
    NameImage = new QLabel(this);
    NameImage->setPixmap(XwdRes::AboutName());
    NameImage->setGeometry(68, 12, 241, 56);

    TmLbl = TextAt(this, "TM", 294, 23);
    TmLbl->setFont(ArialPixels(9));
    QPalette black = TmLbl->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    TmLbl->setPalette(black);
    EditionLbl = TextAt(this, "G A M E     E D I T I O N     D E M O", 74, 62);
    EditionLbl->setFont(ArialPixels(13, true));
    // The program runs here; the line names this platform.
    PlatformLbl = TextAt(this, "Crossword puzzles for Linux", 76, 84);
    VersionLbl = TextAt(this, "Version 6.0  (build 6.0.3)", 76, 100);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(75, 156, 250, 2);

    QuestionLbl = TextAt(this, "Got a question? E-mail", 76, 168);
    QuestionLbl->setFont(ArialPixels(11));
    MailLbl = new TXwdLinkLabel(QString::fromLatin1(SupportAddress), this);
    QFont mailFont = ArialPixels(11);
    mailFont.setUnderline(true);
    MailLbl->setFont(mailFont);
    MailLbl->move(187, 168);
    connect(MailLbl, &TXwdLinkLabel::Clicked, this, &TXwdGameAboutForm::MailLblClick);

    // Sized here, after every setFont call, so each label is measured in its final font; sizing
    // inside TextAt would use the default font. The cast gives the list a single element type.
    for (QLabel* l : {TmLbl, EditionLbl, PlatformLbl, VersionLbl, QuestionLbl, static_cast<QLabel*>(MailLbl)})
        l->adjustSize();

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setGeometry(248, 221, 75, 25);
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TXwdGameAboutForm::MailLblClick()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(ContactLink)));
}

void TXwdGameAboutForm::showEvent(QShowEvent* event)
{
    // The base handler runs first so that frameGeometry includes the window frame when the centre
    // is taken; a dialog with no screen yet falls back to the primary one.
    QDialog::showEvent(event);
    // Centred on the screen, frame and all.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    OkBtn->setFocus();
}
