/*
 * Applies the vertical scale alone and makes no matching scaleX call.
 */
#include "foundation/GTweenDeftSY.h"

namespace morvi::foundation {

GTweenDeftSY::GTweenDeftSY(double scaleY) : m_scaleY(scaleY) {}

void GTweenDeftSY::_setProperties(ITransform& transformObject) {
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
