#pragma once
// One training's icon in the trainings window, in its state's look (plain in
// progress, grey with a done mark when completed, dark with a lock when
// locked), with its selection frame and, after a completion, a celebration
// flare and highlight. A press on the icon selects it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "achievements/SelectorAchievement.h"
#include "graphics/animations/FlareAnim.h"
#include "gstage/GSpriteElementary.h"
#include "gui/HightlightComponent.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::achievements {

class GlobalAchievementsItem {
public:
    static constexpr double ICON_SCALE = 1 / 1.66;
    static constexpr std::int64_t HIGHLIGHT_MS = 5000;
    static constexpr std::int32_t FLARE_HOLD_FRAMES = 120;
    static constexpr std::int32_t FLARE_SHRINK_FRAMES = 120;

    GlobalAchievementsItem(const platform::Runtime& runtime, std::string achievementId, std::int32_t iconId,
                           std::int32_t frameSize);
    ~GlobalAchievementsItem();
    GlobalAchievementsItem(const GlobalAchievementsItem&) = delete;
    GlobalAchievementsItem& operator=(const GlobalAchievementsItem&) = delete;

    void _setState(const std::string& state);
    void _stateShared(bool shared);
    void _select(bool selected);
    void _setNewCompleted();
    const std::string& _getAchievementId() const { return m_achievementId; }
    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    bool _isSelected() const { return m_selected; }
    const std::optional<std::string>& _getState() const { return m_state; }
    gstage::GSpriteElementary* _getIcon() const { return m_icon; }
    gstage::GSpriteElementary* _getLock() const { return m_lock; }
    gstage::GSpriteElementary* _getDone() const { return m_done; }
    const SelectorAchievement& _getSelector() const { return m_selector; }
    bool _hasFlare() const { return m_flare != nullptr; }

    platform::Signal<const std::string&> SIGNAL_CLICK_ACHIEVEMENT;

private:
    void o_redraw();

    std::string m_achievementId;
    std::optional<std::string> m_state;
    bool m_shared = false;
    bool m_selected = false;
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_icon;
    gstage::GSpriteElementary* m_lock;
    gstage::GSpriteElementary* m_done;
    SelectorAchievement m_selector;
    gui::HightlightComponent m_highlight;
    std::unique_ptr<graphics::FlareAnim> m_flare;
    std::int32_t m_flareFrame = 0;
};

}  // namespace morvi::achievements
