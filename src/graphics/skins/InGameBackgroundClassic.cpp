/*
 * Builds the classic background from pooled sprites and planes inside one container, moves its
 * water and bubble columns on each update, and gives everything back on removal. The water, plants
 * and columns exist only in high quality; otherwise their pointers stay null and the column list
 * empty, which update and removal allow for. The static fitting and grid helpers also serve the
 * candy family of backgrounds.
 */
#include "graphics/skins/InGameBackgroundClassic.h"

#include <algorithm>
#include <cmath>

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/Textures.h"
#include "gstage/GStageHelper.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using foundation::Constants;
using foundation::ScreenMetrics;

namespace {
// Stage size times camera zoom: a 600 wide stage at zoom 1.2 shows 720 units.
double visibleWidth() { return Constants::_STAGE_WIDTH * ScreenMetrics::_cameraZoom(); }
double visibleHeight() { return Constants::_STAGE_HEIGHT * ScreenMetrics::_cameraZoom(); }
// The window's bottom, below the strip an advert banner may keep.
double screenBottom() { return foundation::ScreenMetrics::_windowDesignHeight(); }
}  // namespace

void InGameBackgroundClassic::_fitScenery(gstage::GSpriteElementary& scenery) {
    const auto& texture = scenery._getGTexture();
    // A scenery without a texture keeps its size; the height check also prevents a division by
    // zero below.
    if (!texture || texture->frame().originalHeight <= 0) return;
    // The strip the advert banner keeps below the stage is covered too, so
    // that no black band shows where no banner is drawn.
    const double height = screenBottom();
    // Compares width-to-height ratios. A 1200 by 800 picture has 1.5; an area of 600 by 1000 has
    // 0.6, so the height is set to 1000 and, with proportions kept, the width of 1500 covers the
    // 600. An area of 2000 by 1000 has 2, so the width is set instead.
    const double r = static_cast<double>(texture->frame().originalWidth) / texture->frame().originalHeight;
    // Rounded up, since cutting 799.2 to 799 would leave a gap at the edge.
    if (visibleWidth() / height <= r) gstage::GStageHelper::_setConstantHeight(scenery, static_cast<std::int32_t>(std::ceil(height)));
    else gstage::GStageHelper::_setConstantWidth(scenery, static_cast<std::int32_t>(std::ceil(visibleWidth())));
}

double InGameBackgroundClassic::_gridX(double constant) {
    // Centres the grid in the visible width, then shifts it by the constant. With 800 visible and
    // a grid span of 720, the margin is 40, and a constant of 19 gives x = 59.
    return constant + (visibleWidth() - Constants::_X_GRID_LENGTH * (Constants::_TILE_SIZE + Constants::_TILE_SPACE)) / 2;
}

double InGameBackgroundClassic::_gridY() { return Constants::_SHIFT_Y - 6; }

