// Every kind in every skin: the view the skin's table makes for a record,
// its picture, layer, tap rectangle and ice; then the looks and motions the
// views promise frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PresentFixture.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishCrossDiagonalVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishShotVO.h"
#include "graphics/ingame/AbstractFishBasicTechnic.h"
#include "graphics/ingame/FishBigImplosion.h"
#include "graphics/ingame/FishCrossClassic.h"
#include "graphics/ingame/FishCrossDiagonal.h"
#include "graphics/ingame/FishCrossShape.h"
#include "graphics/ingame/FishShotClassic.h"
#include "graphics/skins/SkinManager.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {
namespace {

using engine::SettingsPtr;
using engine::SettingsVO;
using foundation::Constants;

// One expectation per skin and kind. The table has 72 rows: a cross and a shot for each of the six
// skins, plus ten kinds repeated in each skin.
struct ViewCase {
    std::string skin;
    std::int32_t kind;
    std::string picture;  // on the picture node; "@root" marks a picture on the root node
    std::int32_t tap;     // side of the tap rectangle; 0: none
    // Tells whether a frozen record must show ice on its view. Where it is false, a view with
    // lives and a button must stay tappable although its record is frozen.
    bool showsIce;
};

std::vector<ViewCase> cases() {
    std::vector<ViewCase> out;
    const std::pair<std::string, std::string> crosses[] = {
        {"CLASSIC", "fishCross2_classic"}, {"CANDY", "fishCross2_candy"},     {"ALIEN", "fishCross2_alien"},
        {"POOP", "fishCross2_poop"},       {"SHAPES", "fishCross1_shape"},    {"TECHNIC", "fishCross_technic"}};
    const std::pair<std::string, std::string> shots[] = {
        {"CLASSIC", "fishShot_classic"}, {"CANDY", "fishShot_candy"}, {"ALIEN", "fishDirectly_alienLaser2"},
        {"POOP", "fishShot_poop"},       {"SHAPES", "fishShot_shape"}, {"TECHNIC", "fishShot_technic"}};
    for (const auto& [skin, picture] : crosses) out.push_back({skin, SettingsVO::FISH_CROSS, picture, 70, true});
    // The leading @ moves the picture check to the root node. A shot has a tap rectangle only in
    // the TECHNIC skin; elsewhere a side of 0 demands that there is no button at all.
    for (const auto& [skin, picture] : shots)
        out.push_back({skin, SettingsVO::FISH_SHOT, "@" + picture, skin == "TECHNIC" ? 70 : 0, false});
    // These kinds look the same in the six skins, so one set of rows is repeated under each name
    // and shows that every skin's table can build them.
    for (const std::string skin : {"CLASSIC", "CANDY", "ALIEN", "POOP", "SHAPES", "TECHNIC"}) {
        out.push_back({skin, SettingsVO::FISH_CROSS_DIAGONAL, "boostMinesOff", 70, true});
        out.push_back({skin, SettingsVO::FISH_DIRECTLY, "fishDirectly_alienLaser2", 70, true});
        out.push_back({skin, SettingsVO::FISH_ROCK, "fishRock_technic", 70, false});
        out.push_back({skin, SettingsVO::FISH_BOMB_CROSS, "fishBombCross_technic", 70, true});
        out.push_back({skin, SettingsVO::FISH_BOMB_CROSS_DIAGONAL, "fishBombDiagonal_technic", 70, true});
        out.push_back({skin, SettingsVO::FISH_LASER_CROSS, "fishLaserCross_technic", 70, true});
        out.push_back({skin, SettingsVO::FISH_LASER_CROSS_DIAGONAL, "fishLaserDiagonal_technic", 70, true});
        // An empty picture name skips the picture check for this kind; its layer and its tap side
        // of 210 are still checked.
        out.push_back({skin, SettingsVO::FISH_BIG_IMPLOSION, "", 210, false});
        out.push_back({skin, SettingsVO::FISH_TIME_RELEASE4, "boostMinesOff", 70, false});
        out.push_back({skin, SettingsVO::FISH_BLACK_HOLE, "blackHole3", 65, false});
    }
    return out;
}

// A null sprite or one without a picture gives an empty string, so a missing picture shows up as a
// failed comparison instead of a crash.
std::string textureId(const gstage::GSpriteElementary* sprite) {
    return sprite && sprite->_getGTexture() ? sprite->_getGTexture()->id() : "";
}

// Builds a record the way a level would: it writes one settings element, places a copy under a
// level element and lets the skin's own table read it. Both life attributes are 3, so tests that
// need other lives change the record afterwards.
SettingsPtr record(const engine::PrototypesFactory& table, std::int32_t kind, std::int32_t col, std::int32_t row) {
    pugi::xml_document doc;
    auto e = doc.append_child("settings");
    e.append_attribute("id") = kind;
    e.append_attribute("gridX") = col;
    e.append_attribute("gridY") = row;
    e.append_attribute("lifes") = 3;
    e.append_attribute("createLifes") = 3;
    pugi::xml_document level;
    level.append_child("level").append_copy(e);
    return table._getSetttings(level.child("level")).at(0);
}

TEST(PieceViews, EveryKindInEverySkin) {
    for (const ViewCase& c : cases()) {
        SCOPED_TRACE(c.skin + " kind " + std::to_string(c.kind));
        // A new fixture for each row gives each view its own stage, so nothing left by one row can
        // show up in the next.
        test::PresentFixture f;
        SkinManager skins([] { return 0.5; });
        ASSERT_TRUE(skins._setSkin(c.skin));
        SettingsPtr r = record(*skins._getPrototypesFactory(), c.kind, 2, 3);
        auto* fish = dynamic_cast<engine::FishLifesVO*>(r.get());
        // The freeze is set before the view exists, so this covers a piece that is frozen from its
        // first frame. Records that are not fish with lives have no such flag and are left as they
        // are.
        if (fish) fish->_freeze = true;
        auto interactive = skins._getPrototypesFactory()->_getInteractivesBySettings(r);
        ASSERT_NE(interactive, nullptr);
        auto* view = dynamic_cast<AbstractFishBasic*>(interactive->_getGraphics());
        ASSERT_NE(view, nullptr);
        f.stage()._addAmimation(view);
        view->_setNewPosition(static_cast<std::int32_t>(Constants::_getPixelX(2)),
                              static_cast<std::int32_t>(Constants::_getPixelY(3)));
        // The settings are applied last, once the view is on the stage and has its position; the
        // ice is then expected at the view's own x.
        view->_initSettings();
        EXPECT_EQ(interactive->_getSettings(), r);
        if (c.kind != SettingsVO::FISH_SHOT) {
            EXPECT_EQ(r->_xGrid, 2);
            EXPECT_EQ(r->_yGrid, 3);
        }
        EXPECT_EQ(view->_root()->_layerIndex(), gstage::LayerDepthConfiguration::GRAPHICS);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the name begins with the mark; substr(1) then drops it.
        if (c.picture.rfind('@', 0) == 0) {
            EXPECT_EQ(textureId(view->_root()), c.picture.substr(1));
        } else if (!c.picture.empty()) {
            EXPECT_EQ(textureId(view->m_fishTexture), c.picture);
        }
        gstage::GuiButton* button = view->_getButton();
        if (c.tap == 0) {
            EXPECT_EQ(button, nullptr);
        } else {
            ASSERT_NE(button, nullptr);
            // The tap area is a scaled picture, so its side is the scale times the picture's
            // display width, not the scale alone.
            EXPECT_NEAR(button->scaleX() * button->_getGTexture()->displayWidth(), c.tap, 1e-6);
            EXPECT_EQ(button->_layerIndex(), gstage::LayerDepthConfiguration::BUTTON_AREA);
        }
        if (c.showsIce) {
            ASSERT_NE(view->m_ice, nullptr);
            EXPECT_EQ(textureId(view->m_ice), "ice");
            EXPECT_FALSE(button->active()) << "a frozen piece takes no tap";
            EXPECT_DOUBLE_EQ(view->m_ice->x(), view->_getPixelX());
        } else if (fish && button) {
            // The record was frozen above like the others, so this checks that a kind without ice
            // ignores the freeze and keeps taking taps.
            EXPECT_TRUE(button->active());
        }
        f.frames(3);
        f.stage()._removeAmimation(view);
        f.stage()._removeAmimation(view);  // a second removal changes nothing
        f.frames(1);
    }
}

// Stage and skins for tests that follow single views over time. On destruction the kept pieces go
// first, then the skins, and only then does the base fixture dispose of its stage, so the views
// never outlive what they were drawn on.
struct ViewStage : test::PresentFixture {
    SkinManager skins{[] { return 0.5; }};
    // Holds the pieces made, because make returns only a reference to the view; without this the
    // piece would lose its last local owner when make returns.
    std::vector<std::shared_ptr<engine::IInteractive>> kept;

