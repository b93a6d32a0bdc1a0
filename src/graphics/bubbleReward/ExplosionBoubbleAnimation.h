#pragma once
// The pop of a reward bubble: a quick flash and a cluster of small bubbles
// that rises and fades. It steps with each drawing and calls back once,
// when its last picture has gone.

#include <functional>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class ExplosionBoubbleAnimation : public gstage::GSpriteElementary {
public:
    // Needs the shared sprite pool.
    ExplosionBoubbleAnimation();
    ~ExplosionBoubbleAnimation() override;

    std::function<void()> _callBackFinish;

    bool _isFinished() const { return m_finished; }

private:
    void o_step();
    void o_release(gstage::GSpriteElementary*& sprite);

    gstage::GSpriteElementary* m_bubbles1 = nullptr;
    gstage::GSpriteElementary* m_bubbles2 = nullptr;
    gstage::GSpriteElementary* m_light = nullptr;
    gstage::GSpriteElementary* m_bubble = nullptr;
    bool m_finished = false;
};

}  // namespace morvi::graphics
