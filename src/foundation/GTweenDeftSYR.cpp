/*
 * Writes the vertical scale before the rotation, and repeats the same values on every call.
 */
#include "foundation/GTweenDeftSYR.h"

namespace morvi::foundation {

GTweenDeftSYR::GTweenDeftSYR(double scaleY, double rotation) : m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftSYR::_setProperties(ITransform& transformObject) {
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
