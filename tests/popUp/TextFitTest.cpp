// Every text of the dialogs and of the menus' widgets lies inside what it is
// drawn on (its panel, its button, its card) in all four languages, on the
// shipped pictures and fonts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogScreen.h"
#include "achievements/ButtonMorviAchievemets.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "achievements/PopUpGlobalAchievements.h"
#include "gstage/GTexture.h"
#include "leaderBoard/ScreenLeaderBoard.h"
#include "mainMenu/ScreenExtra.h"
#include "mainMenu/ScreenMainMenu.h"
#include "mainMenu/worldSelector/WorldItemComingSoon.h"
#include "platform/runtime/Settings.h"
#include "mainMenu/worldSelector/WorldItemPlayAble.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/ButtonCollectV2.h"
#include "popUp/InfoBoxGoldFish.h"
#include "popUp/InfoBoxLifes.h"
#include "popUp/InfoBoxStars.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpComingSoon.h"
#include "popUp/PopUpEnterNickName.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpLevelCompleted.h"
#include "popUp/PopUpLocalization.h"
#include "popUp/PopUpNoAdsAvaible.h"
#include "popUp/PopUpOffer.h"
#include "popUp/PopUpSelectSkin.h"
#include "popUp/PopUpShop.h"
#include "popUp/PopUpWorldCompleted.h"
#include "support/TextFit.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using test::DialogScreen;

// Builds one profile on the first call and hands the same object to every later caller. The shop,
// skin choice, extras and leaderboard cases share it, so what one case changes in it stays for the
// cases after it.
playerProfile::PlayerProfile& profile() {
    static auto* p = [] {
        auto* made = new playerProfile::PlayerProfile(DialogScreen::rt());
        made->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // CLASSIC gets its ready status here, before it is activated below.
        for (const char* skin : {"CLASSIC", "SHAPES"}) made->_setSkinStatus(skin, "STATUS_READY_TO_USE");
        for (const char* skin : {"ALIEN", "POOP", "CANDY"}) made->_setSkinStatus(skin, "TECHNIC");
        made->_setSkinActivated("CLASSIC");
        return made;
    }();
    return *p;
}

// A widget put on its own on the GUI, for the ones that are parts of screens;
// the widget itself is kept with it, as long as its picture.
struct OnScreen {
    // Each OnScreen asks for a sprite of its own on the NEWS layer, so several widgets can be
    // shown or hidden independently.
    gui::GSpriteGUI* holder = gui::StaticManager::_getSpriteGUI(gui::LayerConfig::NEWS);
    const void* widget;
    // Only places the node inside the holder. Nothing is on the GUI until show(true) adds the
    // holder to the layer, and the caller must keep both widget and node alive, since neither is
    // owned here.
    OnScreen(const void* kept, platform::Node& node, double x, double y) : widget(kept) {
        node.x(x);
        node.y(y);
        holder->addChild(node);
    }
    // Moves the holder, not the node, in and out of the layer, so the node keeps its position from
    // one showing to the next.
    void show(bool on) const {
        if (on) DialogScreen::get().gui->_getLayer()._addChild(holder);
        else DialogScreen::get().gui->_getLayer()._removeChild(holder);
    }
};

// One row of the sweep. The name goes into the failure message, and show is called as an on and
// off pair once per language.
struct Case {
    const char* name;
    // Opens (true) or closes (false) the dialog; built once, on the first call,
    // and kept, as the game keeps its dialogs.
    std::function<void(bool)> show;
};

