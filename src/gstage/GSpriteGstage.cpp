/*
 * Adds the layer index to what a pooled sprite resets between uses.
 */
#include "gstage/GSpriteGstage.h"

namespace morvi::gstage {

GSpriteGstage::GSpriteGstage() = default;

GSpriteGstage::~GSpriteGstage() = default;

void GSpriteGstage::_clean() {
    m_layerIndex = 0;
    GSpriteElementary::_clean();
}

}  // namespace morvi::gstage
