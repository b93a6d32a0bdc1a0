/*
 * Hangs a blue and a yellow fish, tilted opposite ways, on one pooled container and passes each
 * update on to both.
 */
#include "graphics/background/BgFishes.h"

#include "graphics/background/BigAngryFishBlue.h"
#include "graphics/background/BigAngryFishYellow.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

BgFishes::BgFishes() : m_graphics(gui::StaticManager::_getSprite()) {
    m_fishies.push_back(std::make_unique<BigAngryFishBlue>(71, 100, -0.6));
    m_fishies.push_back(std::make_unique<BigAngryFishYellow>(498, 158, 0.6));
    for (auto& fish : m_fishies) m_graphics->addChild(*fish->_getGraphics());
}

BgFishes::~BgFishes() {
    // The fishes give back their own sprites while the container they hang on is still held.
    m_fishies.clear();
    gui::StaticManager::_setSprite(m_graphics);
}

void BgFishes::_update() {
    for (auto& fish : m_fishies) fish->_update();
}

}  // namespace morvi::graphics