// Lists the dialogs in the order they are checked. Each entry keeps its dialog in a function-local
// static, so the object is made while English is set, the first language of the sweep. The other
// three languages then test that an existing dialog refits its texts, not only that a new one is
// laid out well.
std::vector<Case> cases() {
    auto& s = DialogScreen::get();
    gui::GUIManager& gui = *s.gui;
    foundation::IGlobalStage& hub = *s.hub;
    const auto timer = [] { return static_cast<std::int64_t>(DialogScreen::rt().getTimer()); };
    return {
        {"quit", [&](bool on) {
             static auto* d = new PopUpCloseApplication(gui, hub);
             d->_activate(on);
         }},
        {"coming soon", [&](bool on) {
             static auto* d = new PopUpComingSoon(gui, hub);
             if (on) d->_showComingSoon();
             else d->_activate(false);
         }},
        {"world locked", [&](bool on) {
             // A second instance of the class used by "coming soon": the static belongs to this
             // lambda, so the two messages do not share a dialog.
             static auto* d = new PopUpComingSoon(gui, hub);
             if (on) d->_showWorldLocked();
             else d->_activate(false);
         }},
        {"go online", [&](bool on) {
             static auto* d = new PopUpGoOnlineCollectAdds(gui, hub);
             d->_activate(on);
         }},
        {"no video", [&](bool on) {
             static auto* d = new PopUpNoAdsAvaible(gui, hub);
             d->_activate(on);
         }},
        {"pause", [&](bool on) {
             static auto* d = new PopUpInGameMenu(gui, hub, DialogScreen::rt());
             d->_setLevelTitle("classic/world_2/level_44");
             d->_getAchievementsButton()._achievementsButtonVisible(false);
             d->_activate(on);
         }},
        {"victory", [&](bool on) {
             static auto* d = new PopUpLevelCompleted(gui, hub, DialogScreen::rt());
             // The contents are set before _activate and again on each call, so every language
             // starts from the same victory state.
             d->_setNextLevelInfo();
             d->_showCollect();
             d->_setVictory(true, true, "ach1", "ach4");
             // A three-digit level number gives a longer name than the defeat case below, which
             // uses 7.
             Localization::_mapAndUpdateAdvanced(d->_getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 124);
             d->_getAchievementsButton()._achievementsButtonVisible(false);
             d->_activate(on);
         }},
        {"defeat", [&](bool on) {
             static auto* d = new PopUpLevelCompleted(gui, hub, DialogScreen::rt());
             // Defeat has its own PopUpLevelCompleted, so hiding the collect part here does not
             // undo _showCollect in the victory case.
             d->_hideCollect();
             d->_setVictory(false, true, "ach2", "ach1");
             Localization::_mapAndUpdateAdvanced(d->_getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 7);
             d->_activate(on);
         }},
        {"world completed", [&](bool on) {
             static auto* d = new PopUpWorldCompleted(gui, hub);
             // The 87.0 makes this a floating-point division, about 0.558. With two integers it
             // would be 0 and the dialog would be checked without progress.
             d->_setProgress(87.0 / 156, 0xFFCC00);
             d->_activate(on);
         }},
        {"language", [&](bool on) {
             static auto* d = new PopUpLocalization(gui, hub);
             d->_activate(on);
         }},
        {"nickname", [&](bool on) {
             static auto* d = new PopUpEnterNickName(gui, hub, {DialogScreen::rt(), s.engine, s.renderer->textures()});
             d->_activate(on);
             if (on) d->_apply();  // nothing typed: the warning shows too
         }},
        {"shop", [&](bool on) {
             static auto* d = new PopUpShop(gui, hub, DialogScreen::rt(), profile());
             d->_activate(on);
         }},
        {"buying a skin", [&](bool on) {
             static auto* d = new PopUpShop(gui, hub, DialogScreen::rt(), profile());
             // The shop is opened first and the question asked over it, so the texts of both are
             // on screen when they are measured.
             d->_activate(on);
             if (on) d->_getVerify()._ask("CANDY", 1800);
             else d->_getVerify()._activate(false);
         }},
        {"skin choice", [&](bool on) {
             static auto* d = new PopUpSelectSkin(gui, hub, profile());
             d->_activate(on);
         }},
        {"offer", [&](bool on) {
             static auto* d = new PopUpOffer(gui, hub);
             if (on) d->_showOffer("offer-skin-all", 86399000);
             else d->_activate(false);
         }},
        {"moves box", [&](bool on) {
             static auto* d = new InfoBoxLifes(gui, hub, timer);
             d->_activate(on);
         }},
        {"combo box", [&](bool on) {
             static auto* d = new InfoBoxGoldFish(gui, hub, timer);
             d->_activate(on);
         }},
        {"stars box", [&](bool on) {
             static auto* d = new InfoBoxStars(gui, hub);
             d->_activate(on);
         }},
        {"trainings", [&](bool on) {
             static auto* d = new achievements::PopUpGlobalAchievements(gui, hub, DialogScreen::rt());
             d->_activate(on);
         }},
        {"training info", [&](bool on) {
             static auto* d = new achievements::PopUpGAchBasicInfo(gui, hub);
             d->_activate(on);
         }},
        {"collect buttons", [&](bool on) {
             static auto* shown = [] {
                 auto* holder = new std::vector<std::unique_ptr<OnScreen>>;
                 // One value per button: a two-digit one, zero and a four-digit one. The last goes
                 // on the button built with 180 instead of 220 and with false as its third
                 // argument.
                 const std::int32_t values[] = {40, 0, 1250};
                 for (int i = 0; i < 3; ++i) {
                     auto* b = new ButtonCollectV2(24, i == 2 ? 180 : 220, i != 2);
                     Localization::_mapAndUpdateBasic(b->_text, Localization::BUTTON_COLLECT_VIDEO);
                     b->_setValue(values[i]);
                     // The buttons stand at y 60, 180 and 300, all at x 200.
                     holder->push_back(std::make_unique<OnScreen>(b, *b->_getGraphics(), 200, 60 + 120 * i));
                 }
                 return holder;
             }();
             for (const auto& o : *shown) o->show(on);
         }},
        {"main menu", [&](bool on) {
             static auto* screen = new mainMenu::ScreenMainMenu(gui, "classic", DialogScreen::rt());
             screen->_achievemetnsButtonVisible(false);
             if (on) screen->_activate();
             else screen->_deactivate();
         }},
        {"extras", [&](bool on) {
             static auto* screen = [] {
                 // The setting is present only while the screen is constructed and is unset right
                 // after, so that later users of the global settings do not find it. Moving the
                 // constructor out of this pair would build the screen without it.
                 platform::Settings::global().set(mainMenu::ScreenExtra::STUDIO_URL_SETTING, "https://studio.example/");
                 // Goes into the shared profile, so the leaderboard case, which runs later, sees
                 // this name too. The accented letters also put glyphs beyond plain ASCII through
                 // the check.
                 profile()._setPlayerName("Zelenozobáčik");
                 auto* made = new mainMenu::ScreenExtra(*DialogScreen::get().gui, profile(), DialogScreen::rt());
                 platform::Settings::global().unset(mainMenu::ScreenExtra::STUDIO_URL_SETTING);
                 made->_setVersion("1.0");
                 return made;
             }();
             if (on) screen->_activate();
             else screen->_deactivate();
         }},
        {"leaderboard", [&](bool on) {
             // The two functions return constants, so the screen gets the same values on every
             // run.
             static auto* screen = new leaderBoard::ScreenLeaderBoard(
                 gui, hub, profile(), [] { return 1798761600000.0; }, [] { return 0.5; });
             if (on) screen->_activate();
             else screen->_deactivate();
         }},
        {"world cards", [&](bool on) {
             static auto* shown = [] {
                 auto* holder = new std::vector<std::unique_ptr<OnScreen>>;
                 auto& st = DialogScreen::get();
                 const struct {
                     std::int32_t index;
                     // One card for each of four statuses, so the texts belonging to each state
                     // are measured in one pass.
                     const char* status;
                 } playable[] = {{0, "COMPLETED"}, {1, "READY_TO_PLAY"}, {5, "READY_TO_BUY"}, {4, "LOCKED"}};
                 double x = 0;
                 for (const auto& p : playable) {
                     const std::string id = "classic/world_" + std::to_string(p.index);
                     auto* card = new mainMenu::WorldItemPlayAble(*st.hub, DialogScreen::rt(), p.index, id, id,
                                                                  "world2Icon", "playAble");
                     card->_setStatus(p.status);
                     // Every card gets the same counts whatever its status, so the cards differ
                     // only by index, status and lock type.
                     card->_setStarsOnWorld(270, 270);
                     card->_setGoldFishOnWorld(88, 90);
                     card->_setLevelPlayed(90, 90);
                     // Only the card with index 4, the LOCKED one, gets lock type 2; the others
                     // get 0.
                     card->_setLockType(p.index == 4 ? 2 : 0, 28800000);
                     holder->push_back(std::make_unique<OnScreen>(card, *card->_getGraphics(), x, 40));
                     // The playable cards land at x 0, 150, 300 and 450, which leaves x at 600 for
                     // the coming soon card.
                     x += 150;
                 }
                 auto* soon = new mainMenu::WorldItemComingSoon(*st.hub, DialogScreen::rt(), 6, "classic/world_6",
                                                                "classic/world_6", "world7Icon", "comingSoon");
                 holder->push_back(std::make_unique<OnScreen>(soon, *soon->_getGraphics(), x, 40));
                 return holder;
             }();
             for (const auto& o : *shown) o->show(on);
         }},
    };
}

