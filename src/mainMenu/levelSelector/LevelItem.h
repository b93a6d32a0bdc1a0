#pragma once
// A level button: its number and its status and result. It stays words only
// until its page first comes into view; then it makes its nodes and its tap
// detector.

#include <cstdint>
#include <memory>
#include <string>

#include "fonts/MNumberField.h"
#include "foundation/IGlobalStage.h"
#include "foundation/ProgressStatus.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ClickOnSamePlace.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "platform/runtime/Runtime.h"

namespace morvi::mainMenu {

class LevelItem : public SliderItemPrototype {
public:
    static inline const std::string& READY_TO_PLAY = foundation::ProgressStatus::READY_TO_PLAY;
    static inline const std::string& READY_TO_BUY = foundation::ProgressStatus::READY_TO_BUY;
    static inline const std::string& LOCKED = foundation::ProgressStatus::LOCKED;
    static inline const std::string& COMPLETED = foundation::ProgressStatus::COMPLETED;

    LevelItem(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime, std::int32_t levelIndex,
              std::string levelID);
    ~LevelItem() override;

    const std::string _levelID;
    const std::int32_t _levelIndex;

    // Once; makes the nodes and shows the look.
    void _init();
    bool _isInitialized() const { return m_initialized; }
    void _setStatus(const std::string& status);
    const std::string& _getStatus() const { return m_status; }
    void _setAchievements(const std::string& achievementsCompleted);
    const std::string& _getAchievements() const { return m_achievements; }
    // The pulsing alert mark, made once.
    void _setAlert();
    void _playHighlight();
    void _stopHightlight();
    bool _isHighlighted() const { return m_highlight; }
    void _update();

    // The nodes, none before _init (the alert and the glow may come earlier).
    gstage::GSpriteElementary* _getBackground() const { return m_background; }
    gstage::GSpriteElementary* _getResultFish() const { return m_resultFish; }
    gstage::GSpriteElementary* _getPadlock() const { return m_padlock; }
    gstage::GSpriteElementary* _getAlert() const { return m_alert; }
    gstage::GSpriteElementary* _getGlow() const { return m_glow; }
    fonts::MNumberField* _getNumber() const { return m_number; }

private:
    void o_applyLook();

    foundation::IGlobalStage& m_globalStage;
    const platform::Runtime& m_runtime;
    std::string m_status = LOCKED;
    std::string m_achievements = "none";
    bool m_initialized = false;
    bool m_highlight = false;
    double m_alertPhase = 0;
    double m_highlightPhase = 0;
    std::unique_ptr<gui::ClickOnSamePlace> m_click;
    gstage::GSpriteElementary* m_background = nullptr;
    fonts::MNumberField* m_number = nullptr;
    gstage::GSpriteElementary* m_resultFish = nullptr;
    gstage::GSpriteElementary* m_padlock = nullptr;
    gstage::GSpriteElementary* m_alert = nullptr;
    gstage::GSpriteElementary* m_glow = nullptr;
    // Pooled sprites keep their listeners: the next user must not hear ours.
    platform::Connection m_downSlot;
    platform::Connection m_upSlot;
};

}  // namespace morvi::mainMenu
