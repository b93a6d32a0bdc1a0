#pragma once
// The tap areas of the in-game stage: invisible rectangles on the tap layer
// whose renderer presses and releases come out as signals with the owner's
// user data. A release counts on whatever rectangle is under the pointer,
// wherever the press was, unless that rectangle turns on the release gate.

#include <cstdint>
#include <memory>

#include "foundation/IDisposable.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GuiButton.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGuiButton.h"
#include "gstage/UserData.h"
#include "platform/render/NodeMouseEvent.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class ButtonPlaceManager : public foundation::IDisposable {
public:
    // Shown (alpha 1) instead of hidden (alpha 0).
    static inline bool DEBUG_MODE = false;
    // The release gate's distance limit, screen pixels.
    static constexpr std::int32_t MAX_LENGTH = 7;
    static constexpr const char* TEXTURE_ID = "buttonGStageIITexture_£";

    // The shared texture is looked up by its id in the registry and made only
    // when it is not there, so a second manager shares the first one's. The
    // runtime gives the millisecond timer of a press.
    ButtonPlaceManager(LayerManager& layerManager, foundation::IGlobalStage& stage, std::int32_t tapLayerIndex,
                       platform::TextureRegistry& textures, const platform::Runtime& runtime);
    ~ButtonPlaceManager() override;

    // A rectangle from the pool, width x height design pixels, on top of the
    // tap layer (behind its other nodes with putbackLayer). Raises
    // IllegalOperationError once the manager is disposed.
    GuiButton* _addRectangle(UserData userdata, std::int32_t width = 30, std::int32_t height = 30,
                             bool putbackLayer = false);
    // Unsubscribes everyone from both signals and drops the texture, layers and stage.
    void _dispose() override;

    std::int32_t pressX() const { return m_pressX; }
    std::int32_t pressY() const { return m_pressY; }
    std::int64_t pressTime() const { return m_pressTime; }
    const UserData& pressedUserData() const { return m_pressedUserData; }

    // (user data, control-key flag) of any rectangle's press and release.
    GuiButton::ButtonSignal SIGNAL_MOUSE_DOWN_BUTTONS;
    GuiButton::ButtonSignal SIGNAL_MOUSE_UP_BUTTONS;

private:
    void o_removeRectangle(GuiButton& button);
    void o_onPress(GuiButton& button, const platform::NodeMouseEvent& event);
    void o_onRelease(GuiButton& button, const platform::NodeMouseEvent& event);

    foundation::IGlobalStage* m_stage;
    LayerManager* m_layerManager;
    std::int32_t m_tapLayerIndex;
    const platform::Runtime& m_runtime;
    std::shared_ptr<platform::Texture> m_texture;
    // Declared after the texture: rectangles go before it.
    std::unique_ptr<PoolGuiButton> m_pool;
    std::int32_t m_pressX = -1;
    std::int32_t m_pressY = -1;
    std::int64_t m_pressTime = -1;
    UserData m_pressedUserData;
};

}  // namespace morvi::gstage
