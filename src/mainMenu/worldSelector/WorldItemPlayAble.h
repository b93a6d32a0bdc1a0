#pragma once
// The card of a playable world: stars and gold fish, the progress line in
// the colour of how far the player is, the unlock button with the world's
// price, the lock display of the timed world lock, the burst of bubbles when
// the world opens, and the pulsing highlight of the current world.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/GTweenRef.h"
#include "graphics/animations/FlareAnimationModul.h"
#include "graphics/animations/StarAnimationRandom.h"
#include "gui/BuyWorldButton.h"
#include "gui/HightlightComponent.h"
#include "gui/LoadingStatus.h"
#include "mainMenu/worldSelector/WorldItemAbstract.h"

namespace morvi::mainMenu {

class WorldItemPlayAble : public WorldItemAbstract {
public:
    static constexpr std::int32_t LOCK_NONE = 0;
    static constexpr std::int32_t LOCK_CONECT_TO_INTERNET = 1;
    static constexpr std::int32_t LOCK_WAIT = 2;
    static constexpr std::int32_t LOCK_LOADING = 3;
    static constexpr std::int64_t HIGHLIGHT_TIME = 600000;

    struct Progress {
        bool complete;
        std::uint32_t colour;
        double ratio;
        std::int32_t percentage;
    };

    WorldItemPlayAble(foundation::IGlobalStage& globalStage, platform::Runtime& runtime, std::int32_t worldIndex,
                      std::string worldID, std::string screenID, const std::string& iconID, std::string type);
    ~WorldItemPlayAble() override;

    platform::Signal<const std::string&> SIGNAL_CLICK_BUY;

    // A world without any totals reads as not begun.
    static Progress _getProgress(std::int32_t level, std::int32_t levelTotal, std::int32_t stars,
                                 std::int32_t starsTotal, std::int32_t goldFish, std::int32_t goldfishTotal);
    // "55.77": the ratio's percentage rounded up to hundredths, shortest form.
    static std::string _percentText(double ratio);

    void _setStarsOnWorld(std::int32_t playerStars, std::int32_t maximumStars) override;
    void _setGoldFishOnWorld(std::int32_t playerFishes, std::int32_t maximumFisies) override;
    void _setLevelPlayed(std::int32_t actualLevels, std::int32_t totalLevels) override;
    void _setStatus(const std::string& status) override;
    void _setSelectWorld(bool selected) override;
    void _setLockType(std::int32_t lockType, double expirationTime) override;
    void _update() override;
    void _refreshAdvancedProgress();

    gui::BuyWorldButton& _getBuyButton() const { return *m_BuyWorldButton; }
    fonts::MTextField* _getProgressLine() const { return m_worldCompleted; }
    fonts::MTextField* _getFishesValue() const { return m_fishiesValue; }
    fonts::MTextField* _getStarsValue() const { return m_starsValue; }
    fonts::MTextField* _getCountdown() const { return m_timeout; }
    fonts::MTextField* _getLockLabel() const { return m_lockTime; }
    gui::LoadingStatus* _getLoadingStatus() const { return m_loadingStatus.get(); }
    std::int32_t _getValue() const { return m_value; }
    // Bubbles of the unlock effect still rising.
    std::int32_t _getBubbles() const { return m_bubbles; }
    // The flare of the unlock effect while it runs, and the sparkle of a
    // complete world once it was made.
    graphics::FlareAnimationModul* _getFlare() const { return m_flareShown ? m_flare.get() : nullptr; }
    graphics::StarAnimationRandom* _getSparkle() const { return m_star.get(); }

protected:
    void o_completed() override;
    void o_ready() override;
    void o_setLocked() override;
    void o_setBuy() override;

private:
    void o_showCounts(bool on);
    void o_refreshLock();
    void o_takeLockDisplay();
    void o_unlockEffect();
    void o_addOnTop(platform::Node& node);

    fonts::MTextField* m_fishiesValue;
    fonts::MTextField* m_starsValue;
    gstage::GSpriteElementary* m_iconFish;
    gstage::GSpriteElementary* m_iconStar;
    std::unique_ptr<gui::BuyWorldButton> m_BuyWorldButton;
    std::unique_ptr<gui::ClickOnSamePlace> m_clickOnSamePlaceBuy;
    fonts::MTextField* m_worldCompleted;
    fonts::MTextField* m_lockTime;
    fonts::MTextField* m_timeout;
    std::unique_ptr<gui::LoadingStatus> m_loadingStatus;
    std::int32_t m_lockedType = LOCK_NONE;
    double m_timerTime = 0;
    std::int32_t m_value = 0;
    std::int32_t m_stars = 0, m_starsTotal = 0, m_level = 0, m_levelTotal = 0, m_goldFish = 0, m_goldFishTotal = 0;
    std::unique_ptr<graphics::StarAnimationRandom> m_star;
    std::unique_ptr<graphics::FlareAnimationModul> m_flare;
    foundation::GTweenRef m_flareTween;
    bool m_flareShown = false;
    std::unique_ptr<gui::HightlightComponent> m_component;
    std::int32_t m_bubbles = 0;
};

}  // namespace morvi::mainMenu
