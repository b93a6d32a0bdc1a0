#pragma once
// The column of super-weapon buttons, addressed by weapon id. Its first
// button stands one slot below its origin, which stays free for the HUD's
// solution button on short screens.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gstage/GSpriteElementary.h"
#include "ingame/SuperWeaponItem.h"
#include "platform/signals/Signal.h"

namespace morvi::ingame {

class SuperWeaponPanel {
public:
    SuperWeaponPanel(std::int32_t itemWidth, std::int32_t itemHeight);
    ~SuperWeaponPanel();
    SuperWeaponPanel(const SuperWeaponPanel&) = delete;
    SuperWeaponPanel& operator=(const SuperWeaponPanel&) = delete;

    void _addItem(std::int32_t weaponId, std::int32_t iconTextureId, std::int32_t state,
                  const std::string& goldProductId);
    // Callers name only weapon ids that were added; another id is ignored.
    void _setState(std::int32_t weaponId, std::int32_t state);
    void _setLoadingProgress(std::int32_t weaponId, double progress);
    void _setVisibleGoldValue(std::int32_t weaponId, bool visible);
    void _offerActivated(std::int32_t weaponId);
    void _offerDeactivated(std::int32_t weaponId);
    void _offerUpdate(std::int32_t weaponId, double millisecondsLeft);

    // None for an id that was not added.
    SuperWeaponItem* _getItem(std::int32_t weaponId) const;
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    platform::Signal<std::int32_t> SIGNAL_MOUSE_OVER;
    platform::Signal<std::int32_t> SIGNAL_MOUSE_OUT;
    platform::Signal<std::int32_t> SIGNAL_MOUSE_DOWN;
    platform::Signal<std::int32_t> SIGNAL_MOUSE_UP;

private:
    std::int32_t m_itemWidth;
    std::int32_t m_itemHeight;
    std::int32_t m_slots = 1;
    gstage::GSpriteElementary* m_root;
    std::vector<std::unique_ptr<SuperWeaponItem>> m_items;
    std::map<std::int32_t, SuperWeaponItem*> m_byId;
    std::map<const SuperWeaponItem*, std::int32_t> m_byItem;
};

}  // namespace morvi::ingame
