/*
 * Replays alpha, vertical scale and rotation from the object's own fields; the inherited defaults
 * play no part in this call.
 */
#include "foundation/GTweenDeftASYR.h"

namespace morvi::foundation {

GTweenDeftASYR::GTweenDeftASYR(double alpha, double scaleY, double rotation) : m_alpha(alpha), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftASYR::_setProperties(ITransform& transformObject) {
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
