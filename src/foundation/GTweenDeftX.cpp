/*
 * Moves the target horizontally by passing it the stored whole number.
 */
#include "foundation/GTweenDeftX.h"

namespace morvi::foundation {

GTweenDeftX::GTweenDeftX(std::int32_t x) : m_x(x) {}

void GTweenDeftX::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
}

}  // namespace morvi::foundation
