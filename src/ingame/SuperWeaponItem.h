#pragma once
// The round in-game button of a super weapon, and with a question mark the
// HUD's solution button: an icon, the current coin price of what it stands
// for and one of eight looks. It reports the pointer's press, release, entry
// and exit on its background and charges nothing itself.

#include <cstdint>
#include <optional>
#include <string>

#include "fonts/MTextField.h"
#include "foundation/GTweenRef.h"
#include "gstage/GFilter.h"
#include "gstage/GSpriteElementary.h"
#include "ingame/ItemLoading.h"
#include "platform/signals/Signal.h"

namespace morvi::ingame {

class SuperWeaponItem {
public:
    static constexpr std::int32_t _STATE_NORMAL = 0;
    static constexpr std::int32_t _STATE_SELECTED = 1;
    static constexpr std::int32_t _STATE_DISABLED = 2;
    static constexpr std::int32_t _STATE_IN_PROGRESS = 3;
    static constexpr std::int32_t _STATE_LOCKED = 4;
    static constexpr std::int32_t _FIRST_RUN = 5;
    static constexpr std::int32_t _STATE_COMPLETED = 6;
    static constexpr std::int32_t _STATE_COMPLETED_AND_FIRTS_RUN = 7;

    static constexpr std::int32_t CIRCLE = 0;
    static constexpr std::int32_t REC = 1;
    static constexpr std::int32_t CIRCLE_EXTEND = 2;

    static constexpr std::uint32_t SALE_COLOR = 0xB5FE01;

    using ItemSignal = platform::Signal<SuperWeaponItem&>;

    SuperWeaponItem(std::int32_t layoutType, std::string goldProductId);
    ~SuperWeaponItem();
    SuperWeaponItem(const SuperWeaponItem&) = delete;
    SuperWeaponItem& operator=(const SuperWeaponItem&) = delete;

    void _setLayOut(std::int32_t layoutType);
    void _setIcon(std::int32_t textureId);
    void _setState(std::int32_t state);
    std::int32_t _getState() const { return m_state; }
    // Off for what is free in this level; independent of the looks.
    void _setVisibleGoldValue(bool visible);
    void _offerActivated();
    void _offerDeactivated();
    void _offerUpdate(double millisecondsLeft);
    void _setProgress(std::int32_t current, std::int32_t total);
    bool _isSolutionProgressCompleted() const { return m_solutionProgressCompleted; }
    void _setLoadingProgress(double progress);

    const std::string _goldProductId;
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    ItemSignal _signalOnMouseOver;
    ItemSignal _signalOnMouseOut;
    ItemSignal _signalOnMouseDown;
    ItemSignal _signalOnMouseUp;

    // The parts, for the HUD's layout and for tests.
    gstage::GSpriteElementary* _getBackground() const { return m_background; }
    gstage::GSpriteElementary* _getIcon() const { return m_icon; }
    gstage::GSpriteElementary* _getCoinIcon() const { return m_coinIcon; }
    gstage::GSpriteElementary* _getLockIcon() const { return m_lockIcon; }
    gstage::GSpriteElementary* _getGlow() const { return m_glow; }
    gstage::GSpriteElementary* _getDoneMark() const { return m_doneMark; }
    gstage::GSpriteElementary* _getSaleLabel() const { return m_saleHolder; }
    fonts::MTextField* _getPriceText() const { return m_priceText; }
    fonts::MTextField* _getProgressText() const { return m_progressText; }
    ItemLoading& _getLoading() { return m_loading; }
    // Whether the root lets presses reach the background.
    bool _takesTaps() const;

private:
    void o_refreshPrice();
    void o_setTaps(bool on);
    void o_dropGlow();
    void o_plain(gstage::GSpriteElementary* sprite);
    void o_grey(gstage::GSpriteElementary* sprite, double value);

    std::int32_t m_state = -1;
    std::int32_t m_layout = CIRCLE;
    std::int32_t m_iconId = -1;
    bool m_solutionProgressCompleted = false;
    bool m_goldVisible = true;
    gstage::GFilter m_filter;

    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_background = nullptr;
    gstage::GSpriteElementary* m_icon;
    fonts::MTextField* m_priceText;
    gstage::GSpriteElementary* m_coinIcon;
    ItemLoading m_loading;
    gstage::GSpriteElementary* m_lockIcon;
    fonts::MTextField* m_progressText;
    gstage::GSpriteElementary* m_doneMark = nullptr;
    gstage::GSpriteElementary* m_glow = nullptr;
    foundation::GTweenRef m_glowTween;
    gstage::GSpriteElementary* m_saleHolder = nullptr;
    fonts::MTextField* m_saleText = nullptr;

    platform::Connection m_overSlot, m_outSlot, m_downSlot, m_upSlot, m_offerSlot;
};

}  // namespace morvi::ingame
