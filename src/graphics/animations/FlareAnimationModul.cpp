/*
 * Hangs a flare pair under its own node and steps it from the draw hook; dispose undoes both links
 * and takes the node from its parent.
 */
#include "graphics/animations/FlareAnimationModul.h"

namespace morvi::graphics {

FlareAnimationModul::FlareAnimationModul(double size, std::int32_t type) {
    mouseEnabled(false);
    mouseChildren(false);
    m_flare._setSize(size);
    m_flare.m_btnShopSkinFlare1->active(type != 2);
    m_flare.m_btnShopSkinFlare2->active(type != 1);
    addChild(*m_flare._getGraphics());
    drawHook([this] { m_flare._update(); });
}

// Runs before m_flare is destroyed and returns its container to the pool.
FlareAnimationModul::~FlareAnimationModul() { dispose(); }

void FlareAnimationModul::dispose() {
    drawHook(nullptr);
    if (m_flare._getGraphics()->parent() == this) removeChild(*m_flare._getGraphics());
    if (parent() != nullptr) parent()->removeChild(*this);
}

}  // namespace morvi::graphics
