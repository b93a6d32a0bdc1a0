/*
 * Owns the world cards and routes calls made with a world id to the right one. A card has to be
 * added before anything can be set on it, because each per-world call looks the id up and drops
 * the request with a debug line when it is not found. The cards hang on one container sprite,
 * which is on the GUI layer only between _activated and _deativated. Buy clicks travel the other
 * way, from a card's signal into SIGNAL_BUY_WORLD with the world id.
 */
#include "mainMenu/worldSelector/WorldSelector.h"

#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"
#include "mainMenu/worldSelector/WorldItemComingSoon.h"
#include "mainMenu/worldSelector/WorldItemPlayAble.h"
#include "platform/debug/debugLog.h"

namespace morvi::mainMenu {

WorldSelector::WorldSelector(foundation::IGlobalStage& globalStage, platform::Runtime& runtime,
                             gui::GUIManager& guiManager)
    : SliderSelectorAbstract(globalStage, 280),
      m_runtime(runtime),
      m_guiManager(guiManager),
      m_graphics(gui::StaticManager::_getSpriteGUI(0, nullptr, 1)) {
    m_graphics->mouseChildren(true);
}

// The order matters: the container leaves the layer, then lets go of the cards' nodes, then the
// cards are destroyed, and only then does the empty sprite go back to StaticManager.
WorldSelector::~WorldSelector() {
    if (m_activated) _deativated();
    m_graphics->removeChildren();
    m_cards.clear();
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

WorldItemAbstract* WorldSelector::_addWorldItem(const std::string& worldId, const std::string& screenID,
                                                const std::string& iconID, const std::string& type) {
    std::unique_ptr<WorldItemAbstract> card;
    if (type == WorldItemAbstract::TYPE_COMING_SOON) {
        card = std::make_unique<WorldItemComingSoon>(m_globalStage, m_runtime, m_iterator, worldId, screenID, iconID,
                                                     type);
    } else if (type == WorldItemAbstract::TYPE_PLAYEABLE) {
        auto playable =
            std::make_unique<WorldItemPlayAble>(m_globalStage, m_runtime, m_iterator, worldId, screenID, iconID, type);
        // Connected while the pointer still has its concrete type, as SIGNAL_CLICK_BUY belongs to
        // WorldItemPlayAble and not to the abstract card.
        m_relays += relay(playable->SIGNAL_CLICK_BUY, SIGNAL_BUY_WORLD);
        card = std::move(playable);
    } else {
        platform::debugLog("menus", "world %s: no card for the world type \"%s\"", worldId.c_str(), type.c_str());
        return nullptr;
    }
    WorldItemAbstract* item = card.get();
    // Every new card starts locked until _setWorldItemStatus says otherwise.
    item->_setStatus(WorldItemAbstract::LOCKED);
    // A repeated id makes the map point to the newest card; the earlier one stays in m_cards and
    // on the container.
    m_worldItems[worldId] = item;
    _addItem(item);
    m_graphics->addChild(*item->_getGraphics());
    item->y(gui::PositionManager::_getPosition(gui::PositionsDefinition::_CENTER_VERTICAL).y - 175);
    // Ownership moves into m_cards, while the map, the slider and the caller keep plain pointers.
    // They stay valid when the vector grows, because only the unique_ptr moves and not the card.
    m_cards.push_back(std::move(card));
    return item;
}

// Uses find because operator[] would insert a null entry for an unknown id. This lookup is silent;
// o_card is the one that logs.
WorldItemAbstract* WorldSelector::_getWorldItem(const std::string& worldId) const {
    const auto it = m_worldItems.find(worldId);
    return it == m_worldItems.end() ? nullptr : it->second;
}

WorldItemAbstract* WorldSelector::o_card(const std::string& worldId) const {
    WorldItemAbstract* card = _getWorldItem(worldId);
    if (!card) platform::debugLog("menus", "world selector: no card for the world %s", worldId.c_str());
    return card;
}

void WorldSelector::_selectWorld(const std::string& worldId, bool animateOn) {
    if (auto* card = o_card(worldId)) _selectItem(card, animateOn);
}

void WorldSelector::_setWorldItemStatus(const std::string& worldId, const std::string& status) {
    if (auto* card = o_card(worldId)) card->_setStatus(status);
}

void WorldSelector::_setStarsOnWorld(const std::string& worldId, std::int32_t playerStars,
                                     std::int32_t maximumStars) {
    if (auto* card = o_card(worldId)) card->_setStarsOnWorld(playerStars, maximumStars);
}

void WorldSelector::_setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                           std::int32_t maximumGoldFishies) {
    if (auto* card = o_card(worldId)) card->_setGoldFishOnWorld(playerGoldFishes, maximumGoldFishies);
}

void WorldSelector::_setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed,
                                      std::int32_t totalLevels) {
    if (auto* card = o_card(worldId)) card->_setLevelPlayed(playerLevelsPlayed, totalLevels);
}

// expirationTime is the time left, not a clock time; the playable card adds the current timer to
// it.
void WorldSelector::_setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime) {
    if (auto* card = o_card(worldId)) card->_setLockType(lockType, expirationTime);
}

void WorldSelector::_selectWithHighlight(const std::string& worldId) {
    if (auto* card = o_card(worldId)) card->_setSelectWorld(true);
}

void WorldSelector::_unselectWithHighlight(const std::string& worldId) {
    if (auto* card = o_card(worldId)) card->_setSelectWorld(false);
}

void WorldSelector::_activated() {
    SliderSelectorAbstract::_activated();
    m_guiManager._getLayer()._addChild(m_graphics);
}

// Mirrors _activated. The cards and their state are kept, so activating again shows them as they
// were left.
void WorldSelector::_deativated() {
    SliderSelectorAbstract::_deativated();
    m_guiManager._getLayer()._removeChild(m_graphics);
}

// The cast relies on the slider holding nothing but world cards, which is what _addWorldItem gives
// it; another kind of item would need its own check here.
void WorldSelector::o_updateItem(SliderItemPrototype* item) { static_cast<WorldItemAbstract*>(item)->_update(); }

}  // namespace morvi::mainMenu
