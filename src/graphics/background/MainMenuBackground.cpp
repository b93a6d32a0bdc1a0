/*
 * Builds the whole menu scenery in one container, placing it against the right edge R and the
 * floor line B of the zoomed stage. All placing happens once, in the constructor. After that
 * _update moves only the bubble columns and the water veil. The sprites and planes are borrowed
 * from shared pools and go back in the destructor, while the columns are owned here.
 */
#include "graphics/background/MainMenuBackground.h"

#include <algorithm>
#include <cstdint>

#include "config/BitmapkontextNames.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/animations/AnimationPicture.h"
#include "gstage/GStageHelper.h"
#include "gstage/GTexture.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using foundation::Constants;
using foundation::ScreenMetrics;
using gui::StaticManager;

namespace {


// Gives 0 when there is no texture, so a plant without a picture can still be placed.
double width(const gstage::Plane& p) {
    return p._getGTexture() ? gstage::GTexture::_originalWidth(*p._getGTexture()) : 0;
}
double height(const gstage::Plane& p) {
    return p._getGTexture() ? gstage::GTexture::_originalHeight(*p._getGTexture()) : 0;
}

}  // namespace

// Both values are written on each call, so nothing depends on what a reused plane held before.
gstage::Plane* MainMenuBackground::o_plane(std::int32_t textureId, double speed, double strong) {
    gstage::Plane* plane = StaticManager::_getPlane(AnimationPicture::_texture(textureId));
    plane->_speed = speed;
    plane->_strong = strong;
    return plane;
}

MainMenuBackground::MainMenuBackground() {
    // R and B are already zoomed, while the small offsets added to them below are plain pixels.
    const double R = Constants::_STAGE_WIDTH * ScreenMetrics::_cameraZoom();
    // The floor stands on the window's bottom, under the strip kept for an
    // advert banner, so the scenery covers the window at every shape.
    const double B = std::max(Constants::_STAGE_HEIGHT_REAL, Constants::_STAGE_HEIGHT) * ScreenMetrics::_cameraZoom();
    m_container = StaticManager::_getSprite();

    m_bg = StaticManager::_getSprite();
    m_bg->_setPivotOnTextureByPercent(0, 0);
    m_bg->_setTexture(AnimationPicture::_texture(BitmapkontextNames::mainBackGroundClassic));
    // The stage's width, not its height: the picture is shown enlarged from its corner.
    if (m_bg->_getGTexture()) gstage::GStageHelper::_setConstantHeight(*m_bg, static_cast<std::int32_t>(R));

    m_ground = StaticManager::_getSprite();
    // The pivot is the bottom-left corner, so y = B puts the lower edge on the floor line.
    m_ground->_setPivotOnTextureByPercent(0, 1);
    m_ground->_setTexture(AnimationPicture::_texture(BitmapkontextNames::ground));
    if (m_ground->_getGTexture()) gstage::GStageHelper::_setConstantWidth(*m_ground, static_cast<std::int32_t>(R));
    m_ground->y(B);

    m_bgWater = StaticManager::_getSprite(AnimationPicture::_texture(BitmapkontextNames::nextLevel));
    m_bgWater->_setScale(10, 5);
    m_bgWater->alpha(0.65);

    m_planLeft_1 = o_plane(BitmapkontextNames::planLeft1, 0.08, 6);
    m_planLeft_1->x(55);
    // y is the plant's upper edge. With B at 800 and a height of 200 it becomes 620, so the foot
    // sinks 20 below the floor line.
    m_planLeft_1->y(B - height(*m_planLeft_1) + 20);
    m_planLeft_2 = o_plane(BitmapkontextNames::planLeft2, 0.035, 10);
    m_planLeft_2->y(B - height(*m_planLeft_2));
    m_planLeft_3 = o_plane(BitmapkontextNames::planLeft3, 0.03, 12);
    m_planLeft_3->y(B - height(*m_planLeft_3));
    m_planRight_1 = o_plane(BitmapkontextNames::planRight1, 0.08, 10);
    m_planRight_1->x(R - width(*m_planRight_1));
    m_planRight_1->y(B - height(*m_planRight_1));
    m_planRight_2 = StaticManager::_getSprite();
    // The still plant has its pivot in the bottom-right corner, so R and B place it without taking
    // off its size.
    m_planRight_2->_setPivotOnTextureByPercent(1, 1);
    m_planRight_2->_setTexture(AnimationPicture::_texture(BitmapkontextNames::planRight_2));
    m_planRight_2->x(R);
    m_planRight_2->y(B);
    m_planRight_3 = o_plane(BitmapkontextNames::planRight3, 0.04, 15);
    // The picture reaches 15 past the right edge, and its foot hangs 230 above the floor line.
    m_planRight_3->x(R - width(*m_planRight_3) + 15);
    m_planRight_3->y(B - height(*m_planRight_3) - 230);
    m_planRight_4 = o_plane(BitmapkontextNames::planRight4, 0.05, 10);
    m_planRight_4->x(R - width(*m_planRight_4));
    m_planRight_4->y(B - height(*m_planRight_4));
    m_planRight_5 = o_plane(BitmapkontextNames::planRight5, 0.04, 15);
    m_planRight_5->x(R - width(*m_planRight_5) + 40);
    m_planRight_5->y(B - height(*m_planRight_5) - 20);

    // The order of adding is the drawing order: picture, ground, water, then the plants, with the
    // bubble columns on top.
    m_container->addChild(*m_bg);
    m_container->addChild(*m_ground);
    m_container->addChild(*m_bgWater);
    // The list uses the common base Node because m_planRight_2 is a sprite and the others are
    // planes.
    for (platform::Node* plant : std::initializer_list<platform::Node*>{
             m_planLeft_2, m_planLeft_1, m_planLeft_3, m_planRight_3, m_planRight_4, m_planRight_5, m_planRight_2,
             m_planRight_1})
        m_container->addChild(*plant);

    const auto p = gui::PositionManager::_getPosition(gui::PositionsDefinition::_ALIGN_RIGHT_BOTTOM);
    // The rise is 100 stage units more than the stage height: 800 at zoom 1.5 gives 1350.
    const double rise = (Constants::_STAGE_HEIGHT + 100) * ScreenMetrics::_cameraZoom();
    struct Column {
        double x, y;
        std::int32_t bubbles, interval;
    };
    // Three columns keep their distance from the bottom-right anchor. The other three stand at
    // fixed x on the left and take only their height from it.
    for (const Column& c : {Column{p.x - 156, p.y - 55, 7, 105}, Column{p.x - 48, p.y - 138, 5, 80},
                            Column{p.x - 38, p.y - 244, 10, 70}, Column{0, p.y + 20, 3, 70},
                            Column{75, p.y + 20, 3, 90}, Column{200, p.y + 20, 3, 120}}) {
        m_tarsks.push_back(std::make_unique<SingleTarskGenerator>(c.x, c.y, rise, c.bubbles, c.interval));
        m_container->addChild(*m_tarsks.back()->_getGraphics());
    }
}

