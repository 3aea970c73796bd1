// A stand-in for a linked dictionary or thesaurus: opens one window and
// appends a line to a log for each start, so tests can count the copies and
// read the arguments each was given.
//
//   lexaro_testtool --log FILE [--delay MS] [--title TEXT] [anything else...]
//
// The log line is "<pid>" followed by each argument, tab-separated.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    // Taken before Qt removes the options it knows (such as --title).
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QApplication app(argc, argv);
    QString log, title = QStringLiteral("Lexaro test tool");
    int delay = 0;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--log"))
            log = args[i + 1];
        else if (args[i] == QLatin1String("--delay"))
            delay = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--title"))
            title = args[i + 1];
    }
    if (!log.isEmpty()) {
        QFile f(log);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((QStringList(QString::number(app.applicationPid())) + args).join(QLatin1Char('\t')).toUtf8()
                    + '\n');
    }
    QWidget window;
    window.setWindowTitle(title);
    window.resize(240, 120);
    QTimer::singleShot(delay, &window, [&window] { window.show(); });
    return app.exec();
}
