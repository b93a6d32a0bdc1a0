/*
 * Checks how GUI sprites are sorted into a fixed stack of layers by a layer id, a depth and a top
 * flag. Adding a sprite turns its id and depth into a position in bands of 100, picks the layer,
 * orders the sprite among those already there and gives it a callback. Later changes of depth,
 * flag or layer go through that callback and place the sprite again, until removal clears it. The
 * tests build a fresh root and manager for each scenario and read the result from the node tree,
 * from hit tests and from a sprite returned to its pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/LayerConfig.h"
#include "gui/LayerManagerGUI.h"
#include "gui/PoolGSpriteGUI.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"

using morvi::gui::GSpriteGUI;
using morvi::gui::GUIManager;
using morvi::gui::LayerConfig;
using morvi::gui::LayerManagerGUI;
using morvi::gui::PoolGSpriteGUI;
using morvi::platform::IllegalOperationError;
using morvi::platform::Node;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// The game's twelve layers under a root GUI sprite.
struct Gui {
    // Declared before the manager, which takes its address, and so destroyed after it. The
    // reference to the layers comes last because it is fetched from the manager.
    GSpriteGUI root;
    GUIManager manager{LayerConfig::__DEPTH, LayerConfig::_getLayerId(), &root};
    LayerManagerGUI& layers = manager._getLayer();

    // The node of the layer with that id.
    Node& layer(std::int32_t id) {
        const auto ids = LayerConfig::_getLayerId();
        const auto place = std::find(ids.begin(), ids.end(), id) - ids.begin();
        // The layers hang under the root in the order of the id list, so a place in the list is
        // also a child index: id 0 is child 2. The id has to be listed; another one gives 12, past
        // the last child.
        return *root.getChildAt(static_cast<std::size_t>(place));
    }
    // The children of a layer, bottom first, by name.
    std::string order(std::int32_t id) {
        std::string names;
        Node& l = layer(id);
        // The tests give their sprites names of one character, so "ABC1" reads as four sprites
        // from bottom to top.
        for (std::size_t i = 0; i < l.numChildren(); ++i) names += l.getChildAt(i)->name();
        return names;
    }
};

// The test owns the sprite and the layers are handed a raw pointer, so it has to live as long as
// it is shown. The flag is written only when it is to be false.
std::unique_ptr<GSpriteGUI> sprite(const char* name, std::int32_t layerId, std::int32_t depth, bool top = true) {
    auto s = std::make_unique<GSpriteGUI>(layerId, depth);
    s->name(name);
    if (!top) s->_isTop(false);
    return s;
}

}  // namespace

TEST(LayerConfig, TwelveLayersBottomFirst) {
    // The place in this list decides the stacking, not the number: id 1 is at the bottom and id 10
    // on top. Twelve bands of 100 cover the depths 0 to 1199.
    EXPECT_EQ(LayerConfig::_getLayerId(), (std::vector<std::int32_t>{1, 9, 0, 5, 3, 2, 4, 7, 11, 6, 12, 10}));
    EXPECT_EQ(LayerConfig::__DEPTH, 100);
}

TEST(LayerManagerGUI, BuildsTheLayersUnderTheRootInStackingOrder) {
    Gui gui;
    EXPECT_EQ(gui.layers._getGraphics(), &gui.root);
    EXPECT_TRUE(gui.root.mouseEnabled());
    EXPECT_TRUE(gui.root.mouseChildren());
    ASSERT_EQ(gui.root.numChildren(), 12u);
    for (std::int32_t id : LayerConfig::_getLayerId()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(gui.layer(id).name(), "guiLayer" + std::to_string(id));
        EXPECT_TRUE(gui.layer(id).mouseEnabled());
        EXPECT_TRUE(gui.layer(id).mouseChildren());
    }
}

TEST(LayerManagerGUI, RefusesBadBandSizesAndRepeatedIds) {
    GSpriteGUI root;
    // Zero is the largest size that has to be refused, next to a plainly negative one.
    for (std::int32_t band : {0, -5}) {
        try {
            // The constructor itself has to throw; reaching the next line means that it accepted
            // the band.
            LayerManagerGUI(band, {1, 2}, &root);
            ADD_FAILURE() << band;
        } catch (const IllegalOperationError& e) {
            EXPECT_STREQ(e.what(), "hlbka layeru nemoze byt mensia ako 1");
        }
    }
    try {
        // The 9 comes back only at the fourth place, after layers could already have been built.
        // The root must nevertheless end up without children.
        LayerManagerGUI(100, {1, 9, 0, 9}, &root);
        ADD_FAILURE();
    } catch (const IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "id musi byt unikatne uz existuje: 9");
    }
    EXPECT_EQ(root.numChildren(), 0u);  // the half-built layers went with the manager
}

// The overall depth is the layer's place times 100 plus the sprite's depth. SCREEN_BUTTON is third
// from the bottom, so its depth 0 is 200: -1 gives 199, in the second layer, and 150 gives 350, in
// the fourth. The relative depth is the remainder with the sign of the sprite's depth, so -150
// lands at 50 in the bottom layer and keeps -50.
TEST(LayerManagerGUI, PlacesBySpriteBandAndRelativeDepth) {
    struct Case {
        std::int32_t layerId, depth;
        std::int32_t placedIn, relative;
    };
    const Case cases[] = {
        {LayerConfig::SCREEN_BUTTON, 0, LayerConfig::SCREEN_BUTTON, 0},
        {LayerConfig::SCREEN_BUTTON, 99, LayerConfig::SCREEN_BUTTON, 99},
        // The HUD and the tap catcher: below the menu's glow in the layer under the buttons.
        {LayerConfig::SCREEN_BUTTON, -1, LayerConfig::FOREGROUND, -1},
        {LayerConfig::SCREEN_BUTTON, 100, LayerConfig::LEVEL_COMPLETED, 0},
        {LayerConfig::SCREEN_BUTTON, 150, LayerConfig::LEVEL_COMPLETED, 50},
        {LayerConfig::SCREEN_BUTTON, -150, LayerConfig::SCREEN_MAIN_MENU_BACKGROUND, -50},
        // The bottom layer keeps what reaches below it.
        {LayerConfig::SCREEN_MAIN_MENU_BACKGROUND, -1, LayerConfig::SCREEN_MAIN_MENU_BACKGROUND, -1},
        {LayerConfig::SCREEN_MAIN_MENU_BACKGROUND, -250, LayerConfig::SCREEN_MAIN_MENU_BACKGROUND, -50},
        {LayerConfig::CURSOR, 99, LayerConfig::CURSOR, 99},
        // Past the last depth, 1199, the top layer counts from there.
        {LayerConfig::CURSOR, 150, LayerConfig::CURSOR, 51},
        {LayerConfig::NEWS, 300, LayerConfig::CURSOR, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layerId) + " at " + std::to_string(c.depth));
        // Each case gets its own layers, so no sprite from an earlier case can affect the placing.
        Gui gui;
        GSpriteGUI s(c.layerId, c.depth);
        gui.layers._addChild(&s);
        EXPECT_EQ(s.parent(), &gui.layer(c.placedIn));
        EXPECT_EQ(s._depthRelative, c.relative);
        EXPECT_TRUE(s._callBackLayerManagerSort);
    }
}

// Relative depth decides first. Among equals, a sprite with the top flag goes above those already
// there and one without it goes below them, so the order of adding matters only between equal
// depths.
TEST(LayerManagerGUI, OrdersByRelativeDepthAndTopFlag) {
    Gui gui;
    auto deep = sprite("1", LayerConfig::SCREEN_BUTTON, 1);
    auto a = sprite("A", LayerConfig::SCREEN_BUTTON, 0);
    auto b = sprite("B", LayerConfig::SCREEN_BUTTON, 0);
    auto c = sprite("C", LayerConfig::SCREEN_BUTTON, 0);
    auto d = sprite("D", LayerConfig::SCREEN_BUTTON, 0, false);
    gui.layers._addChild(a.get());
    gui.layers._addChild(deep.get());
    gui.layers._addChild(b.get());
    gui.layers._addChild(c.get());
    // Depth 1 stays above every depth 0, added before or after; equal depths stack as they come.
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "ABC1");
    gui.layers._addChild(d.get());
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "DABC1");
    // A darkening sprite without the top flag goes under the dialog of its depth.
    auto dialog = sprite("G", LayerConfig::VERSION_POPUP, 0);
    auto darken = sprite("d", LayerConfig::VERSION_POPUP, 0, false);
    gui.layers._addChild(dialog.get());
    gui.layers._addChild(darken.get());
    EXPECT_EQ(gui.order(LayerConfig::VERSION_POPUP), "dG");
    // The glow at depth 0 and the HUD reaching down at -1 share the foreground.
    auto glow = sprite("g", LayerConfig::FOREGROUND, 0);
    auto hud = sprite("h", LayerConfig::SCREEN_BUTTON, -1);
    gui.layers._addChild(glow.get());
    // Sprites that reach a layer from different layer ids are compared by relative depth alone: -1
    // goes below 0 although the HUD is added last.
    gui.layers._addChild(hud.get());
    EXPECT_EQ(gui.order(LayerConfig::FOREGROUND), "hg");
}

// Each setter works through the callback that _addChild installed: the sprite is placed afresh by
// the rules for adding, not returned to where it once stood. That is why A, set to depth 1 and
// back to 0, ends above B and C instead of under them.
TEST(LayerManagerGUI, ChangesWhileShownPlaceTheSpriteAgain) {
    Gui gui;
    auto a = sprite("A", LayerConfig::SCREEN_BUTTON, 0);
    auto b = sprite("B", LayerConfig::SCREEN_BUTTON, 0);
    auto c = sprite("C", LayerConfig::SCREEN_BUTTON, 0);
    for (auto* s : {a.get(), b.get(), c.get()}) gui.layers._addChild(s);
    a->_setDepthAbsolute(1);
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "BCA");
    a->_setDepthAbsolute(0);
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "BCA");  // from the top, above its equals
    a->_isTop(false);
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "ABC");
    b->_isTop(true);  // unchanged value, placed again all the same
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "ACB");
    c->_setLayerId(LayerConfig::NEWS);
    EXPECT_EQ(gui.order(LayerConfig::SCREEN_BUTTON), "AB");
    EXPECT_EQ(gui.order(LayerConfig::NEWS), "C");
    // NEWS is the eleventh layer, so its depth 0 is 1000 overall; -1 makes 999, the last depth of
    // VERSION_POPUP.
    c->_setDepthAbsolute(-1);  // reaches down into the layer under NEWS
    EXPECT_EQ(gui.order(LayerConfig::NEWS), "");
    EXPECT_EQ(gui.order(LayerConfig::VERSION_POPUP), "C");
    EXPECT_EQ(c->_depthRelative, -1);
}

TEST(LayerManagerGUI, RemovingTakesTheSpriteOutAndStopsReplacing) {
    Gui gui;
    auto a = sprite("A", LayerConfig::POP_UP_SHOP, 0);
    gui.layers._addChild(a.get());
    gui.layers._removeChild(a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->_callBackLayerManagerSort);
    // With the callback gone, the setter only stores the 5 and must not bring the sprite back into
    // a layer.
    a->_setDepthAbsolute(5);
    EXPECT_EQ(a->parent(), nullptr);
    // Not shown: nothing happens but the callback clearing, and nothing raises.
    auto b = sprite("B", LayerConfig::POP_UP_SHOP, 0);
    // Fails the test if it is ever called: removal has to drop the callback without running it,
    // and the depth change below must not reach it either.
    b->_callBackLayerManagerSort = [](GSpriteGUI*) { FAIL(); };
    gui.layers._removeChild(b.get());
    EXPECT_FALSE(b->_callBackLayerManagerSort);
    b->_setDepthAbsolute(3);
    // Changes made while hidden take effect when it is next added.
    gui.layers._addChild(a.get());
    gui.layers._addChild(b.get());
    // A was added first but now has depth 5 against B's 3, so it ends on top.
    EXPECT_EQ(gui.order(LayerConfig::POP_UP_SHOP), "BA");
}

TEST(LayerManagerGUI, ALayerIdThatIsNotListedIsAProgrammingError) {
    Gui gui;
    GSpriteGUI s(8, 0);  // there is no id 8
    EXPECT_THROW(gui.layers._addChild(&s), IllegalOperationError);
    // Removal throws here as well, although removing a sprite that is merely not shown is accepted
    // when its id is listed.
    EXPECT_THROW(gui.layers._removeChild(&s), IllegalOperationError);
    EXPECT_THROW(gui.layers._setClickable(false, 8), IllegalOperationError);
    EXPECT_EQ(s.parent(), nullptr);
}

TEST(LayerManagerGUI, LaterLayersAreOfferedTapsFirstUnlessSwitchedOff) {
    // Declared before the GUI root that is hung into its renderer, so the renderer outlives that
    // root.
    NullScene scene;
    auto t = scene.renderer.textures().createTexture("t", solidPicture(40, 40));
    Gui gui;
    scene.renderer.root().addChild(gui.root);
    GSpriteGUI button(LayerConfig::SCREEN_BUTTON, 0);
    GSpriteGUI dialog(LayerConfig::VERSION_POPUP, 0);
    // Both sprites have the same size and position, so only their layers can decide who gets the
    // tap. The dialog is added first to show that the order of adding has no say.
    for (GSpriteGUI* s : {&dialog, &button}) {
        s->_setTexture(t);
        s->x(50);
        s->y(50);
        s->mouseEnabled(true);
        gui.layers._addChild(s);
    }
    EXPECT_EQ(scene.renderer.hitTest(50, 50), &dialog);
    // Switches off the children of that one layer, so the tap falls through to the button beneath.
    // The dialog stays where it is.
    gui.layers._setClickable(false, LayerConfig::VERSION_POPUP);
    EXPECT_FALSE(gui.layer(LayerConfig::VERSION_POPUP).mouseChildren());
    EXPECT_EQ(scene.renderer.hitTest(50, 50), &button);
    gui.layers._setClickable(true, LayerConfig::VERSION_POPUP);
    EXPECT_EQ(scene.renderer.hitTest(50, 50), &dialog);
    // Drawn bottom layer first.
    scene.renderer.render();
    // Two sprites of two triangles each, with three corners to a triangle: 2 * 6 = 12.
    EXPECT_EQ(scene.renderer.lastFrame().vertices().size(), 12u);
}

TEST(LayerManagerGUI, ASpriteGivenBackToTheGuiPoolLeavesItsLayerReset) {
    Gui gui;
    PoolGSpriteGUI pool(2, 2);
    GSpriteGUI* s = pool._getObject(LayerConfig::GOLD_BUTTON, nullptr, 7);
    // Changed from its default, like the depth of 7, so that the reset below has something to
    // undo.
    s->_isTop(false);
    gui.layers._addChild(s);
    EXPECT_EQ(s->parent(), &gui.layer(LayerConfig::GOLD_BUTTON));
    // Given back while still shown, without _removeChild. The pool has to take it out of its layer
    // and clear the callback, or its next user would start with an old parent and an old place.
    // The checks after this read the sprite through the same pointer, which the pool keeps valid.
    pool._setObjectToPool(s);
    EXPECT_EQ(s->parent(), nullptr);
    EXPECT_EQ(s->_getLayerId(), 0);
    EXPECT_EQ(s->_getDepthAbsolute(), 0);
    EXPECT_EQ(s->_depthRelative, 0);
    EXPECT_TRUE(s->_isTop());
    EXPECT_FALSE(s->_callBackLayerManagerSort);
    s->_setDepthAbsolute(4);  // no longer shown: nothing is placed
    EXPECT_EQ(s->parent(), nullptr);
}
