/*
 * Builds the layer manager from the layer configuration, hands it with the tap layer's index to a
 * GStageInit and starts that. The built stage comes back through a signal to the subclass's
 * o_onStageBuilt. The GStageInit owns the stage, so the stage lives no longer than this object.
 */
#include "gstage/GStageInicialize.h"

#include "gstage/LayerDepthConfiguration.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

GStageInicialize::GStageInicialize(platform::Renderer& renderer, const platform::Runtime& runtime,
                                   foundation::IGlobalStage& globalStage)
    : m_renderer(renderer), m_runtime(runtime), m_globalStage(globalStage) {}

GStageInicialize::~GStageInicialize() = default;

void GStageInicialize::_init(std::int32_t widthGstage, std::int32_t heightGstage) {
    // The held GStageInit doubles as the mark of a start already made.
    if (m_gStageInit) throw platform::IllegalOperationError("stage start runs once");
    auto layerManager = std::make_unique<LayerManager>(LayerDepthConfiguration::_getLayers());
    m_gStageInit = std::make_unique<GStageInit>(m_renderer, m_runtime, std::move(layerManager),
                                                LayerDepthConfiguration::_getGuiLayerIndex(), widthGstage,
                                                heightGstage, m_globalStage);
    // Connected before _init, so a renderer that reports during the start is still heard.
    m_gStageInit->_signalGstageInicialized().add([this](GStageII& stage) { o_onStageBuilt(stage); });
    m_gStageInit->_init();
}

}  // namespace morvi::gstage
