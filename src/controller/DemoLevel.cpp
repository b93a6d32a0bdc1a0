/*
 * Starts the game directly in one level named on the command line and logs how it ended. _check
 * looks the level up before start-up in a database it decodes for itself, while _open uses the
 * running game's database and its level executor. The DemoLevel object only holds the connection
 * to the executor's completion signal. _skinId also serves the other developer views.
 */
#include "controller/DemoLevel.h"

#include <algorithm>
#include <cctype>

#include "app/MainAbstract.h"
#include "controller/MainMobilePreview.h"
#include "graphics/skins/SkinManager.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/MainDataBase.h"
#include "loaders/vo/levelDef/LevelDef.h"
#include "platform/data/RegularFile.h"
#include "platform/debug/debugLog.h"
#include "platform/runtime/AssetLoader.h"

namespace morvi::controller {

std::string DemoLevel::_skinId(const std::string& option) {
    std::string id = option;
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for non-ASCII input.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (id == "SHAPE") id = graphics::SkinManager::SHAPE;
    for (const std::string* skin : {&graphics::SkinManager::CLASSIC, &graphics::SkinManager::ALIEN,
                                    &graphics::SkinManager::TECHNIC, &graphics::SkinManager::POOP,
                                    &graphics::SkinManager::CANDY, &graphics::SkinManager::SHAPE})
        if (id == *skin) return id;
    // Callers read the empty result in two ways: _open keeps the current skin, and
    // DemoRegistry::_check reports an error if an option was given.
    return {};
}

bool DemoLevel::_check(const platform::CommandLine& options, std::string& error) {
    std::vector<std::uint8_t> file;
    const auto path = platform::AssetLoader::assetRoot() / app::MainAbstract::MAIN_LEVELS_EXPORTED_URL;
    if (platform::RegularFile::read(path, loaders::LevelLoaderBin::MAX_DATABASE_BYTES, file) !=
        platform::RegularFile::Result::Read)
        return true;
    const std::optional<loaders::CategoryList> categories = loaders::LevelLoaderBin::decodeDatabaseFile(file);
    if (!categories) return true;
    const loaders::MainDataBase database(*categories);
    // The cast also turns down an id that belongs to some other kind of database object.
    if (std::dynamic_pointer_cast<loaders::LevelDef>(database._getObject(options.demoLevel))) return true;
    error = "there is no level '" + options.demoLevel + "' in the level database";
    return false;
}

// The listener captures nothing, so it does not depend on this object's address; it ends when
// m_completedSlot is destroyed.
DemoLevel::DemoLevel(engine::LevelExecuteMobileMediator& executor) {
    m_completedSlot = executor.SIGNAL_LEVEL_COMPLETED.connect(
        [](const std::string& levelID, const std::string&, const std::string& newAchievements, bool, bool victory, bool,
           bool, const engine::LevelExecuteAbstractMediator::Golds&, bool, bool) {
            platform::debugLog("demo", "level %s %s, rank %s", levelID.c_str(), victory ? "won" : "lost",
                               newAchievements.c_str());
        });
}

bool DemoLevel::_open(MainMobilePreview& game, const platform::CommandLine& options) {
    engine::LevelExecuteMobileMediator* executor = game._getLevelExecute();
    if (!executor) return false;
    const app::AppServices services = game._services();
    // Looked up again because _check also returns true when the file could not be read or decoded.
    if (!std::dynamic_pointer_cast<loaders::LevelDef>(services.database._getObject(options.demoLevel))) {
        platform::debugLog("demo", "there is no level '%s' in the level database", options.demoLevel.c_str());
        return false;
    }
    // The skin was checked before start-up.
    if (const std::string skin = _skinId(options.skin); !skin.empty()) game._changeSkin(skin);
    // The skin and the listener are both in place before the level is selected, so the level
    // starts in the right skin and its result is not missed.
    game._keepDemoView(std::make_shared<DemoLevel>(*executor));
    executor->_selectedLevelIdFromMainMenu(options.demoLevel);
    return true;
}

}  // namespace morvi::controller
