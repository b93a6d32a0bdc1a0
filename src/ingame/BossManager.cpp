/*
 * Picks one boss class by the position of a level id in BOSS_LEVELS and sets the new boss up with
 * the services that _init stored, so _init has to come first.
 */
#include "ingame/BossManager.h"

#include "ingame/Boss1_1.h"
#include "ingame/Boss1_2.h"
#include "ingame/Boss1_3.h"
#include "ingame/Boss2_1.h"
#include "ingame/Boss2_2.h"
#include "ingame/Boss2_3.h"

namespace morvi::ingame {

bool BossManager::_isBossInLevel(const std::string& levelId) { return engine::BossRoster::_isBossLevel(levelId); }

void BossManager::_init(engine::GameCoreMediator* gameCore, gstage::IGstageII* gStage,
                        engine::GameLogicClassic* gameLogic, gui::GUIManager* guiManager,
                        playerProfile::PlayerProfile* playerProfile, platform::Runtime* runtime) {
    s_gameCore = gameCore;
    s_gStage = gStage;
    s_gameLogic = gameLogic;
    s_guiManager = guiManager;
    s_playerProfile = playerProfile;
    s_runtime = runtime;
}

std::unique_ptr<BossAbstract> BossManager::_getBoosMediator(const std::string& levelId) {
    // These three are dereferenced below, so a null one means no boss; the stage, GUI manager and
    // profile are passed on as pointers and may be null here.
    if (!s_gameCore || !s_gameLogic || !s_runtime) return nullptr;
    std::unique_ptr<BossAbstract> boss;
    if (levelId == BOSS_LEVELS[0]) boss = std::make_unique<Boss1_1>();
    else if (levelId == BOSS_LEVELS[1]) boss = std::make_unique<Boss1_2>();
    else if (levelId == BOSS_LEVELS[2]) boss = std::make_unique<Boss1_3>();
    else if (levelId == BOSS_LEVELS[3]) boss = std::make_unique<Boss2_1>();
    else if (levelId == BOSS_LEVELS[4]) boss = std::make_unique<Boss2_2>();
    else if (levelId == BOSS_LEVELS[5]) boss = std::make_unique<Boss2_3>();
    // An id outside the six leaves boss null, which is returned without set-up.
    if (boss) boss->_init(*s_gameCore, s_gStage, *s_gameLogic, s_guiManager, s_playerProfile, *s_runtime);
    return boss;
}

}  // namespace morvi::ingame
