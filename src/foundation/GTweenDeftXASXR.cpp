/*
 * Applies four stored values from x through to rotation; y and scaleY get no call, so this
 * override does not reset them to defaults.
 */
#include "foundation/GTweenDeftXASXR.h"

namespace morvi::foundation {

GTweenDeftXASXR::GTweenDeftXASXR(std::int32_t x, double alpha, double scaleX, double rotation) : m_x(x), m_alpha(alpha), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftXASXR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
