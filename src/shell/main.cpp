#include "LaunchUnit.h"
#include "SFXUnit.h"
#include "XwdApplication.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"

#include <QFont>

int main(int argc, char** argv)
{
    TXwdApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The classic dialog face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // Only what the first look shows is made now. The sounds (SoundFX), the
    // clock (GameClockForm), the printing host (MiscWin), the score card
    // (ScoreForm), the about box and the help window are made when first used.
    XwdGameMainForm = new TXwdGameMainForm;
    XwdProcs = new TXwdProcs(&app);
    SetSoundsMaker([&app]() -> ISounds* { return new TSoundFX(&app); });
    // The dictionary's command is in the first look.
    LaunchModule = new TLaunchModule(MakeDesktopToolLauncher(), &app);

    XwdGameMainForm->show();
    const int rc = app.exec();
    delete XwdGameMainForm;
    return rc;
}
