/*
 * Opens one dialog by name, filled with sample data, for the --demo-dialog option. _check
 * validates the name and the optional language, and _open relies on that check having passed.
 * _open switches the language first, then shows the main menu, sets the game state the dialog
 * belongs to and runs its builder. The objects a builder makes are collected in a View, which is
 * handed to the game at the end, because nothing in _open would keep them alive after it returns.
 */
#include "controller/DemoDialogs.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "achievements/GlobalAchievementsMediator.h"
#include "achievements/GlobalAchievementsPopUpMediator.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "achievements/PopUpGAchSprintInfo.h"
#include "achievements/PopUpGlobalAchievements.h"
#include "controller/LeaderBoardController.h"
#include "controller/MainMobilePreview.h"
#include "controller/TrainingsController.h"
#include "foundation/ScreenMetrics.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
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
#include "popUp/PopUpNotice.h"
#include "popUp/PopUpOffer.h"
#include "popUp/PopUpSelectSkin.h"
#include "popUp/PopUpShop.h"
#include "popUp/PopUpWorldCompleted.h"

namespace morvi::controller {

namespace {

using localisation::Localization;

// The objects of one view, kept until the game ends, newest first to go.
struct View {
    // A shared_ptr<void> still deletes its object as the type it was made with, so dialogs,
    // mediators and profiles can share one list.
    std::vector<std::shared_ptr<void>> keep;
    // Popping from the back fixes the order, which the vector's own destructor does not promise.
    // An object built on references to earlier ones, such as the trainings mediator, is released
    // before them.
    ~View() {
        while (!keep.empty()) keep.pop_back();
    }
    // The reference stays good while the list grows, since only the pointers move and not the
    // objects.
    template <class T>
    T& hold(std::shared_ptr<T> object) {
        keep.push_back(object);
        return *object;
    }
};

// "quit:sk" is the quit dialog in Slovak.
std::pair<std::string, std::string> nameAndLanguage(const std::string& asked) {
    // Only the first colon splits, so "a:b:c" gives "a" and "b:c". Both "quit" and "quit:" give an
    // empty language, and _check tells them apart by looking for the colon again.
    const std::size_t colon = asked.find(':');
    if (colon == std::string::npos) return {asked, ""};
    return {asked.substr(0, colon), asked.substr(colon + 1)};
}

// Maps the short codes of the option to the ids Localization works with. The empty string is not a
// key, so a name without a language finds nothing here.
const std::map<std::string, std::string>& languages() {
    static const std::map<std::string, std::string> ids = {{"en", Localization::_LNG_ENGLISH},
                                                           {"sk", Localization::_LNG_SLOVAK},
                                                           {"cs", Localization::_LNG_CZECH},
                                                           {"ru", Localization::_LNG_RUSSIAN}};
    return ids;
}

}  // namespace

// The names _check accepts, also printed in its error text. A new builder in _open needs its name
// here too, or _check refuses it. The three trainings names have no entry among the builders and
// are handled by a branch of their own.
const std::vector<std::string>& DemoDialogs::_names() {
    static const std::vector<std::string> names = {"message", "quit", "ingame-menu", "coming-soon", "go-online",
                                                   "no-ads", "collect-button", "level-completed",
                                                   "level-failed", "language", "nickname", "world-completed",
                                                   "stars-info", "gold-fish-info", "shop", "shop-offer", "skin-choice",
                                                   "verify-buy-skin", "offer", "offer-skins", "trainings",
                                                   "trainings-basic", "trainings-sprint", "notice"};
    return names;
}

bool DemoDialogs::_wanted(const platform::CommandLine& options) { return !options.demoDialog.empty(); }

bool DemoDialogs::_check(const platform::CommandLine& options, std::string& error) {
    const auto [name, language] = nameAndLanguage(options.demoDialog);
    const std::vector<std::string>& names = _names();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        std::string known;
        // The separator goes before a name, and only the first name meets an empty list, so the
        // text neither starts nor ends with a comma.
        for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
        error = "--demo-dialog: no dialog '" + name + "' (" + known + ")";
        return false;
    }
    // "quit" has no colon and passes without a language. "quit:" has one, and its empty code is
    // refused like any unknown code.
    if (options.demoDialog.find(':') != std::string::npos && !languages().count(language)) {
        error = "--demo-dialog: no language '" + language + "' (en, sk, cs, ru)";
        return false;
    }
    return true;
}

