/*
 * Stores the two values once and replays them on each call, without calling the scaleY setter.
 */
#include "foundation/GTweenDeftASX.h"

namespace morvi::foundation {

GTweenDeftASX::GTweenDeftASX(double alpha, double scaleX) : m_alpha(alpha), m_scaleX(scaleX) {}

void GTweenDeftASX::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
