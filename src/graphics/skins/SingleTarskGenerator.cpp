/*
 * Feeds a container sprite with bubbles at a fixed interval and updates the ones it holds. A
 * bubble restarts itself, so the vector only grows until _dispose, which hands back the bubbles'
 * sprites and then the container.
 */
#include "graphics/skins/SingleTarskGenerator.h"

#include <algorithm>

#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

SingleTarskGenerator::SingleTarskGenerator(double startPosX, double startPosY, double maxLength,
                                           std::int32_t totalTarsks, std::int32_t tarskGeneratorInterval,
                                           bool randomPhase)
    : m_startX(startPosX),
      m_startY(startPosY),
      m_length(maxLength),
      m_totalTarsks(totalTarsks),
      m_tarskGeneratorInterval(std::max<std::int32_t>(1, tarskGeneratorInterval)) {
    m_graphics = gui::StaticManager::_getSprite();
    if (!randomPhase) return;
    // A draw of 0.5 runs 500 updates here, before the caller first sees the column.
    const auto n = static_cast<std::int32_t>(AnimationRandom::_random() * 1000);
    for (std::int32_t i = 0; i < n; ++i) _update();
}

void SingleTarskGenerator::_update() {
    // With interval 10 and a count of 3, bubbles are born in updates 0, 10 and 20, and get their
    // first step in the same call.
    if (m_iterator % m_tarskGeneratorInterval == 0 && m_totalTarsksCurrent < m_totalTarsks) {
        ++m_totalTarsksCurrent;
        auto tarsk = std::make_unique<SingleTarsk>(m_startX, m_startY, AnimationRandom::_random(), m_length);
        m_graphics->addChild(*tarsk->_getGraphics());
        m_tarsks.push_back(std::move(tarsk));
    }
    for (auto& tarsk : m_tarsks) tarsk->_update();
    ++m_iterator;
}

void SingleTarskGenerator::_dispose() {
    for (auto& tarsk : m_tarsks) {
        // Must come before the bubble's _dispose, which sets its sprite pointer to null.
        if (tarsk->_getGraphics()) m_graphics->removeChild(*tarsk->_getGraphics());
        tarsk->_dispose();
    }
    m_tarsks.clear();
    if (m_graphics) gui::StaticManager::_setSprite(m_graphics);
    m_graphics = nullptr;
}

}  // namespace morvi::graphics
