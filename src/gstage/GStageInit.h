#pragma once
// Starts the renderer and, once it reports that it is up, builds the
// in-game stage, hangs its root under the renderer's root, makes its camera
// the renderer's and reports the stage. A renderer that fails or loses its
// context is not acted on here. The renderer must outlive it.

#include <cstdint>
#include <memory>

#include "foundation/IGlobalStage.h"
#include "gstage/GStageII.h"
#include "gstage/LayerManager.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class GStageInit {
public:
    // 0xRRGGBB under every frame: the scenery's deep-water dark.
    static constexpr std::uint32_t BACKGROUND = 0x0A3861;

    GStageInit(platform::Renderer& renderer, const platform::Runtime& runtime, std::unique_ptr<LayerManager> layerManager,
               std::int32_t tapLayerIndex, std::int32_t widthGstage, std::int32_t heightGstage,
               foundation::IGlobalStage& stage);
    GStageInit(const GStageInit&) = delete;
    GStageInit& operator=(const GStageInit&) = delete;

    // Viewport (0, 0, width, height); the application calls the renderer's
    // update and render itself.
    void _init();
    platform::Signal<GStageII&>& _signalGstageInicialized() { return SIGNAL_GSTAGE_INICIALIZED; }

    platform::Signal<GStageII&> SIGNAL_GSTAGE_INICIALIZED;

private:
    void o_onInitialised();

    platform::Renderer& m_renderer;
    const platform::Runtime& m_runtime;
    std::unique_ptr<LayerManager> m_layerManager;
    std::int32_t m_tapLayerIndex;
    std::int32_t m_width;
    std::int32_t m_height;
    foundation::IGlobalStage& m_stage;
    std::unique_ptr<GStageII> m_gStage;
    platform::Connection m_failedSlot;
    platform::Connection m_invalidatedSlot;
    platform::Connection m_initialisedSlot;
};

}  // namespace morvi::gstage
