#pragma once
// The tap marker: a flash and a ring that grow out of the tapped cell and
// fade within 13 frames. The reverse marker of an undone tap shares it.

#include <cstdint>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class ClickOnFishAnimation : public AnimationPosition {
public:
    struct Steps {
        double light1Scale;
        double light2Scale;
        std::uint32_t tint;  // 0xFFFFFF: untinted
        double light1Alpha;
        double light1Scale2;
        double light2Alpha;
        double light2Scale2;
    };

    ClickOnFishAnimation();

    void _init() override;
    void _update() override;
    // Ends only when both lights are gone.
    void _remove() override;

protected:
    explicit ClickOnFishAnimation(const Steps& steps) : m_steps(steps) {}

    gstage::GSpriteGstage* m_light1 = nullptr;
    gstage::GSpriteGstage* m_light2 = nullptr;

private:
    // false when the light went.
    bool o_step(gstage::GSpriteGstage*& light, double alpha, double scale);

    Steps m_steps;
};

}  // namespace morvi::graphics
