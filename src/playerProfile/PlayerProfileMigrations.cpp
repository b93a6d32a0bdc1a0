// The profile's version record, its level index and the one-time migrations
// that bring a stored profile (and finish a new one) to the current shape.
//
// The update runs on a scratch profile over copies of the seven sections:
// damaged records are dropped from the copies (with a note), the outstanding
// migrations run there, the result is checked, and only then are the copies
// moved into the live sections, whose maps stay the ones the stores share.
// Last, the statistics the level records give are checked against theirs.

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <unordered_map>
#include <utility>

#include "foundation/AlphaNumericSort.h"
#include "foundation/ProgressStatus.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/GAchDefinitionCounter.h"
#include "playerProfile/GAchModelProfile.h"
#include "playerProfile/GlobalAchievements.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::playerProfile {

using foundation::ProgressStatus;
using platform::Value;

namespace {

// One record holds two kinds of entry: update markers, stored under their own name as their own
// value, and expirations, stored as a time under the version's name. The two must not share a
// name, or one would overwrite the other.
constexpr const char* kVersion = "version";
// The index is kept both ways: this attribute in a level's record gives its position, and the
// record named after a position gives the level id back under the next key. Both sides have to be
// written together.
constexpr const char* kLevelIndex = "levelIndex";
constexpr const char* kLevelIdByIndex = "levelIdByIndex";

constexpr const char* kUpdate1 = "update1";
constexpr const char* kUpdate2 = "update2";
constexpr const char* kUpdate3 = "update3";
// These markers have no work behind them. They are set on the way through, and
// o_hasPendingMigrations lists the three by hand, so a change in the array's size has to be
// repeated there.
constexpr std::array<const char*, 3> kMarkerOnly = {"update4", "update5", "update6"};
constexpr const char* kUpdate7 = "update7";
// Only read here: no step in this update sets it.
constexpr const char* kUpdate8 = "update8";
constexpr const char* kUpdate9 = "update9_fixOldStatAndUsers";

constexpr const char* kReady = "STATUS_READY_TO_USE";

// The rebuild's fixed layout of category "classic": levels per world; the
// first position of a world is the sum of the sizes before it.
constexpr const char* kRebuildCategory = "classic";
// The worlds start at positions 0, 30, 60, 105, 165 and 240, and the last level sits at 329.
// Stored progress is carried by these positions, so changing a size moves every later level.
constexpr std::array<std::int32_t, 6> kRebuildWorldLevels = {30, 30, 45, 60, 75, 90};
// Has to equal the sum of the sizes above. It also serves as the total of gold fish, one for each
// level.
constexpr std::int32_t kRebuildLevelCount = 330;
constexpr std::size_t kRebuildWorldCount = 7;  // the six playable worlds and the coming-soon one
constexpr std::size_t kComingSoonWorld = 6;

std::string rebuildWorldId(std::size_t world) { return std::string(kRebuildCategory) + "/world_" + std::to_string(world); }

// Both numbers count from 0: world 2, level 5 gives "classic/world_2/level_5", which sits at
// position 60 + 5 = 65.
std::string rebuildLevelId(std::size_t world, std::int32_t level) {
    return rebuildWorldId(world) + "/level_" + std::to_string(level);
}

// The 330 level ids of the rebuild, by position.
std::vector<std::string> rebuildLevelIds() {
    // World by world and level by level, so an id's place in the vector is its position. The
    // rebuild, the soundness check and the counting all depend on this order.
    std::vector<std::string> ids;
    ids.reserve(kRebuildLevelCount);
    for (std::size_t w = 0; w < kRebuildWorldLevels.size(); ++w)
        for (std::int32_t j = 0; j < kRebuildWorldLevels[w]; ++j) ids.push_back(rebuildLevelId(w, j));
    return ids;
}

}  // namespace

// --- Version record ---

bool PlayerProfile::_getUpdateVersionProfile(Text versionId) const {
    // A marker counts as set only when its stored text is its own name. A missing entry, a value
    // that is not text or a time stored under that name all read as not set, and the migration
    // runs again.
    const Value stored = m_global._getAtributteValue(kVersion, versionId);
    return stored.isText() && stored.asText() == versionId;
}

void PlayerProfile::_setUpdateVersionProfile(Text versionId) {
    m_global._addAttribute(kVersion, versionId, versionId);
    SIGNAL_UPDATE_VERSION_PROFILE_CHANGED.dispatch(versionId);
    o_changed();
}

void PlayerProfile::_setVersionExpiration(Text version, double time) {
    m_global._addAttribute(kVersion, version, o_timeText(time));
    SIGNAL_VERSION.dispatch(version, time);
    o_changed();
}

double PlayerProfile::_getVersionExpiration(Text version) const {
    return o_readTime(m_global._getAtributteValue(kVersion, version));
}

// --- Level index ---

