#pragma once
// The sound model as the level play asks for it: its plays by id go through
// the model's gate per id, like every other play by id in the game.

#include <cstdint>

#include "engine/gameLogic/ISoundModel.h"
#include "soundEngine/SoundModel.h"

namespace morvi::ingame {

class LevelPlaySounds : public engine::ISoundModel {
public:
    void _playSoundFromFactoryID(std::int32_t id) override { soundEngine::SoundModel::_playSoundFromFactoryID(id); }
};

}  // namespace morvi::ingame
