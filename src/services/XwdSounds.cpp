/*
 * Decides from SoundsEnabled whether a sound plays, and which one. On its first call with SoundFX
 * unset, Sounds() makes SoundFX through the maker from SetSoundsMaker, and falls back to one
 * shared silent implementation. LoadSoundsModule looks for the sounds library in two folders
 * relative to programDir and makes the sounds through its LexaroMakeSounds entry.
 */
#include "XwdSounds.h"

#include "XwdGameProcsUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

ISounds* SoundFX = nullptr;

namespace {

std::function<ISounds*()>& Maker()
{
    static std::function<ISounds*()> make;
    return make;
}

class TSilence : public ISounds {
public:
    void PlayRevertSound() override {}
    void PlaySolvedSound() override {}
    void PlayWrongSound() override {}
    void PlayRevertSpeech() override {}
    void PlayErrorSound() override {}
};

} // namespace

void ISounds::Error()
{
    if (SoundsEnabled > 0)
        PlayErrorSound();
}

void ISounds::Solved()
{
    if (SoundsEnabled > 0)
        PlaySolvedSound();
}

void ISounds::Wrong()
{
    if (SoundsEnabled > 0)
        PlayWrongSound();
}

void ISounds::Revert()
{
    // At 1 the chime plays, at 2 or more the spoken question, and at 0 or below nothing.
    if (SoundsEnabled == 1)
        PlayRevertSound();
    else if (SoundsEnabled > 1)
        PlayRevertSpeech();
}

void SetSoundsMaker(std::function<ISounds*()> make)
{
    Maker() = std::move(make);
}

ISounds& Sounds()
{
    // A maker that returns nullptr is called again on the next call, and silence is returned until
    // then.
    if (!SoundFX && Maker())
        SoundFX = Maker()();
    if (SoundFX)
        return *SoundFX;
    static TSilence silence;
    return silence;
}

ISounds* LoadSoundsModule(QObject* parent, const QString& programDir)
{
    using TMake = ISounds* (*)(QObject*);
    const QString name = QStringLiteral("lexaro-game-sounds.so");
    QString errors;
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(LEXARO_SOUNDS_FROM_PROGRAM)}) {
        const QString path = QDir::cleanPath(QDir(programDir).filePath(folder + QLatin1Char('/') + name));
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (auto make = reinterpret_cast<TMake>(module.resolve("LexaroMakeSounds")))
            return make(parent); // the module stays loaded for the program's life
        // Only a file that exists but lacks the entry adds a reason, so the warning can carry
        // none.
        errors += QLatin1Char(' ') + module.errorString();
    }
    qWarning("No sounds: %s cannot be loaded.%s", qPrintable(name), qPrintable(errors));
    return nullptr;
}
