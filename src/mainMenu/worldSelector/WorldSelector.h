#pragma once
// The container of the world cards, keyed by world id: it builds the card
// class for each world type and hands per-world updates to the card.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "mainMenu/worldSelector/SliderSelectorAbstract.h"
#include "mainMenu/worldSelector/WorldItemAbstract.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::mainMenu {

class WorldSelector : public SliderSelectorAbstract {
public:
    WorldSelector(foundation::IGlobalStage& globalStage, platform::Runtime& runtime, gui::GUIManager& guiManager);
    ~WorldSelector() override;

    platform::Signal<const std::string&> SIGNAL_BUY_WORLD;

    // A type other than the two known ones builds no card (a line in the
    // debug output).
    WorldItemAbstract* _addWorldItem(const std::string& worldId, const std::string& screenID, const std::string& iconID,
                                     const std::string& type);
    void _selectWorld(const std::string& worldId, bool animateOn);
    void _setWorldItemStatus(const std::string& worldId, const std::string& status);
    void _setStarsOnWorld(const std::string& worldId, std::int32_t playerStars, std::int32_t maximumStars);
    void _setGoldFieshesOnWorld(const std::string& worldId, std::int32_t playerGoldFishes,
                                std::int32_t maximumGoldFishies);
    void _setLevelsOnWorld(const std::string& worldId, std::int32_t playerLevelsPlayed, std::int32_t totalLevels);
    void _setLockTime(const std::string& worldId, std::int32_t lockType, double expirationTime);
    void _selectWithHighlight(const std::string& worldId);
    void _unselectWithHighlight(const std::string& worldId);
    void _activated() override;
    void _deativated() override;

    // None for an id without a card.
    WorldItemAbstract* _getWorldItem(const std::string& worldId) const;
    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }

protected:
    void o_updateItem(SliderItemPrototype* item) override;

private:
    WorldItemAbstract* o_card(const std::string& worldId) const;

    platform::Runtime& m_runtime;
    gui::GUIManager& m_guiManager;
    gui::GSpriteGUI* m_graphics;
    std::vector<std::unique_ptr<WorldItemAbstract>> m_cards;
    std::map<std::string, WorldItemAbstract*> m_worldItems;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::mainMenu
