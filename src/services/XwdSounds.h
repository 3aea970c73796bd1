#pragma once
// The game's sound effects as the game asks for them. Whether a sound plays,
// and which one, is decided here from SoundsEnabled; an implementation only
// plays (the program's own lives with the clock, on Qt Multimedia).

#include <functional>

class ISounds {
public:
    // Inline, so that the sounds module loaded on first use needs nothing
    // of the services.
    virtual ~ISounds() = default;

    // Silent while SoundsEnabled is 0.
    void Error();  // a refused action
    void Solved(); // a solved puzzle
    void Wrong();  // a wrong answer
    // Before going back to the saved puzzle: the chime, or at 2 the question spoken.
    void Revert();

    // These always play.
    virtual void PlayRevertSound() = 0;
    virtual void PlaySolvedSound() = 0;
    virtual void PlayWrongSound() = 0;
    virtual void PlayRevertSpeech() = 0;
    virtual void PlayErrorSound() = 0;
};

// The program's sounds; nullptr until made. Not owned here.
extern ISounds* SoundFX;

// Makes the program's sounds when they are first asked for.
void SetSoundsMaker(std::function<ISounds*()> make);

// SoundFX, made on first use; without it and a maker, sounds that play nothing.
ISounds& Sounds();

class QObject;
class QString;
// The program's sounds from the module lexaro-game-sounds, which holds Qt
// Multimedia: beside the program (a build) or in its library folder (an
// installed program). nullptr, and one warning, when it cannot be loaded.
ISounds* LoadSoundsModule(QObject* parent, const QString& programDir);
