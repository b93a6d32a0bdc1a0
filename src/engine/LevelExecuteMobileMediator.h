#pragma once
// The level executor of the mobile game; it adds nothing to the base.

#include "engine/LevelExecuteAbstractMediator.h"

namespace morvi::engine {

class LevelExecuteMobileMediator : public LevelExecuteAbstractMediator {
public:
    explicit LevelExecuteMobileMediator(GameCoreMediator& gameCoreMediator);
};

}  // namespace morvi::engine
