/*
 * Sets an absolute x and then alpha; nothing is read from the target first.
 */
#include "foundation/GTweenDeftXA.h"

namespace morvi::foundation {

GTweenDeftXA::GTweenDeftXA(std::int32_t x, double alpha) : m_x(x), m_alpha(alpha) {}

void GTweenDeftXA::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
}

}  // namespace morvi::foundation
