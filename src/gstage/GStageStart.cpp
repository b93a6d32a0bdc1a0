/*
 * Finishes the start-up in a fixed order, presets, stage pointer, signal, so a listener of the
 * signal finds the other two ready.
 */
#include "gstage/GStageStart.h"

#include "foundation/Constants.h"

namespace morvi::gstage {

GStageStart::GStageStart(platform::Renderer& renderer, const platform::Runtime& runtime,
                         foundation::IGlobalStage& globalStage, FontPresetsInit fontPresetsInit)
    : GStageInicialize(renderer, runtime, globalStage), m_fontPresetsInit(std::move(fontPresetsInit)) {}

void GStageStart::o_onStageBuilt(GStageII& stage) {
    // An empty function is skipped, since calling it would throw std::bad_function_call.
    if (m_fontPresetsInit) m_fontPresetsInit(foundation::Constants::_USE_ADVANCED_FILTER_ON_TEXT);
    m_gStageInGame = &stage;
    SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.dispatch();
}

}  // namespace morvi::gstage
