/*
 * Declares a screen that puts off creating its text until it is first activated and then works
 * from one list of fields with their original offsets. Adding a title or name extends the list,
 * activation resets positions from it and the update moves its fields.
 */
#pragma once
// The credits: role titles and names scrolling up without end, four times
// faster while the player presses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "gui/BgPopUp.h"
#include "mainMenu/ScreenDefault.h"
#include "mainMenu/TittlePosition.h"

namespace morvi::mainMenu {

class ScreenCredits : public ScreenDefault {
public:
    // Distance per _update call, not per second, so the real pace follows the update rate.
    static constexpr double SPEED_NORMAL = 1;
    static constexpr double SPEED_PRESSED = 4;
    static constexpr double WRAP_Y = -100;
    static constexpr double START_ABOVE_BOTTOM = 50;

    ScreenCredits(gui::GUIManager& guiManager, foundation::IGlobalStage& globalManager);
    ~ScreenCredits() override;

    void _activate() override;
    void _deactivate() override;
    void _update() override;

    void _addTitle(const std::string& title);
    void _addName(const std::string& title);
    void _addEmptySpaceLine();

    const std::vector<TittlePosition>& _getTitles() const { return m_titles; }
    std::int32_t _getCurrentHeight() const { return m_currentHeight; }
    double _getSpeed() const { return m_speed; }

private:
    void o_build();
    void o_add(fonts::MTextField* field, const std::string& text);

    std::int32_t m_spaceLine = 22;
    std::int32_t m_spaceTitle = 40;
    // Offset of the line added last. Once the list is built it is also the column's height, which
    // the wrap in _update relies on.
    std::int32_t m_currentHeight = 0;
    double m_speed = SPEED_NORMAL;
    bool m_inicialized = false;
    std::vector<TittlePosition> m_titles;
    // Null until the first activation.
    std::unique_ptr<gui::BgPopUp> m_bgPopUp;
    // Must outlive this screen, whose destructor still removes its listeners from it.
    foundation::IGlobalStage& m_globalManager;
    foundation::EventCallback m_onMouseDown;
    foundation::EventCallback m_onMouseUp;
};

}  // namespace morvi::mainMenu
