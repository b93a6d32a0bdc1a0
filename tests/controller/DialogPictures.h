#pragma once
// The dialogs' test screen for the controller's tests. Other fixtures of this
// program take the pictures and layout away when they end; this puts the
// dialogs' screen's back before each use.

#include <cstdint>
#include <map>
#include <string_view>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/PositionManager.h"
#include "popUp/DialogScreen.h"
#include "support/GuiWorld.h"
#include "support/TestStateListener.h"

namespace morvi::controller::test {

inline popUp::test::DialogScreen& dialogScreen() {
    popUp::test::DialogScreen& screen = popUp::test::DialogScreen::get();
    // Taken the first time, while the screen's pictures are in place.
    static const std::map<std::string_view, std::int32_t> ids = [] {
        std::map<std::string_view, std::int32_t> m;
        for (const auto& [name, field] : config::BitmapkontextNames::_fields()) m[name] = *field;
        return m;
    }();
    for (const auto& [name, field] : config::BitmapkontextNames::_fields()) *field = ids.at(name);
    config::GraphicsDatabase::_setDatabase(screen.atlases->database());
    gui::PositionManager::_init(popUp::test::DialogScreen::W, popUp::test::DialogScreen::H, 1);
    return screen;
}

// The screen's fonts, unless they stand already: a test that put its own in
// has them taken away at its end.
inline void screenFonts() {
    popUp::test::DialogScreen& screen = dialogScreen();
    testsupport::GuiWorld::fonts(screen.engine, screen.renderer->textures());
}

// A world made once on the screen's fonts and kept for the run: what it set
// up stays from test to test.
template <class World>
World* keptWorld() {
    screenFonts();
    auto* world = new World();
    testsupport::TestStateListener::keepFromNow();
    return world;
}

}  // namespace morvi::controller::test
