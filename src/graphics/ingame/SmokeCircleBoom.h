#pragma once
// A ring of smoke puffs drifting out from a point, turning, growing and
// fading; it ends when the last puff has.

#include <cstdint>
#include <functional>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class SmokeCircleBoom : public AnimationPosition {
public:
    // The puffs and their tweens start at once.
    SmokeCircleBoom(std::int32_t layer = 0, double size = 1, double total = 6, double elipse = 0.7,
                    std::int32_t duration = 60, double r = 1, double g = 1, double b = 1, double a = 1,
                    std::int32_t len = 30, double scale = 0.4);

    void _init() override;
    void _remove() override;

    gstage::GSpriteGstage* m_graphics = nullptr;
    std::function<void(SmokeCircleBoom&)> _callBackEnd;
    double _r = 1;
    double _g = 1;
    double _b = 1;
    double _a = 1;

    std::int32_t _livingPuffs() const { return m_living; }

private:
    void o_puffEnded(gstage::GSpriteGstage* puff);

    std::int32_t m_living = 0;
};

}  // namespace morvi::graphics
