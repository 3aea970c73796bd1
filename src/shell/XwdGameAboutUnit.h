#pragma once
// The about box: the program's name, version and a mail link for questions.

#include <QDialog>
#include <QLabel>

class QPushButton;

// A label that acts as a link: blue, underlined, a pointing hand, and
// activated by a click or, with the focus, by Space or Enter.
class TXwdLinkLabel : public QLabel {
    Q_OBJECT
public:
    TXwdLinkLabel(const QString& text, QWidget* parent);
signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TXwdGameAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TXwdGameAboutForm(QWidget* parent = nullptr);

    QLabel* Image1;      // the program's emblem
    QLabel* NameImage;   // the program's name as a picture
    QLabel* TmLbl;
    QLabel* EditionLbl;
    QLabel* PlatformLbl;
    QLabel* VersionLbl;
    QFrame* Bevel1;
    QLabel* QuestionLbl;
    TXwdLinkLabel* MailLbl;
    QPushButton* OkBtn;

    static const char* const SupportAddress; // shown
    static const char* const ContactLink;    // what the link opens

    // Opens a mail to the contact address in the user's mail program.
    void MailLblClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// Made when first asked for.
extern TXwdGameAboutForm* XwdGameAboutForm;