bool DemoDialogs::_open(MainMobilePreview& game, const platform::CommandLine& options) {
    const auto [name, language] = nameAndLanguage(options.demoDialog);
    // Name and language were checked before start-up.
    if (const auto id = languages().find(language); id != languages().end()) {
        // Comes before any dialog is built, so that their texts are worded in the asked language
        // from the start. Without a language the current one stays.
        Localization::_initLanguages(id->second);
        // This path goes round CornerButtonsController::_selectLanguage, so the flag is set by
        // hand and at once. The owner's language callback is not called from here.
        if (CornerButtonsController* corner = game._getCornerButtons())
            corner->_getLanguageButton()._selectFlag(id->second);
    }
    const app::AppServices services = game._services();
    gui::GUIManager& gui = services.gui;
    foundation::IGlobalStage& hub = services.hub;
    // Shared, so that ownership can pass to the game once the builder has filled it.
    auto view = std::make_shared<View>();

    using Builder = std::function<void(View&)>;
    // The builders capture the locals of _open by reference. That holds because the chosen one
    // runs before _open returns; whatever has to live longer goes into the View.
    const std::map<std::string, Builder> builders = {
        {"message",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpMessageOnScreen>(gui, hub));
             Localization::_mapAndUpdateBasic(d._setText(), "#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED");
             d._setTextOnScreen(foundation::ScreenMetrics::_stageDesignWidth() / 2, 120,
                                0xFFFF00);
             d._activate(true);
         }},
        {"quit", [&](View& v) { v.hold(std::make_shared<popUp::PopUpCloseApplication>(gui, hub))._activate(true); }},
        {"ingame-menu",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpInGameMenu>(gui, hub, services.runtime));
             d._setLevelTitle("classic/world_0/level_23");
             d._activate(true);
         }},
        {"coming-soon", [&](View& v) { v.hold(std::make_shared<popUp::PopUpComingSoon>(gui, hub))._activate(true); }},
        {"go-online",
         [&](View& v) {
             // Activate is static and is given no object, so the dialog has to be made and held
             // before the call.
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
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub, services.runtime));
             // The content is set first and the dialog activated last, so it does not appear half
             // filled.
             d._setNextLevelInfo();
             d._showCollect();
             d._setVictory(true, true, "ach1", "ach4");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 24);
             d._setFreeNextLevel();
             d._activate(true);
         }},
        {"level-failed",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub, services.runtime));
             d._setNextLevelInfo();
             // The lost counterpart of the dialog above: no coins to collect, and false as the
             // first argument of _setVictory.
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
             // The nickname dialog takes text input, so it needs the runtime, the text engine and
             // the texture store besides the GUI.
             const platform::NativeTextInput::Services input{services.runtime, services.textEngine,
                                                             services.renderer.textures()};
             auto& d = v.hold(std::make_shared<popUp::PopUpEnterNickName>(gui, hub, input));
             d._activate(true);
             d._apply();  // nothing typed: the warning shows
         }},
        {"world-completed",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpWorldCompleted>(gui, hub, &services.runtime));
             // The decimal point matters: 87.0 / 156 is about 0.56, while 87 / 156 in whole
             // numbers would be 0.
             d._setProgress(87.0 / 156, 0xFFCC00);
             d._activate(true);
         }},
        {"stars-info",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub, services.runtime));
             d._setVictory(true, true, "ach2", "ach2");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 3);
             d._activate(true);
             // Held after the result dialog, so the box opens second and is released first.
             v.hold(std::make_shared<popUp::InfoBoxStars>(gui, hub))._activate(true);
         }},
        {"gold-fish-info",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpLevelCompleted>(gui, hub, services.runtime));
             d._setVictory(true, true, "ach4", "ach4");
             Localization::_mapAndUpdateAdvanced(d._getLevelName(), "#POP_UP_LEVEL_COMPLETED_LEVEL_NAME", 3);
             d._activate(true);
             // The same box class as for the stars, given another title and text.
             v.hold(std::make_shared<popUp::InfoBoxStars>(gui, hub, popUp::InfoBoxStars::GOLD_FISH_TITLE,
                                                          popUp::InfoBoxStars::GOLD_FISH_TEXT))
                 ._activate(true);
         }},
        {"shop",
         [&](View& v) {
             v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, services.runtime, services.profile))
                 ._activate(true);
         }},
        {"shop-offer",
         [&](View& v) {
             // The override comes before the shop is made, so the shop is built with the offer's
             // values already in force.
             playerProfile::GoldLogic::_overrideValuesByCategory("offer-skin-all");
             v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, services.runtime, services.profile))
                 ._activate(true);
         }},
        {"verify-buy-skin",
         [&](View& v) {
             auto& d = v.hold(std::make_shared<popUp::PopUpShop>(gui, hub, services.runtime, services.profile));
             d._activate(true);
             // The question follows the activation of the shop it belongs to. The price is looked
             // up by the skin's id, so it follows the table in GoldLogic.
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
             auto& d = v.hold(std::make_shared<popUp::PopUpSelectSkin>(gui, hub, services.profile));
             // The skin is selected before the dialog is activated, so it opens with that choice
             // made.
             d._selectSkin("POOP");
             d._activate(true);
         }},
        {"notice",
         [&](View& v) {
             // A training completed, then a rank, one after the other.
             auto& d = v.hold(std::make_shared<popUp::PopUpNotice>(gui, hub));
             // Title and line are lists of pieces. Here the title is a text, a space and the title
             // key of LOGIC_1; the second notice adds the plain text "12" to its line.
             popUp::PopUpNotice::Notice training;
             training.title = {TrainingsController::NOTICE_TEXT, " ",
                               TrainingsController::_titleKey(playerProfile::GlobalAchievements::LOGIC_1)};
             training.line = {TrainingsController::NOTICE_COMPLETED};
             d._queue(training);
             popUp::PopUpNotice::Notice rank;
             rank.title = {LeaderBoardController::RANK_TITLE};
             rank.line = {LeaderBoardController::RANK_TEXT, "12"};
             d._queue(rank);
         }},
        {"collect-button",
         [&](View& v) {
             const double W = foundation::ScreenMetrics::_stageDesignWidth();
             const double H = foundation::ScreenMetrics::_stageDesignHeight();
             // The three buttons show a small value, zero and a four-digit one. The last argument
             // of the constructor is true for the first two and false for the third.
             const std::int32_t values[] = {40, 0, 1250};
             for (int i = 0; i < 3; ++i) {
                 auto& b = v.hold(std::make_shared<popUp::ButtonCollectV2>(24, 200, i != 2));
                 Localization::_mapAndUpdateBasic(b._text, Localization::BUTTON_COLLECT_VIDEO);
                 b._setValue(values[i]);
                 b._getGraphics()->x(W / 2 - 100);
                 // The rows are 100 apart: H / 2 - 150, H / 2 - 50 and H / 2 + 50.
                 b._getGraphics()->y(H / 2 - 150 + i * 100);
                 // These are bare buttons with no dialog to place them, so they are added to the
                 // GUI node directly, while the View keeps them alive.
                 services.guiNode.addChild(*b._getGraphics());
             }
         }},
    };
    // The trainings window over a scratch profile: some trainings completed
    // (one shared, one just now), the rest as a new player has them.
    const auto trainings = [&](View& v, const std::string& info) {
        using playerProfile::GAchStatus;
        using playerProfile::GlobalAchievements;
        platform::Runtime& runtime = services.runtime;
        // Captures the runtime itself and not the local services, because the objects given this
        // clock live on after _open returns.
        const auto clock = [&runtime] { return runtime.wallClock(); };
        // The second function gives 0.5 each time, so what the profile takes from it does not vary
        // between runs.
        auto& profile = v.hold(std::make_shared<playerProfile::PlayerProfile>(clock, [] { return 0.5; }));
        // Null for all seven arguments: nothing of the player's own profile goes into the scratch
        // one.
        profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const GlobalAchievements table;
        // For each id, its state and whether it was shared. Ids left out here are pushed as locked
        // below.
        const std::map<std::string, std::pair<std::string, bool>> states = {
            {GlobalAchievements::MEMORY_1, {GAchStatus::STATE_COMPLETED, true}},
            {GlobalAchievements::MEMORY_2, {GAchStatus::STATE_PROGRESS, false}},
            {GlobalAchievements::MEMORY_LIST_1, {GAchStatus::STATE_COMPLETED, false}},
            {GlobalAchievements::MEMORY_LIST_2, {GAchStatus::STATE_PROGRESS, false}},
            {GlobalAchievements::LOGIC_1, {GAchStatus::STATE_PROGRESS, false}},
            {GlobalAchievements::LOGIC_LIST_1, {GAchStatus::STATE_PROGRESS, false}}};
        for (const std::string* c : {&GlobalAchievements::CATEGORY_MEMORY, &GlobalAchievements::CATEGORY_MEMORY_LIST,
                                     &GlobalAchievements::CATEGORY_LOGIC, &GlobalAchievements::CATEGORY_LOGIC_LIST})
            for (const std::string& id : table._getAchievementsIdsByCategory(*c)) {
                const auto it = states.find(id);
                // MEMORY_1 is found and gives completed and true; an id absent from the table
                // gives locked and false.
                const auto [state, shared] = it == states.end() ? std::pair{GAchStatus::STATE_LOCK, false} : it->second;
                profile._globalAchievementsPush(GAchStatus(id, *c, state, shared));
            }
        // Two sample entries for the memory list, the older one first. Their starts are counted
        // back from the present, 30 and 6 hours ago, so they lie 24 hours apart whenever the demo
        // is opened.
        platform::Value day1 = platform::Value::map(), day2 = platform::Value::map();
        day1.entries()["_count"] = platform::Value(9);
        day1.entries()["_startTime"] = platform::Value(runtime.wallClock() - 30 * 3600000.0);
        day2.entries()["_count"] = platform::Value(4);
        day2.entries()["_startTime"] = platform::Value(runtime.wallClock() - 6 * 3600000.0);
        profile._addCustomObject(GlobalAchievements::CATEGORY_MEMORY_LIST, platform::Value::List{day1, day2});
        // The logic category gets a single map with a count and no start time, unlike the list of
        // entries above.
        platform::Value count = platform::Value::map();
        count.entries()["_count"] = platform::Value(4);
        profile._addCustomObject(GlobalAchievements::CATEGORY_LOGIC, count);
        auto& rules = v.hold(std::make_shared<achievements::GlobalAchievementsMediator>(profile, clock));
        // Called only after the statuses and counts are in the profile, so the rules start from
        // the finished sample data.
        rules._initAfterEvents();
        auto& window = v.hold(std::make_shared<achievements::PopUpGlobalAchievements>(gui, hub, runtime));
        auto& basic = v.hold(std::make_shared<achievements::PopUpGAchBasicInfo>(gui, hub));
        auto& sprint = v.hold(std::make_shared<achievements::PopUpGAchSprintInfo>(gui, hub, clock));
        // Ties the window, both info boxes and the rules together by reference. It is held last,
        // so it goes first when the View is released.
        auto& mediator = v.hold(
            std::make_shared<achievements::GlobalAchievementsPopUpMediator>(window, basic, sprint, rules, nullptr));
        mediator._achievementsEnabled(true);
        // Without an asked training the completed but unshared MEMORY_LIST_1 is the newest one.
        // Otherwise it is the training whose info is to be shown.
        mediator._setLastNewAchievement(info.empty() ? GlobalAchievements::MEMORY_LIST_1 : info);
        mediator._redraw();
        window._activate(true);
        // Stands in for a press on the window's info button. It comes last, when the mediator
        // knows the training and the window is active.
        if (!info.empty()) window.SIGNAL_CLICK_MORE_INFO.dispatch();
    };
    const auto builder = builders.find(name);
    // Tested before the result of the lookup, because these three names are not among the builders
    // and would otherwise end in the false below.
    if (name == "trainings" || name == "trainings-basic" || name == "trainings-sprint") {
        game._showMainMenu();
        // The plain window passes an empty id and opens no info. "trainings-basic" asks for
        // LOGIC_1 and "trainings-sprint" for MEMORY_LIST_2.
        trainings(*view, name == "trainings" ? "" : name == "trainings-basic" ? playerProfile::GlobalAchievements::LOGIC_1
                                                                              : playerProfile::GlobalAchievements::MEMORY_LIST_2);
        game._keepDemoView(view);
        return true;
    }
    // A name that passed _check has a builder, so this answers only a caller that skipped the
    // check. It returns before the main menu is shown.
    if (builder == builders.end()) return false;
    game._showMainMenu();
    // The result and the pause menu stand over a level: the corner buttons as they are there.
    LevelFlowController& flow = *game._getLevelFlow();
    // Set before the builder runs, so the dialog opens in its own state. The "level-" prefix
    // covers level-completed and level-failed, the "-info" ending covers stars-info and
    // gold-fish-info, and the remaining names keep the state they find.
    if (name == "ingame-menu") flow._setGameState(LevelFlowController::STATE_IN_GAME_MENU);
    else if (name.starts_with("level-") || name.ends_with("-info")) flow._setGameState(LevelFlowController::STATE_LEVEL);
    builder->second(*view);
    // The game now shares the View. Without this the last pointer would go at the return, and the
    // dialog with it.
    game._keepDemoView(view);
    return true;
}

}  // namespace morvi::controller
