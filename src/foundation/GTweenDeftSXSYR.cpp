/*
 * Applies both scales and then rotation from stored values, with no call that touches the target's
 * position or its alpha.
 */
#include "foundation/GTweenDeftSXSYR.h"

namespace morvi::foundation {

GTweenDeftSXSYR::GTweenDeftSXSYR(double scaleX, double scaleY, double rotation) : m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftSXSYR::_setProperties(ITransform& transformObject) {
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
