#pragma once
// The camera effects of the in-game stage. The stage never updates it.

#include <vector>

#include "gstage/GlobalEffect.h"
#include "platform/render/Camera.h"

namespace morvi::gstage {

class GlobalEffectManager {
public:
    explicit GlobalEffectManager(platform::Camera* camera) : m_camera(camera) {}

    // Not owned; it must outlive its time in the list.
    void _addEffect(GlobalEffect* effect);
    // From the last effect to the first: a removed one is dropped, the others updated.
    void _update();

    std::size_t numEffects() const { return m_effects.size(); }

private:
    platform::Camera* m_camera;
    std::vector<GlobalEffect*> m_effects;
};

}  // namespace morvi::gstage