void PlayerProfile::_setLevelIndex(Text levelId, std::int32_t index) {
    m_levelProgress._addAttribute(levelId, kLevelIndex, o_intText(index));
}

std::int32_t PlayerProfile::_getLevelIndex(Text levelId) const {
    return o_readInt(m_levelProgress._getAtributteValue(levelId, kLevelIndex));
}

void PlayerProfile::_setLevelIndexById(Text levelId, std::int32_t index) {
    m_levelIndex._addAttribute(o_intText(index), kLevelIdByIndex, levelId);
}

std::optional<std::string> PlayerProfile::_getLevelByIndex(std::int32_t index) const {
    return o_readText(m_levelIndex._getAtributteValue(o_intText(index), kLevelIdByIndex));
}

// Both level bounds are inclusive, and levelIndex is the position of the first of them. World 2 is
// called with 0, 44 and 60 and fills positions 60 to 104. Ids come from the fixed layout, not from
// the database. Every level starts locked, and the caller lays the old progress over these
// defaults afterwards.
void PlayerProfile::_setEmptyLevelsToWorld(const loaders::MainDataBase&, const loaders::CategoryList&,
                                           std::int32_t startLevelIndex, std::int32_t endLevelIndex,
                                           std::int32_t world, std::int32_t levelIndex) {
    std::int32_t position = levelIndex;
    for (std::int32_t j = startLevelIndex; j <= endLevelIndex; ++j, ++position) {
        const std::string id = rebuildLevelId(static_cast<std::size_t>(world), j);
        _setLevelStatus(id, ProgressStatus::LOCKED);
        _setLevelAchievements(id, "none");
        _setLevelCompletedTimes(id, 0);
        _setLevelTryToCompleted(id, 0);
        _setLevelIndex(id, position);
        _setLevelIndexById(id, position);
        _setLevelSolutionCounter(id, 0);
    }
}

// --- Running the update ---

bool PlayerProfile::o_hasPendingMigrations() const {
    // Every marker that o_runMigrations can set has to be covered, here or in
    // o_needsLevelDatabase, which answers for the final fix. A migration added there but not here
    // would not start on a profile that has all the others.
    for (const char* marker : {kUpdate1, kUpdate2, kUpdate3, kMarkerOnly[0], kMarkerOnly[1], kMarkerOnly[2],
                               PROFILE_UPDATE_LEVEL_INDEXED.c_str(), kUpdate7})
        if (!_getUpdateVersionProfile(marker)) return true;
    return o_needsLevelDatabase();
}

// Only the two rebuilding migrations read the level database. A fresh update7 sets the final fix's
// marker as well, so update7 without it means that the rebuild was done by an earlier run.
bool PlayerProfile::o_needsLevelDatabase() const {
    if (!_getUpdateVersionProfile(kUpdate7)) return true;
    return !_getUpdateVersionProfile(kUpdate9);  // update7 is set, so the final fix is due
}

// This is the gate for o_rebuildLevels, which uses the first category and its seventh world
// without checking them. The first seven worlds must be present and carry the expected ids in
// order. Further worlds are allowed, and a world without an id fails the comparison.
bool PlayerProfile::o_levelDatabaseFits(const loaders::MainDataBase& mainDatabase,
                                        const loaders::CategoryList& categoryDefs) {
    if (categoryDefs.empty() || !categoryDefs.front()) return false;
    const loaders::CategoryDef& category = *categoryDefs.front();
    if (category._categoryID != kRebuildCategory || category._worlds.size() < kRebuildWorldCount) return false;
    for (std::size_t w = 0; w < kRebuildWorldCount; ++w) {
        const auto& world = category._worlds[w];
        if (!world || mainDatabase._getID(world) != rebuildWorldId(w)) return false;
    }
    return true;
}

bool PlayerProfile::_updateProfileVersion(const loaders::MainDataBase& mainDatabase,
                                          const loaders::CategoryList& categoryDefs) {
    // Lost sections are mended before their values are checked, and the result is kept apart
    // because the last step needs to know whether anything was rebuilt.
    const bool rebuilt = o_mendLostSections(mainDatabase, categoryDefs);
    bool changed = o_checkStoredValues(mainDatabase, categoryDefs) || rebuilt;
    // The call stands to the left of the || on purpose. With "changed" first, an earlier change
    // would short-circuit the expression and skip the migrations; the same holds for the next
    // line.
    changed = o_runPendingMigrations(mainDatabase, categoryDefs) || changed;
    changed = o_reconcileWithLevelRecords(mainDatabase, categoryDefs, rebuilt || m_recoveredFromBackup) || changed;
    // Cleared once used, so a later call in the same run does not open levels again on the
    // strength of the same recovery.
    m_recoveredFromBackup = false;
    return changed;
}

