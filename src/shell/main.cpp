#include "SFXUnit.h"
#include "ScoreUnit.h"
#include "XwdGameClockUnit.h"
#include "XwdApplication.h"
#include "XwdGameMainUnit.h"
#include "XwdGameMiscUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdInstance.h"

#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <QUrl>

int main(int argc, char** argv)
{
    TXwdApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The classic dialog face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // A puzzle named on the command line (the desktop's "open with") goes to
    // the game already running, if there is one.
    QStringList files;
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        const QString path = arg.startsWith(QLatin1String("file:")) ? QUrl(arg).toLocalFile() : arg;
        if (!path.isEmpty())
            files << QFileInfo(path).absoluteFilePath();
    }
    if (TXwdInstance::HandOver(files))
        return 0;
    TXwdInstance instance;
    instance.Listen();

    // Created in this order; only the main window is shown.
    XwdGameMainForm = new TXwdGameMainForm;
    XwdProcs = new TXwdProcs(&app);
    SoundFX = new TSoundFX(&app);
    GameClockForm = new TGameClockForm(XwdGameMainForm);
    MiscWin = new TMiscWin(&app);
    ScoreForm = new TScoreForm(XwdGameMainForm);

    XwdGameMainForm->show();
    QObject::connect(&instance, &TXwdInstance::FilesRequested, XwdGameMainForm,
                     &TXwdGameMainForm::OpenRequested);
    if (!files.isEmpty())
        QTimer::singleShot(0, XwdGameMainForm, [files]() {
            RunGuarded([&files]() { XwdGameMainForm->OpenRequested(files); });
        });
    const int rc = app.exec();
    delete XwdGameMainForm;
    return rc;
}
