/*
 * Writes the stored y and rotation to the given transform and touches nothing else.
 */
#include "foundation/GTweenDeftYR.h"

namespace morvi::foundation {

GTweenDeftYR::GTweenDeftYR(std::int32_t y, double rotation) : m_y(y), m_rotation(rotation) {}

void GTweenDeftYR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
