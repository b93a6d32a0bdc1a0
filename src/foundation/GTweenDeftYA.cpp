/*
 * Writes the stored y and alpha to the given transform and leaves its x alone.
 */
#include "foundation/GTweenDeftYA.h"

namespace morvi::foundation {

GTweenDeftYA::GTweenDeftYA(std::int32_t y, double alpha) : m_y(y), m_alpha(alpha) {}

void GTweenDeftYA::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
}

}  // namespace morvi::foundation
