#pragma once
// Stands under a registry key until the real screen of that key is built:
// its id as the label and a back button to where the back key leads.

#include <cstdint>
#include <string>
#include <vector>

#include "mainMenu/ScreenDefault.h"

namespace morvi::mainMenu {

class ScreenPlaceholder : public ScreenDefault {
public:
    ScreenPlaceholder(gui::GUIManager& guiManager, const std::string& idScreen, const std::string& backId);

    // What the menu hands a world or level selector is kept, not shown.
    void _addLevel(const std::string& levelId, const std::string& screenId);
    void _setAlert(const std::string& levelId);
    void _addWorldItem(const std::string& worldId, const std::string& screenId, const std::string& iconId,
                       const std::string& type);
    void _init() { ++m_inits; }

    const std::vector<std::string>& _getLevels() const { return m_levels; }
    const std::vector<std::string>& _getAlerts() const { return m_alerts; }
    const std::vector<std::string>& _getWorlds() const { return m_worlds; }
    std::int32_t _getInits() const { return m_inits; }

private:
    std::vector<std::string> m_levels;
    std::vector<std::string> m_alerts;
    std::vector<std::string> m_worlds;
    std::int32_t m_inits = 0;
};

}  // namespace morvi::mainMenu
