/*
 * Pins down the look and behaviour of the super weapon button, its loading overlay, the panel that
 * stacks such buttons and the table that defines the two weapons. A button's state decides its
 * colours, visible parts and whether it takes taps, while its layout decides positions and whether
 * progress text is attached. Some parts are hidden by their visible flag and others by being taken
 * off the button's root node, so the tests check whichever way applies. Prices come from the gold
 * logic by product id and follow its offers.
 */
#include <gtest/gtest.h>

#include <string>

#include "ingame/HudScene.h"
#include "ingame/ItemLoading.h"
#include "ingame/PrototypesSuperWeaponDefinition.h"
#include "ingame/SuperWeaponItem.h"
#include "ingame/SuperWeaponPanel.h"

namespace morvi::ingame::test {
namespace {

// Tells whether a part is attached directly to the item's root, which is how some parts are
// switched off without touching their visible flag. A part that does not exist gives false, so
// callers need no null check of their own.
bool onRoot(const SuperWeaponItem& item, const platform::Node* part) {
    return part && part->parent() == item._getGraphics();
}

// One channel is enough here: the expected looks dim a part evenly, so red stands for the whole
// multiplier.
double multiplier(const platform::Node* node) { return node->red(); }

// Expected look for one state. Lock, overlay and price are compared by visible flag, the glow by
// whether it exists, and the done mark by whether it hangs on the root.
struct StateRow {
    std::int32_t state;
    bool lock, overlay, backgroundGrey;
    double icon;  // colour multiplier; 1 without the filter
    bool iconGrey;
    // Multipliers of the coin icon and the price text. They are separate from the icon's because
    // states 6 and 7 dim the icon to 0.7 but these two to 0.5.
    double coin, price;
    bool priceShown;
    bool glow, done;
};

TEST(SuperWeaponItem, StatesSetTheLooksOfTheirRow) {
    HudScene scene;
    const StateRow rows[] = {
        {0, false, false, false, 1, false, 1, 1, true, false, false},
        {1, false, false, false, 1, false, 1, 1, true, false, false},
        {2, false, false, true, 0.5, true, 0.5, 0.5, true, false, false},
        {3, false, true, true, 0.5, true, 0.5, 0.5, true, false, false},
        {4, true, false, true, 0.5, true, 0.5, 0.5, false, false, false},
        {5, false, false, false, 1, false, 1, 1, true, true, false},
        {6, false, false, true, 0.7, true, 0.5, 0.5, false, false, true},
        {7, false, false, true, 0.7, true, 0.5, 0.5, false, true, true},
    };
    // One item serves all 24 transitions, eight states from three starting points. Rows 0, 4 and 7
    // also get their own state set twice in a row, which must not change the look.
    SuperWeaponItem item(SuperWeaponItem::CIRCLE, "SUPERWEAPON_TRANSFORM");
    item._setIcon(config::BitmapkontextNames::boostTransformIcon);
    for (const StateRow& row : rows) {
        // Every state from the most different one, so nothing of an earlier look stays.
        for (std::int32_t before : {0, 4, 7}) {
            item._setState(before);
            item._setState(row.state);
            SCOPED_TRACE("state " + std::to_string(row.state) + " after " + std::to_string(before));
            EXPECT_EQ(item._getState(), row.state);
            EXPECT_EQ(item._getLockIcon()->visible(), row.lock);
            EXPECT_EQ(item._getLoading()._getGraphics()->visible(), row.overlay);
            EXPECT_EQ(item._getBackground()->desaturate(), row.backgroundGrey);
            EXPECT_EQ(item._getIcon()->desaturate(), row.iconGrey);
            EXPECT_DOUBLE_EQ(multiplier(item._getIcon()), row.icon);
            EXPECT_DOUBLE_EQ(multiplier(item._getCoinIcon()), row.coin);
            EXPECT_DOUBLE_EQ(multiplier(item._getPriceText()), row.price);
            EXPECT_EQ(item._getPriceText()->visible(), row.priceShown);
            EXPECT_EQ(item._getCoinIcon()->visible(), row.priceShown);
            EXPECT_EQ(item._getGlow() != nullptr, row.glow);
            // Child 0 is drawn first, so a glow placed there cannot cover the background or icon.
            // It is checked only in states 5 and 7, since the pointer is null in the others.
            if (row.glow) {
                EXPECT_EQ(item._getGraphics()->getChildAt(0), item._getGlow()) << "behind every other part";
                EXPECT_EQ(item._getGlow()->blendMode(), platform::BlendMode::Add);
            }
            EXPECT_EQ(onRoot(item, item._getDoneMark()), row.done);
        }
    }
}

TEST(SuperWeaponItem, CompletedLooksKeepWhetherTheItemTakesTaps) {
    HudScene scene;
    SuperWeaponItem item(SuperWeaponItem::CIRCLE, "LEVEL_SOLUTION");
    EXPECT_FALSE(item._takesTaps()) << "deaf until its creator gives it a state";
    // States 2, 6 and 7 do not decide about taps but keep what the state before them set. State 4
    // turns taps off and 0 turns them on, so 6 after 4 is deaf while 6 after 0 still reacts.
    for (std::int32_t kept : {2, 6, 7}) {
        item._setState(4);
        item._setState(kept);
        EXPECT_FALSE(item._takesTaps()) << kept << " after locked";
        item._setState(0);
        item._setState(kept);
        EXPECT_TRUE(item._takesTaps()) << kept << " after normal";
    }
    for (std::int32_t on : {0, 1, 3, 5}) {
        item._setState(4);
        item._setState(on);
        EXPECT_TRUE(item._takesTaps()) << on;
    }
}

TEST(SuperWeaponItem, FreePriceStaysOffWhateverTheStateAndComesBackOnTop) {
    HudScene scene;
    SuperWeaponItem item(SuperWeaponItem::CIRCLE, "SUPERWEAPON_TRANSFORM");
    item._setState(0);
    // Hiding the price takes text and coin off the root. State changes only work on the visible
    // flag, so states such as 0 or 5, which show the price, must not attach them again.
    item._setVisibleGoldValue(false);
    for (std::int32_t state = 0; state < 8; ++state) {
        item._setState(state);
        EXPECT_FALSE(onRoot(item, item._getPriceText())) << state;
        EXPECT_FALSE(onRoot(item, item._getCoinIcon())) << state;
    }
    item._setState(4);
    item._setVisibleGoldValue(true);
    const platform::Node& root = *item._getGraphics();
    // Reattached parts go to the end of the child list, and later children are drawn in front: the
    // coin comes last and the price text just before it.
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), item._getCoinIcon());
    EXPECT_EQ(root.getChildAt(root.numChildren() - 2), item._getPriceText());
    std::size_t lockAt = 0;
    for (std::size_t i = 0; i < root.numChildren(); ++i)
        if (root.getChildAt(i) == item._getLockIcon()) lockAt = i;
    EXPECT_LT(lockAt, root.numChildren() - 2) << "above the lock icon";
}