TEST(TextFit, EveryTextLiesInsideItsPanelInEveryLanguage) {
    ASSERT_TRUE(DialogScreen::loaded());
    // Runs before the loop because the dialogs are built inside it, on their first showing.
    playerProfile::GoldLogic::_init();
    const testsupport::TextFit fit(DialogScreen::W, DialogScreen::H);
    for (const Case& c : cases()) {
        for (const std::string& language : {Localization::_LNG_ENGLISH, Localization::_LNG_SLOVAK,
                                            Localization::_LNG_CZECH, Localization::_LNG_RUSSIAN}) {
            // The language changes while the dialog is closed, so each showing opens with the new
            // texts already chosen.
            DialogScreen::language(language);
            c.show(true);
            DialogScreen::step(40);  // scaled in
            // The search starts at the GUI root, so it covers whatever is showing, not just the
            // current dialog. ADD_FAILURE does not stop the test, so one run reports the misfits
            // of all dialogs and languages.
            for (const std::string& misfit : fit.misfits(*DialogScreen::get().guiRoot))
                ADD_FAILURE() << c.name << " in " << language << ": " << misfit;
            // Closing and stepping on keeps this dialog out of the next measurement, which would
            // otherwise report its texts under another name.
            c.show(false);
            DialogScreen::step(2);
        }
    }
    // The screen is shared within the process, so the language goes back to English for the tests
    // that follow.
    DialogScreen::language(Localization::_LNG_ENGLISH);
}

