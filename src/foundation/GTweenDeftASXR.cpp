/*
 * Replays three stored doubles on the target, alpha first and rotation last, and makes no x, y or
 * scaleY call.
 */
#include "foundation/GTweenDeftASXR.h"

namespace morvi::foundation {

GTweenDeftASXR::GTweenDeftASXR(double alpha, double scaleX, double rotation) : m_alpha(alpha), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftASXR::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
