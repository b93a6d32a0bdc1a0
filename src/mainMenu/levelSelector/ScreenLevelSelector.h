#pragma once
// The level selector screen of one world: its pages of level buttons, the
// gold frame and a back button to the category's world selector. A tap on a
// playable button is reported with the level's id; the receiver decides by
// the level's status what happens.

#include <memory>
#include <optional>
#include <string>

#include "foundation/IGlobalStage.h"
#include "mainMenu/ScreenDefault.h"
#include "mainMenu/levelSelector/GoldCorner.h"
#include "mainMenu/levelSelector/LevelSelector.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::mainMenu {

class ScreenLevelSelector : public ScreenDefault {
public:
    ScreenLevelSelector(gui::GUIManager& guiManager, const std::string& backID, foundation::IGlobalStage& globalStage,
                        platform::Runtime& runtime);
    ~ScreenLevelSelector() override;

    platform::Signal<const std::string&> SIGNAL_CLICK_ON_LEVEL;

    LevelItem* _addLevel(const std::string& levelId, const std::string& screenID);
    void _init();
    void _setLevelStatus(const std::string& levelId, const std::string& status);
    void _setLevelAchievements(const std::string& id, const std::string& achievements);
    // Without animation the highlight moves to this level; with it only the
    // pages scroll.
    void _selectLevel(const std::string& levelId, bool animateOn);
    void _selectLasetLevel();
    void _update() override;
    void _activate() override;
    void _deactivate() override;

    LevelSelector& _getLevelSelector() const { return *m_levelSelector; }
    GoldCorner& _getGoldCorner() const { return *m_goldCorner; }
    const std::optional<std::string>& _getHighlighted() const { return m_highlighted; }

private:
    std::unique_ptr<LevelSelector> m_levelSelector;
    std::unique_ptr<GoldCorner> m_goldCorner;
    std::optional<std::string> m_highlighted;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::mainMenu
