/*
 * Passes the game-core mediator on to the base, which does all the work.
 */
#include "engine/LevelExecuteMobileMediator.h"

namespace morvi::engine {

LevelExecuteMobileMediator::LevelExecuteMobileMediator(GameCoreMediator& gameCoreMediator)
    : LevelExecuteAbstractMediator(gameCoreMediator) {}

}  // namespace morvi::engine
