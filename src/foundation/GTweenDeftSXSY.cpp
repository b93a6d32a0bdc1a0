/*
 * Sends the two scales through separate setters, so a target sees scaleX change before scaleY
 * does.
 */
#include "foundation/GTweenDeftSXSY.h"

namespace morvi::foundation {

GTweenDeftSXSY::GTweenDeftSXSY(double scaleX, double scaleY) : m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftSXSY::_setProperties(ITransform& transformObject) {
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
