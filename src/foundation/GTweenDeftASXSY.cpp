/*
 * Applies alpha and then both scale factors from the stored copies; position and rotation setters
 * are not called here.
 */
#include "foundation/GTweenDeftASXSY.h"

namespace morvi::foundation {

GTweenDeftASXSY::GTweenDeftASXSY(double alpha, double scaleX, double scaleY) : m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftASXSY::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
