#pragma once
// Sets up the six layers and starts the stage through GStageInit; a
// subclass hears when the stage is built.

#include <cstdint>
#include <memory>

#include "foundation/IGlobalStage.h"
#include "gstage/GStageII.h"
#include "gstage/GStageInit.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"

namespace morvi::gstage {

class GStageInicialize {
public:
    // The renderer (on the platform stage) and the runtime must outlive it.
    GStageInicialize(platform::Renderer& renderer, const platform::Runtime& runtime,
                     foundation::IGlobalStage& globalStage);
    virtual ~GStageInicialize();
    GStageInicialize(const GStageInicialize&) = delete;
    GStageInicialize& operator=(const GStageInicialize&) = delete;

    // Once, with the size of the drawing surface in screen pixels. Raises
    // IllegalOperationError on a second call.
    void _init(std::int32_t widthGstage, std::int32_t heightGstage);

protected:
    // The stage is built and in the scene.
    virtual void o_onStageBuilt(GStageII& stage) = 0;

    platform::Renderer& m_renderer;
    const platform::Runtime& m_runtime;
    foundation::IGlobalStage& m_globalStage;

private:
    std::unique_ptr<GStageInit> m_gStageInit;
};

}  // namespace morvi::gstage
