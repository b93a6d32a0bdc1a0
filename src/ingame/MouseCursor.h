#pragma once
// A large drawn hand that follows the pointer over everything and pulses
// with flashes on each press, so presses show in a screen recording. Built
// only when the hand-helper setting is on.

#include <cstdint>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"

namespace morvi::ingame {

class MouseCursor {
public:
    static constexpr std::int32_t NONE = 0;
    static constexpr std::int32_t MOVE_CLICK = 1;
    static constexpr std::int32_t CLICK = 2;
    static constexpr std::uint32_t KEY_TOGGLE_HAND = 88;
    static constexpr std::uint32_t KEY_PULSE = 67;
    static constexpr std::uint32_t KEY_TOGGLE_PRESSES = 86;

    explicit MouseCursor(foundation::IGlobalStage& globalStage);
    ~MouseCursor();
    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;

    gui::GSpriteGUI* _getGraphics() const { return m_root; }

    gstage::GSpriteElementary* _getContainer() const { return m_container; }
    std::size_t _flashes() const { return m_flashes.size(); }
    bool _isPulseDone() const { return m_pulseDone; }
    bool _pressesPulse() const { return m_pressesPulse; }

private:
    struct Flash {
        gstage::GSpriteElementary* sprite;
        bool growing;
    };

    void o_startPulse();
    void o_update();
    void o_flash(bool growing);

    foundation::IGlobalStage& m_globalStage;
    gui::GSpriteGUI* m_root;
    gstage::GSpriteElementary* m_container;
    gstage::GSpriteElementary* m_hand;
    double m_phase = 0;
    bool m_pulseDone = false;
    bool m_flashed = false;
    bool m_pressesPulse = true;
    std::vector<Flash> m_flashes;
    foundation::EventCallback m_down;
    foundation::EventCallback m_key;
    platform::Connection m_frameSlot;
};

}  // namespace morvi::ingame
