/*
 * Hands the stored alpha to the target and calls no other setter.
 */
#include "foundation/GTweenDeftA.h"

namespace morvi::foundation {

GTweenDeftA::GTweenDeftA(double alpha) : m_alpha(alpha) {}

void GTweenDeftA::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
}

}  // namespace morvi::foundation
