#pragma once
// What the application base has made once start-up reaches its final steps,
// handed to the controllers in one piece: the platform, the stages, the GUI,
// the stores and the profile, the level database, the game core and sound.
// Everything here lives until the application ends.

#include <string>

#include "engine/GameCoreMediator.h"
#include "foundation/GlobalStage.h"
#include "graphics/skins/SkinManager.h"
#include "gstage/GStageII.h"
#include "gui/GUIManager.h"
#include "gui/TutorialViewPortManager.h"
#include "loaders/MainDataBase.h"
#include "platform/render/Node.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TtfTextEngine.h"
#include "playerProfile/PlayerProfile.h"
#include "playerProfile/PlayerSession.h"
#include "playerProfile/storage/LocalStorage.h"
#include "soundEngine/SoundModel.h"
#include "utils/connection/ConectionStatusRegister.h"

namespace morvi::app {

struct AppServices {
    platform::Runtime& runtime;
    platform::Renderer& renderer;
    platform::TtfTextEngine& textEngine;
    // The desktop's command line; none on a device.
    const platform::CommandLine* options;
    // The in-game stage (pieces, effects) and the stage hub.
    gstage::GStageII& stage;
    foundation::GlobalStage& hub;
    gui::GUIManager& gui;
    platform::Node& guiNode;
    gui::TutorialViewPortManager& spotlight;
    playerProfile::LocalStorage& stores;
    playerProfile::PlayerProfile& profile;
    playerProfile::PlayerSession& session;
    loaders::MainDataBase& database;
    engine::GameCoreMediator& gameCore;
    soundEngine::SoundModel& sound;
    graphics::SkinManager& skins;
    // The id of the skin the game shows now.
    const std::string& skin;
    // Everything that follows the connection's state registers here.
    utils::ConectionStatusRegister& connectionStatus;
};

}  // namespace morvi::app
