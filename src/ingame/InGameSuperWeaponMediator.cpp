/*
 * Carries a super weapon from a press on the panel to a drop on a grid cell. Presses and releases
 * from the panel and from the whole stage feed one press-and-place machine, whose start and end
 * signals lead to o_startDrag and o_endDrag. The start checks the price and shows the cursor; the
 * end finds the cell, takes the gold and reports the drop. The shortfall flag and the stored price
 * link the two steps. Stage input arrives only between _activated(true) and _activated(false), and
 * _update must be called for the cursor to be updated.
 */
#include "ingame/InGameSuperWeaponMediator.h"

#include "foundation/Constants.h"
#include "foundation/MathGeometric.h"
#include "foundation/ScreenMetrics.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "platform/runtime/StageEvent.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"

namespace morvi::ingame {

using foundation::Constants;
using playerProfile::GoldLogic;

InGameSuperWeaponMediator::InGameSuperWeaponMediator(foundation::IGlobalStage& globalStage,
                                                     const PrototypesSuperWeaponDefinition& table)
    : m_globalStage(globalStage),
      m_table(table),
      m_panel(110, 100),
      m_cursor(globalStage),
      m_root(gui::StaticManager::_getSprite()),
      m_clickAndPlace(ClickAndPlaceEngine::DRAG_AND_DROP_WITH_CLICK_AND_PLACE) {
    m_root->mouseChildren(true);
    m_root->addChild(*m_panel._getGraphics());
    m_root->addChild(*m_cursor._getGraphics());
    m_panel.SIGNAL_MOUSE_DOWN.add([this](std::int32_t id) {
        // The machine gets the raw mouse position, while o_allowed tests the converted one.
        if (!o_allowed()) return;
        m_clickAndPlace._itemMouseDownSave(id, m_globalStage._mouseX(), m_globalStage._mouseY());
    });
    m_panel.SIGNAL_MOUSE_UP.add([this](std::int32_t) {
        // A release outside the permitted area is dropped as well, so the machine does not hear of
        // it.
        if (o_allowed()) m_clickAndPlace._itemMouseUp();
    });
    m_clickAndPlace.SIGNAL_START_DRAG.add([this](std::int32_t id) { o_startDrag(id); });
    m_clickAndPlace.SIGNAL_END_DRAG.add([this](std::int32_t id) { o_endDrag(id); });
    // Kept as members so that _activated can pass the same callbacks when it adds and when it
    // removes them.
    m_stageDown = foundation::EventCallback([this](const platform::StageEvent&) {
        if (o_allowed()) m_clickAndPlace._outSideItemMouseDownSave(m_globalStage._mouseX(), m_globalStage._mouseY());
    });
    m_stageUp = foundation::EventCallback([this](const platform::StageEvent&) {
        if (o_allowed()) m_clickAndPlace._outSideItemMouseUp();
    });
    // Both weapons start locked until _superWeaponState changes them. One without a definition in
    // the table gets no panel item.
    for (std::int32_t id : {PrototypesSuperWeaponDefinition::SUPERWEAPON_TRANSFORM,
                            PrototypesSuperWeaponDefinition::SUPERWEAPON_IMPLOSION}) {
        const SuperWeaponDefinition* definition = m_table._getSuperWeapon(id);
        if (!definition) continue;
        m_panel._addItem(definition->_superWeaponId, definition->_iconInGui, SuperWeaponItem::_STATE_LOCKED,
                         definition->_superWeaponGoldProductId);
    }
    gui::PositionManager::_setPosition(2, *m_panel._getGraphics());
}

InGameSuperWeaponMediator::~InGameSuperWeaponMediator() {
    // Going away tells no one: the listeners may be gone already.
    m_disposing = true;
    // Takes the stage listeners off as well, whose callbacks hold a pointer to this object.
    _activated(false);
    m_root->removeChildren();
    gui::StaticManager::_setSprite(m_root);
}

void InGameSuperWeaponMediator::_showPanel(bool visible) { m_root->visible(visible); }

void InGameSuperWeaponMediator::_activated(bool on) {
    // Without this test a second switch-on would register the stage listeners again.
    if (on == m_listeners) return;
    m_listeners = on;
    if (on) {
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_stageDown);
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_UP, m_stageUp);
    } else {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_stageDown);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_stageUp);
        // With the listeners gone a release on the stage can no longer end the drag, so a weapon
        // still held is let go here.
        o_cancelDrag();
    }
}

void InGameSuperWeaponMediator::_superWeaponState(std::int32_t weaponId, std::int32_t state) {
    m_panel._setState(weaponId, state);
}

void InGameSuperWeaponMediator::_superWeaponFree(std::int32_t weaponId, bool free) {
    // Sets what o_startDrag will charge as well as the price label. A weapon already taken keeps
    // the price stored at its start.
    m_free[weaponId] = free;
    m_panel._setVisibleGoldValue(weaponId, !free);
}

