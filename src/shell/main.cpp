#include "LaunchUnit.h"
#include "SFXUnit.h"
#include "ScoreUnit.h"
#include "XwdGameClockUnit.h"
#include "XwdApplication.h"
#include "XwdGameMainUnit.h"
#include "XwdGameMiscUnit.h"
#include "XwdGamePrefUnit.h"
#include "XwdGameProcsUnit.h"

#include <QFont>

int main(int argc, char** argv)
{
    TXwdApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The classic dialog face; Liberation Sans has Arial's metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // Created in this order; only the main window is shown.
    XwdGameMainForm = new TXwdGameMainForm;
    XwdProcs = new TXwdProcs(&app);
    SoundFX = new TSoundFX(&app);
    // The about box and the help window are made when first asked for.
    GameClockForm = new TGameClockForm(XwdGameMainForm);
    LaunchModule = new TLaunchModule(MakeDesktopToolLauncher(), &app);
    MiscWin = new TMiscWin(&app);
    ScoreForm = new TScoreForm(XwdGameMainForm);
    XwdGamePrefForm = new TXwdGamePrefForm(XwdGameMainForm);

    XwdGameMainForm->show();
    const int rc = app.exec();
    delete XwdGameMainForm;
    return rc;
}
