/*
 * Writes the stored y and horizontal scale to the given transform, leaving scaleY as it was.
 */
#include "foundation/GTweenDeftYSX.h"

namespace morvi::foundation {

GTweenDeftYSX::GTweenDeftYSX(std::int32_t y, double scaleX) : m_y(y), m_scaleX(scaleX) {}

void GTweenDeftYSX::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
