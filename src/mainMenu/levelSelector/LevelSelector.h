/*
 * Holds the state that ties level ids to buttons, buttons to pages and pages to the swipe
 * machinery. Levels are added by id first, then _init hands the pages over for sliding. After
 * that, calls find a level by its id, and pointer events and _update drive the movement. The
 * unique_ptr vectors own the pages and buttons, while the maps and the other vectors hold plain
 * pointers into them.
 */
#pragma once
// The world's levels on pages of fifteen, side by side on a horizontal
// touch slider: the page at the centre is opaque and playable, its
// neighbours dimmed; a release snaps a page to the centre.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "mainMenu/levelSelector/LevelItem.h"
#include "mainMenu/levelSelector/LevelItemContainer.h"
#include "mainMenu/slider/MoveEngine.h"
#include "mainMenu/slider/SwipeCalculatorHorizontalOnItem.h"
#include "platform/runtime/Runtime.h"

namespace morvi::mainMenu {

class LevelSelector {
public:
    // Five by three gives the fifteen places of a page.
    static constexpr std::int32_t ITEMS_ON_LINE = 5;
    static constexpr std::int32_t ITEMS_ON_ROW = 3;

    LevelSelector(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime,
                  gui::GUIManager& guiManager);
    ~LevelSelector();
    LevelSelector(const LevelSelector&) = delete;
    LevelSelector& operator=(const LevelSelector&) = delete;

    platform::Signal<const std::string&> SIGNAL_CLICK_ON_ITEM;
    // ScreenLevelSelector answers this with an animated _selectLevel, which calls _gotoLevel, so a
    // dispatch can lead straight back into this object.
    platform::Signal<const std::string&> SIGNAL_SCROLL_ON_ITEM;
    platform::Signal<bool> SIGNAL_CONTAINER_IS_GOLD;

    LevelItem* _addLevel(const std::string& levelId, const std::string& screenID);
    void _init();
    void _gotoLevel(const std::string& levelId, bool animateOn);
    void _selectLasetLevel();
    void _selectLevel(const std::string& levelID);
    void _unselectLevel(const std::string& levelID);
    void _setLevelStatus(const std::string& levelID, const std::string& status);
    void _setLevelAchievements(const std::string& levelID, const std::string& levelAchievements);
    void _update();
    void _mouseDown(const platform::StageEvent& event);
    void _mouseUp(const platform::StageEvent& event);
    void _activated();
    // The screen calls this on leaving and again from its destructor, so it has to cope with an
    // already inactive selector.
    void _deativated();

    bool _isActivated() const { return m_activated; }
    // How often the pages were handed to the slider (once in a run).
    std::int32_t _getInits() const { return m_inits; }
    std::int32_t _getStartPosition() const { return m_startPosition; }
    double _getDistanceToGoal() const { return m_distanceToGoal; }
    const std::vector<LevelItemContainer*>& _getContainers() const { return m_containerView; }
    LevelItem* _getLevel(const std::string& levelId) const;
    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }

private:
    void o_moveBy(double dx);
    // Takes the base type because that is what SIGNAL_CLICK_CALLBACK carries.
    void o_clickOnItem(SliderItemPrototype* item);
    LevelItem& o_level(const std::string& levelId) const;

    foundation::IGlobalStage& m_globalStage;
    const platform::Runtime& m_runtime;
    gui::GUIManager& m_guiManager;
    const std::int32_t m_itemSize = 102;
    // Equals five items of 102. The product is written out, so change it together with
    // ITEMS_ON_LINE or m_itemSize.
    const std::int32_t m_containerSize = 510;
    const std::int32_t m_spaceAfter = 35;
    std::int32_t m_startPosition;
    const double m_multiplier = 0.2;
    double m_distanceToGoal = 0;
    bool m_lastDispatchChange = false;
    std::int32_t m_totalIterator = 0;
    // Growing this vector moves the unique_ptrs but not the pages, so plain pointers to them stay
    // valid.
    std::vector<std::unique_ptr<LevelItemContainer>> m_containerItems;
    std::vector<LevelItemContainer*> m_containerView;
    // The list the calculator holds: the pages as slider items.
    std::vector<SliderItemPrototype*> m_calculatorItems;
    std::vector<std::unique_ptr<LevelItem>> m_items;
    std::map<std::string, LevelItem*> m_levels;
    std::map<std::string, LevelItemContainer*> m_containerBylevelID;
    gui::GSpriteGUI* m_graphics;
    // The calculator keeps a pointer to the list given to _setItems, so that list must live as
    // long as the calculator uses it.
    SwipeCalculatorHorizontalOnItem m_swipeCalculatorHorizontal;
    // The engine keeps a reference to its calculator, so the calculator must stay declared above
    // it: members are built in this order and destroyed in reverse.
    MoveEngine m_moveEngine;
    bool m_activated = false;
    std::int32_t m_inits = 0;
    foundation::EventCallback m_onMouseDown;
    foundation::EventCallback m_onMouseUp;
};

}  // namespace morvi::mainMenu
