#pragma once

#include "SFXUnit.h"

#include <vector>

// A player that plays nothing and notes each wave asked for, in order.
class RecordingSoundPlayer : public ISoundPlayer
{
public:
    void Play(int wave) override { played.push_back(wave); }

    std::vector<int> played;
};