TEST(SuperWeaponItem, LayoutsPlaceThePartsAndOnlyTheExtendedOneShowsProgress) {
    HudScene scene;
    struct Row {
        std::int32_t layout;
        // Address of the texture id; the id itself is read at the comparison.
        std::int32_t* background;
        double iconX, iconY, coinX, coinY;
        bool progress;
    };
    const Row rows[] = {
        {SuperWeaponItem::CIRCLE, &config::BitmapkontextNames::buttonBgCircle2, 15, 8, 24, 86, false},
        {SuperWeaponItem::REC, &config::BitmapkontextNames::buttonBgRec2, 26, 12, 19, 60, false},
        {SuperWeaponItem::CIRCLE_EXTEND, &config::BitmapkontextNames::buttonBgCircle3, 15, 8, 24, 86, true},
        {9, &config::BitmapkontextNames::buttonBgCircle3, 15, 8, 24, 86, true},
    };
    SuperWeaponItem item(SuperWeaponItem::CIRCLE, "LEVEL_SOLUTION");
    for (const Row& row : rows) {
        item._setLayOut(row.layout);
        SCOPED_TRACE(row.layout);
        EXPECT_EQ(item._getBackground()->_getGTexture(), config::GraphicsDatabase::_getTexture(*row.background));
        EXPECT_DOUBLE_EQ(item._getIcon()->x(), row.iconX);
        EXPECT_DOUBLE_EQ(item._getIcon()->y(), row.iconY);
        EXPECT_DOUBLE_EQ(item._getCoinIcon()->x(), row.coinX);
        EXPECT_DOUBLE_EQ(item._getCoinIcon()->y(), row.coinY);
        // The price text stands 24 to the right of the coin in each layout, so x is 48 for the
        // circles and 43 for REC.
        EXPECT_DOUBLE_EQ(item._getPriceText()->x(), row.coinX + 24);
        EXPECT_EQ(onRoot(item, item._getProgressText()), row.progress);
    }
    // CIRCLE takes the progress text off the root, yet _setProgress must still update both the
    // text and the completed flag, which turns false again once 1 of 3 is set.
    item._setLayOut(SuperWeaponItem::CIRCLE);
    item._setProgress(2, 2);
    EXPECT_TRUE(item._isSolutionProgressCompleted()) << "hidden text, flag still kept";
    EXPECT_EQ(item._getProgressText()->_getText().value_or(""), "2/2");
    item._setProgress(1, 3);
    EXPECT_FALSE(item._isSolutionProgressCompleted());
}

