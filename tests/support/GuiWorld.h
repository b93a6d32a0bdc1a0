#pragma once
// The static GUI world every GUI test stands on, set up one way: the shared
// pools (built once per program, their planes' random source the one a test
// puts in, 0.5 otherwise), the game's layout table over a stage, the fonts and
// the texture ids. Between tests the test state listener takes back what a
// test set up; fonts that a world kept for the whole run made stay (the
// localisation service holds their fields for good), so a test takes those
// rather than making its own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/TtfTextEngine.h"
#include "support/ShippedAtlases.h"

namespace morvi::testsupport {

class GuiWorld {
public:
    GuiWorld() = delete;

    static std::filesystem::path fontFolder() { return ShippedAtlases::buildRoot() / "asset" / "fonts"; }

    // The planes' random source from now to the end of the test.
    static std::function<double()>& planeRandom() {
        static std::function<double()> random;
        return random;
    }
    static void pools() {
        if (gui::StaticManager::spritePool()) return;
        gui::StaticManager::_init([] { return planeRandom() ? planeRandom()() : 0.5; });
    }

    // The game's layout table over a stage of that size (zoom: stage pixels per layout pixel).
    static void layout(std::int32_t width, std::int32_t height, double zoom = 1) {
        gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
        gui::PositionManager::_init(width, height, zoom);
    }

    // The shipped fonts on the engine and registry given, unless a world kept
    // for the run has put its own in.
    static void fonts(platform::TtfTextEngine& engine, platform::TextureRegistry& textures, bool advanced = true) {
        const auto* installed = fonts::GFont::m_managerText.get();
        if (!installed || installed != standingFonts()) fonts::GFont::_init(advanced, engine, textures, fontFolder());
    }
    // The text manager that stood when the test began (the state listener
    // notes it); others were made during the test, on engines it may have
    // dropped already.
    static const void*& standingFonts() {
        static const void* standing = nullptr;
        return standing;
    }

    // Every texture id of the game, each a plain picture of its size (40 x 40
    // unless listed), in a database made and installed on the registry.
    static std::shared_ptr<gstage::GraphicsDatabase> pictures(
        platform::TextureRegistry& textures, const std::map<std::string_view, std::pair<int, int>>& sizes = {}) {
        auto db = std::make_shared<gstage::GraphicsDatabase>(textures);
        for (const auto& [name, id] : config::BitmapkontextNames::_fields()) {
            const auto found = sizes.find(name);
            const auto size = found == sizes.end() ? std::pair<int, int>{40, 40} : found->second;
            *id = db->_addTexture(std::string(name),
                                  textures.createTexture(std::string(name), platform::test::solidPicture(size.first, size.second)));
        }
        config::GraphicsDatabase::_setDatabase(db);
        return db;
    }
};

}  // namespace morvi::testsupport