    // Makes a piece through the skin's table and brings its view onto the stage in the order used
    // above: add, position, settings. The caller names the view class it expects.
    template <class View>
    View& make(const std::string& skin, std::int32_t kind, std::int32_t lives, std::int32_t col = 1,
               std::int32_t row = 1) {
        skins._setSkin(skin);
        SettingsPtr r = record(*skins._getPrototypesFactory(), kind, col, row);
        // Lives are set before the view is made, so its first look already follows them. For a
        // record that is not a fish with lives the argument has no effect.
        if (auto* fish = dynamic_cast<engine::FishLifesVO*>(r.get())) fish->_lifes = lives;
        auto interactive = skins._getPrototypesFactory()->_getInteractivesBySettings(r);
        kept.push_back(interactive);
        auto* view = interactive->_getGraphics();
        stage()._addAmimation(view);
        view->_setNewPosition(static_cast<std::int32_t>(Constants::_getPixelX(col)),
                              static_cast<std::int32_t>(Constants::_getPixelY(row)));
        view->_initSettings();
        // A cast to a reference throws when the table made another class of view, so a wrong table
        // entry stops the test here.
        return dynamic_cast<View&>(*view);
    }
};

TEST(PieceViews, AClassicFishSwellsAndSettlesOnItsNewSize) {
    ViewStage f;
    auto& view = f.make<FishCrossClassic>("CLASSIC", SettingsVO::FISH_CROSS, 3);
    auto* fish = dynamic_cast<engine::FishCrossVO*>(view._getSettings().get());
    // The view runs for a while first, so that the change of lives is measured apart from its
    // appearance on the stage.
    f.frames(60);
    fish->_lifes = 2;
    view._updateSettings();
    EXPECT_EQ(textureId(view.m_fishTexture), "fishCross3_classic");
    EXPECT_DOUBLE_EQ(view._getScaleGoalX(), 0.84);
    // Six frames of swell (the fixed random source draws 6), the peak with
    // the first settling step, then 25 more steps to rest.
    f.frames(6);
    const double swollen = view.m_fishTexture->scaleX();
    EXPECT_GT(swollen, 1.0);
    EXPECT_LT(swollen, 1.09);
    f.frames(1);
    // The first settling step covers a fifth of the way from the peak to the goal: 1.09 - 0.25 / 5
    // = 1.04.
    EXPECT_NEAR(view.m_fishTexture->scaleX(), 1.09 + (0.84 - 1.09) / 5, 1e-12);
    f.frames(25);
    // Steps of a fifth alone would come close but never arrive: after 26 of them about 0.0008
    // would be left. The exact comparison therefore demands that the view lands on its goal.
    EXPECT_DOUBLE_EQ(view.m_fishTexture->scaleX(), 0.84);
    f.frames(60);
    EXPECT_GT(view.m_fishTexture->scaleX(), 0.84) << "then it breathes above its rest";
    EXPECT_LE(view.m_fishTexture->scaleX(), 0.84 + 0.13 + 1e-9);
}

// The classic looks run against the lives: three lives show the second picture and two the third.
// Five lives are held at the first picture and none at the fourth.
TEST(PieceViews, LivesOutsideTheLooksShowTheNearestOne) {
    ViewStage f;
    auto& five = f.make<FishCrossClassic>("CLASSIC", SettingsVO::FISH_CROSS, 5);
    EXPECT_EQ(textureId(five.m_fishTexture), "fishCross1_classic");
    auto& zero = f.make<FishCrossClassic>("CLASSIC", SettingsVO::FISH_CROSS, 0, 2, 2);
    EXPECT_EQ(textureId(zero.m_fishTexture), "fishCross4_classic");
    // A fish whose lives drop to 0 keeps its look until it goes.
    auto& one = f.make<FishCrossClassic>("CLASSIC", SettingsVO::FISH_CROSS, 1, 3, 3);
    dynamic_cast<engine::FishCrossVO&>(*one._getSettings())._lifes = 0;
    one._updateSettings();
    EXPECT_EQ(textureId(one.m_fishTexture), "fishCross4_classic");
}

TEST(PieceViews, FreezingAndThawingSwitchTheTapAndMeltTheIce) {
    ViewStage f;
    auto& view = f.make<FishCrossClassic>("CLASSIC", SettingsVO::FISH_CROSS, 2);
    auto& fish = dynamic_cast<engine::FishCrossVO&>(*view._getSettings());
    fish._freeze = true;
    view._updateSettings();
    EXPECT_FALSE(view._getButton()->active());
    // Read before any frame has run, so these are the values the ice starts from: invisible and at
    // half size. It then fades in over the following frames.
    EXPECT_DOUBLE_EQ(view.m_ice->alpha(), 0);
    EXPECT_DOUBLE_EQ(view.m_ice->scaleX(), 0.5);
    f.frames(40);
    EXPECT_GT(view.m_ice->alpha(), 0.9);
    fish._freeze = false;
    view._updateSettings();
    EXPECT_TRUE(view._getButton()->active()) << "the tap comes back at once, while the ice still melts";
    // The ice needs frames to melt, so its node is expected to be inactive only after this wait,
    // unlike the button, which is checked at once.
    f.frames(60);
    EXPECT_FALSE(view.m_ice->active());
}

TEST(PieceViews, ATechnicViewShowsItsLivesByDigitAndTint) {
    ViewStage f;
    auto& four = f.make<AbstractFishBasicTechnic>("TECHNIC", SettingsVO::FISH_CROSS, 4);
    auto& five = f.make<AbstractFishBasicTechnic>("TECHNIC", SettingsVO::FISH_CROSS, 5, 2, 2);
    auto& rock = f.make<AbstractFishBasicTechnic>("TECHNIC", SettingsVO::FISH_ROCK, 0, 3, 3);
    EXPECT_EQ(textureId(four._getCounter()->_getGraphics()), "count_4");
    EXPECT_EQ(textureId(five._getCounter()->_getGraphics()), "count_5");
    // Four and five lives share one tint, so above four only the digit tells them apart.
    EXPECT_DOUBLE_EQ(four.m_fishTexture->blue(), five.m_fishTexture->blue());
    EXPECT_DOUBLE_EQ(four.m_fishTexture->red(), five.m_fishTexture->red());
    EXPECT_EQ(textureId(rock._getCounter()->_getGraphics()), "count_0");
    // The rock is made with no lives, which gives it the digit 0 and a tint of its own: red at 194
    // of 255, about 0.76, and no green.
    EXPECT_NEAR(rock.m_fishTexture->red(), 0xC2 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(rock.m_fishTexture->green(), 0);
}

TEST(PieceViews, ADirectedFishTurnsWhileItsDigitStaysUpright) {
    ViewStage f;
    f.skins._setSkin("CLASSIC");
    auto& view = f.make<AbstractFishBasicTechnic>("CLASSIC", SettingsVO::FISH_DIRECTLY, 2);
    auto& settings = dynamic_cast<engine::FishDirectlyVO&>(*view._getSettings());
    // Each direction step is an eighth of a turn, so 3 means 135 degrees. The settings are applied
    // again below, because the view was first set up with the old direction.
    settings._move = 3;
    view._initSettings();
    EXPECT_NEAR(view._root()->rotation(), 3 * M_PI / 4, 1e-12);
    // The digit turns by the same angle the other way, so the two rotations cancel out to zero and
    // it reads upright.
    EXPECT_NEAR(view._getCounter()->_getGraphics()->rotation(), -3 * M_PI / 4, 1e-12);
}

TEST(PieceViews, ShotsFlyAtTheirRecordsSpeedAndEndThemselves) {
    ViewStage f;
    auto& straight = f.make<FishShotClassic>("CLASSIC", SettingsVO::FISH_SHOT, 0, 1, 1);
    auto& settings = dynamic_cast<engine::FishShotVO&>(*straight._getSettings());
    settings._move = 2;
    settings._timeInTick = 12;
    straight._initSettings();
    const double x0 = straight._getPixelX();
    f.frames(1);
    // A period of 12 at 6.5 pixels a frame covers 78 pixels; a period of 6 covers the same 78 at
    // 13 a frame. Direction 2 moves the shot to the right, so y must not change.
    EXPECT_NEAR(straight._getPixelX() - x0, 6.5, 1e-9);
    EXPECT_NEAR(straight._getPixelY(), Constants::_getPixelY(1), 1e-9);
    // Only the record changes here and the view is not told, so the new speed shows that the
    // period is read again on each frame.
    settings._timeInTick = 6;
    f.frames(1);
    EXPECT_NEAR(straight._getPixelX() - x0, 6.5 + 13, 1e-9) << "a shorter period speeds it up on the next frame";
    // Removed by others it stays; told to fade, it spins down on its cell.
    f.frames(10);
    EXPECT_NEAR(straight._root()->scaleY(), 1.1, 1e-9);
    f.stage()._removeAmimation(&straight);
    EXPECT_FALSE(straight.removed());
    straight._fadeOut(false);
    int frames = 0;
    // The limit of 100 ends the loop even if the shot never goes; the count would then fail the
    // check below.
    while (!straight.removed() && frames < 100) {
        f.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 19);
}

TEST(PieceViews, MinesPrimeAtOneLife) {
    ViewStage f;
    auto& armed = f.make<FishCrossDiagonal>("CLASSIC", SettingsVO::FISH_CROSS_DIAGONAL, 2);
    EXPECT_FALSE(armed._hasPortal());
    EXPECT_DOUBLE_EQ(armed._finalSize(), 0.7);
    // The portal belongs to the change to one life, not to the refresh itself, so calling this
    // again with two lives must leave the mine unprimed.
    armed._updateSettings();
    EXPECT_FALSE(armed._hasPortal()) << "a refresh with the same lives starts nothing";
    dynamic_cast<engine::FishLifesVO&>(*armed._getSettings())._lifes = 1;
    armed._updateSettings();
    EXPECT_TRUE(armed._hasPortal());
    EXPECT_DOUBLE_EQ(armed._finalSize(), 1);
    // A mine that starts with one life never goes through the change, so its portal has to come
    // from the first settings.
    auto& primed = f.make<FishCrossDiagonal>("CLASSIC", SettingsVO::FISH_CROSS_DIAGONAL, 1, 3, 3);
    EXPECT_TRUE(primed._hasPortal());
    f.frames(5);
    f.stage()._removeAmimation(&primed);
    f.frames(60);  // its portal fades out and ends by itself
}

TEST(PieceViews, TheBigFishGrowsByItsStrength) {
    ViewStage f;
    struct Case {
        std::int32_t strong;
        double size;
        std::int32_t delay;
        std::size_t fishes;
    };
    // Strengths 0 and 3 share the size 7 / 9, so a weak fish does not shrink below it, while 12
    // gives 12 / 9. Only strength 0 starts without a wait.
    for (const Case c : {Case{0, 7 / 9.0, 0, 4}, Case{3, 7 / 9.0, 15, 6}, Case{12, 12 / 9.0, 15, 12}}) {
        f.skins._setSkin("CLASSIC");
        auto table = f.skins._getPrototypesFactory();
        SettingsPtr r = record(*table, SettingsVO::FISH_BIG_IMPLOSION, 2, 2);
        // The strength has to be in the record before the view is built. The make helper sets only
        // lives, so this piece is put together by hand.
        dynamic_cast<engine::FishBigImplosionVO&>(*r)._strong = c.strong;
        auto interactive = table->_getInteractivesBySettings(r);
        f.kept.push_back(interactive);
        auto& view = dynamic_cast<FishBigImplosion&>(*interactive->_getGraphics());
        f.stage()._addAmimation(&view);
        view._initSettings();
        EXPECT_DOUBLE_EQ(view._getSize(), c.size);
        EXPECT_EQ(view._getStartDelay(), c.delay);
        EXPECT_EQ(view._getModel()->_smallFishes(), c.fishes);
        // For a delay of 0 this runs no frame, so the next check reads the view just as its
        // settings left it; the one frame after that must already show something.
        f.frames(c.delay);
        EXPECT_DOUBLE_EQ(view.m_fishTexture->alpha(), 0) << "nothing shows during the wait";
        f.frames(1);
        EXPECT_GT(view.m_fishTexture->alpha(), 0);
        f.stage()._removeAmimation(&view);
    }
}

}  // namespace
}  // namespace morvi::graphics
