/*
 * Applies the horizontal scale alone and makes no matching scaleY call.
 */
#include "foundation/GTweenDeftSX.h"

namespace morvi::foundation {

GTweenDeftSX::GTweenDeftSX(double scaleX) : m_scaleX(scaleX) {}

void GTweenDeftSX::_setProperties(ITransform& transformObject) {
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
