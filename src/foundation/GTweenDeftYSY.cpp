/*
 * Writes the stored y and vertical scale to the given transform, leaving scaleX as it was.
 */
#include "foundation/GTweenDeftYSY.h"

namespace morvi::foundation {

GTweenDeftYSY::GTweenDeftYSY(std::int32_t y, double scaleY) : m_y(y), m_scaleY(scaleY) {}

void GTweenDeftYSY::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