// Returns false when nothing is pending, when the database does not fit and when the result fails
// its check. In the last two cases no marker reaches the live profile, so the next call tries
// everything again.
bool PlayerProfile::o_runPendingMigrations(const loaders::MainDataBase& mainDatabase,
                                           const loaders::CategoryList& categoryDefs) {
    if (!o_hasPendingMigrations()) return false;
    // An unfit database holds back the whole chain, including the steps that do not read it, so
    // the order of the migrations stays intact.
    if (o_needsLevelDatabase() && !o_levelDatabaseFits(mainDatabase, categoryDefs)) {
        platform::debugLog("profile", "the level database lacks the seven worlds of \"classic\"; "
                           "the profile update is left for a later start");
        return false;
    }

    // The scratch profile gets the same clock and random source but its own sections. Whatever
    // goes wrong in a migration stays in it.
    PlayerProfile scratch(Scratch{}, m_wallClock, m_random);
    scratch.o_copySectionsFrom(*this);
    // Done before the migrations because they trust what they read. A level record that is not a
    // map, for one, would still take a place in _updateIndexProfile's numbering and shift every
    // level after it.
    scratch.o_dropDamagedRecords();
    const bool changed = scratch.o_runMigrations(mainDatabase, categoryDefs);
    if (!scratch.o_rebuiltProfileIsSound()) {
        platform::debugLog("profile", "the rebuilt level records failed their check; profile left as it was");
        return false;
    }
    // Only the sections move over. The scratch profile's m_rebuiltLevels flag stays behind with
    // it.
    o_installSectionsFrom(scratch);
    return changed;
}

// This list and the one in o_installSectionsFrom must name the same sections. One left out here
// would be migrated without its stored data, and one left out there would lose what the migrations
// wrote.
void PlayerProfile::o_copySectionsFrom(const PlayerProfile& source) {
    auto copy = [](DictonaryDatabase& to, const DictonaryDatabase& from) {
        to._setSaveDada(std::make_shared<Value>(*from._getSaveDada()));
    };
    copy(m_global, source.m_global);
    copy(m_leaderBoard, source.m_leaderBoard);
    copy(m_levelProgress, source.m_levelProgress);
    copy(m_timeIncrement, source.m_timeIncrement);
    copy(m_offer, source.m_offer);
    copy(m_news, source.m_news);
    copy(m_levelIndex, source.m_levelIndex);
}

void PlayerProfile::o_installSectionsFrom(PlayerProfile& source) {
    // Into the maps the stores already share, so no hand-over is needed for them to see it.
    auto install = [](DictonaryDatabase& to, DictonaryDatabase& from) { *to._getSaveDada() = std::move(*from._getSaveDada()); };
    install(m_global, source.m_global);
    install(m_leaderBoard, source.m_leaderBoard);
    install(m_levelProgress, source.m_levelProgress);
    install(m_timeIncrement, source.m_timeIncrement);
    install(m_offer, source.m_offer);
    install(m_news, source.m_news);
    install(m_levelIndex, source.m_levelIndex);
}

// Drops as little as it can: a level record goes whole only when it is not a map, otherwise just
// its bad attributes go and the record stays, even if nothing is left in it. Missing attributes
// later get the rebuild's defaults where a rebuild runs.
void PlayerProfile::o_dropDamagedRecords() {
    std::size_t records = 0, attributes = 0;
    auto& levels = m_levelProgress._getSaveDada()->entries();
    for (auto it = levels.begin(); it != levels.end();) {
        if (!it->second.isMap()) {
            it = levels.erase(it);
            ++records;
            continue;
        }
        auto& fields = it->second.entries();
        for (auto f = fields.begin(); f != fields.end();) {
            // Numbers are stored as text too, so any value that is not text is damage. Only the
            // state and the rank are held against their known values; other attributes pass with
            // any text.
            const bool bad = !f->second.isText() ||
                             (f->first == "state" && !ProgressStatus::_isLevelStatus(f->second.asText())) ||
                             (f->first == "achievements" && !foundation::ProgressStatus::_isRank(f->second.asText()));
            if (bad) {
                f = fields.erase(f);
                ++attributes;
            } else {
                ++f;
            }
        }
        ++it;
    }
    if (records || attributes)
        platform::debugLog("profile", "dropped %zu damaged level records and %zu damaged level attributes",
                           records, attributes);

    std::size_t indexRecords = 0;
    auto& index = m_levelIndex._getSaveDada()->entries();
    for (auto it = index.begin(); it != index.end();) {
        // An index record without a level id in text leads nowhere, so it is dropped whole. The
        // rebuild then finds nothing at that position and leaves the new level at its defaults.
        if (!it->second.isMap() || !std::as_const(it->second)[kLevelIdByIndex].isText()) {
            it = index.erase(it);
            ++indexRecords;
        } else {
            ++it;
        }
    }
    if (indexRecords) platform::debugLog("profile", "dropped %zu damaged level-index records", indexRecords);

    // Without this record every marker reads as not set, so all the migrations run again. That is
    // why _update2 and _update3 look for their own earlier results before adding to a list.
    const Value* version = m_global._getObject(kVersion);
    if (version && !version->isMap()) {
        m_global._removeId(kVersion);
        platform::debugLog("profile", "dropped a damaged version record");
    }
    const Value* statuses = m_global._getObject("globalAchievementsStatuses");
    if (statuses && !statuses->isList() && !statuses->isNull()) {
        m_global._removeId("globalAchievementsStatuses");
        platform::debugLog("profile", "dropped damaged training statuses");
    }
}

