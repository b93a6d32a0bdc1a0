/*
 * Copies both arguments at construction, then passes alpha before rotation to whichever target is
 * given.
 */
#include "foundation/GTweenDeftAR.h"

namespace morvi::foundation {

GTweenDeftAR::GTweenDeftAR(double alpha, double rotation) : m_alpha(alpha), m_rotation(rotation) {}

void GTweenDeftAR::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
