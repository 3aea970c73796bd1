#pragma once
// The program's help window: the help collection's table of contents and
// keyword index beside a page browser.

#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

// Shows pages of the help collection; links elsewhere go to the desktop.
class TXwdHelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    TXwdHelpBrowser(QHelpEngine* engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void AnchorClicked(const QUrl& link);
    QHelpEngine* FEngine;
};

class TXwdHelpWindow : public QWidget {
    Q_OBJECT
public:
    // Reads nothing yet: Load does.
    explicit TXwdHelpWindow(const QString& collectionFile, QWidget* parent = nullptr);

    // Opens the collection (never writing to it); false when it is missing
    // or holds no documentation whose file is there.
    bool Load();
    // Shows the window at the table of contents and the start page.
    void ShowContents();
    // Shows the window at the keyword index, looking for keyword.
    void ShowIndex(const QString& keyword);

    QHelpEngine* Engine;
    QTabWidget* Tabs;        // "Contents" and "Index"
    QLineEdit* KeywordEdit;  // above the index
    TXwdHelpBrowser* Browser;

    static const char* const Title;
    static const char* const StartPage; // relative to the documentation's root

private:
    void BuildWindow();
    void ShowStartPageOnce();
    QString FCollectionFile;
    QUrl FRoot;
};