// The order carries meaning. _update3 reads the completed levels and gold fish before the rebuild
// counts them anew, and the level index must exist before _update7, which finds old progress by
// position. Each marker is set only after its work is done. A caller that found something pending
// gets true, as at least one marker is then set.
bool PlayerProfile::o_runMigrations(const loaders::MainDataBase& mainDatabase,
                                    const loaders::CategoryList& categoryDefs) {
    bool any = false;
    auto mark = [&](const std::string& marker) {
        _setUpdateVersionProfile(marker);
        any = true;
    };
    if (!_getUpdateVersionProfile(kUpdate1)) {
        _updateChooseSkin();
        mark(kUpdate1);
    }
    if (!_getUpdateVersionProfile(kUpdate2)) {
        _update2();
        mark(kUpdate2);
    }
    if (!_getUpdateVersionProfile(kUpdate3)) {
        _update3();
        mark(kUpdate3);
    }
    for (const char* marker : kMarkerOnly)
        if (!_getUpdateVersionProfile(marker)) mark(marker);
    if (!_getUpdateVersionProfile(PROFILE_UPDATE_LEVEL_INDEXED)) {
        _updateIndexProfile();
        mark(PROFILE_UPDATE_LEVEL_INDEXED);
    }
    if (!_getUpdateVersionProfile(kUpdate7)) {
        _update7(mainDatabase, categoryDefs);
        mark(kUpdate7);
        // The fresh rebuild stands in for the final fix too. Without this second marker the next
        // block would rebuild once more, complete every world and hand out the skins and the
        // payment flag.
        mark(kUpdate9);
    }
    // By now update7 is set on every path, so the missing final marker decides. Only profiles
    // rebuilt by an earlier run get here.
    if ((_getUpdateVersionProfile(kUpdate8) || _getUpdateVersionProfile(kUpdate7)) &&
        !_getUpdateVersionProfile(kUpdate9)) {
        _update9FixOldStats(mainDatabase, categoryDefs);
        mark(kUpdate9);
    }
    return any;
}

// Only a rebuild needs this check. Each of the 330 positions must have a level record and lead
// back to the same id, and both pointers must name an existing record. One failure makes the
// caller drop the whole scratch profile.
bool PlayerProfile::o_rebuiltProfileIsSound() const {
    if (!m_rebuiltLevels) return true;
    const std::vector<std::string> ids = rebuildLevelIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Value* record = m_levelProgress._getObject(ids[i]);
        if (!record || !record->isMap()) return false;
        if (_getLevelByIndex(static_cast<std::int32_t>(i)) != ids[i]) return false;
    }
    auto known = [&](const std::optional<std::string>& id) {
        const Value* record = id ? m_levelProgress._getObject(*id) : nullptr;
        return record && record->isMap();
    };
    return known(_getPlayerLastReadyToBuyLevel()) && known(_getPlayerMaxLevelPlayed());
}

// --- The migrations ---

void PlayerProfile::_updateChooseSkin() {
    _setSkinStatus("SHAPES", kReady);
    _setSkinActivated("CLASSIC");
    _setGlobalRateUseLaterTimes(0);
    _setGlobalRateUse(false);
    _setGlobalRateUseNever(false);
}

void PlayerProfile::_update2() {
    _setPlayerActionTimes("globalApplicationTimeCounter", 0);
    // Set back from the current time instead of to it, so that part of the wait since the last
    // offer has already passed.
    _setGlobalOfferLastTime(m_wallClock() - 14400000.0);
    // A queue that lists every offer of its category already was filled by
    // an earlier run of this migration (its marker since lost): not twice.
    const auto fill = [this](const char* category, std::initializer_list<const char*> offers, int rounds) {
        const std::vector<std::string> queued = _arrayGetClone(category);
        // The test asks whether each offer is present, not how often. One copy of each distinct
        // offer is enough to leave the queue alone, while a single missing one adds all the
        // rounds. For the skins that is five entries twice, ten pushes, with "offer-skin-poop"
        // pushed four times.
        if (std::all_of(offers.begin(), offers.end(), [&](const char* offer) {
                return std::find(queued.begin(), queued.end(), offer) != queued.end();
            }))
            return;
        for (int round = 0; round < rounds; ++round)
            for (const char* offer : offers) _offerPushID(category, offer);
    };
    fill("offer-category-skin",
         {"offer-skin-poop", "offer-skin-alien", "offer-skin-poop", "offer-skin-candy", "offer-skin-all"}, 2);
    fill("offer-category-special", {"offer-solution"}, 2);
    fill("offer-category-superweapons",
         {"offer-superweapon-implosion", "offer-superweapon-implosion", "offer-superweapon-transform",
          "offer-superweapon-transform", "offer-superweapon-all"},
         1);
}

