/*
 * Writes the four stored doubles in constructor order, so position is the only part of the target
 * for which no setter is called.
 */
#include "foundation/GTweenDeftASXSYR.h"

namespace morvi::foundation {

GTweenDeftASXSYR::GTweenDeftASXSYR(double alpha, double scaleX, double scaleY, double rotation) : m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftASXSYR::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
