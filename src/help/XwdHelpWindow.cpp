/*
 * Reads a compiled help collection through QHelpEngine and shows it as a contents tree and a
 * keyword index beside a page browser. TXwdHelpBrowser fetches qthelp pages from the engine and
 * hands links with any other scheme to the desktop. TXwdHelpWindow builds no widgets until Load
 * has opened the collection read-only, checked that every registered documentation's file exists,
 * and taken the first namespace as its root. ShowContents and ShowIndex use Tabs, Browser and
 * Engine, so they need a Load that returned true.
 */
#include "XwdHelpWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

const char* const TXwdHelpWindow::Title = "Lexaro 6 Game Help";
const char* const TXwdHelpWindow::StartPage = "index.html";

TXwdHelpBrowser::TXwdHelpBrowser(QHelpEngine* engine, QWidget* parent)
    : QTextBrowser(parent), FEngine(engine)
{
    // Links are followed here: QTextBrowser would hand the help pages'
    // own links to the desktop.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TXwdHelpBrowser::AnchorClicked);
}

// Pages, images and stylesheets under qthelp come from the collection through the engine; any
// other scheme gets QTextBrowser's own loading.
QVariant TXwdHelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == QLatin1String("qthelp"))
        return FEngine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

void TXwdHelpBrowser::AnchorClicked(const QUrl& link)
{
    const QUrl target = source().resolved(link);
    if (target.scheme() == QLatin1String("qthelp"))
        setSource(target);
    else
        QDesktopServices::openUrl(target);
}

// Only the path is kept here; every widget pointer stays null until a successful Load.
TXwdHelpWindow::TXwdHelpWindow(const QString& collectionFile, QWidget* parent)
    : QWidget(parent, Qt::Window), Engine(nullptr), Tabs(nullptr), KeywordEdit(nullptr),
      Browser(nullptr), FCollectionFile(collectionFile)
{
    setWindowTitle(QString::fromLatin1(Title));
    resize(820, 580);
}

bool TXwdHelpWindow::Load()
{
    // A second Load returns true without rebuilding the window.
    if (Engine)
        return true;
    // Checked first: opening a collection that is not there would create it.
    if (!QFileInfo(FCollectionFile).isFile())
        return false;
    auto* engine = new QHelpEngine(FCollectionFile, this);
    engine->setReadOnly(true);
    // When setupData fails the list is empty, which makes found false.
    const QStringList spaces = engine->setupData() ? engine->registeredDocumentations() : QStringList();
    bool found = !spaces.isEmpty();
    // Every namespace must have its file: with two registered and one file missing, found ends
    // false. An empty list never sets found to true.
    for (const QString& ns : spaces)
        found = found && QFileInfo(engine->documentationFileName(ns)).isFile();
    if (!found) {
        // Deleting the engine leaves Engine null, so a later Load can try again.
        delete engine;
        return false;
    }
    Engine = engine;
    FRoot = QUrl(QStringLiteral("qthelp://%1/doc/").arg(spaces.first()));
    BuildWindow();
    return true;
}

void TXwdHelpWindow::BuildWindow()
{
    Browser = new TXwdHelpBrowser(Engine, this);

    auto tool = [this](QStyle::StandardPixmap picture, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(picture));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    QToolButton* back = tool(QStyle::SP_ArrowBack, QStringLiteral("Back"));
    QToolButton* forward = tool(QStyle::SP_ArrowForward, QStringLiteral("Forward"));
    QToolButton* home = tool(QStyle::SP_DirHomeIcon, QStringLiteral("Contents page"));
    // These stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, this, [this] { Browser->setSource(FRoot.resolved(QUrl(QString::fromLatin1(StartPage)))); });
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);

    QHelpContentWidget* contents = Engine->contentWidget();
    connect(contents, &QHelpContentWidget::linkActivated, Browser, [this](const QUrl& url) { Browser->setSource(url); });
    // The tree is expanded when the content model reports that its contents have been created.
    connect(Engine->contentModel(), &QHelpContentModel::contentsCreated, contents, &QTreeView::expandAll);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* prompt = new QLabel(QStringLiteral("&Look for:"), indexPage);
    KeywordEdit = new QLineEdit(indexPage);
    prompt->setBuddy(KeywordEdit);
    QHelpIndexWidget* index = Engine->indexWidget();
    indexLayout->addWidget(prompt);
    indexLayout->addWidget(KeywordEdit);
    indexLayout->addWidget(index, 1);
    // The index is filtered on each keystroke, and Return opens the highlighted entry.
    connect(KeywordEdit, &QLineEdit::textChanged, index, [index](const QString& text) { index->filterIndices(text); });
    connect(KeywordEdit, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, Browser,
            [this](const QHelpLink& document, const QString&) { Browser->setSource(document.url); });
    // A keyword that leads to several documents opens the first one.
    connect(index, &QHelpIndexWidget::documentsActivated, Browser,
            [this](const QList<QHelpLink>& documents, const QString&) {
                if (!documents.isEmpty())
                    Browser->setSource(documents.first().url);
            });

    Tabs = new QTabWidget(this);
    Tabs->addTab(contents, QStringLiteral("&Contents"));
    Tabs->addTab(indexPage, QStringLiteral("&Index"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    // The browser takes any extra width when the window is resized; 240 and 580 are only the
    // starting widths.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 580});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
}

void TXwdHelpWindow::ShowStartPageOnce()
{
    // The start page is loaded only while the browser has shown nothing, so reopening the window
    // keeps the last page read.
    if (Browser->source().isEmpty())
        Browser->setSource(FRoot.resolved(QUrl(QString::fromLatin1(StartPage))));
    show();
    raise();
    activateWindow();
}

void TXwdHelpWindow::ShowContents()
{
    Tabs->setCurrentIndex(0);
    // Navigating first makes the empty-source check in ShowStartPageOnce a no-op, so this always
    // lands on the start page.
    Browser->setSource(FRoot.resolved(QUrl(QString::fromLatin1(StartPage))));
    ShowStartPageOnce();
    Engine->contentWidget()->setFocus();
}

void TXwdHelpWindow::ShowIndex(const QString& keyword)
{
    Tabs->setCurrentIndex(1);
    KeywordEdit->setText(keyword);
    // Called directly as well, so the list is filtered even when setText leaves the text unchanged
    // and emits no textChanged.
    Engine->indexWidget()->filterIndices(keyword);
    ShowStartPageOnce();
    KeywordEdit->setFocus();
}
