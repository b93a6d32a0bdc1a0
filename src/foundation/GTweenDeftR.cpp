/*
 * Passes the stored rotation on unchanged, with no conversion or range check here.
 */
#include "foundation/GTweenDeftR.h"

namespace morvi::foundation {

GTweenDeftR::GTweenDeftR(double rotation) : m_rotation(rotation) {}

void GTweenDeftR::_setProperties(ITransform& transformObject) {
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
