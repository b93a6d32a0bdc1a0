#pragma once
// The player's persistent state: progress, coins, skins, settings, counters
// and the objects other subsystems park in it, in seven sections whose maps
// are shared with the local stores. Every value is stored as text; every
// setter stores first, then fires its own signal (if any), then
// SIGNAL_PLAYER_PROFILE_CHANGED.
//
// The version update works on copies of the sections and installs them only
// when every outstanding migration went through, so a damaged profile or a
// level database of another shape never leaves a half-migrated profile.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loaders/MainDataBase.h"
#include "platform/data/Value.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "playerProfile/DictonaryDatabase.h"
#include "playerProfile/GAchStatus.h"

namespace morvi::playerProfile {

class PlayerProfile {
public:
    using Section = std::shared_ptr<platform::Value>;
    // Wall-clock milliseconds since 1970.
    using Clock = std::function<double()>;
    // Uniform in [0, 1).
    using Random = std::function<double()>;
    // Text arguments and text signal payloads.
    using Text = const std::string&;

    // The ids of worlds 0 to 5 of the first category; the application sets them.
    static inline std::string WORLD_0_ID;
    static inline std::string WORLD_1_ID;
    static inline std::string WORLD_2_ID;
    static inline std::string WORLD_3_ID;
    static inline std::string WORLD_4_ID;
    static inline std::string WORLD_5_ID;

    // Registers the new profile as getInstance(). Both functions are required.
    PlayerProfile(Clock wallClock, Random random);
    // The runtime gives the clock and the shuffle's draws; it must outlive the profile.
    explicit PlayerProfile(platform::Runtime& runtime);
    ~PlayerProfile();
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // The most recently constructed profile still alive; null when there is none.
    static PlayerProfile* getInstance();

