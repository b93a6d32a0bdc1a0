/*
 * Sets position, vertical scale and rotation from the values given at construction; the
 * transform's scaleX and alpha are not written.
 */
#include "foundation/GTweenDeftXYSYR.h"

namespace morvi::foundation {

GTweenDeftXYSYR::GTweenDeftXYSYR(std::int32_t x, std::int32_t y, double scaleY, double rotation) : m_x(x), m_y(y), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXYSYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
