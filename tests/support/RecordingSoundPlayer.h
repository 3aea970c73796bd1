#pragma once

#include "SFXUnit.h"

#include <QObject>

#include <vector>

// A player that plays nothing and notes each wave asked for, in order.
class RecordingSoundPlayer : public ISoundPlayer
{
public:
    void Play(int wave) override { played.push_back(wave); }

    std::vector<int> played;
};

// Makes the program's sounds now, on a recording player, owned by owner.
inline RecordingSoundPlayer* InstallRecordingSounds(QObject* owner)
{
    auto* fx = new TSoundFX(owner);
    auto player = std::make_unique<RecordingSoundPlayer>();
    RecordingSoundPlayer* recorder = player.get();
    fx->SetPlayer(std::move(player));
    SoundFX = fx;
    return recorder;
}

// The recording player behind the installed sounds.
inline RecordingSoundPlayer& RecordedSounds()
{
    return *static_cast<RecordingSoundPlayer*>(static_cast<TSoundFX*>(SoundFX)->Player());
}