// Gives an existing player the training statuses that match what was already won. Only the first
// memory chain is worked out from gold fish; the other three chains start with their first
// training in progress and the rest locked.
void PlayerProfile::_update3() {
    using GA = GlobalAchievements;
    const GlobalAchievements table;
    auto countOf = [&table](const std::string& id) {
        const auto counter = std::dynamic_pointer_cast<const GAchDefinitionCounter>(table._getAchievementsDefinitionsById(id));
        // A definition that is missing or is not a counter gives 0, which adds nothing to the
        // thresholds below.
        return counter ? counter->_count : 0;
    };

    std::string memory1 = GAchStatus::STATE_PROGRESS, memory2 = GAchStatus::STATE_LOCK,
                memory3 = GAchStatus::STATE_LOCK;
    if (_getLevelCompletedCounter() >= 30) {
        const std::int32_t goldFish = _getWorldGlobalGoldFishies();
        const std::int32_t c1 = countOf(GA::MEMORY_1), c2 = countOf(GA::MEMORY_2), c3 = countOf(GA::MEMORY_3);
        // The thresholds add up, and each later test overrides what the one before it set. With
        // counts of 10, 20 and 30, for example, 35 gold fish pass 10 and 30 but not 60: the first
        // two trainings are completed and the third is in progress.
        if (goldFish >= c1) {
            memory1 = GAchStatus::STATE_COMPLETED;
            memory2 = GAchStatus::STATE_PROGRESS;
        }
        if (goldFish >= c1 + c2) {
            memory2 = GAchStatus::STATE_COMPLETED;
            memory3 = GAchStatus::STATE_PROGRESS;
        }
        if (goldFish >= c1 + c2 + c3) memory3 = GAchStatus::STATE_COMPLETED;
    }

    // The size must match the number of rows. A row too few would leave a null id pointer, which
    // the loop below dereferences.
    const std::array<std::pair<const std::string*, std::string>, 12> statuses = {{
        {&GA::MEMORY_1, memory1},
        {&GA::MEMORY_2, memory2},
        {&GA::MEMORY_3, memory3},
        {&GA::MEMORY_LIST_1, GAchStatus::STATE_PROGRESS},
        {&GA::MEMORY_LIST_2, GAchStatus::STATE_LOCK},
        {&GA::MEMORY_LIST_3, GAchStatus::STATE_LOCK},
        {&GA::LOGIC_1, GAchStatus::STATE_PROGRESS},
        {&GA::LOGIC_2, GAchStatus::STATE_LOCK},
        {&GA::LOGIC_3, GAchStatus::STATE_LOCK},
        {&GA::LOGIC_LIST_1, GAchStatus::STATE_PROGRESS},
        {&GA::LOGIC_LIST_2, GAchStatus::STATE_LOCK},
        {&GA::LOGIC_LIST_3, GAchStatus::STATE_LOCK},
    }};
    // A training that has its status already (this migration ran before
    // and its marker was lost) keeps it: one status per training.
    std::set<std::string> present;
    for (const Value& entry : _globalAchievementsGet())
        if (const auto id = GAchStatus::_getGAchStatus(entry)._achievementId) present.insert(*id);
    for (const auto& [id, state] : statuses)
        if (!present.count(*id)) _globalAchievementsPush(GAchStatus(*id, table._getAchievementCategory(*id), state, false));

    // A model that is already stored is kept, so running this again does not reset it.
    if (!_getCustomObject("globalAchievementModel"))
        _addCustomObject("globalAchievementModel", GAchModelProfile(std::string(), true).toValue());
    _setPlayerActionTimes("playerActionFirstTimeShowGlobalAchievements", 0);
}

// Numbers the stored levels from 0 in sorted order and writes both directions of the index. The
// rebuild later moves progress by these numbers, so the order must follow worlds and levels by
// number. A plain string sort would put "level_10" before "level_2" and hand progress to the wrong
// level.
void PlayerProfile::_updateIndexProfile() {
    std::vector<std::string> ids = m_levelProgress._getAllIDs();
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return foundation::AlphaNumericSort::compare(a, b) < 0; });
    for (std::size_t i = 0; i < ids.size(); ++i) {
        _setLevelIndex(ids[i], static_cast<std::int32_t>(i));
        _setLevelIndexById(ids[i], static_cast<std::int32_t>(i));
    }
}

