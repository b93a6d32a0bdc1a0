#pragma once
// The stage event hub: one callback list per input event type, a switch that
// mutes them all (while the story video plays), and the frame signal that
// drives every update and is never muted.

#include <map>
#include <string>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "platform/runtime/Stage.h"

namespace morvi::foundation {

class GlobalStage : public IGlobalStage {
public:
    // Raises std::invalid_argument("stage is null") without a stage.
    explicit GlobalStage(platform::Stage* stage);
    ~GlobalStage() override;
    GlobalStage(const GlobalStage&) = delete;
    GlobalStage& operator=(const GlobalStage&) = delete;

    void _addEventListener(const std::string& type, const EventCallback& callback) override;
    void _removeEventListener(const std::string& type, const EventCallback& callback) override;
    EnterFrameSignal& _onEnterFrame() override { return m_onEnterFrame; }
    std::uint32_t _frameRate() const override;
    void _frameRate(std::uint32_t fps) override;
    std::int32_t _width() const override;
    std::int32_t _height() const override;
    std::int32_t _mouseX() const override;
    std::int32_t _mouseY() const override;
    platform::InteractiveObject* _stageFocus() const override;
    void _stageFocus(platform::InteractiveObject* object) override;
    platform::Stage* _getStage() const override { return m_stage; }
    void _disableCallbacks(bool disable) override { m_muted = disable; }
    void _dispose() override;

private:
    void o_dispatch(const std::string& type, const platform::StageEvent& event);

    platform::Stage* m_stage;
    bool m_muted = false;
    bool m_disposed = false;
    EnterFrameSignal m_onEnterFrame;
    std::map<std::string, std::vector<EventCallback>> m_callbacks;
    platform::Connection m_frameListener;
    std::map<std::string, platform::Connection> m_platformListeners;
};

}  // namespace morvi::foundation