TEST(SuperWeaponItem, PriceFollowsTheOffersAndAnUnknownIdShowsZero) {
    HudScene scene;
    SuperWeaponItem item(SuperWeaponItem::CIRCLE, "SUPERWEAPON_IMPLOSION");
    SuperWeaponItem unknown(SuperWeaponItem::CIRCLE, "NO_SUCH_PRODUCT");
    EXPECT_EQ(item._getPriceText()->_getText().value_or(""), "55");
    EXPECT_EQ(unknown._getPriceText()->_getText().value_or(""), "0");
    playerProfile::GoldLogic::_overrideValuesByCategory("offer-superweapon-all");
    // Nothing is called on the item between the override and this read, so the price has to follow
    // the offer by itself.
    EXPECT_EQ(item._getPriceText()->_getText().value_or(""), "20");
    EXPECT_FALSE(item._getSaleLabel()) << "the label comes only with _offerActivated";
    playerProfile::GoldLogic::_overrideValuesByCategoryToDefault("offer-superweapon-all");
    EXPECT_EQ(item._getPriceText()->_getText().value_or(""), "55");

    item._offerActivated();
    ASSERT_TRUE(onRoot(item, item._getSaleLabel()));
    item._offerUpdate(184000);
    item._offerDeactivated();
    EXPECT_FALSE(onRoot(item, item._getSaleLabel()));
}

TEST(ItemLoading, ProgressTurnsThePieceAndSwapsTheHalves) {
    HudScene scene;
    ItemLoading loading(110);
    loading._setProgress(0);
    // Progress 0 still leaves the piece turned by a thousandth of a full circle, about 0.00628
    // radians, not by exactly zero.
    EXPECT_NEAR(loading._getTurningPiece()->rotation(), 2 * 3.141592653589793 * 0.001, 1e-12);
    EXPECT_TRUE(loading._getFixedPiece()->visible());
    loading.customTime(0.75);
    EXPECT_DOUBLE_EQ(loading.customTime(), 0.75);
    // At three quarters the fixed piece is hidden and the turning piece is clipped on the side
    // left of its origin.
    EXPECT_FALSE(loading._getFixedPiece()->visible());
    ASSERT_TRUE(loading._getTurningPiece()->clipRect());
    EXPECT_LT(loading._getTurningPiece()->clipRect()->x, 0);
}

TEST(SuperWeaponPanel, ItemsStandOneSlotDownAndReportTheirWeapon) {
    HudScene scene;
    SuperWeaponPanel panel(110, 100);
    panel._addItem(15, config::BitmapkontextNames::boostTransformIcon, 0, "SUPERWEAPON_TRANSFORM");
    panel._addItem(16, config::BitmapkontextNames::boostImplosionIcon, 0, "SUPERWEAPON_IMPLOSION");
    // Slots are 113 high and the first one stays empty, so the first item stands at 113 and the
    // second at 226.
    EXPECT_DOUBLE_EQ(panel._getItem(15)->_getGraphics()->y(), 113);
    EXPECT_DOUBLE_EQ(panel._getItem(16)->_getGraphics()->y(), 226);
    EXPECT_EQ(panel._getItem(17), nullptr);
    panel._setState(17, 4);  // an id never added changes nothing

    std::vector<std::int32_t> pressed;
    panel.SIGNAL_MOUSE_DOWN.add([&](std::int32_t id) { pressed.push_back(id); });
    // The panel is not part of the scene, so it is hung on the root by hand to receive input.
    scene.renderer.root().addChild(*panel._getGraphics());
    scene.down(50, 113 + 50);
    scene.up(50, 113 + 50);
    scene.down(50, 226 + 50);
    scene.up(50, 226 + 50);
    // The panel is destroyed before the scene, being declared after it, so its graphics leave the
    // root first.
    scene.renderer.root().removeChild(*panel._getGraphics());
    EXPECT_EQ(pressed, (std::vector<std::int32_t>{15, 16}));
}

TEST(PrototypesSuperWeaponDefinition, TheTwoWeapons) {
    HudScene scene;
    PrototypesSuperWeaponDefinition table;
    const SuperWeaponDefinition* transform = table._getSuperWeapon(15);
    const SuperWeaponDefinition* implosion = table._getSuperWeapon(16);
    ASSERT_TRUE(transform && implosion);
    EXPECT_EQ(transform->_superWeaponGoldProductId, "SUPERWEAPON_TRANSFORM");
    EXPECT_EQ(implosion->_superWeaponGoldProductId, "SUPERWEAPON_IMPLOSION");
    // The pattern holds one entry for each cell the cursor marks: a single cell for weapon 15, a
    // block of nine for weapon 16.
    EXPECT_EQ(transform->_cursorAnimatorDefinition._place, (std::vector<std::vector<double>>{{1}}));
    EXPECT_EQ(implosion->_cursorAnimatorDefinition._place,
              (std::vector<std::vector<double>>{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(transform->_iconInGui, config::BitmapkontextNames::boostTransformIcon);
    EXPECT_EQ(table._getSuperWeapon(17), nullptr);
}

}  // namespace
}  // namespace morvi::ingame::test
