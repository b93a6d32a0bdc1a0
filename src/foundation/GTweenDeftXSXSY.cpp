/*
 * Sets x and both scales through three separate setters, with no call for y, alpha or rotation.
 */
#include "foundation/GTweenDeftXSXSY.h"

namespace morvi::foundation {

GTweenDeftXSXSY::GTweenDeftXSXSY(std::int32_t x, double scaleX, double scaleY) : m_x(x), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftXSXSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