void PlayerProfile::_update7(const loaders::MainDataBase& mainDatabase, const loaders::CategoryList& categoryDefs) {
    o_rebuildLevels(mainDatabase, categoryDefs, true);
}

void PlayerProfile::_update9FixOldStats(const loaders::MainDataBase& mainDatabase,
                                        const loaders::CategoryList& categoryDefs) {
    // The returned ids are the six worlds with levels. This overrides the statuses the rebuild has
    // just worked out, while the coming-soon world is not among them and keeps its own.
    for (const std::string& worldId : o_rebuildLevels(mainDatabase, categoryDefs, false))
        _setWorldStatus(worldId, ProgressStatus::COMPLETED);
    for (const char* skin : {"CLASSIC", "ALIEN", "CANDY", "POOP"}) _setSkinStatus(skin, kReady);
    _setSkinActivated("CLASSIC");
    _setGlobalPayment(true);
}

// Builds the level records, the index and the world records anew and carries the old progress over
// by position. The caller must have checked the database with o_levelDatabaseFits. The numbered
// steps stand in the order they have to run, which is not the order of their numbers. Returns the
// ids of the worlds that have levels.
std::vector<std::string> PlayerProfile::o_rebuildLevels(const loaders::MainDataBase& mainDatabase,
                                                        const loaders::CategoryList& categoryDefs,
                                                        bool storeVideoFlags) {
    const loaders::CategoryDef& category = *categoryDefs.front();
    auto worldIdOf = [&](std::size_t w) { return mainDatabase._getID(category._worlds[w]).value_or(rebuildWorldId(w)); };

    // 1. The old records and index, and the two pointers as they were.
    const Value oldRecords = std::move(*m_levelProgress._getSaveDada());
    const Value oldIndex = std::move(*m_levelIndex._getSaveDada());
    const std::optional<std::string> oldReady = _getPlayerLastReadyToBuyLevel();
    const std::optional<std::string> oldPlayed = _getPlayerMaxLevelPlayed();
    // Read from the old record, so it is the old position of the last opened level, or 0 without a
    // pointer. Step 10 compares it with the highest level played.
    const std::int32_t readyIndex = oldReady ? o_readInt(oldRecords[*oldReady][kLevelIndex]) : 0;

    // 2, 3. New records for the six worlds.
    m_levelProgress._setSaveDada(nullptr);
    m_levelIndex._setSaveDada(nullptr);
    std::int32_t first = 0;
    for (std::size_t w = 0; w < kRebuildWorldLevels.size(); ++w) {
        _setEmptyLevelsToWorld(mainDatabase, categoryDefs, 0, kRebuildWorldLevels[w] - 1, static_cast<std::int32_t>(w),
                               first);
        first += kRebuildWorldLevels[w];
    }

    // 4. The old progress, carried by position.
    const std::vector<std::string> ids = rebuildLevelIds();
    std::unordered_map<std::string, std::size_t> positionOf;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        positionOf.emplace(ids[i], i);
        // The position is the only link between old and new names. Whatever level was stored at
        // position 65 gives its attributes to "classic/world_2/level_5". A position without an
        // entry keeps the empty record, and old positions from 330 on are not carried.
        const Value& oldId = oldIndex[o_intText(static_cast<std::int32_t>(i))][kLevelIdByIndex];
        if (!oldId.isText()) continue;
        for (const auto& [attribute, value] : oldRecords[oldId.asText()].entries())
            if (value.isText()) m_levelProgress._addAttribute(ids[i], attribute, value.asText());
        // A damaged old index may not leave a record numbered off its place.
        _setLevelIndex(ids[i], static_cast<std::int32_t>(i));
        // Compared with the copies taken before the loop, not with the current pointers. Those may
        // already hold a new id, which could equal the old id of a later level and be moved a
        // second time.
        if (oldId.asText() == oldReady) _setPlayerLastReadyToBuyLevel(ids[i]);
        if (oldId.asText() == oldPlayed) _setPlayerMaxLevelPlayed(ids[i]);
    }
    // Pointers that name no level of the rebuild would open no world; they
    // fall back to the newest level that is open, or the first level.
    const auto ready = _getPlayerLastReadyToBuyLevel();
    if (!ready || !positionOf.count(*ready)) {
        // Stays 0 when every level is locked, which makes the first level the fallback.
        std::size_t newest = 0;
        for (std::size_t i = ids.size(); i-- > 0;)
            if (_getLevelStatus(ids[i]) != ProgressStatus::LOCKED) {
                newest = i;
                break;
            }
        platform::debugLog("profile", "last opened level \"%s\" is not a level; using \"%s\"",
                           ready.value_or("").c_str(), ids[newest].c_str());
        _setPlayerLastReadyToBuyLevel(ids[newest]);
    }
    const auto played = _getPlayerMaxLevelPlayed();
    if (!played || !positionOf.count(*played)) {
        // The last opened level has been put right just above, so it can be relied on here. This
        // has to come after that step.
        const std::string fallback = _getPlayerLastReadyToBuyLevel().value_or(ids.front());
        platform::debugLog("profile", "last played level \"%s\" is not a level; using \"%s\"",
                           played.value_or("").c_str(), fallback.c_str());
        _setPlayerMaxLevelPlayed(fallback);
    }

    // 5. World records afresh.
    for (std::size_t w = 0; w < kRebuildWorldLevels.size(); ++w) m_global._removeId(worldIdOf(w));
    for (std::size_t w = 0; w < kRebuildWorldLevels.size(); ++w) {
        const std::string worldId = worldIdOf(w);
        _setWorldStats(worldId, kRebuildWorldLevels[w]);
        if (storeVideoFlags) _setWorldVideoPlayed(worldId, false);
    }
    _setWorldGlobalGoldFishiesTotal(kRebuildLevelCount);
    // The ids are spelled as they are stored. Another spelling would leave the old records in
    // place.
    m_global._removeId("wordlLevelCompleted");
    m_global._removeId("wordlLevesTotal");

    // 8. Worlds before the last opened level's world are done, those after it locked.
    const std::string readyWorld = loaders::MainDataBase::_getParentIdbyById(*_getPlayerLastReadyToBuyLevel());
    bool passed = false;
    // Relies on the worlds standing in playing order. If the last opened level is in world 2,
    // worlds 0 and 1 become completed, world 2 ready to play and the rest locked. The loop covers
    // the coming-soon world too, so its status has to be set afterwards.
    for (std::size_t w = 0; w < category._worlds.size(); ++w) {
        const std::string worldId = worldIdOf(w);
        if (worldId == readyWorld) {
            _setWorldStatus(worldId, ProgressStatus::READY_TO_PLAY);
            passed = true;
        } else {
            _setWorldStatus(worldId, passed ? ProgressStatus::LOCKED : ProgressStatus::COMPLETED);
        }
    }
    _setWorldStatus(worldIdOf(kComingSoonWorld), ProgressStatus::COMING_SOON);

    // 9. The highest level played is open to play.
    const std::string playedId = *_getPlayerMaxLevelPlayed();
    // This takes the level out of the completed count only. Its rank stays, so its stars and gold
    // fish are still counted.
    _setLevelStatus(playedId, ProgressStatus::READY_TO_PLAY);
    const std::int32_t playedIndex = _getLevelIndex(playedId);

    // 6, 7. Stars, gold fish and completed levels from the ranks and states,
    // counted once that level is open again: its next win is a first one,
    // and it must not have been counted already.
    const std::vector<std::string> met = o_countFromLevelRecords(ids, false).worlds;

    // 10. Opened beyond the highest level played: everything still locked opens.
    if (readyIndex > playedIndex) {
        for (const std::string& id : ids) {
            const std::string worldId = loaders::MainDataBase::_getParentIdbyById(id);
            if (_getWorldStatus(worldId) == ProgressStatus::LOCKED) _setWorldStatus(worldId, ProgressStatus::COMPLETED);
        }
        _setPlayerLastReadyToBuyLevel(ids.back());
        _setPlayerMaxLevelPlayed(ids.back());
    }

    // Turns on the full check in o_rebuiltProfileIsSound.
    m_rebuiltLevels = true;
    return met;
}

