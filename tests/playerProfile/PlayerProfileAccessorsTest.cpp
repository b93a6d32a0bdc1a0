/*
 * Pins down how PlayerProfile keeps a player's data in seven shared sections and announces
 * changes. Simple values are written as text under an id and an attribute, and the getters parse
 * that text, with a default when it is missing or unreadable; lists and objects are stored as they
 * are, and offer queues as comma-separated text. A signalled write stores first, then fires its
 * own signal if it has one, then the general one, while some writes stay silent. Each test builds
 * profiles with emptyProfile and attaches a SignalLog where signals matter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/PlayerProfile.h"
#include "ProfileTestSupport.h"

using morvi::platform::IllegalOperationError;
using morvi::platform::Value;
using morvi::playerProfile::GAchStatus;
using morvi::playerProfile::PlayerProfile;
using profiletest::emptyProfile;
using profiletest::NOW;
using profiletest::SignalLog;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

namespace {

// The text under (id, attribute) of a section map; "<none>" when missing or no text.
std::string storedText(const PlayerProfile::Section& section, const std::string& id, const std::string& attribute) {
    // std::as_const picks the read-only lookup, so asking for a missing record cannot create it
    // and upset a later check of the map.
    const Value& v = std::as_const(*section)[id][attribute];
    return v.isText() ? v.asText() : "<none>";
}

}  // namespace

// Fixes what a player without data gets: depending on the type, 0, false, none, an empty list or a
// null pointer.
TEST(PlayerProfile, DefaultsOverSevenNullSections) {
    auto p = emptyProfile();
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 0);
    EXPECT_FALSE(p->_getGlobalPayment());
    EXPECT_EQ(p->_getPlayerName(), std::nullopt);
    EXPECT_EQ(p->_getSoundModel(), std::nullopt);
    EXPECT_EQ(p->_getSkinActivated(), std::nullopt);
    EXPECT_EQ(p->_getSkinStatus("CLASSIC"), std::nullopt);
    // Stored objects are handed out as pointers, null when there is nothing, so a caller has to
    // test them before use.
    EXPECT_EQ(p->_getLeaderBoardData(), nullptr);
    EXPECT_TRUE(p->_getUsedCouponsKey().empty());
    EXPECT_TRUE(p->_getOfferPermanentDisable().empty());
    EXPECT_TRUE(p->_getOffersCurrentActivated().empty());
    EXPECT_TRUE(p->_globalAchievementsGet().empty());
    EXPECT_EQ(p->_getCustomObject("globalAchievementModel"), nullptr);
    EXPECT_EQ(p->_getWorldTimemObject(), nullptr);
    EXPECT_EQ(p->_getNewsData(), nullptr);
    EXPECT_EQ(p->_getGlobalTimeFirstRun(), 0);
    EXPECT_EQ(p->_getPlayerNextDailyBonusLocalDate(), 0);
    EXPECT_EQ(p->_getPlayerActionTimes("globalApplicationTimeCounter"), 0);
    EXPECT_FALSE(p->_getBossRewarded("boss_1"));
    EXPECT_FALSE(p->_getBoss1VideoPlayed());
    // Unlike the name and the skin above, a missing id gives a fixed text instead of none.
    EXPECT_EQ(p->_getPlayerID(), "playerDefaultId");
    EXPECT_TRUE(p->_arrayGetClone("offer-category-skin").empty());
    EXPECT_TRUE(p->_newsReadArrayGetClone("newsReadMessagesIds").empty());
    // Asking stored nothing.
    EXPECT_EQ(*p->_getGlobalDataStorage(), Value::map());
    EXPECT_EQ(*p->_getOfferStorage(), Value::map());
}

TEST(PlayerProfile, SectionsAreTheMapsItWasGiven) {
    std::vector<PlayerProfile::Section> maps;
    // Seven separate maps, so two sections swapped inside _initPlayerProfile show up as unequal
    // pointers.
    for (int i = 0; i < 7; ++i) maps.push_back(std::make_shared<Value>(Value::map()));
    auto p = emptyProfile();
    // The arguments have a fixed order: global data, leaderboard, level progress, time, offers,
    // news, level index. They share one type, so the compiler would not notice a mix-up.
    p->_initPlayerProfile(maps[0], maps[1], maps[2], maps[3], maps[4], maps[5], maps[6]);
    // Pointer equality: the profile works on the given maps themselves and not on copies.
    EXPECT_EQ(p->_getGlobalDataStorage(), maps[0]);
    EXPECT_EQ(p->_getLeaderBoardStorage(), maps[1]);
    EXPECT_EQ(p->_getLevelProgressStorage(), maps[2]);
    EXPECT_EQ(p->_getTimeIncerementStorage(), maps[3]);
    EXPECT_EQ(p->_getOfferStorage(), maps[4]);
    EXPECT_EQ(p->_getNewsStorage(), maps[5]);
    EXPECT_EQ(p->_getLevelIndexStorage(), maps[6]);
    p->_setPlayerSoftCurrency(150);
    // The coins set through the profile appear in the caller's map, as text and not as a number.
    EXPECT_EQ(storedText(maps[0], "globalGold", "globalGold"), "150");

    // A section that is no map cannot be worked with: it starts empty.
    auto bad = std::make_shared<Value>(Value::list());
    // Null sections are accepted next to the unusable one; the profile makes do without them.
    p->_initPlayerProfile(bad, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The list is left aside for a new map, so the storage is no longer the object that was passed
    // in.
    EXPECT_NE(p->_getGlobalDataStorage(), bad);
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 0);
}

// What each setter stores, as text, and what its getter reads back.
TEST(PlayerProfile, SettersStoreTextsThatGettersReadBack) {
    // id and attribute say where the text must sit in the global section, and readsBack asks the
    // getter on the same profile. A change to the stored form on one side alone therefore fails.
    struct Case {
        const char* what;
        std::function<void(PlayerProfile&)> set;
        std::string id, attribute, text;
        std::function<bool(const PlayerProfile&)> readsBack;
    };
    // Times lose their fraction, so NOW + 0.75 is stored as "1798761600000", and they are written
    // in full digits without an exponent. 0.0 / 0.0 is not a number and becomes "0". Many records
    // repeat the id as the attribute, but a skin status sits under the skin's own name, boss
    // rewards share one record with an attribute per boss, and the "version" record holds both
    // markers and times.
    const std::vector<Case> cases = {
        {"coins", [](auto& p) { p._setPlayerSoftCurrency(150); }, "globalGold", "globalGold", "150",
         [](auto& p) { return p._getPlayerSoftCurrency() == 150; }},
        {"negative coins", [](auto& p) { p._setPlayerSoftCurrency(-40); }, "globalGold", "globalGold", "-40",
         [](auto& p) { return p._getPlayerSoftCurrency() == -40; }},
        {"ad-free on", [](auto& p) { p._setGlobalPayment(true); }, "globalPayment", "globalPayment", "true",
         [](auto& p) { return p._getGlobalPayment(); }},
        {"ad-free off", [](auto& p) { p._setGlobalPayment(false); }, "globalPayment", "globalPayment", "false",
         [](auto& p) { return !p._getGlobalPayment(); }},
        {"nickname", [](auto& p) { p._setPlayerName("Morvi"); }, "playerNickName", "playerNickName", "Morvi",
         [](auto& p) { return p._getPlayerName() == "Morvi"; }},
        {"empty nickname", [](auto& p) { p._setPlayerName(""); }, "playerNickName", "playerNickName", "",
         [](auto& p) { return p._getPlayerName() == ""; }},
        {"time with fraction", [](auto& p) { p._setGlobalTimeFirstRun(NOW + 0.75); }, "globalTimeFirstRun",
         "globalTimeFirstRun", "1798761600000", [](auto& p) { return p._getGlobalTimeFirstRun() == NOW; }},
        {"large time, no exponent", [](auto& p) { p._setGlobalOfferLastTime(4102444800000.0); }, "offerLastTime",
         "offerLastTime", "4102444800000", [](auto& p) { return p._getGlobalOfferLastTime() == 4102444800000.0; }},
        {"daily bonus date", [](auto& p) { p._setPlayerNextDailyBonusLocalDate(NOW + 86400000); },
         "playerLastDailyBonusLocalDate", "playerLastDailyBonusLocalDate", "1798848000000",
         [](auto& p) { return p._getPlayerNextDailyBonusLocalDate() == NOW + 86400000; }},
        {"not a time", [](auto& p) { p._setPlayerLastSessionRefreshTableDate(0.0 / 0.0); },
         "playerLastsessionRefreshLeaderBoardDate", "playerLastsessionRefreshLeaderBoardDate", "0",
         [](auto& p) { return p._getPlayerLastSessionRefreshTableDate() == 0; }},
        {"sound mode", [](auto& p) { p._setSoundModel("mute"); }, "settingsSoundModel", "settingsSoundModel", "mute",
         [](auto& p) { return p._getSoundModel() == "mute"; }},
        {"skin in use", [](auto& p) { p._setSkinActivated("CANDY"); }, "skinActivated", "skinActivated", "CANDY",
         [](auto& p) { return p._getSkinActivated() == "CANDY"; }},
        {"rate-us never", [](auto& p) { p._setGlobalRateUseNever(true); }, "globalRateUsNever", "globalRateUsNever",
         "true", [](auto& p) { return p._getGlobalRateUseNever(); }},
        {"skin status", [](auto& p) { p._setSkinStatus("ALIEN", "TECHNIC"); }, "ALIEN", "skinBought", "TECHNIC",
         [](auto& p) { return p._getSkinStatus("ALIEN") == "TECHNIC"; }},
        {"boss reward", [](auto& p) { p._setBossRewarded("boss_3", true); }, "bossRewarded", "boss_3", "true",
         [](auto& p) { return p._getBossRewarded("boss_3") && !p._getBossRewarded("boss_2"); }},
        {"boss video", [](auto& p) { p._setBoss1VideoPlayed(true); }, "bossVideo1", "bossVideo1", "true",
         [](auto& p) { return p._getBoss1VideoPlayed(); }},
        {"version marker", [](auto& p) { p._setUpdateVersionProfile("update4"); }, "version", "update4", "update4",
         [](auto& p) { return p._getUpdateVersionProfile("update4") && !p._getUpdateVersionProfile("update5"); }},
        {"version time", [](auto& p) { p._setVersionExpiration("1.3", NOW); }, "version", "1.3", "1798761600000",
         [](auto& p) { return p._getVersionExpiration("1.3") == NOW && p._getVersionExpiration("1.4") == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new profile for each case, so text left by an earlier one cannot make this one pass.
        auto p = emptyProfile();
        c.set(*p);
        EXPECT_EQ(storedText(p->_getGlobalDataStorage(), c.id, c.attribute), c.text);
        // Some cases also ask for a neighbour, such as boss_2, "update5" or "1.4", to show that a
        // write touches its own attribute and no other in the record.
        EXPECT_TRUE(c.readsBack(*p));
    }
}

// Stored values as an earlier build, a hand edit or a damaged file may hold them.
TEST(PlayerProfile, GettersReadAnyStoredValueSafely) {
    // One stored value and what four getters of different types make of it.
    struct Case {
        Value stored;
        std::int32_t asWhole;
        double asTime;
        bool asFlag;
        std::optional<std::string> asText;
    };
    // The whole text must be a number, apart from spaces around it: "12abc" gives 0, not 12. Whole
    // numbers lose their fraction, 7.9 becoming 7, and keep the low 32 bits: 4294967297 is
    // 4294967296 + 1 and reads as 1, while a time keeps the full value. A flag needs the exact
    // text "true"; "TRUE", "1" and even a stored boolean read as false.
    const std::vector<Case> cases = {
        {Value("150"), 150, 150, false, "150"},
        {Value(" 42 "), 42, 42, false, " 42 "},
        {Value("-3"), -3, -3, false, "-3"},
        {Value("+8"), 8, 8, false, "+8"},
        {Value("7.9"), 7, 7.9, false, "7.9"},
        {Value("1e3"), 1000, 1000, false, "1e3"},
        {Value("4294967297"), 1, 4294967297.0, false, "4294967297"},
        {Value("12abc"), 0, 0, false, "12abc"},
        {Value("abc"), 0, 0, false, "abc"},
        {Value(""), 0, 0, false, ""},
        {Value("--1"), 0, 0, false, "--1"},
        {Value("inf"), 0, 0, false, "inf"},
        {Value("nan"), 0, 0, false, "nan"},
        {Value("true"), 0, 0, true, "true"},
        {Value("TRUE"), 0, 0, false, "TRUE"},
        {Value("1"), 1, 1, false, "1"},
        {Value(true), 0, 0, false, std::nullopt},
        {Value(12), 12, 12, false, std::nullopt},
        {Value::list(), 0, 0, false, std::nullopt},
        {Value::map(), 0, 0, false, std::nullopt},
        {Value(), 0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        auto global = std::make_shared<Value>(Value::map());
        // The same value goes under all four keys, so each getter meets it in one pass.
        for (const char* key : {"globalGold", "offerLastTime", "globalPayment", "playerNickName"})
            (*global)[key][key] = c.stored;
        auto p = emptyProfile();
        // The map is put in place directly, because a setter would have turned the value into
        // well-formed text first.
        p->_initPlayerProfile(global, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        SCOPED_TRACE(c.asText.value_or("<no text>"));
        EXPECT_EQ(p->_getPlayerSoftCurrency(), c.asWhole);
        EXPECT_EQ(p->_getGlobalOfferLastTime(), c.asTime);
        EXPECT_EQ(p->_getGlobalPayment(), c.asFlag);
        // Text comes back unchanged, spaces included. A number, flag, list or map is not turned
        // into text and gives none.
        EXPECT_EQ(p->_getPlayerName(), c.asText);
    }

    // A record that is no map reads as missing, and the next write replaces it.
    auto global = std::make_shared<Value>(Value::map());
    (*global)["CLASSIC"] = Value("broken");
    (*global)["globalGold"] = Value::list();
    auto p = emptyProfile();
    p->_initPlayerProfile(global, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A text stands where the map of attributes should be, so there is no skinBought to find.
    EXPECT_EQ(p->_getSkinStatus("CLASSIC"), std::nullopt);
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 0);
    // The setter has to put a map in place of the text before it can store the attribute.
    p->_setSkinStatus("CLASSIC", "STATUS_READY_TO_USE");
    EXPECT_EQ(p->_getSkinStatus("CLASSIC"), "STATUS_READY_TO_USE");
}

// Every setter: its own signal with the values handed to it, then the general one.
TEST(PlayerProfile, EachSetterFiresItsSignalThenTheChangeSignal) {
    // fired holds the lines expected in the log, in order; an empty list demands silence.
    struct Case {
        std::function<void(PlayerProfile&)> set;
        Lines fired;
    };
    // The cases below capture these by reference, so both must stay alive until the loop has run.
    const std::string level = "classic/world_0/level_3", world = "classic/world_2";
    // Some setters have no signal of their own: boss video, boss reward, world video and solution
    // counter fire the general one alone. Application starts are signalled without their number,
    // and _saveImmediately sends its request without the general signal. A new setter needs a row
    // here to fix which of these patterns it follows.
    const std::vector<Case> cases = {
        {[](auto& p) { p._setPlayerSoftCurrency(150); }, {"SOFT_CURRENCY(150)", "CHANGED()"}},
        {[](auto& p) { p._setPlayerName("Ann"); }, {"NICK_NAME(Ann)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalPayment(true); }, {"PAYMENT(true)", "CHANGED()"}},
        {[](auto& p) { p._setSoundModel("sound"); }, {"SOUND_MODEL(sound)", "CHANGED()"}},
        {[](auto& p) { p._setSkinActivated("POOP"); }, {"SKIN_ACTIVATED(POOP)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalTimeFirstRun(NOW); }, {"TIME_FIRST_RUN(1798761600000)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalApplicationStarts(4); }, {"APPLICATION_STARTS()", "CHANGED()"}},
        {[](auto& p) { p._setPlayerNextDailyBonusLocalDate(NOW); }, {"DAILY_BONUS_DATE(1798761600000)", "CHANGED()"}},
        {[](auto& p) { p._setPlayerNextDailyBonusValue(60); }, {"DAILY_BONUS_VALUE(60)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalOfferLastTime(NOW); }, {"OFFER_LAST_TIME(1798761600000)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalRateUse(true); }, {"RATE_US(true)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalRateUseNever(true); }, {"RATE_US_NEVER(true)", "CHANGED()"}},
        {[](auto& p) { p._setGlobalRateUseLaterTimes(2); }, {"RATE_US_LATER(2)", "CHANGED()"}},
        {[](auto& p) { p._setPlayerLastSessionRefreshTableDate(NOW); },
         {"REFRESH_TABLE_DATE(1798761600000)", "CHANGED()"}},
        {[](auto& p) { p._setPlayerLastSessionGoldFish(9); }, {"LAST_SESSION_GOLD_FISH(9)", "CHANGED()"}},
        {[](auto& p) { p._setBoss1VideoPlayed(true); }, {"CHANGED()"}},
        {[](auto& p) { p._setSkinStatus("ALIEN", "STATUS_READY_TO_USE"); },
         {"SKIN_STATUS(ALIEN,STATUS_READY_TO_USE)", "CHANGED()"}},
        {[](auto& p) { p._setBossRewarded("boss_1", true); }, {"CHANGED()"}},
        {[](auto& p) { p._setPlayerActionTimes("presskit", 1); }, {"ACTION_INCREMENT(presskit,1)", "CHANGED()"}},
        {[](auto& p) { p._setLeaderBoardData(Value::map()); }, {"LEADER_BOARD(value)", "CHANGED()"}},
        {[](auto& p) { p._setUpdateVersionProfile("update1"); }, {"UPDATE_VERSION(update1)", "CHANGED()"}},
        {[](auto& p) { p._setVersionExpiration("1.2", NOW); }, {"VERSION(1.2,1798761600000)", "CHANGED()"}},
        {[](auto& p) { p._saveImmediately(); }, {"SAVE_NOW()"}},
        // Objects of other owners: the general signal only.
        {[](auto& p) { p._pushUsedCouponsKey("K1"); }, {"CHANGED()"}},
        {[](auto& p) { p._pushOfferPermanentDisable("offer-solution"); }, {"CHANGED()"}},
        {[](auto& p) { p._setOffersCurrentActivated({}); }, {"CHANGED()"}},
        {[](auto& p) { p._globalAchievementsPush(GAchStatus("LOGIC_1", "CATEGORY_LOGIC")); }, {"CHANGED()"}},
        {[](auto& p) { p._globalAchievementsUpdate("LOGIC_1", GAchStatus("LOGIC_1", "CATEGORY_LOGIC")); },
         {"CHANGED()"}},
        {[](auto& p) { p._setWorldTimemObject(Value::map()); }, {"CHANGED()"}},
        {[](auto& p) { p._addCustomObject("CATEGORY_LOGIC", Value::map()); }, {"CHANGED()"}},
        // No signal at all: their changes reach the device with the next save.
        {[](auto& p) { p._offerPushID("offer-category-skin", "offer-skin-all"); }, {}},
        {[](auto& p) { p._offerShiftID("offer-category-skin"); }, {}},
        {[](auto& p) { p._offerRemoveAllOfferWithId("offer-category-skin", "x"); }, {}},
        {[](auto& p) { p._offerShuffleArray("offer-category-skin"); }, {}},
        {[](auto& p) { p._setNewsData(Value::map()); }, {}},
        {[](auto& p) { p._readNewsIdPush("newsReadMessagesIds", "n1"); }, {}},
        {[&](auto& p) { p._setLevelIndex(level, 3); }, {}},
        {[&](auto& p) { p._setLevelIndexById(level, 3); }, {}},
        // World and level records.
        {[&](auto& p) { p._setWorldStatus(world, "READY_TO_PLAY"); },
         {"WORLD_STATUS(classic/world_2,READY_TO_PLAY)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldStars(world, 7); }, {"WORLD_STARS(classic/world_2,7)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldStarsTotal(world, 135); }, {"WORLD_STARS_TOTAL(classic/world_2,135)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldGoldFishies(world, 2); }, {"WORLD_GOLD_FISHIES(classic/world_2,2)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldGoldFishiesTotal(world, 45); },
         {"WORLD_GOLD_FISHIES_TOTAL(classic/world_2,45)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldLevelsCompleted(world, 5); },
         {"WORLD_LEVELS_COMPLETED(classic/world_2,5)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldLevelsTotal(world, 45); }, {"WORLD_LEVELS_TOTAL(classic/world_2,45)", "CHANGED()"}},
        {[&](auto& p) { p._setWorldVideoPlayed(world, true); }, {"CHANGED()"}},
        {[&](auto& p) { p._setPlayerMaxLevelPlayed(level); }, {"LAST_LEVEL_PLAYED(classic/world_0/level_3)", "CHANGED()"}},
        {[&](auto& p) { p._setPlayerLastReadyToBuyLevel(level); },
         {"READY_TO_BUY_LEVEL(classic/world_0/level_3)", "CHANGED()"}},
        {[](auto& p) { p._setWorldGlobalGoldFishies(12); }, {"GLOBAL_GOLD_FISHIES(12)", "CHANGED()"}},
        {[](auto& p) { p._setWorldGlobalGoldFishiesTotal(330); }, {"GLOBAL_GOLD_FISHIES_TOTAL(330)", "CHANGED()"}},
        {[](auto& p) { p._setLevelCompletedCounter(30); }, {"LEVEL_COMPLETED_COUNTER(30)", "CHANGED()"}},
        {[&](auto& p) { p._setLevelStatus(level, "COMPLETED"); },
         {"LEVEL_STATUS(classic/world_0/level_3,COMPLETED)", "CHANGED()"}},
        {[&](auto& p) { p._setLevelAchievements(level, "ach4"); },
         {"LEVEL_ACHIEVEMENTS(classic/world_0/level_3,ach4)", "CHANGED()"}},
        {[&](auto& p) { p._setLevelCompletedTimes(level, 2); },
         {"LEVEL_PLAYED_TIMES(classic/world_0/level_3,2)", "CHANGED()"}},
        {[&](auto& p) { p._setLevelTryToCompleted(level, 5); }, {"LEVEL_TRY(classic/world_0/level_3,5)", "CHANGED()"}},
        {[&](auto& p) { p._setLevelSolutionCounter(level, 1); }, {"CHANGED()"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The cases have no names, so the index is what leads back to a failing row.
        SCOPED_TRACE("case " + std::to_string(i));
        auto p = emptyProfile();
        // Attached once the profile is built, so the log holds just what the case itself fires.
        SignalLog log(*p);
        cases[i].set(*p);
        // Compares the complete list, so a missing, extra or swapped signal fails.
        EXPECT_EQ(log.take(), cases[i].fired);
    }
}

TEST(PlayerProfile, ListenerReadsTheNewValueAndNestedChangesRunInside) {
    auto p = emptyProfile();
    // Attached before the listener below, so the line for the coin signal is logged ahead of
    // whatever that listener sets off.
    SignalLog log(*p);
    // Would stay -1 if the listener did not run.
    std::int32_t seen = -1;
    // Runs in the middle of _setPlayerSoftCurrency: it reads the coins and then starts a second
    // write from inside the first.
    p->SIGNAL_PLAYER_SOFT_CURRENCY_CHANGE.addOnce([&](std::int32_t) {
        seen = p->_getPlayerSoftCurrency();
        p->_setGlobalPayment(true);
    });
    p->_setPlayerSoftCurrency(300);
    // Reading 300 from inside the signal shows that the value is stored before listeners are told.
    EXPECT_EQ(seen, 300);
    // The payment write runs to its end inside the coin signal, so the first CHANGED() belongs to
    // it and the second to the outer write. Nested changes are neither merged nor put off.
    EXPECT_EQ(log.take(), (Lines{"SOFT_CURRENCY(300)", "PAYMENT(true)", "CHANGED()", "CHANGED()"}));
}

TEST(PlayerProfile, OfferQueues) {
    auto p = emptyProfile();
    const std::string cat = "offer-category-skin";
    // A missing queue gives none, the same answer as an emptied one further down.
    EXPECT_EQ(p->_offerShiftID(cat), std::nullopt);
    EXPECT_FALSE(p->_getOfferStorage()->has(cat)) << "shifting a missing queue writes nothing";
    p->_offerRemoveAllOfferWithId(cat, "x");
    EXPECT_EQ(storedText(p->_getOfferStorage(), cat, cat), "") << "a missing queue becomes the empty text";

    // The record holds the empty text by now, and the first push onto it must give "a" with no
    // comma in front.
    p->_offerPushID(cat, "a");
    EXPECT_EQ(p->_offerShiftID(cat), "a");
    // Shifting out the last id keeps the record, with empty text in it.
    EXPECT_EQ(storedText(p->_getOfferStorage(), cat, cat), "");
    // Empty text counts as no ids at all, not as one empty id.
    EXPECT_EQ(p->_offerShiftID(cat), std::nullopt);

    // Duplicates are allowed: an id already waiting is queued again.
    for (const char* id : {"a", "b", "a", "c", "a"}) p->_offerPushID(cat, id);
    EXPECT_EQ(storedText(p->_getOfferStorage(), cat, cat), "a,b,a,c,a");
    // Takes out all three copies, from the front, the middle and the end, and the others keep
    // their order.
    p->_offerRemoveAllOfferWithId(cat, "a");
    EXPECT_EQ(p->_arrayGetClone(cat), (Texts{"b", "c"}));
    // Ids join at the end and leave from the front, so b comes out before c.
    EXPECT_EQ(p->_offerShiftID(cat), "b");
    EXPECT_EQ(p->_arrayGetClone(cat), (Texts{"c"}));
}

TEST(PlayerProfile, OfferShuffleSwapsFromTheLastDownWithDrawsOverTheWholeList) {
    // Draws 0.0, 0.99, 0.5 over four elements pick indexes 0, 3, 2.
    std::vector<double> draws = {0.0, 0.99, 0.5};
    // Counts the draws. The lambda below holds this and the list by reference, so both are
    // declared ahead of the profile and outlive it.
    std::size_t next = 0;
    // The profile takes its random numbers from the function passed in, which makes the shuffle
    // repeatable.
    auto p = emptyProfile([&] { return draws[next++]; });
    const std::string cat = "offer-category-superweapons";
    for (const char* id : {"a", "b", "c", "d"}) p->_offerPushID(cat, id);
    // A draw is multiplied by the full length and cut to a whole number: 0.0 * 4 = 0, 0.99 * 4 =
    // 3.96 gives 3, 0.5 * 4 = 2. The partner can thus lie above the current position, as 3 does
    // for i = 2. A range that shrinks with i would give another order for the same draws.
    p->_offerShuffleArray(cat);
    // i=3 swaps with 0: d b c a; i=2 with 3: d b a c; i=1 with 2: d a b c.
    EXPECT_EQ(p->_arrayGetClone(cat), (Texts{"d", "a", "b", "c"}));
    // Four elements take three draws, because the first position gets no turn of its own. The
    // prepared list has no fourth number to give.
    EXPECT_EQ(next, 3u);

    // A missing queue is left untouched and draws nothing.
    p->_offerShuffleArray("offer-category-special");
    // Shuffling leaves no empty record behind, unlike removing an id from a missing queue.
    EXPECT_FALSE(p->_getOfferStorage()->has("offer-category-special"));
    EXPECT_EQ(next, 3u);
}

TEST(PlayerProfile, ListsOfOtherOwners) {
    auto p = emptyProfile();
    p->_pushUsedCouponsKey("SPRING");
    p->_pushUsedCouponsKey("SUMMER");
    EXPECT_EQ(p->_getUsedCouponsKey(), (Value::List{"SPRING", "SUMMER"}));
    // Coupon keys are a real list directly under one key, with no attribute level and no joining
    // into text.
    EXPECT_EQ(std::as_const(*p->_getGlobalDataStorage())["usedCouponsKeys"], Value(Value::List{"SPRING", "SUMMER"}));

    p->_pushOfferPermanentDisable("offer-skin-alien");
    EXPECT_EQ(p->_getOfferPermanentDisable(), (Value::List{"offer-skin-alien"}));
    // Stores a whole new list, where the push calls above add a single entry.
    p->_setOffersCurrentActivated({Value("offer-solution")});
    EXPECT_EQ(p->_getOffersCurrentActivated(), (Value::List{"offer-solution"}));

    // The caller names the key of the list, and the ids come back in the order they were pushed.
    p->_readNewsIdPush("newsReadMessagesIds", "n1");
    p->_readNewsIdPush("newsReadMessagesIds", "n2");
    EXPECT_EQ(p->_newsReadArrayGetClone("newsReadMessagesIds"), (Texts{"n1", "n2"}));
    p->_setNewsData(Value(Value::List{"item"}));
    // Stops here on null, because the next line reads through the pointer.
    ASSERT_NE(p->_getNewsData(), nullptr);
    EXPECT_EQ(*p->_getNewsData(), Value(Value::List{"item"}));

    // Something else stored in a list's place is replaced by a new list.
    auto global = std::make_shared<Value>(Value::map());
    (*global)["usedCouponsKeys"] = Value("oops");
    // From here the profile works on the new map, so the two earlier coupons are out of reach and
    // the text is what it finds.
    p->_initPlayerProfile(global, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(p->_getUsedCouponsKey().empty());
    // The push starts a list with this one key instead of failing on the text.
    p->_pushUsedCouponsKey("AUTUMN");
    EXPECT_EQ(p->_getUsedCouponsKey(), (Value::List{"AUTUMN"}));
}

TEST(PlayerProfile, TrainingStatusesAreReplacedById) {
    auto p = emptyProfile();
    // One entry goes in through the profile and the next as a plain map, so the update below is
    // tried on a list that holds both.
    p->_globalAchievementsPush(GAchStatus("MEMORY_1", "CATEGORY_MEMORY", "progress"));
    // An entry as a restart gives it back: the plain map of its fields.
    Value stored = GAchStatus("LOGIC_1", "CATEGORY_LOGIC", "lock").toValue();
    // This is a copy; adding to it changes nothing in the profile until the list is stored again.
    Value::List list = p->_globalAchievementsGet();
    list.push_back(stored);
    // The same key that _globalAchievementsGet reads, so the longer list takes the place of the
    // old one.
    p->_addCustomObject("globalAchievementsStatuses", Value(list));

    // The entry is found by its id and replaced where it stands, with a new state and the shared
    // flag set.
    p->_globalAchievementsUpdate("LOGIC_1", GAchStatus("LOGIC_1", "CATEGORY_LOGIC", "completed", true));
    // Still two entries: an update replaces and does not append. The check also guards the
    // indexing below.
    ASSERT_EQ(p->_globalAchievementsGet().size(), 2u);
    // The neighbour keeps its place and its values. Both entries are converted first, so they are
    // compared field by field as statuses.
    EXPECT_EQ(GAchStatus::_getGAchStatus(p->_globalAchievementsGet()[0]),
              GAchStatus("MEMORY_1", "CATEGORY_MEMORY", "progress"));
    EXPECT_EQ(GAchStatus::_getGAchStatus(p->_globalAchievementsGet()[1]),
              GAchStatus("LOGIC_1", "CATEGORY_LOGIC", "completed", true));

    // Taken before the call, to show that an update without a match leaves the list as it was.
    const Value::List before = p->_globalAchievementsGet();
    SignalLog log(*p);
    // No entry has this id and none is added, but the general signal goes out all the same.
    p->_globalAchievementsUpdate("LOGIC_9", GAchStatus("LOGIC_9", "undefined"));
    EXPECT_EQ(p->_globalAchievementsGet(), before);
    EXPECT_EQ(log.take(), (Lines{"CHANGED()"}));
}

TEST(PlayerProfile, LeaderboardTableIsKeptAsStored) {
    auto p = emptyProfile();
    // A null table is stored and not refused: the key exists afterwards, yet the getter reports no
    // table.
    p->_setLeaderBoardData(Value());
    EXPECT_EQ(p->_getLeaderBoardData(), nullptr);
    EXPECT_TRUE(p->_getLeaderBoardStorage()->has("leaderBoardData"));

    Value table = Value::map();
    table["rows"] = Value::list();
    p->_setLeaderBoardData(table);
    ASSERT_NE(p->_getLeaderBoardData(), nullptr);
    // The owner changes the stored table in place; the section holds the change.
    (*p->_getLeaderBoardData())["rows"].push("bot_1");
    // Reads the new row through the section, which shows that the getter's pointer leads to the
    // stored table and not to a copy.
    EXPECT_EQ(std::as_const(*p->_getLeaderBoardStorage())["leaderBoardData"]["rows"].size(), 1u);

    // A listener that stores another table while the first is signalled.
    p->SIGNAL_LEADER_BOARD_DATA_CHANGED.addOnce([&](const Value& t) {
        // The nested write replaces the stored table while t is still in use, and t must remain a
        // map afterwards; a reference straight to the stored value would turn into the text.
        // addOnce matters as well: the nested write fires this same signal, and a lasting listener
        // would call itself again.
        EXPECT_TRUE(t.isMap());
        p->_setLeaderBoardData(Value("replaced"));
        EXPECT_TRUE(t.isMap());
    });
    p->_setLeaderBoardData(table);
    // The inner write wins, because the outer one stored its table before signalling and does not
    // store it again.
    EXPECT_EQ(*p->_getLeaderBoardData(), Value("replaced"));
}

TEST(PlayerProfile, InstanceIsTheNewestLiveProfile) {
    auto first = emptyProfile();
    // Constructing a profile is enough to make it the instance; no separate call registers it.
    EXPECT_EQ(PlayerProfile::getInstance(), first.get());
    auto second = emptyProfile();
    // The newer profile takes over although the first is still alive.
    EXPECT_EQ(PlayerProfile::getInstance(), second.get());
    // Destroying the newest profile clears the instance. The older one still exists but does not
    // move back into its place, so callers have to expect null.
    second.reset();
    EXPECT_EQ(PlayerProfile::getInstance(), nullptr) << "never a dangling profile";
    // The first constructor argument must not be null: the constructor throws, even though the
    // random source is valid.
    EXPECT_THROW(PlayerProfile(nullptr, [] { return 0.0; }), IllegalOperationError);
}
