/*
 * Writes the horizontal scale before the rotation, both taken from copies made by the constructor.
 */
#include "foundation/GTweenDeftSXR.h"

namespace morvi::foundation {

GTweenDeftSXR::GTweenDeftSXR(double scaleX, double rotation) : m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftSXR::_setProperties(ITransform& transformObject) {
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
