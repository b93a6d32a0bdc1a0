#pragma once
// A page of up to fifteen level buttons. Its buttons make their nodes the
// first time the page is shown.

#include <vector>

#include "mainMenu/levelSelector/LevelItem.h"
#include "mainMenu/slider/SliderItemPrototype.h"

namespace morvi::mainMenu {

class LevelItemContainer : public SliderItemPrototype {
public:
    static constexpr std::size_t FULL_PAGE = 15;

    LevelItemContainer();
    ~LevelItemContainer() override;

    // Not owned.
    std::vector<LevelItem*> _levels;

    void _addChild(LevelItem* levelItem);
    void _active(bool active);
    bool _isActive() const { return m_active; }
    bool _isInitialized() const { return m_initialized; }
    // Latches true once all fifteen show the gold fish.
    bool _isAllGoldFishCompleted();

private:
    bool m_active = false;
    bool m_initialized = false;
    bool m_allGold = false;
};

}  // namespace morvi::mainMenu
