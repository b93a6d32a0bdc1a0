// The stage's static state kept across tests: the texture ids and database,
// the layout table and calculator, the text managers and their font settings, the planes' random source.
// The layout table, which cannot be read back, goes back to the game's own
// while a layout stands and to none otherwise.

#include <cstdint>
#include <optional>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "fonts/MTextFieldManager.h"
#include "gstage/ButtonPlaceManager.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "support/GuiWorld.h"
#include "support/TestStateListener.h"

namespace morvi::testsupport {
namespace {

std::vector<std::int32_t> textureIds() {
    std::vector<std::int32_t> ids;
    for (const auto& field : config::BitmapkontextNames::_fields()) ids.push_back(*field.second);
    return ids;
}

[[maybe_unused]] const bool kept = TestStateListener::keep(3, [] {
    GuiWorld::standingFonts() = fonts::GFont::m_managerText.get();
    return [ids = textureIds(), database = config::GraphicsDatabase::_getDatabase(),
            positions = gui::PositionManager::m_positionRelative, text = fonts::GFont::m_managerText.get(),
            number = fonts::GFont::m_managerNumber.get(), font = fonts::MTextFieldManager::CURRENT_FONT,
            fontOffset = fonts::MTextFieldManager::OFFSET_FONT_SIZE,
            buttonDebug = gstage::ButtonPlaceManager::DEBUG_MODE, planes = GuiWorld::planeRandom()] {
        std::size_t i = 0;
        for (const auto& field : config::BitmapkontextNames::_fields()) *field.second = ids[i++];
        config::GraphicsDatabase::_setDatabase(database);
        // The table cannot be read back: a standing layout has the game's own.
        gui::PositionManager::_setDefinitions(positions ? std::optional(gui::MobilePositionDefinitions()._getDefinitions())
                                                        : std::nullopt);
        gui::PositionManager::m_positionRelative = positions;
        // Managers made during the test draw on its text engine, which is gone.
        if (fonts::GFont::m_managerText.get() != text) fonts::GFont::m_managerText.reset();
        if (fonts::GFont::m_managerNumber.get() != number) fonts::GFont::m_managerNumber.reset();
        fonts::MTextFieldManager::CURRENT_FONT = font;
        fonts::MTextFieldManager::OFFSET_FONT_SIZE = fontOffset;
        gstage::ButtonPlaceManager::DEBUG_MODE = buttonDebug;
        gui::StaticManager::_pause(false);
        GuiWorld::planeRandom() = planes;
    };
});

}  // namespace
}  // namespace morvi::testsupport
