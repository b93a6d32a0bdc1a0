#pragma once
// The stage start as the application drives it: _init starts the renderer;
// once the in-game stage is built, the font presets are initialised, the
// stage is kept as _gStageInGame and SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED
// goes out. No renderer, no signal: start-up does not go on.

#include <cstdint>
#include <functional>

#include "foundation/IGlobalStage.h"
#include "gstage/GStageII.h"
#include "gstage/GStageInicialize.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class GStageStart : public GStageInicialize {
public:
    // Sets up the font presets with the advanced-filter setting; given by
    // whoever owns the presets (none: no text yet).
    using FontPresetsInit = std::function<void(bool useAdvancedFilter)>;

    GStageStart(platform::Renderer& renderer, const platform::Runtime& runtime, foundation::IGlobalStage& globalStage,
                FontPresetsInit fontPresetsInit = {});

    // None until the stage and the font presets are ready.
    GStageII* _gStageInGame() const { return m_gStageInGame; }

    platform::Signal<> SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED;

protected:
    void o_onStageBuilt(GStageII& stage) override;

private:
    FontPresetsInit m_fontPresetsInit;
    GStageII* m_gStageInGame = nullptr;
};

}  // namespace morvi::gstage
