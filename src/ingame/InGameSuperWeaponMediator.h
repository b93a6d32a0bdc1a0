#pragma once
// Taking a super weapon from the panel and putting it on a grid cell, by
// dragging it there or by tapping the weapon and then the cell. It owns the
// panel, the cursor and the press-and-place machine; the price is checked
// when the weapon is taken and charged when it lands on the grid.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/IInGameSuperWeaponMediator.h"
#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "ingame/ClickAndPlaceSave.h"
#include "ingame/CursorAnimator.h"
#include "ingame/PrototypesSuperWeaponDefinition.h"
#include "ingame/SuperWeaponPanel.h"
#include "platform/render/Rect.h"
#include "platform/signals/Signal.h"

namespace morvi::ingame {

class InGameSuperWeaponMediator : public engine::IInGameSuperWeaponMediator {
public:
    static constexpr std::int32_t BOOST_START_DRAG = 20;

    InGameSuperWeaponMediator(foundation::IGlobalStage& globalStage, const PrototypesSuperWeaponDefinition& table);
    ~InGameSuperWeaponMediator() override;
    InGameSuperWeaponMediator(const InGameSuperWeaponMediator&) = delete;
    InGameSuperWeaponMediator& operator=(const InGameSuperWeaponMediator&) = delete;

    void _showPanel(bool visible);
    // The stage-wide press and release listeners. Switching off ends a weapon
    // still taken, without a drop.
    void _activated(bool on);
    void _superWeaponState(std::int32_t weaponId, std::int32_t state);
    void _superWeaponFree(std::int32_t weaponId, bool free);
    bool _isSuperWeaponFree(std::int32_t weaponId) const;
    // A new level ends a weapon still taken, without a drop.
    void _setCurrentLevel(const std::string& levelId) override;
    const std::string& _getCurrentLevel() const { return m_currentLevel; }
    void _offerActivated(std::int32_t weaponId);
    void _offerDeactivated(std::int32_t weaponId);
    void _offerUpdate(std::int32_t weaponId, double millisecondsLeft);
    // Inputs count only with the pointer inside (design units, edges in); none clears it.
    void _setClickAblePlace(std::optional<platform::Rect> area = std::nullopt);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }
    void _update();

    SuperWeaponPanel& _getPanel() { return m_panel; }
    CursorAnimator& _getCursor() { return m_cursor; }
    const ClickAndPlaceSave& _getClickAndPlace() const { return m_clickAndPlace; }

    platform::Signal<> SIGNAL_START_DRAG_SUPERWEAPON;
    platform::Signal<> SIGNAL_END_DRAG_SUPERWEAPON;
    platform::Signal<std::int32_t, std::int32_t, std::int32_t> SIGNAL_SUPERWEAPON_ON_GRID;
    platform::Signal<std::int32_t> SIGNAL_NO_GOLD_ON_SUPERWEAPON;

private:
    bool o_allowed() const;
    double o_pointerX() const;
    double o_pointerY() const;
    void o_startDrag(std::int32_t weaponId);
    void o_endDrag(std::int32_t weaponId);
    void o_cancelDrag();

    foundation::IGlobalStage& m_globalStage;
    const PrototypesSuperWeaponDefinition& m_table;
    SuperWeaponPanel m_panel;
    CursorAnimator m_cursor;
    gstage::GSpriteElementary* m_root;
    ClickAndPlaceSave m_clickAndPlace;
    bool m_shortfall = false;
    // The price checked when the weapon was taken: the drop pays exactly that.
    std::int32_t m_dragPrice = 0;
    bool m_listeners = false;
    bool m_disposing = false;
    std::string m_currentLevel;
    std::optional<platform::Rect> m_clickAblePlace;
    std::map<std::int32_t, bool> m_free;
    foundation::EventCallback m_stageDown;
    foundation::EventCallback m_stageUp;
};

}  // namespace morvi::ingame
