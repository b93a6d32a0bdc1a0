/*
 * Builds a vertical stack of weapon buttons under one root sprite and translates between the
 * buttons and the weapon ids the rest of the game uses. Adding an item registers it in two maps,
 * one per direction: calls from outside go from id to item, while mouse signals go from item back
 * to id before they leave the panel. The vector owns the items, and both maps hold plain pointers
 * into it.
 */
#include "ingame/SuperWeaponPanel.h"

#include "gui/StaticManager.h"

namespace morvi::ingame {

SuperWeaponPanel::SuperWeaponPanel(std::int32_t itemWidth, std::int32_t itemHeight)
    : m_itemWidth(itemWidth), m_itemHeight(itemHeight), m_root(gui::StaticManager::_getSprite()) {
    m_root->mouseChildren(true);
}

SuperWeaponPanel::~SuperWeaponPanel() {
    // The root lets go of the item graphics before the items are destroyed, so it never holds
    // children that are gone. The root itself goes back to StaticManager last.
    m_root->removeChildren();
    m_items.clear();
    gui::StaticManager::_setSprite(m_root);
}

void SuperWeaponPanel::_addItem(std::int32_t weaponId, std::int32_t iconTextureId, std::int32_t state,
                                const std::string& goldProductId) {
    auto item = std::make_unique<SuperWeaponItem>(SuperWeaponItem::CIRCLE, goldProductId);
    SuperWeaponItem* raw = item.get();
    raw->_setIcon(iconTextureId);
    raw->_setState(state);
    m_byId[weaponId] = raw;
    m_byItem[raw] = weaponId;
    // Looked up by address when a signal fires. The at() call throws for an unknown item, so
    // m_byItem is filled before the handlers below are connected.
    auto idOf = [this](const SuperWeaponItem& i) { return m_byItem.at(&i); };
    raw->_signalOnMouseOver.add([this, idOf](SuperWeaponItem& i) { SIGNAL_MOUSE_OVER.dispatch(idOf(i)); });
    raw->_signalOnMouseOut.add([this, idOf](SuperWeaponItem& i) { SIGNAL_MOUSE_OUT.dispatch(idOf(i)); });
    raw->_signalOnMouseDown.add([this, idOf](SuperWeaponItem& i) { SIGNAL_MOUSE_DOWN.dispatch(idOf(i)); });
    raw->_signalOnMouseUp.add([this, idOf](SuperWeaponItem& i) { SIGNAL_MOUSE_UP.dispatch(idOf(i)); });
    raw->_getGraphics()->x(0);
    raw->_getGraphics()->y(m_slots * (m_itemWidth + 3));
    ++m_slots;
    m_root->addChild(*raw->_getGraphics());
    // Moving the unique_ptr leaves the object where it is, so the raw pointers in the maps and
    // handlers stay valid.
    m_items.push_back(std::move(item));
}

SuperWeaponItem* SuperWeaponPanel::_getItem(std::int32_t weaponId) const {
    auto it = m_byId.find(weaponId);
    return it == m_byId.end() ? nullptr : it->second;
}

void SuperWeaponPanel::_setState(std::int32_t weaponId, std::int32_t state) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_setState(state);
}

void SuperWeaponPanel::_setLoadingProgress(std::int32_t weaponId, double progress) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_setLoadingProgress(progress);
}

void SuperWeaponPanel::_setVisibleGoldValue(std::int32_t weaponId, bool visible) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_setVisibleGoldValue(visible);
}

void SuperWeaponPanel::_offerActivated(std::int32_t weaponId) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_offerActivated();
}

void SuperWeaponPanel::_offerDeactivated(std::int32_t weaponId) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_offerDeactivated();
}

void SuperWeaponPanel::_offerUpdate(std::int32_t weaponId, double millisecondsLeft) {
    if (SuperWeaponItem* item = _getItem(weaponId)) item->_offerUpdate(millisecondsLeft);
}

}  // namespace morvi::ingame
