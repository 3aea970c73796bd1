#include "XwdSounds.h"

#include "XwdGameProcsUnit.h"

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

ISounds::~ISounds() = default;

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
    if (!SoundFX && Maker())
        SoundFX = Maker()();
    if (SoundFX)
        return *SoundFX;
    static TSilence silence;
    return silence;
}
