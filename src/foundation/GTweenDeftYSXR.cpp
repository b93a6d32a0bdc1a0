/*
 * Applies y, horizontal scale and rotation to the given transform; its x, alpha and scaleY are not
 * written.
 */
#include "foundation/GTweenDeftYSXR.h"

namespace morvi::foundation {

GTweenDeftYSXR::GTweenDeftYSXR(std::int32_t y, double scaleX, double rotation) : m_y(y), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftYSXR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
