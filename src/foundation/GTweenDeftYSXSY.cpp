/*
 * Sets y and both scales on the given transform, using a separate stored value for each axis.
 */
#include "foundation/GTweenDeftYSXSY.h"

namespace morvi::foundation {

GTweenDeftYSXSY::GTweenDeftYSXSY(std::int32_t y, double scaleX, double scaleY) : m_y(y), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftYSXSY::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