bool InGameSuperWeaponMediator::_isSuperWeaponFree(std::int32_t weaponId) const {
    // A weapon that was never set counts as not free, and the lookup adds no entry.
    auto it = m_free.find(weaponId);
    return it != m_free.end() && it->second;
}

void InGameSuperWeaponMediator::_setCurrentLevel(const std::string& levelId) {
    m_currentLevel = levelId;
    o_cancelDrag();
}

void InGameSuperWeaponMediator::_offerActivated(std::int32_t weaponId) { m_panel._offerActivated(weaponId); }

void InGameSuperWeaponMediator::_offerDeactivated(std::int32_t weaponId) { m_panel._offerDeactivated(weaponId); }

void InGameSuperWeaponMediator::_offerUpdate(std::int32_t weaponId, double millisecondsLeft) {
    m_panel._offerUpdate(weaponId, millisecondsLeft);
}

void InGameSuperWeaponMediator::_setClickAblePlace(std::optional<platform::Rect> area) { m_clickAblePlace = area; }

void InGameSuperWeaponMediator::_update() { m_cursor._update(); }

double InGameSuperWeaponMediator::o_pointerX() const {
    // Turns the mouse position into design units: at 100 with a zoom of 1.5 and no shift the
    // result is 150. The area test and the grid lookup both use this value.
    return m_globalStage._mouseX() * foundation::ScreenMetrics::_cameraZoom() + Constants::_SHIFT_MOUSE_CURSOR_X;
}

double InGameSuperWeaponMediator::o_pointerY() const {
    return m_globalStage._mouseY() * foundation::ScreenMetrics::_cameraZoom() + Constants::_SHIFT_MOUSE_CURSOR_Y;
}

bool InGameSuperWeaponMediator::o_allowed() const {
    return !m_clickAblePlace || foundation::MathGeometric::_inRectangleFastValues(o_pointerX(), o_pointerY(),
                                                                                  *m_clickAblePlace);
}

void InGameSuperWeaponMediator::o_startDrag(std::int32_t weaponId) {
    // Sent before any check, so listeners hear of a start even when the weapon is unknown or too
    // dear. o_endDrag likewise sends its signal first, which keeps the two paired.
    SIGNAL_START_DRAG_SUPERWEAPON.dispatch();
    const SuperWeaponDefinition* definition = m_table._getSuperWeapon(weaponId);
    if (!definition) {
        // Makes the coming end of the drag stop early. No cursor was shown and no price was
        // stored, so there is nothing to drop.
        m_shortfall = true;
        return;
    }
    const std::string& productId = definition->_superWeaponGoldProductId;
    if (_isSuperWeaponFree(weaponId) || GoldLogic::_canBuyByProductId(productId)) {
        m_shortfall = false;
        // A free weapon stores 0, which lets o_endDrag skip the payment.
        m_dragPrice = _isSuperWeaponFree(weaponId) ? 0 : GoldLogic::_getGoldById(productId);
        m_cursor._showCursor(definition->_cursorAnimatorDefinition);
        soundEngine::SoundModel::_playSoundFromFactoryID(BOOST_START_DRAG);
        return;
    }
    m_shortfall = true;
    SIGNAL_NO_GOLD_ON_SUPERWEAPON.dispatch(GoldLogic::_getGoldById(productId));
}

void InGameSuperWeaponMediator::o_endDrag(std::int32_t weaponId) {
    SIGNAL_END_DRAG_SUPERWEAPON.dispatch();
    if (m_shortfall) {
        m_shortfall = false;
        return;
    }
    const std::int32_t x = Constants::_getGridX(o_pointerX());
    const std::int32_t y = Constants::_getGridY(o_pointerY());
    m_cursor._hideCursor();
    // A drop off the grid costs nothing, since payment comes only after this test.
    if (!Constants::_inGridArea(x, y)) return;
    if (m_dragPrice > 0) {
        // The balance may have fallen since the weapon was taken.
        if (!GoldLogic::_canBuy(m_dragPrice)) {
            // If 50 was affordable at the start but only 40 is left, the shortfall of a price of
            // 50 is reported and nothing lands.
            SIGNAL_NO_GOLD_ON_SUPERWEAPON.dispatch(m_dragPrice);
            return;
        }
        // Paid before the drop is announced, so listeners run after the purchase.
        GoldLogic::_buy(m_dragPrice);
    }
    SIGNAL_SUPERWEAPON_ON_GRID.dispatch(x, y, weaponId);
}

void InGameSuperWeaponMediator::o_cancelDrag() {
    // With nothing held, as on an ordinary level change, no end signal goes out. The cursor alone
    // cannot tell, because a weapon that is too dear is held without one.
    if (m_clickAndPlace._getProgress() == 0 && !m_cursor._isShown()) return;
    m_clickAndPlace._reset();
    m_shortfall = false;
    m_cursor._hideCursor();
    // The engine's taps come back as after any drag's end, with nothing dropped.
    if (!m_disposing) SIGNAL_END_DRAG_SUPERWEAPON.dispatch();
}

}  // namespace morvi::ingame