// Adds up stars, gold fish and completed levels per world and overall, then stores them. With
// onlyDifferences, equal values are not written and "changed" tells whether any differed; without
// it everything is written and "changed" is true.
PlayerProfile::Counted PlayerProfile::o_countFromLevelRecords(const std::vector<std::string>& ids,
                                                               bool onlyDifferences) {
    struct Sums {
        std::string worldId;
        std::int32_t stars = 0, goldFish = 0, completed = 0;
    };
    std::vector<Sums> worlds;
    std::int32_t goldFishTotal = 0, completedTotal = 0;
    for (const std::string& id : ids) {
        const std::string worldId = loaders::MainDataBase::_getParentIdbyById(id);
        // A new sum starts whenever the world changes, so the ids must come grouped by world. A
        // world met twice would get two sums, and the second would overwrite the first.
        if (worlds.empty() || worlds.back().worldId != worldId) worlds.push_back(Sums{worldId});
        Sums& sums = worlds.back();
        const std::string rank = _getLevelAchievements(id).value_or("");
        // The ranks are worth 1, 2, 3 and 3 stars, and "ach4" adds a gold fish. Levels ranked
        // "ach4", "ach2" and "none" give 5 stars and 1 gold fish. A missing rank gives nothing.
        if (rank == "ach1") sums.stars += 1;
        if (rank == "ach2") sums.stars += 2;
        if (rank == "ach3" || rank == "ach4") sums.stars += 3;
        if (rank == "ach4") {
            ++sums.goldFish;
            ++goldFishTotal;
        }
        if (_getLevelStatus(id) == ProgressStatus::COMPLETED) {
            ++sums.completed;
            ++completedTotal;
        }
    }
    Counted counted;
    // Through the setters, each value only where it differs when asked.
    const auto store = [&](std::int32_t now, std::int32_t counted_, auto set) {
        if (onlyDifferences && now == counted_) return;
        set(counted_);
        counted.changed = true;
    };
    for (const Sums& sums : worlds) {
        const std::string& w = sums.worldId;
        store(_getWorldGoldFishies(w), sums.goldFish, [&](std::int32_t n) { _setWorldGoldFishies(w, n); });
        store(_getWorldStars(w), sums.stars, [&](std::int32_t n) { _setWorldStars(w, n); });
        store(_getWorldLevelsCompleted(w), sums.completed, [&](std::int32_t n) { _setWorldLevelsCompleted(w, n); });
        // Listed whether or not a value changed, because _update9FixOldStats uses the list to
        // complete the worlds.
        counted.worlds.push_back(w);
    }
    store(_getWorldGlobalGoldFishies(), goldFishTotal, [&](std::int32_t n) { _setWorldGlobalGoldFishies(n); });
    store(_getLevelCompletedCounter(), completedTotal, [&](std::int32_t n) { _setLevelCompletedCounter(n); });
    return counted;
}

