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

// The screen's fonts made again, for objects made from now on: other tests of
// this program put their own in. Fields made before end with it.
inline void remakeFonts() {
    popUp::test::DialogScreen& screen = dialogScreen();
    fonts::GFont::_init(true, screen.engine, screen.renderer->textures(), popUp::test::buildRoot() / "asset" / "fonts");
}

}  // namespace morvi::controller::test
