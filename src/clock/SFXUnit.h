#pragma once

#include "XwdSounds.h"

#include <QObject>

#include <array>
#include <memory>

class QSoundEffect;

// Plays one of the built-in sounds, WAVE_1..WAVE_7, by number.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer();
    virtual void Play(int wave) = 0;
};

// Plays the sounds through Qt Multimedia. Each sound is loaded the first
// time it is asked for. Starting a sound cuts off the one before it. A
// sound that cannot play (no audio device, a load error) is skipped without
// a word: sounds are decoration and must never hold up or upset the game.
class QtSoundPlayer : public ISoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    void Play(int wave) override;

    // The effect made for a wave so far, or nullptr; for tests.
    QSoundEffect* Effect(int wave) const;
    // The effect last started and not yet cut off, or nullptr.
    QSoundEffect* Current() const { return m_current; }

private:
    QSoundEffect* EffectFor(int wave);

    std::array<std::unique_ptr<QSoundEffect>, 7> m_effects;
    QSoundEffect* m_current = nullptr;
};

// The game's sound effects on a player (Qt Multimedia unless a test sets
// another). These always play; ISounds decides when to ask.
class TSoundFX : public QObject, public ISounds
{
    Q_OBJECT
public:
    explicit TSoundFX(QObject* parent = nullptr);
    ~TSoundFX() override;

    void SetPlayer(std::unique_ptr<ISoundPlayer> player);
    ISoundPlayer* Player() const { return m_player.get(); }

public slots:
    void PlayRevertSound() override;   // chime before going back to the saved puzzle
    void PlaySolvedSound() override;   // fanfare for a solved puzzle
    void PlayWrongSound() override;    // buzz for a wrong answer
    void PlayRevertSpeech() override;  // spoken question before going back to the saved puzzle
    void PlayErrorSound() override;    // short blip for a refused action

private:
    void Play(int wave);

    std::unique_ptr<ISoundPlayer> m_player;
};
