/*
 * Passes alpha and then the vertical scale to the target; scaleX is neither stored nor written.
 */
#include "foundation/GTweenDeftASY.h"

namespace morvi::foundation {

GTweenDeftASY::GTweenDeftASY(double alpha, double scaleY) : m_alpha(alpha), m_scaleY(scaleY) {}

void GTweenDeftASY::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
