#include "LaunchUnit.h"
#include "XwdApplication.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdInstance.h"
#include "XwdSounds.h"

#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <QUrl>

#include <utility>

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

    // Only what the first look shows is made now. The sounds (SoundFX), the
    // clock (GameClockForm), the printing host (MiscWin), the score card
    // (ScoreForm), the about box and the help window are made when first used.
    XwdGameMainForm = new TXwdGameMainForm;
    XwdProcs = new TXwdProcs(&app);
    SetSoundsMaker([&app]() -> ISounds* {
        // Tried once: without the module the game goes on silent.
        static bool tried = false;
        if (std::exchange(tried, true))
            return nullptr;
        return LoadSoundsModule(&app, QCoreApplication::applicationDirPath());
    });
    // The dictionary's command is in the first look.
    LaunchModule = new TLaunchModule(MakeDesktopToolLauncher(), &app);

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
