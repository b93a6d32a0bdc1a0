/*
 * Takes markers from the pool into a queue, moves them to the stage one at a time as updates pass,
 * and returns them to the pool when hidden. Cell and step number together identify a shown marker.
 */
#include "ingame/SolutionMediator.h"

#include <algorithm>

#include "foundation/Constants.h"

namespace morvi::ingame {

SolutionMediator::SolutionMediator(gstage::IGstageII& stage) : m_stage(stage) {}

// Runs before the pool member is destroyed, so no marker is freed while still on the stage.
SolutionMediator::~SolutionMediator() { _hideAll(); }

void SolutionMediator::_addSolution(std::int32_t xGrid, std::int32_t yGrid, std::int32_t position,
                                    std::int32_t positionOnGrid) {
    SolutionItem* item = m_pool._getObject();
    item->_xGrid = xGrid;
    item->_yGrid = yGrid;
    item->_show(position, positionOnGrid);
    m_queue.push_back(item);
    // Ends any wait in progress: the next update counts to -1 and shows the front marker.
    m_countdown = 0;
}

void SolutionMediator::_update() {
    --m_countdown;
    // After a marker appears, ten updates take the count from 10 to 0 and the eleventh to -1,
    // which lets the next one through.
    if (m_countdown >= 0 || m_queue.empty()) return;
    SolutionItem* item = m_queue.front();
    m_queue.pop_front();
    item->x(foundation::Constants::_getPixelX(item->_xGrid));
    item->y(foundation::Constants::_getPixelY(item->_yGrid));
    m_stage._addGraphics(*item);
    m_shown.push_back(item);
    m_countdown = DELAY;
}

void SolutionMediator::_hideSolution(std::int32_t x, std::int32_t y, std::int32_t position) {
    auto it = std::find_if(m_shown.begin(), m_shown.end(), [&](const SolutionItem* item) {
        return item->_xGrid == x && item->_yGrid == y && item->_position == position;
    });
    if (it == m_shown.end()) return;
    m_stage._removeGraphics(**it);
    m_pool._setObjectToPool(*it);
    m_shown.erase(it);
}

void SolutionMediator::_refreshView(std::int32_t x, std::int32_t y, std::int32_t position) {
    for (SolutionItem* item : m_shown)
        if (item->_xGrid == x && item->_yGrid == y && item->_position == position) item->_refreshView();
}

void SolutionMediator::_hideAll() {
    for (SolutionItem* item : m_shown) {
        m_stage._removeGraphics(*item);
        m_pool._setObjectToPool(item);
    }
    m_shown.clear();
    // Queued markers never reached the stage, so they go straight back.
    for (SolutionItem* item : m_queue) m_pool._setObjectToPool(item);
    m_queue.clear();
}

}  // namespace morvi::ingame