MainMenuBackground::~MainMenuBackground() {
    // The columns end while the container that holds their graphics is still borrowed.
    for (auto& column : m_tarsks) column->_dispose();
    m_tarsks.clear();
    // m_planRight_2 is left out here because it belongs to the sprite pool; it goes back in the
    // next loop.
    for (gstage::Plane* plane :
         {m_planLeft_1, m_planLeft_2, m_planLeft_3, m_planRight_1, m_planRight_3, m_planRight_4, m_planRight_5})
        StaticManager::_setPlane(plane);
    for (gstage::GSpriteElementary* sprite : {m_bg, m_ground, m_bgWater, m_planRight_2, m_container})
        StaticManager::_setSprite(sprite);
}

void MainMenuBackground::_update() {
    // Without high quality the water and the bubbles both stand still.
    if (!Constants::_HIGH_QUALITY) return;
    for (auto& column : m_tarsks) column->_update();
    // From x = 0 the veil needs 2118 updates to pass -1800. It then loses 0.05 alpha per update,
    // so it is gone after about 13 more.
    m_bgWater->x(m_bgWater->x() - 0.85);
    if (m_bgWater->x() < -1800) m_bgWater->alpha(m_bgWater->alpha() - 0.05);
    // The fade-in is limited to x above -500 so that it cannot work against the fade-out beyond
    // -1800.
    if (m_bgWater->alpha() < 0.65 && m_bgWater->x() > -500) m_bgWater->alpha(m_bgWater->alpha() + 0.01);
    // The jump back to 0 waits until the veil is invisible, so it is not seen.
    if (m_bgWater->alpha() <= 0 && m_bgWater->x() < -1800) m_bgWater->x(0);
}

}  // namespace morvi::graphics
