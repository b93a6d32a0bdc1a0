/*
 * Places four copies of one arrow picture around a centre, with one angle per index deciding both
 * the turn and the position. The constructor only turns them; _setSize moves them out to their
 * corners.
 */
#include "achievements/DrawRectagleCorners.h"

#include <cmath>
#include <numbers>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"

namespace morvi::achievements {

namespace {
double cornerAngle(std::size_t i) { return (45.0 + 90.0 * static_cast<double>(i)) * std::numbers::pi / 180.0; }
}  // namespace

DrawRectagleCorners::DrawRectagleCorners() : m_root(gui::StaticManager::_getSprite()) {
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        m_corners[i] = gui::StaticManager::_getSprite(
            graphics::AnimationPicture::_texture(config::BitmapkontextNames::arrowSelector));
        m_corners[i]->rotation(cornerAngle(i));
        m_root->addChild(*m_corners[i]);
    }
}

DrawRectagleCorners::~DrawRectagleCorners() {
    for (auto* c : m_corners) gui::StaticManager::_setSprite(c);
    gui::StaticManager::_setSprite(m_root);
}

// s runs from the centre to a corner, not along a side: with s = 100 the first arrow lands at
// about (70.7, -70.7), up and to the right, since y grows downwards.
void DrawRectagleCorners::_setSize(double s) {
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        const double a = cornerAngle(i);
        m_corners[i]->x(std::sin(a) * s);
        m_corners[i]->y(-std::cos(a) * s);
    }
}

}  // namespace morvi::achievements
