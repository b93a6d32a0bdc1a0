/*
 * Keeps six fallback values per object and writes them to a target on request, while subclasses
 * override the empty _setProperties. Until _setDefaultPropertyValues replaces them,
 * _setDefaultProperties writes 0, 0, 1, 1, 1, 0; setting them touches no target.
 */
#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

void GTweenDeft::_setProperties(ITransform&) {}

void GTweenDeft::_setDefaultProperties(ITransform& transformObject) {
    transformObject.x(m_xDefault);
    transformObject.y(m_yDefault);
    transformObject.alpha(m_alphaDefault);
    transformObject.scaleX(m_scaleXDefault);
    transformObject.scaleY(m_scaleYDefault);
    transformObject.rotation(m_rotationDefault);
}

void GTweenDeft::_setDefaultPropertyValues(std::int32_t x, std::int32_t y, double alpha, double scaleX,
                                           double scaleY, double rotation) {
    m_xDefault = x;
    m_yDefault = y;
    m_alphaDefault = alpha;
    m_scaleXDefault = scaleX;
    m_scaleYDefault = scaleY;
    m_rotationDefault = rotation;
}

}  // namespace morvi::foundation
