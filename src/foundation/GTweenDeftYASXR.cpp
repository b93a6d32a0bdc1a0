/*
 * Applies y, alpha, horizontal scale and rotation exactly as they were given; the transform's x
 * and scaleY are outside this preset.
 */
#include "foundation/GTweenDeftYASXR.h"

namespace morvi::foundation {

GTweenDeftYASXR::GTweenDeftYASXR(std::int32_t y, double alpha, double scaleX, double rotation) : m_y(y), m_alpha(alpha), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftYASXR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
