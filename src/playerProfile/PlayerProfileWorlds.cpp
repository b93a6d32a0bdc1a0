// The profile's world and level records, the progress values and the
// first-run profile.

#include <string_view>

#include "playerProfile/GoldLogic.h"
#include "foundation/ProgressStatus.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::playerProfile {

using foundation::ProgressStatus;
using platform::Value;

namespace {

// World record attributes: the stored names, letter for letter.
constexpr const char* kState = "state";
constexpr const char* kWorldStars = "worldStars";
// The keys mix two spellings, "worldStars" but "wordlStarsTotal". Getter and setter share one
// constant, so a changed text here would leave every total already saved under the old key unread.
constexpr const char* kWorldStarsTotal = "wordlStarsTotal";
constexpr const char* kWorldGoldFishies = "worldGoldFishies";
constexpr const char* kWorldGoldFishiesTotal = "wordlGoldFishiesTotal";
constexpr const char* kWorldLevelsCompleted = "wordlLevelCompleted";
constexpr const char* kWorldLevelsTotal = "wordlLevesTotal";
constexpr const char* kWorldVideoPlayed = "worldVideoPlayed";

// Level record attributes.
constexpr const char* kAchievements = "achievements";
constexpr const char* kCompletedTimes = "completedTimes";
// The attribute behind _getLevelTryToCompleted and _setLevelTryToCompleted; its text differs from
// the method names, so search by the constant when tracing this counter.
constexpr const char* kTryToContinue = "tryToContinue";
constexpr const char* kSolutionUsed = "solutionUsed";

// Progress values of the global section.
constexpr const char* kLastLevelPlayed = "playerLastLevelPlayed";
constexpr const char* kLastLevelReadyToBuy = "playerLastLevelReadyToBuy";
constexpr const char* kGlobalGoldFishies = "wordlGlobalGoldFishies";
constexpr const char* kGlobalGoldFishiesTotal = "wordlGlobalGoldFishiesTotal";
constexpr const char* kLevelsCompleted = "levelsCompleted";

}  // namespace

// --- World records ---

