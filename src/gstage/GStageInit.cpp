/*
 * Subscribes to the renderer's signals, starts it, and builds the stage when it reports that it is
 * up. The stage stays owned here; listeners get a reference to it.
 */
#include "gstage/GStageInit.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

GStageInit::GStageInit(platform::Renderer& renderer, const platform::Runtime& runtime,
                       std::unique_ptr<LayerManager> layerManager, std::int32_t tapLayerIndex,
                       std::int32_t widthGstage, std::int32_t heightGstage, foundation::IGlobalStage& stage)
    : m_renderer(renderer),
      m_runtime(runtime),
      m_layerManager(std::move(layerManager)),
      m_tapLayerIndex(tapLayerIndex),
      m_width(widthGstage),
      m_height(heightGstage),
      m_stage(stage) {}

void GStageInit::_init() {
    // The connection made below marks a start already made.
    if (m_initialisedSlot.connected()) throw platform::IllegalOperationError("stage start runs once");
    platform::RendererConfig config;
    config.viewport = platform::IntRect{0, 0, m_width, m_height};
    // The scenery's deep-water dark: what a window margin or a strip no
    // scenery covers shows.
    config.background = BACKGROUND;
    m_failedSlot = m_renderer.failed.connect([](const std::string&) {});
    m_invalidatedSlot = m_renderer.contextInvalidated.connect([] {});
    // Connected before start, so a report made inside that call is not missed.
    m_initialisedSlot = m_renderer.initialised.connect([this] { o_onInitialised(); });
    m_renderer.start(config);
}

void GStageInit::o_onInitialised() {
    // A repeated report is ignored: the layer manager has already been moved into the first stage,
    // and others may hold references to that stage.
    if (m_gStage) return;
    m_gStage = std::make_unique<GStageII>(std::move(m_layerManager), m_tapLayerIndex, m_width, m_height, m_stage,
                                          m_renderer.textures(), m_runtime);
    // The root and the camera are in place before the signal goes out, so listeners receive a
    // stage that is already in the scene.
    m_renderer.root().addChild(m_gStage->_rootNode());
    m_renderer.setCamera(&m_gStage->_getCameraController());
    SIGNAL_GSTAGE_INICIALIZED.dispatch(*m_gStage);
}

}  // namespace morvi::gstage
