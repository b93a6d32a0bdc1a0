#pragma once
// Every sound the game plays, by sound name: an element that carries only the
// name and the decoded sound. Built once by the sound loaders, then owned by
// the sound model and read by both engines.

#include <memory>
#include <string>
#include <unordered_map>

#include "soundEngine/core/SoundElement.h"

namespace morvi::soundEngine {

using SoundDatabase = std::unordered_map<std::string, std::unique_ptr<SoundElement>>;

}  // namespace morvi::soundEngine
