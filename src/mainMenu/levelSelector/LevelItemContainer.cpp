/*
 * Groups level buttons it does not own under one node, which starts inactive. Showing the page for
 * the first time calls _init on the buttons it holds at that moment, so they have to be added
 * before then. The page also answers whether its full set of levels has the gold fish.
 */
#include "mainMenu/levelSelector/LevelItemContainer.h"

#include <algorithm>

namespace morvi::mainMenu {

LevelItemContainer::LevelItemContainer() {
    m_graphics->y(50);
    m_graphics->mouseChildren(true);
    m_graphics->active(false);
}

LevelItemContainer::~LevelItemContainer() {
    if (m_graphics) m_graphics->removeChildren();
}

void LevelItemContainer::_addChild(LevelItem* levelItem) {
    _levels.push_back(levelItem);
    m_graphics->addChild(*levelItem->_getGraphics());
}

void LevelItemContainer::_active(bool active) {
    m_active = active;
    m_graphics->active(active);
    if (active && !m_initialized) {
        // Hiding and showing again only toggles the node; the buttons are set up once.
        m_initialized = true;
        for (LevelItem* item : _levels) item->_init();
    }
}

bool LevelItemContainer::_isAllGoldFishCompleted() {
    if (m_allGold) return true;
    const auto gold = std::count_if(_levels.begin(), _levels.end(),
                                    [](const LevelItem* item) { return item->_getAchievements() == "ach4"; });
    // A page with fewer than fifteen levels can never be gold, even if all of its levels have the
    // fish.
    if (static_cast<std::size_t>(gold) == FULL_PAGE) m_allGold = true;
    return m_allGold;
}

}  // namespace morvi::mainMenu