// Works on the live profile, after any migration has been installed. The caller asks for
// openPlayedLevels only when sections were rebuilt or a backup was used; the counts are compared
// on every call that passes the first test.
bool PlayerProfile::o_reconcileWithLevelRecords(const loaders::MainDataBase& mainDatabase,
                                                const loaders::CategoryList& categoryDefs, bool openPlayedLevels) {
    // A profile still waiting for its rebuild gets these from the rebuild.
    if (!_getUpdateVersionProfile(kUpdate7) || !o_levelDatabaseFits(mainDatabase, categoryDefs)) return false;
    const std::vector<std::string> ids = rebuildLevelIds();
    bool changed = false;
    if (openPlayedLevels) {
        // The other stores name how far the player got: every level up to
        // there was open to play, whatever the level records lost. Nothing
        // else is made up: no rank, star or coin.
        std::size_t furthest = 0;
        bool named = false;
        // The further of the two pointers decides. At positions 40 and 38, levels 0 to 40 are
        // looked at. A pointer that is empty or names no level of the layout is passed over.
        for (const std::optional<std::string>& pointer : {_getPlayerLastReadyToBuyLevel(), _getPlayerMaxLevelPlayed()}) {
            const auto at = pointer ? std::find(ids.begin(), ids.end(), *pointer) : ids.end();
            if (at == ids.end()) continue;
            furthest = std::max(furthest, static_cast<std::size_t>(at - ids.begin()));
            named = true;
        }
        std::size_t opened = 0;
        // Without the test of "named", furthest would still be 0 and the first level would be
        // opened on no evidence. Only locked levels change, so completed ones keep their state.
        for (std::size_t i = 0; named && i <= furthest; ++i) {
            if (_getLevelStatus(ids[i]) != ProgressStatus::LOCKED) continue;
            _setLevelStatus(ids[i], ProgressStatus::READY_TO_PLAY);
            ++opened;
        }
        if (opened > 0)
            platform::debugLog("profile", "%zu levels up to \"%s\" are open to play again", opened,
                               ids[furthest].c_str());
        changed = opened > 0;
        // And pointers a save older than the level records catch up with the newest level open.
        std::size_t newest = 0;
        for (std::size_t i = ids.size(); i-- > 0;)
            if (_getLevelStatus(ids[i]) != ProgressStatus::LOCKED) {
                newest = i;
                break;
            }
        // With the pointers at 40 and level 52 open, both move to 52. If no pointer named a level,
        // they take the newest open one, or the first level when all are locked.
        if (newest > furthest || !named) {
            _setPlayerLastReadyToBuyLevel(ids[newest]);
            _setPlayerMaxLevelPlayed(ids[newest]);
            platform::debugLog("profile", "the last level reached is \"%s\", as the level records say",
                               ids[newest].c_str());
            changed = true;
        }
    }
    // The level records are the truth of what was won: a store one save
    // older than the others, or a save cut off between two stores, must
    // not leave the counts apart from them (a replay would count twice).
    if (o_countFromLevelRecords(ids, true).changed) {
        platform::debugLog("profile", "the world statistics disagreed with the level records; "
                           "worked out again from them");
        changed = true;
    }
    return changed;
}

}  // namespace morvi::playerProfile
