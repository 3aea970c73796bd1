// The yardstick for the game's start-up: the least a Qt Widgets program with
// the game's first look needs (a main window, a menu bar and an MDI area),
// built with the same compiler and flags.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Window"));
    for (const char* title : {"&Puzzle", "&Options", "&Tools", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    window.setCentralWidget(new QMdiArea);
    window.show();
    return app.exec();
}
