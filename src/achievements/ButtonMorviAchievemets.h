#pragma once
// The trainings button: a locked look while the trainings are not active yet
// (a grey background and an "unlocks at" label), and a pulsing highlight
// while a new training waits to be seen. Taps are never blocked: the locked
// look still asks for the trainings window.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "graphics/animations/FlareAchievementGain.h"
#include "graphics/animations/FlareAnim.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/HightlightComponent.h"
#include "platform/runtime/Runtime.h"

namespace morvi::achievements {

class ButtonMorviAchievemets : public gui::ButtonMorvi {
public:
    static constexpr std::int64_t LIGHTING_MS = 3600000;
    static constexpr std::int32_t UNLOCK_LEVEL = 30;

    // The runtime's millisecond timer ends the highlight.
    explicit ButtonMorviAchievemets(const platform::Runtime& runtime);
    ~ButtonMorviAchievemets() override;

    void _update();
    void _achievemetnsButtonLighting(bool on);
    void _achievemetnsButtonNew();
    void _achievementsButtonVisible(bool active);

    bool _isActive() const { return m_active; }
    bool _isLighting() const { return m_lighting; }
    const fonts::MTextField* _getLockLabel() const { return m_lockText; }
    bool _flareShown() { return m_flare._getGraphics()->visible(); }

protected:
    void _rollOverHandler(const platform::NodeMouseEvent& event) override;
    void _rollOutHandler(const platform::NodeMouseEvent& event) override;

private:
    void o_fitLockLabel();

    gui::HightlightComponent m_highlight;
    graphics::FlareAnim m_flare;
    graphics::FlareAchievementGain m_gain;
    gstage::GSpriteElementary* m_lockHolder = nullptr;
    fonts::MTextField* m_lockText = nullptr;
    bool m_active = true;
    bool m_lighting = false;
};

}  // namespace morvi::achievements
