#include "SFXUnit.h"

#include "XwdResources.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {

enum Wave {
    RevertChime = 1,
    SolvedFanfare = 2,
    WrongBuzz = 3,
    RevertSpeech = 6,
    ErrorBlip = 7,
};

}  // namespace

ISoundPlayer::~ISoundPlayer() = default;

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

QSoundEffect* QtSoundPlayer::Effect(int wave) const
{
    if (wave < 1 || wave > int(m_effects.size()))
        return nullptr;
    return m_effects[wave - 1].get();
}

QSoundEffect* QtSoundPlayer::EffectFor(int wave)
{
    auto& slot = m_effects[wave - 1];
    if (!slot) {
        slot = std::make_unique<QSoundEffect>();
        // Loads in the background; play() before it is ready is kept and
        // carried out once the sound has loaded.
        slot->setSource(XwdRes::WaveUrl(wave));
    }
    return slot.get();
}

void QtSoundPlayer::Play(int wave)
{
    if (wave < 1 || wave > int(m_effects.size()))
        return;

    // One sound at a time: the new one replaces whatever is still going.
    if (m_current) {
        m_current->stop();
        m_current = nullptr;
    }

    // Without an output there is nothing to play on; asking anyway only
    // fills the log with warnings.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;

    QSoundEffect* effect = EffectFor(wave);
    if (effect->status() == QSoundEffect::Error)
        return;
    // Follow the user's choice of output if it changed since the last time.
    if (effect->audioDevice() != output)
        effect->setAudioDevice(output);
    effect->play();
    m_current = effect;
}

TSoundFX::TSoundFX(QObject* parent)
    : QObject(parent), m_player(std::make_unique<QtSoundPlayer>())
{
}

TSoundFX::~TSoundFX()
{
    if (SoundFX == this)
        SoundFX = nullptr;
}

void TSoundFX::SetPlayer(std::unique_ptr<ISoundPlayer> player)
{
    m_player = std::move(player);
}

void TSoundFX::Play(int wave)
{
    if (m_player)
        m_player->Play(wave);
}

void TSoundFX::PlayRevertSound() { Play(RevertChime); }
void TSoundFX::PlaySolvedSound() { Play(SolvedFanfare); }
void TSoundFX::PlayWrongSound() { Play(WrongBuzz); }
void TSoundFX::PlayRevertSpeech() { Play(RevertSpeech); }
void TSoundFX::PlayErrorSound() { Play(ErrorBlip); }