    // Order: global, leaderboard, level progress, action counters, offer, news,
    // level index. A null map becomes an empty section.
    void _initPlayerProfile(Section global, Section leaderBoard, Section levelProgress, Section timeIncrement,
                            Section offer, Section news, Section levelIndex);
    // The first-run profile, completed by its version update.
    static std::unique_ptr<PlayerProfile> _getDefaultPlayerProfile(const loaders::MainDataBase& mainDatabase,
                                                                   const loaders::CategoryList& categoryDefs,
                                                                   Clock wallClock, Random random);
    static std::unique_ptr<PlayerProfile> _getDefaultPlayerProfile(const loaders::MainDataBase& mainDatabase,
                                                                   const loaders::CategoryList& categoryDefs,
                                                                   platform::Runtime& runtime);
    // Mends a stored profile (sections the stores lost rebuilt, values of the
    // wrong kind or out of range back to a new profile's, each said in the
    // debug output), runs the missing migrations, then works the derived
    // statistics out from the level records; true when anything was changed.
    // The migrations change nothing when they cannot be completed.
    bool _updateProfileVersion(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    // The stores gave a section back from its backup, which can be one save
    // older than the others: the next version update also opens the levels
    // up to the furthest one the other stores name. Whatever came back, the
    // world statistics, completed counters and gold fish are always worked
    // out again from the level records there.
    void _setRecoveredFromBackup(bool recovered) { m_recoveredFromBackup = recovered; }

    // The backing maps, to hand to the stores.
    const Section& _getGlobalDataStorage() const { return m_global._getSaveDada(); }
    const Section& _getLeaderBoardStorage() const { return m_leaderBoard._getSaveDada(); }
    const Section& _getLevelProgressStorage() const { return m_levelProgress._getSaveDada(); }
    const Section& _getTimeIncerementStorage() const { return m_timeIncrement._getSaveDada(); }
    const Section& _getOfferStorage() const { return m_offer._getSaveDada(); }
    const Section& _getNewsStorage() const { return m_news._getSaveDada(); }
    const Section& _getLevelIndexStorage() const { return m_levelIndex._getSaveDada(); }
    void _saveImmediately();

    // --- Global values ---
    std::optional<std::string> _getPlayerName() const;
    void _setPlayerName(Text name);
    std::int32_t _getPlayerSoftCurrency() const;
    void _setPlayerSoftCurrency(std::int32_t coins);
    bool _getGlobalPayment() const;
    // The same flag in a store's global data, before any profile is made of it.
    static bool _readGlobalPayment(std::shared_ptr<platform::Value> globalDataStorage);
    void _setGlobalPayment(bool flag);
    std::optional<std::string> _getSoundModel() const;
    void _setSoundModel(Text mode);
    std::optional<std::string> _getSkinActivated() const;
    void _setSkinActivated(Text skinId);
    double _getGlobalTimeFirstRun() const;
    void _setGlobalTimeFirstRun(double time);
    std::int32_t _getGlobalAplicationStarts() const;
    void _setGlobalApplicationStarts(std::int32_t starts);
    double _getPlayerNextDailyBonusLocalDate() const;
    void _setPlayerNextDailyBonusLocalDate(double time);
    std::int32_t _getPlayerNextDailyBonusValue() const;
    void _setPlayerNextDailyBonusValue(std::int32_t coins);
    double _getGlobalOfferLastTime() const;
    void _setGlobalOfferLastTime(double time);
    bool _getGlobalRateUse() const;
    void _setGlobalRateUse(bool flag);
    bool _getGlobalRateUseNever() const;
    void _setGlobalRateUseNever(bool flag);
    std::int32_t _getGlobalRateUseLaterTimes() const;
    void _setGlobalRateUseLaterTimes(std::int32_t times);
    double _getPlayerLastSessionRefreshTableDate() const;
    void _setPlayerLastSessionRefreshTableDate(double time);
    std::int32_t _getPlayerLastSessionGoldFish() const;
    void _setPlayerLastSessionGoldFish(std::int32_t count);
    bool _getBoss1VideoPlayed() const;
    void _setBoss1VideoPlayed(bool flag);

    // --- Skins, boss rewards, action counters ---
    // None for a skin without a record.
    std::optional<std::string> _getSkinStatus(Text skinId) const;
    void _setSkinStatus(Text skinId, Text status);
    bool _getBossRewarded(Text bossId) const;
    void _setBossRewarded(Text bossId, bool flag);
    std::int32_t _getPlayerActionTimes(Text actionId) const;
    void _setPlayerActionTimes(Text actionId, std::int32_t times);

    // --- Leaderboard ---
    // The stored table itself (changes to it are saved with the section); null when none.
    platform::Value* _getLeaderBoardData();
    const platform::Value* _getLeaderBoardData() const;
    void _setLeaderBoardData(platform::Value table);
    std::string _getPlayerID() const { return "playerDefaultId"; }

    // --- Objects stored for other owners ---
    // Lists: the stored list, or an empty one (not stored) when there is none.
    const platform::Value::List& _globalAchievementsGet() const;
    void _globalAchievementsPush(const GAchStatus& status);
    void _globalAchievementsUpdate(Text achievementId, const GAchStatus& status);
    // Null when nothing (or null) is stored under the id.
    void _addCustomObject(Text id, platform::Value object);
    const platform::Value* _getCustomObject(Text id) const;
    const platform::Value* _getWorldTimemObject() const;
    void _setWorldTimemObject(platform::Value object);
    const platform::Value::List& _getUsedCouponsKey() const;
    void _pushUsedCouponsKey(Text key);
    const platform::Value::List& _getOffersCurrentActivated() const;
    void _setOffersCurrentActivated(platform::Value::List offers);
    const platform::Value::List& _getOfferPermanentDisable() const;
    void _pushOfferPermanentDisable(Text offerId);
    // Offer queues, one comma-joined list per offer category; no signals.
    void _offerPushID(Text categoryId, Text offerId);
    // None, and nothing written, for a missing or empty queue.
    std::optional<std::string> _offerShiftID(Text categoryId);
    void _offerRemoveAllOfferWithId(Text categoryId, Text offerId);
    void _offerShuffleArray(Text categoryId);
    std::vector<std::string> _arrayGetClone(Text categoryId) const;
    // News; no signals.
    const platform::Value* _getNewsData() const;
    void _setNewsData(platform::Value news);
    void _readNewsIdPush(Text listId, Text newsId);
    std::vector<std::string> _newsReadArrayGetClone(Text listId) const;

    // --- World records ---
    // The text "null" for a world without a (known) state.
    std::string _getWorldStatus(Text worldId) const;
    void _setWorldStatus(Text worldId, Text state);
    std::int32_t _getWorldStars(Text worldId) const;
    void _setWorldStars(Text worldId, std::int32_t stars);
    std::int32_t _getWorldStarsTotal(Text worldId) const;
    void _setWorldStarsTotal(Text worldId, std::int32_t stars);
    std::int32_t _getWorldGoldFishies(Text worldId) const;
    void _setWorldGoldFishies(Text worldId, std::int32_t count);
    std::int32_t _getWorldGoldFishiesTotal(Text worldId) const;
    void _setWorldGoldFishiesTotal(Text worldId, std::int32_t count);
    std::int32_t _getWorldLevelsCompleted(Text worldId) const;
    void _setWorldLevelsCompleted(Text worldId, std::int32_t count);
    std::int32_t _getWorldLevelsTotal(Text worldId) const;
    void _setWorldLevelsTotal(Text worldId, std::int32_t count);
    bool _getWorldVideoPlayed(Text worldId) const;
    void _setWorldVideoPlayed(Text worldId, bool flag);

    // --- Progress values ---
    std::optional<std::string> _getPlayerMaxLevelPlayed() const;
    void _setPlayerMaxLevelPlayed(Text levelId);
    std::optional<std::string> _getPlayerLastReadyToBuyLevel() const;
    void _setPlayerLastReadyToBuyLevel(Text levelId);
    std::int32_t _getWorldGlobalGoldFishies() const;
    void _setWorldGlobalGoldFishies(std::int32_t count);
    std::int32_t _getWorldGlobalGoldFishiesTotal() const;
    void _setWorldGlobalGoldFishiesTotal(std::int32_t count);
    std::int32_t _getLevelCompletedCounter() const;
    void _setLevelCompletedCounter(std::int32_t count);

    // --- Level records ---
    // "LOCKED" for a level without a (known) state.
    std::string _getLevelStatus(Text levelId) const;
    void _setLevelStatus(Text levelId, Text state);
    // None for a level without a (known) rank.
    std::optional<std::string> _getLevelAchievements(Text levelId) const;
    void _setLevelAchievements(Text levelId, Text rank);
    std::int32_t _getLevelCompledTimes(Text levelId) const;
    void _setLevelCompletedTimes(Text levelId, std::int32_t times);
    std::int32_t _getLevelTryToCompleted(Text levelId) const;
    void _setLevelTryToCompleted(Text levelId, std::int32_t times);
    std::int32_t _getLevelSolutionCounter(Text levelId) const;
    void _setLevelSolutionCounter(Text levelId, std::int32_t steps);
    // Every id of the global section: world records, single values, objects.
    std::vector<std::string> _getGlobalProgress() const;
    std::vector<std::string> _getSavedLevelProgress() const;

    // --- Version record and level index ---
    bool _getUpdateVersionProfile(Text versionId) const;
    void _setUpdateVersionProfile(Text versionId);
    void _setVersionExpiration(Text version, double time);
    double _getVersionExpiration(Text version) const;
    // No signals.
    void _setLevelIndex(Text levelId, std::int32_t index);
    std::int32_t _getLevelIndex(Text levelId) const;
    void _setLevelIndexById(Text levelId, std::int32_t index);
    std::optional<std::string> _getLevelByIndex(std::int32_t index) const;
    // Empty records for levels start..end (inclusive) of a world of "classic",
    // numbered from position levelIndex on.
    void _setEmptyLevelsToWorld(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs,
                                std::int32_t startLevelIndex, std::int32_t endLevelIndex, std::int32_t world,
                                std::int32_t levelIndex);

    // --- Signals, in the order they are created ---
    platform::Signal<std::int32_t> SIGNAL_PLAYER_SOFT_CURRENCY_CHANGE;
    platform::Signal<Text> SIGNAL_PLAYER_LAST_LEVEL_PLAYED;
    platform::Signal<Text> SIGNAL_PLAYER_NICK_NAME_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_PLAYER_ACTION_INCREMENT;
    platform::Signal<double> SIGNAL_PLAYER_LAST_DAILY_BONUS_DATE;
    platform::Signal<Text> SIGNAL_PLAYER_LASET_READY_TO_BUY_LEVEL_CHANGED;
    platform::Signal<double> SIGNAL_PLAYER_LAST_SESSION_REFRESH_TABLE_DATE_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_PLAYER_LAST_SESSION_GOLD_FISH_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_PLAYER_NEXT_DAILY_BONUS_VALUER_CHANGED;
    platform::Signal<Text, Text> SIGNAL_LEVEL_STATUS_CHANGED;
    platform::Signal<Text, Text> SIGNAL_LEVEL_ACHIEVEMENTS_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_LEVEL_TRY_TO_COMPLETED_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_LEVEL_PLAYED_TIMES_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_LEVEL_COMPLETED_COUNTER_CHANGED;
    platform::Signal<Text, Text> SIGNAL_WORLD_STATUS_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_GOLD_FISHIES_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_STARS_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_LEVELS_COMPLETED_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_LEVELS_TOTAL_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_WORLD_GLOBAL_GOLD_FISHIES_TOTAL_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_WORLD_GLOBAL_FIESHIES_CHANGED;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_STARS_TOTAL;
    platform::Signal<Text, std::int32_t> SIGNAL_WORLD_GOLD_FISIES_TOTAL;
    platform::Signal<bool> SIGNAL_GLOBAL_PAYMENT_CHANGED;
    platform::Signal<bool> SIGNAL_GLOBAL_RATE_US_CHANGED;
    platform::Signal<std::int32_t> SIGNAL_GLOBAL_RATE_US_TIMES_LATER_CHANGED;
    platform::Signal<double> SIGNAL_GLOBAL_TIME_FIRST_RUN;
    platform::Signal<> SIGNAL_GLOBAL_APPLICATION_STARTS;
    platform::Signal<double> SIGNAL_GLOBAL_OFFER_LAST_TIME;

private:
    platform::Signal<bool> SIGNAL_GLOBAL_RATE_US_NEVER_CHANGED;

public:
    platform::Signal<Text, Text> SIGNAL_SKIN_STATUS_CHANGED;
    platform::Signal<Text> SIGNAL_SKIN_ACTIVATED_CHANGED;
    platform::Signal<Text, double> SIGNAL_VERSION;
    platform::Signal<Text> SIGNAL_UPDATE_VERSION_PROFILE_CHANGED;
    platform::Signal<const platform::Value&> SIGNAL_LEADER_BOARD_DATA_CHANGED;
    platform::Signal<> SIGNAL_PLAYER_PROFILE_CHANGED;
    platform::Signal<> SIGNAL_SAVE_LOCAL_STORAGE_IMMEDIATELY;
    platform::Signal<Text> SIGNAL_SETTINGS_SOUND_MODEL;

    // The global section.
    DictonaryDatabase m_global;

private:
    friend class PlayerProfileTestAccess;
    struct Scratch {};

public:
    // A profile to work on (the version update's, the mends' defaults): not
    // registered as the instance. Only the profile itself can name Scratch.
    PlayerProfile(Scratch, Clock wallClock, Random random);

private:
    static inline const std::string PROFILE_UPDATE_LEVEL_INDEXED = "LEVEL_INDEXED";
    static constexpr std::size_t SECTION_COUNT = 7;

    // Value conventions.
    static std::string o_intText(std::int32_t value);
    static std::string o_timeText(double time);
    static const char* o_boolText(bool flag) { return flag ? "true" : "false"; }
    static std::int32_t o_readInt(const platform::Value& stored);
    static double o_readTime(const platform::Value& stored);
    static bool o_readBool(const platform::Value& stored);
    static std::optional<std::string> o_readText(const platform::Value& stored);
    // The number a stored value holds (a number, or a text of one); none when it holds none.
    static std::optional<double> o_storedNumber(const platform::Value& stored);
    // A single value of the global section: record id and attribute are its key.
    platform::Value o_globalValue(Text key) const { return m_global._getAtributteValue(key, key); }
    void o_setGlobalValue(Text key, const std::string& text) { m_global._addAttribute(key, key, text); }
    void o_changed() { SIGNAL_PLAYER_PROFILE_CHANGED.dispatch(); }
    // The list stored under id, or the shared empty one.
    static const platform::Value::List& o_storedList(const DictonaryDatabase& section, Text id);
    // A copy of the stored list to append to; a non-list in its place is dropped.
    static platform::Value::List o_listToAppend(const DictonaryDatabase& section, Text id);
    static void o_storeJoined(DictonaryDatabase& section, Text listId, const std::vector<std::string>& list);

    // Worlds and levels.
    void _setWorldStats(Text worldId, std::int32_t totalLevels);

    // The first-run profile's contents, on this profile.
    void o_fillAsNew(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    std::unique_ptr<PlayerProfile> o_newDefaults(const loaders::MainDataBase& mainDatabase,
                                                 const loaders::CategoryList& categoryDefs) const;

    // Mends of a stored profile, before its migrations: sections the stores
    // could not give back are rebuilt, stored values of the wrong kind or out
    // of range fall back to a new profile's. True when anything was changed.
    bool o_mendLostSections(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    bool o_checkStoredValues(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    // At most one status per training of the table, each of a known state;
    // a chain a mend left with nothing in progress goes on at its first open
    // training.
    bool o_checkTrainingRecords();
    DictonaryDatabase& o_section(std::size_t which);
    // After the migrations: derived values from the level records, and (when
    // a store was restored or rebuilt) the levels up to the furthest pointer
    // open again. True when anything was changed.
    bool o_reconcileWithLevelRecords(const loaders::MainDataBase& mainDatabase,
                                     const loaders::CategoryList& categoryDefs, bool openPlayedLevels);

    // Migrations.
    bool o_hasPendingMigrations() const;
    bool o_needsLevelDatabase() const;
    static bool o_levelDatabaseFits(const loaders::MainDataBase& mainDatabase,
                                    const loaders::CategoryList& categoryDefs);
    void o_copySectionsFrom(const PlayerProfile& source);
    void o_installSectionsFrom(PlayerProfile& source);
    void o_dropDamagedRecords();
    bool o_runMigrations(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    // The outstanding migrations on a scratch copy, installed only when sound.
    bool o_runPendingMigrations(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    bool o_rebuiltProfileIsSound() const;
    void _updateChooseSkin();
    void _update2();
    void _update3();
    void _updateIndexProfile();
    void _update7(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    void _update9FixOldStats(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs);
    // Steps 1 to 10 of the level rebuild; gives the worlds met, in order.
    std::vector<std::string> o_rebuildLevels(const loaders::MainDataBase& mainDatabase,
                                             const loaders::CategoryList& categoryDefs, bool storeVideoFlags);
    struct Counted {
        std::vector<std::string> worlds;  // met, in order
        bool changed = false;
    };
    // Steps 6 and 7 of the rebuild over the given levels: each world's stars,
    // gold fish and completed levels and the two totals from the ranks and
    // states; with onlyDifferences a value that already agrees is not set again.
    Counted o_countFromLevelRecords(const std::vector<std::string>& ids, bool onlyDifferences);

    static inline PlayerProfile* m_instance = nullptr;

    Clock m_wallClock;
    Random m_random;
    bool m_registered;
    // Set on the scratch profile once the level rebuild ran, for its check.
    bool m_rebuiltLevels = false;
    bool m_recoveredFromBackup = false;
    // Sections given no map at _initPlayerProfile, in its order; all of them
    // for a profile that read nothing from the stores.
    std::array<bool, SECTION_COUNT> m_lostSections{};
    DictonaryDatabase m_leaderBoard;
    DictonaryDatabase m_levelProgress;
    DictonaryDatabase m_timeIncrement;
    DictonaryDatabase m_offer;
    DictonaryDatabase m_news;
    DictonaryDatabase m_levelIndex;
};

}  // namespace morvi::playerProfile
