#include "controller/DemoDialogs.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "controller/MainMobilePreview.h"
#include "foundation/Constants.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/ButtonCollectV2.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpComingSoon.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/InfoBoxStars.h"
#include "popUp/PopUpEnterNickName.h"
#include "popUp/PopUpLevelCompleted.h"
#include "popUp/PopUpLocalization.h"
#include "popUp/PopUpMessageOnScreen.h"
#include "popUp/PopUpNoAdsAvaible.h"
#include "popUp/PopUpOffer.h"
#include "popUp/PopUpSelectSkin.h"
#include "popUp/PopUpShop.h"
#include "popUp/PopUpWorldCompleted.h"

namespace morvi::controller {

namespace {

using localisation::Localization;

// The objects of one view, kept until the game ends, newest first to go.
struct View {
    std::vector<std::shared_ptr<void>> keep;
    ~View() {
        while (!keep.empty()) keep.pop_back();
    }
    template <class T>
    T& hold(std::shared_ptr<T> object) {
        keep.push_back(object);
        return *object;
    }
};

// "quit:sk" is the quit dialog in Slovak.
std::pair<std::string, std::string> nameAndLanguage(const std::string& asked) {
    const std::size_t colon = asked.find(':');
    if (colon == std::string::npos) return {asked, ""};
    return {asked.substr(0, colon), asked.substr(colon + 1)};
}

const std::map<std::string, std::string>& languages() {
    static const std::map<std::string, std::string> ids = {{"en", Localization::_LNG_ENGLISH},
                                                           {"sk", Localization::_LNG_SLOVAK},
                                                           {"cs", Localization::_LNG_CZECH},
                                                           {"ru", Localization::_LNG_RUSSIAN}};
    return ids;
}

}  // namespace

const std::vector<std::string>& DemoDialogs::_names() {
    static const std::vector<std::string> names = {"message", "quit", "ingame-menu", "coming-soon", "go-online",
                                                   "no-ads", "collect-button", "level-completed",
                                                   "level-failed", "language", "nickname", "world-completed",
                                                   "stars-info", "gold-fish-info", "shop", "shop-offer", "skin-choice", "verify-buy-skin", "offer",
                                                   "offer-skins"};
    return names;
}

bool DemoDialogs::_wanted(const platform::CommandLine& options) { return !options.demoDialog.empty(); }

bool DemoDialogs::_open(MainMobilePreview& game, const platform::CommandLine& options) {
    const auto [name, language] = nameAndLanguage(options.demoDialog);
    if (!language.empty()) {
        const auto id = languages().find(language);
        if (id == languages().end()) {
            std::fprintf(stderr, "morvi: --demo-dialog: no language '%s' (en, sk, cs, ru)\n", language.c_str());
            return false;
        }
        Localization::_initLanguages(id->second);
    }
    gui::GUIManager& gui = *game.m_guiManager;
    foundation::IGlobalStage& hub = *game.m_globalStage;
    auto view = std::make_shared<View>();

    using Builder = std::function<void(View&)>;
    const std::map<std::string, Builder> builders = {
        {"message",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpMessageOnScreen>(gui, hub));
             Localization::_mapAndUpdateBasic(d._setText(), "#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED");
             d._setTextOnScreen(foundation::Constants::_STAGE_WIDTH * foundation::Constants::_CAMERA_ZOOM / 2, 120,
                                0xFFFF00);
             d._activate(true);
         }},
        {"quit", [&](View& v) { v.hold(std::make_shared<popUp::PopUpCloseApplication>(gui, hub))._activate(true); }},
        {"ingame-menu",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpInGameMenu>(gui, hub));
             d._setLevelTitle("classic/world_0/level_23");
             d._activate(true);
         }},
        {"coming-soon", [&](View& v) { v.hold(std::make_shared<popUp::PopUpComingSoon>(gui, hub))._activate(true); }},
        {"go-online",
         [&](View& v) {
             v.hold(std::make_shared<popUp::PopUpGoOnlineCollectAdds>(gui, hub));
             popUp::PopUpGoOnlineCollectAdds::Activate();
         }},
        {"no-ads",
         [&](View& v) {
             v.hold(std::make_shared<popUp::PopUpNoAdsAvaible>(gui, hub));
             popUp::PopUpNoAdsAvaible::Activate();
         }},
        {"level-completed",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub));
             d._setNextLevelInfo();
             d._showCollect();
             d._setVictory(true, true, "ach1", "ach4");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 24);
             d._setFreeNextLevel();
             d._activate(true);
         }},
        {"level-failed",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub));
             d._setNextLevelInfo();
             d._hideCollect();
             d._setVictory(false, true, "ach2", "ach1");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 7);
             d._setFreeNextLevel();
             d._activate(true);
         }},
        {"language",
         [&](View& v) { v.hold(std::make_shared<popUp::PopUpLocalization>(gui, hub))._activate(true); }},
        {"nickname",
         [&](View& v) {
             const platform::NativeTextInput::Services services{game.m_runtime, game.m_textEngine,
                                                                game.m_renderer.textures()};
             auto& d = v.hold(std::make_shared<popUp::PopUpEnterNickName>(gui, hub, services));
             d._activate(true);
             d._apply();  // nothing typed: the warning shows
         }},
        {"world-completed",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpWorldCompleted>(gui, hub, &game.m_runtime));
             d._setProgress(87.0 / 156, 0xFFCC00);
             d._activate(true);
         }},
        {"stars-info",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub));
             d._setVictory(true, true, "ach2", "ach2");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 3);
             d._activate(true);
             v.hold(std::make_shared<popUp::InfoBoxStars>(gui, hub))._activate(true);
         }},
        {"gold-fish-info",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub));
             d._setVictory(true, true, "ach4", "ach4");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 3);
             d._activate(true);
             v.hold(std::make_shared<popUp::InfoBoxStars>(gui, hub, popUp::InfoBoxStars::GOLD_FISH_TITLE,
                                                          popUp::InfoBoxStars::GOLD_FISH_TEXT))
                 ._activate(true);
         }},
        {"shop",
         [&](View& v) {
             v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, game.m_runtime, *game.m_playerProfile))
                 ._activate(true);
         }},
        {"shop-offer",
         [&](View& v) {
             playerProfile::GoldLogic::_overrideValuesByCategory("offer-skin-all");
             v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, game.m_runtime, *game.m_playerProfile))
                 ._activate(true);
         }},
        {"verify-buy-skin",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, game.m_runtime, *game.m_playerProfile));
             d._activate(true);
             d._getVerify()._ask("CANDY", playerProfile::GoldLogic::_getGoldById(playerProfile::GoldLogic::SKIN_CANDY));
         }},
        {"offer",
         [&](View& v) {
             v.hold(std::make_shared<popUp::PopUpOffer>(gui, hub))._showOffer("offer-superweapon-all", 5400000);
         }},
        {"offer-skins",
         [&](View& v) { v.hold(std::make_shared<popUp::PopUpOffer>(gui, hub))._showOffer("offer-skin-all", 86399000); }},
        {"skin-choice",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpSelectSkin>(gui, hub, *game.m_playerProfile));
             d._selectSkin("POOP");
             d._activate(true);
         }},
        {"collect-button",
         [&](View& v) {
             const double W = foundation::Constants::_STAGE_WIDTH * foundation::Constants::_CAMERA_ZOOM;
             const double H = foundation::Constants::_STAGE_HEIGHT * foundation::Constants::_CAMERA_ZOOM;
             const std::int32_t values[] = {40, 0, 1250};
             for (int i = 0; i < 3; ++i) {
                 auto& b = v.hold(std::make_shared<popUp::ButtonCollectV2>(24, 200, i != 2));
                 Localization::_mapAndUpdateBasic(b._text, Localization::BUTTON_COLLECT_VIDEO);
                 b._setValue(values[i]);
                 b._getGraphics()->x(W / 2 - 100);
                 b._getGraphics()->y(H / 2 - 150 + i * 100);
                 game.m_guiNode->addChild(*b._getGraphics());
             }
         }},
    };
    const auto builder = builders.find(name);
    if (builder == builders.end()) {
        std::string known;
        for (const std::string& n : _names()) known += (known.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "morvi: --demo-dialog: no dialog '%s' (%s)\n", name.c_str(), known.c_str());
        return false;
    }
    game.o_showMainMenu();
    builder->second(*view);
    game.m_demoView = view;
    return true;
}

}  // namespace morvi::controller