// The trainings button's lock label is turned on a round face: its corners
// stay on the face, not only inside the square picture.
TEST(TextFit, TheTrainingsLockLabelStaysOnItsRoundFace) {
    ASSERT_TRUE(DialogScreen::loaded());
    static auto* button = new achievements::ButtonMorviAchievemets(DialogScreen::rt());
    button->_achievementsButtonVisible(false);
    static OnScreen on(button, *button->_getGraphics(), 300, 200);
    on.show(true);
    const gstage::GSpriteElementary& bg = *button->m_bgTexture->_getGraphics();
    // The width of the picture as drawn inside the button: the texture's original width times the
    // sprite's scale. It serves for the height as well, the picture being square.
    const double side = gstage::GTexture::_originalWidth(*bg._getGTexture()) * bg._getOffsetScale();
    const platform::Affine rootAt = button->_getGraphics()->worldTransform();
    // The centre is half a side in from the background's x and y, then carried to world
    // coordinates by the button's transform. A background at (0, 0) with side 230 has its centre
    // at (115, 115), and the face radius is then 80.
    const double cx = rootAt.applyX(bg.x() + side / 2, bg.y() + side / 2);
    const double cy = rootAt.applyY(bg.x() + side / 2, bg.y() + side / 2);
    // The face is 80 of the picture's 115 half-width.
    const double face = side / 2 * 80 / 115;
    for (const std::string& language : {Localization::_LNG_ENGLISH, Localization::_LNG_SLOVAK,
                                        Localization::_LNG_CZECH, Localization::_LNG_RUSSIAN}) {
        DialogScreen::language(language);
        const fonts::MTextField& label = *button->_getLockLabel();
        const platform::Rect& r = label._textRect();
        // Includes the label's turn, so the corners of the text rectangle are mapped one by one.
        // An upright box around the turned text would reach further out than the text does.
        const platform::Affine m = label.worldTransform();
        for (double x : {r.x, r.x + r.width}) {
            for (double y : {r.y, r.y + r.height}) {
                // The distance is in world units while the face radius is in the button's own, so
                // the comparison relies on the button being shown unscaled.
                const double d = std::hypot(m.applyX(x, y) - cx, m.applyY(x, y) - cy);
                EXPECT_LE(d, face) << language << ": a corner of \"" << label._getText().value_or("") << "\"";
            }
        }
    }
    // Takes the button off the layer again, so it is not left showing for a later test.
    on.show(false);
    DialogScreen::language(Localization::_LNG_ENGLISH);
}

}  // namespace
}  // namespace morvi::popUp