std::string PlayerProfile::_getWorldStatus(Text worldId) const {
    // The stored text is checked on reading. A missing record, a value that is not text or a state
    // _isWorldStatus refuses all come back as the four-letter text "null", so callers must compare
    // with that word and not test for empty.
    const Value stored = m_global._getAtributteValue(worldId, kState);
    return stored.isText() && ProgressStatus::_isWorldStatus(stored.asText()) ? stored.asText() : "null";
}
void PlayerProfile::_setWorldStatus(Text worldId, Text state) {
    // The order the setters here share: store, then signal, then o_changed. A listener that calls
    // the getter from inside the signal already finds the new value. The state is stored as given;
    // one that _isWorldStatus refuses is still signalled, yet reads back as "null".
    m_global._addAttribute(worldId, kState, state);
    SIGNAL_WORLD_STATUS_CHANGED.dispatch(worldId, state);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldStars(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldStars));
}
void PlayerProfile::_setWorldStars(Text worldId, std::int32_t stars) {
    // Numbers go into the record as text made by o_intText, and the getters turn them back with
    // o_readInt. A new counter must use both halves of the pair.
    m_global._addAttribute(worldId, kWorldStars, o_intText(stars));
    SIGNAL_WORLD_STARS_CHANGED.dispatch(worldId, stars);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldStarsTotal(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldStarsTotal));
}
void PlayerProfile::_setWorldStarsTotal(Text worldId, std::int32_t stars) {
    m_global._addAttribute(worldId, kWorldStarsTotal, o_intText(stars));
    SIGNAL_WORLD_STARS_TOTAL.dispatch(worldId, stars);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldGoldFishies(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldGoldFishies));
}
void PlayerProfile::_setWorldGoldFishies(Text worldId, std::int32_t count) {
    m_global._addAttribute(worldId, kWorldGoldFishies, o_intText(count));
    SIGNAL_WORLD_GOLD_FISHIES_CHANGED.dispatch(worldId, count);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldGoldFishiesTotal(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldGoldFishiesTotal));
}
void PlayerProfile::_setWorldGoldFishiesTotal(Text worldId, std::int32_t count) {
    m_global._addAttribute(worldId, kWorldGoldFishiesTotal, o_intText(count));
    SIGNAL_WORLD_GOLD_FISIES_TOTAL.dispatch(worldId, count);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldLevelsCompleted(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldLevelsCompleted));
}
void PlayerProfile::_setWorldLevelsCompleted(Text worldId, std::int32_t count) {
    m_global._addAttribute(worldId, kWorldLevelsCompleted, o_intText(count));
    SIGNAL_WORLD_LEVELS_COMPLETED_CHANGED.dispatch(worldId, count);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldLevelsTotal(Text worldId) const {
    return o_readInt(m_global._getAtributteValue(worldId, kWorldLevelsTotal));
}
void PlayerProfile::_setWorldLevelsTotal(Text worldId, std::int32_t count) {
    m_global._addAttribute(worldId, kWorldLevelsTotal, o_intText(count));
    SIGNAL_WORLD_LEVELS_TOTAL_CHANGED.dispatch(worldId, count);
    o_changed();
}

bool PlayerProfile::_getWorldVideoPlayed(Text worldId) const {
    return o_readBool(m_global._getAtributteValue(worldId, kWorldVideoPlayed));
}
void PlayerProfile::_setWorldVideoPlayed(Text worldId, bool flag) {
    // Unlike the world counters, this flag has no signal; o_changed is the only notice given.
    m_global._addAttribute(worldId, kWorldVideoPlayed, o_boolText(flag));
    o_changed();
}

// Derives a world's three totals from its level count, at three stars and one gold fish a level:
// 20 levels give 60 stars, 20 gold fishies and 20 levels. It goes through the setters, so one call
// sends three signals and calls o_changed three times.
void PlayerProfile::_setWorldStats(Text worldId, std::int32_t totalLevels) {
    _setWorldStarsTotal(worldId, 3 * totalLevels);
    _setWorldGoldFishiesTotal(worldId, totalLevels);
    _setWorldLevelsTotal(worldId, totalLevels);
}

// --- Progress values ---

std::optional<std::string> PlayerProfile::_getPlayerMaxLevelPlayed() const {
    return o_readText(o_globalValue(kLastLevelPlayed));
}
void PlayerProfile::_setPlayerMaxLevelPlayed(Text levelId) {
    // Overwrites without comparing with the level held before, so keeping this at the furthest
    // level is up to the caller.
    o_setGlobalValue(kLastLevelPlayed, levelId);
    SIGNAL_PLAYER_LAST_LEVEL_PLAYED.dispatch(levelId);
    o_changed();
}

std::optional<std::string> PlayerProfile::_getPlayerLastReadyToBuyLevel() const {
    return o_readText(o_globalValue(kLastLevelReadyToBuy));
}
void PlayerProfile::_setPlayerLastReadyToBuyLevel(Text levelId) {
    o_setGlobalValue(kLastLevelReadyToBuy, levelId);
    SIGNAL_PLAYER_LASET_READY_TO_BUY_LEVEL_CHANGED.dispatch(levelId);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldGlobalGoldFishies() const { return o_readInt(o_globalValue(kGlobalGoldFishies)); }
void PlayerProfile::_setWorldGlobalGoldFishies(std::int32_t count) {
    o_setGlobalValue(kGlobalGoldFishies, o_intText(count));
    SIGNAL_WORLD_GLOBAL_FIESHIES_CHANGED.dispatch(count);
    o_changed();
}

std::int32_t PlayerProfile::_getWorldGlobalGoldFishiesTotal() const {
    return o_readInt(o_globalValue(kGlobalGoldFishiesTotal));
}
void PlayerProfile::_setWorldGlobalGoldFishiesTotal(std::int32_t count) {
    o_setGlobalValue(kGlobalGoldFishiesTotal, o_intText(count));
    SIGNAL_WORLD_GLOBAL_GOLD_FISHIES_TOTAL_CHANGED.dispatch(count);
    o_changed();
}

std::int32_t PlayerProfile::_getLevelCompletedCounter() const { return o_readInt(o_globalValue(kLevelsCompleted)); }
void PlayerProfile::_setLevelCompletedCounter(std::int32_t count) {
    o_setGlobalValue(kLevelsCompleted, o_intText(count));
    SIGNAL_LEVEL_COMPLETED_COUNTER_CHANGED.dispatch(count);
    o_changed();
}

// --- Level records ---

std::string PlayerProfile::_getLevelStatus(Text levelId) const {
    const Value stored = m_levelProgress._getAtributteValue(levelId, kState);
    if (stored.isText() && ProgressStatus::_isLevelStatus(stored.asText())) return stored.asText();
    // An unknown level counts as locked, where an unknown world gives "null". Levels without a
    // record therefore need no entry of their own to be shown as locked.
    return ProgressStatus::LOCKED;
}
void PlayerProfile::_setLevelStatus(Text levelId, Text state) {
    m_levelProgress._addAttribute(levelId, kState, state);
    SIGNAL_LEVEL_STATUS_CHANGED.dispatch(levelId, state);
    o_changed();
}

std::optional<std::string> PlayerProfile::_getLevelAchievements(Text levelId) const {
    const Value stored = m_levelProgress._getAtributteValue(levelId, kAchievements);
    // Text that _isRank refuses is treated as no achievement, so a caller gets either a known rank
    // or nothing, never the raw stored text.
    if (!stored.isText() || !foundation::ProgressStatus::_isRank(stored.asText())) return std::nullopt;
    return stored.asText();
}
void PlayerProfile::_setLevelAchievements(Text levelId, Text rank) {
    m_levelProgress._addAttribute(levelId, kAchievements, rank);
    SIGNAL_LEVEL_ACHIEVEMENTS_CHANGED.dispatch(levelId, rank);
    o_changed();
}

std::int32_t PlayerProfile::_getLevelCompledTimes(Text levelId) const {
    return o_readInt(m_levelProgress._getAtributteValue(levelId, kCompletedTimes));
}
void PlayerProfile::_setLevelCompletedTimes(Text levelId, std::int32_t times) {
    m_levelProgress._addAttribute(levelId, kCompletedTimes, o_intText(times));
    SIGNAL_LEVEL_PLAYED_TIMES_CHANGED.dispatch(levelId, times);
    o_changed();
}

std::int32_t PlayerProfile::_getLevelTryToCompleted(Text levelId) const {
    return o_readInt(m_levelProgress._getAtributteValue(levelId, kTryToContinue));
}
void PlayerProfile::_setLevelTryToCompleted(Text levelId, std::int32_t times) {
    m_levelProgress._addAttribute(levelId, kTryToContinue, o_intText(times));
    SIGNAL_LEVEL_TRY_TO_COMPLETED_CHANGED.dispatch(levelId, times);
    o_changed();
}

std::int32_t PlayerProfile::_getLevelSolutionCounter(Text levelId) const {
    return o_readInt(m_levelProgress._getAtributteValue(levelId, kSolutionUsed));
}
void PlayerProfile::_setLevelSolutionCounter(Text levelId, std::int32_t steps) {
    // Stored without a signal, as with the world video flag; listeners to the other level counters
    // hear nothing of this one.
    m_levelProgress._addAttribute(levelId, kSolutionUsed, o_intText(steps));
    o_changed();
}

// World records are kept in m_global and level records in m_levelProgress, so these two lists come
// from different sections and are not interchangeable.
std::vector<std::string> PlayerProfile::_getGlobalProgress() const { return m_global._getAllIDs(); }
std::vector<std::string> PlayerProfile::_getSavedLevelProgress() const { return m_levelProgress._getAllIDs(); }

// --- First-run profile ---

std::unique_ptr<PlayerProfile> PlayerProfile::_getDefaultPlayerProfile(const loaders::MainDataBase& mainDatabase,
                                                                       const loaders::CategoryList& categoryDefs,
                                                                       platform::Runtime& runtime) {
    // Both lambdas hold the runtime by reference and are handed on to the profile as its clock and
    // random source, so the runtime must outlive the profile returned here.
    return _getDefaultPlayerProfile(
        mainDatabase, categoryDefs, [&runtime] { return runtime.wallClock(); }, [&runtime] { return runtime.random(); });
}

std::unique_ptr<PlayerProfile> PlayerProfile::_getDefaultPlayerProfile(const loaders::MainDataBase& mainDatabase,
                                                                       const loaders::CategoryList& categoryDefs,
                                                                       Clock wallClock, Random random) {
    auto profile = std::make_unique<PlayerProfile>(std::move(wallClock), std::move(random));
    profile->o_fillAsNew(mainDatabase, categoryDefs);
    return profile;
}

std::unique_ptr<PlayerProfile> PlayerProfile::o_newDefaults(const loaders::MainDataBase& mainDatabase,
                                                            const loaders::CategoryList& categoryDefs) const {
    // The clock and random source are copied, not moved, because this profile goes on using its
    // own. The new profile is separate, so filling it leaves the current one unchanged.
    auto profile = std::make_unique<PlayerProfile>(Scratch{}, m_wallClock, m_random);
    profile->o_fillAsNew(mainDatabase, categoryDefs);
    return profile;
}

// Fills a newly made profile in a fixed order: set-up without stored data, worlds and opening
// levels, profile-wide values, level pointers, currency, skins, version. It works through the
// ordinary setters, so their signals and o_changed run for each value as well.
void PlayerProfile::o_fillAsNew(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs) {
    PlayerProfile& p = *this;
    // Nothing stored is passed in. This comes before every setter below, so the first-run values
    // are laid over whatever the set-up leaves.
    p._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    for (const auto& category : categoryDefs) {
        // Null entries and categories of another type get no world records at all, and none of
        // their worlds is opened by this loop.
        if (!category || category->_type != loaders::CategoryDef::TYPE_CLASSIC) continue;
        for (const auto& world : category->_worlds) {
            // A null world and a world the database has no id for take the same way out: one log
            // line, then on to the next world. One bad entry does not stop the rest from being
            // filled.
            const std::optional<std::string> worldId = world ? mainDatabase._getID(world) : std::nullopt;
            if (!worldId) {
                platform::debugLog("profile", "a world of \"%s\" is not in the level database; skipped",
                                   category->_categoryID.c_str());
                continue;
            }
            p._setWorldStars(*worldId, 0);
            p._setWorldGoldFishies(*worldId, 0);
            p._setPlayerNextDailyBonusValue(GoldLogic::_DAILY_BONUS);
            // A world with any other type text gets no status from this branch. Its star, gold
            // fish and video values are written all the same.
            if (world->_type == "playAble")
                p._setWorldStatus(*worldId, ProgressStatus::LOCKED);
            else if (world->_type == "comingSoon")
                p._setWorldStatus(*worldId, ProgressStatus::COMING_SOON);
            p._setWorldVideoPlayed(*worldId, false);
        }
        // Opens the category's first world after the loop has given the worlds their starting
        // states, so this write wins. With three "playAble" worlds the loop leaves LOCKED, LOCKED,
        // LOCKED and this turns the first into READY_TO_PLAY. Moved before the loop, it would be
        // overwritten and the player would have no world open.
        const auto& firstWorld = category->_worlds.empty() ? nullptr : category->_worlds.front();
        // An empty world list or a null first world ends the work for this category only; the next
        // category is still handled.
        if (!firstWorld) continue;
        if (const auto worldId = mainDatabase._getID(firstWorld))
            p._setWorldStatus(*worldId, ProgressStatus::READY_TO_PLAY);
        // Only the first level of the first world gets a record. The other levels are left without
        // one, and _getLevelStatus answers LOCKED for them.
        const auto& firstLevel = firstWorld->_levels.empty() ? nullptr : firstWorld->_levels.front();
        if (const auto levelId = firstLevel ? mainDatabase._getID(firstLevel) : std::nullopt) {
            p._setLevelStatus(*levelId, ProgressStatus::READY_TO_PLAY);
            p._setLevelAchievements(*levelId, "none");
            p._setLevelCompletedTimes(*levelId, 0);
            p._setLevelTryToCompleted(*levelId, 0);
        }
    }

    p._setPlayerName("");
    p._setPlayerActionTimes("ENABLED_VIDEO_BUTTON", 0);
    p._setGlobalPayment(false);
    // Read from the clock given at construction, the same source the rest of the profile uses, and
    // not from the system directly.
    p._setGlobalTimeFirstRun(p.m_wallClock());
    p._setGlobalApplicationStarts(0);
    p._setPlayerActionTimes("playerActionRateUsTimes", 0);
    p._setWorldGlobalGoldFishies(0);
    p._setPlayerNextDailyBonusLocalDate(0);

    // Level 0 of world 0 of the first category, whatever its type.
    std::optional<std::string> firstLevelId;
    // The tests run left to right, so front() is never called on an empty list and no null
    // category is followed. Any gap leaves firstLevelId without a value.
    if (!categoryDefs.empty() && categoryDefs.front() && !categoryDefs.front()->_worlds.empty()) {
        const auto& world = categoryDefs.front()->_worlds.front();
        if (world && !world->_levels.empty() && world->_levels.front())
            firstLevelId = mainDatabase._getID(world->_levels.front());
    }
    // Both pointers start on the same level and are set together or not at all. A missing first
    // level is logged and the remaining defaults are still written.
    if (firstLevelId) {
        p._setPlayerMaxLevelPlayed(*firstLevelId);
        p._setPlayerLastReadyToBuyLevel(*firstLevelId);
    } else {
        platform::debugLog("profile", "the level database has no first level; no level pointers set");
    }

    p._setPlayerSoftCurrency(GoldLogic::_DEFAULT_GOLD_IN_PLAYER_PROFILE);
    p._setLevelCompletedCounter(0);
    p._setLeaderBoardData(Value());

    // CLASSIC is the one skin made ready to use, and it is also the one activated below. Keep the
    // two in step when changing the starting skin, since the others begin as TECHNIC.
    p._setSkinStatus("CLASSIC", "STATUS_READY_TO_USE");
    p._setSkinStatus("ALIEN", "TECHNIC");
    p._setSkinStatus("CANDY", "TECHNIC");
    p._setSkinStatus("POOP", "TECHNIC");
    p._setSkinActivated("CLASSIC");
    p._setSoundModel("soundAndMusic");

    // Marks the new profile with its version before _updateProfileVersion runs at the end, so that
    // call meets a profile already carrying this mark.
    p._setUpdateVersionProfile(PROFILE_UPDATE_LEVEL_INDEXED);

    p._setBoss1VideoPlayed(false);
    for (const char* boss : {"boss_1", "boss_2", "boss_3", "boss_4", "boss_5"}) p._setBossRewarded(boss, false);

    // Comes last so that it works on a profile whose defaults are all in place.
    p._updateProfileVersion(mainDatabase, categoryDefs);
}

}  // namespace morvi::playerProfile