InGameBackgroundClassic::InGameBackgroundClassic() {
    // Leaves every pointer null; the update then returns at once and the removal skips each part.
    if (!_m_sprite || !_m_layer) return;
    m_container = _m_sprite->_getObject(gstage::LayerDepthConfiguration::BACKGROUND, nullptr);
    m_bg = gui::StaticManager::_getSprite(Textures::_byName("mainBackGroundClassic"));
    m_bg->blendMode(platform::BlendMode::None);
    m_bg->_setPivotOnTextureByPercent(0, 0);
    _fitScenery(*m_bg);
    m_ground = gui::StaticManager::_getSprite(Textures::_byName("ground"));
    // The pivot is on the picture's bottom edge, so setting y to the window's bottom makes the
    // ground stand on it.
    m_ground->_setPivotOnTextureByPercent(0, 1);
    m_ground->x(0);
    m_ground->y(screenBottom());
    if (m_ground->_getGTexture()) gstage::GStageHelper::_setConstantWidth(*m_ground, static_cast<std::int32_t>(visibleWidth()));
    m_container->addChild(*m_bg);
    m_container->addChild(*m_ground);
    if (Constants::_HIGH_QUALITY) {
        m_bgWater = gui::StaticManager::_getSprite(Textures::_byName("nextLevel"));
        m_bgWater->_setScale(10, 5);
        m_bgWater->alpha(0.65);
        m_container->addChild(*m_bgWater);
        struct PlantRow {
            // A reference to the member pointer: the assignment in the loop fills m_planLeft_1 to
            // m_planLeft_3 themselves, where _remove later finds them.
            gstage::Plane*& node;
            const char* picture;
            double speed;
            double strong;
        };
        PlantRow plants[] = {{m_planLeft_1, "planLeft1", 0.08, 6},
                             {m_planLeft_2, "planLeft2", 0.035, 10},
                             {m_planLeft_3, "planLeft3", 0.03, 12}};
        for (PlantRow& plant : plants) {
            plant.node = gui::StaticManager::_getPlane(Textures::_byName(plant.picture));
            plant.node->_speed = plant.speed;
            plant.node->_strong = plant.strong;
            const auto& texture = plant.node->_getGTexture();
            // The plane is placed by its top, so its height is subtracted: a 200 high plant over a
            // bottom of 1000 gets y = 800. Without a texture the height counts as 0.
            const double height = texture ? texture->frame().originalHeight : 0;
            plant.node->x(0);
            plant.node->y(screenBottom() - height);
            m_container->addChild(*plant.node);
        }
        // The columns are measured from the zoomed stage height, not from screenBottom(), on which
        // the ground and plants stand.
        const double bottom = visibleHeight();
        const double rise = (Constants::_STAGE_HEIGHT + 100) * ScreenMetrics::_cameraZoom();
        m_tarsks.push_back(std::make_unique<SingleTarskGenerator>(0, bottom + 20, rise, 3, 70));
        m_tarsks.push_back(std::make_unique<SingleTarskGenerator>(75, bottom + 20, rise, 3, 90));
        m_tarsks.push_back(std::make_unique<SingleTarskGenerator>(200, bottom + 20, rise, 3, 120));
        for (auto& column : m_tarsks) m_container->addChild(*column->_getGraphics());
    }
    m_bgGird = gui::StaticManager::_getSprite(Textures::_byName("gameGrid"));
    m_bgGird->_setPivotOnTextureByPercent(0, 0);
    m_bgGird->x(_gridX(19));
    m_bgGird->y(_gridY());
    m_container->addChild(*m_bgGird);
    _m_layer->_addChild(*m_container);
}

void InGameBackgroundClassic::_update() {
    if (!Constants::_HIGH_QUALITY || !m_bgWater) return;
    for (auto& column : m_tarsks) column->_update();
    // One cycle of the veil: it drifts left by 0.85 per update, so going from 0 to past -1800
    // takes 2118 updates. There it loses 0.05 alpha per update, about 13 updates from 0.65, and
    // jumps back to 0 once invisible, which hides the jump. It then regains 0.01 per update, about
    // 65 updates, during which it drifts some 55 units.
    m_bgWater->x(m_bgWater->x() - 0.85);
    if (m_bgWater->x() < -1800) m_bgWater->alpha(m_bgWater->alpha() - 0.05);
    // The position test keeps this from working against the fade-out, which happens far left of
    // -500.
    if (m_bgWater->alpha() < 0.65 && m_bgWater->x() > -500) m_bgWater->alpha(m_bgWater->alpha() + 0.01);
    if (m_bgWater->alpha() <= 0 && m_bgWater->x() < -1800) m_bgWater->x(0);
}

void InGameBackgroundClassic::_remove() {
    if (removed()) return;
    for (gstage::GSpriteElementary** sprite : {&m_bg, &m_ground, &m_bgGird, &m_bgWater}) {
        if (*sprite) gui::StaticManager::_setSprite(*sprite);
        *sprite = nullptr;
    }
    for (gstage::Plane** plant : {&m_planLeft_1, &m_planLeft_2, &m_planLeft_3}) {
        if (!*plant) continue;
        if (m_container) m_container->removeChild(**plant);
        gui::StaticManager::_setPlane(*plant);
        *plant = nullptr;
    }
    // Each column's graphics leave the container before the column is disposed and destroyed, so
    // the container keeps no child whose generator is gone.
    for (auto& column : m_tarsks) {
        if (m_container && column->_getGraphics()) m_container->removeChild(*column->_getGraphics());
        column->_dispose();
    }
    m_tarsks.clear();
    // Handled last because the plant and column steps above still detach children from it.
    if (m_container) {
        _m_layer->_removeChild(*m_container);
        _m_sprite->_setObject(m_container);
    }
    m_container = nullptr;
    Animation::_remove();
}

}  // namespace morvi::graphics
