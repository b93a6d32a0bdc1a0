/*
 * Sets only the vertical position, so the transform's x is kept.
 */
#include "foundation/GTweenDeftY.h"

namespace morvi::foundation {

GTweenDeftY::GTweenDeftY(std::int32_t y) : m_y(y) {}

void GTweenDeftY::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
}

}  // namespace morvi::foundation
