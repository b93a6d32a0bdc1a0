// What a stored profile gets before its migrations: sections the stores could
// not give back are rebuilt from a new profile's and the level records, stored
// values of the wrong kind or out of range (unknown skin states among them)
// fall back to a new profile's, and the training statuses keep one record of
// a known state per training. One damaged file never costs the progress the
// others still hold.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

#include "playerProfile/GlobalAchievements.h"
#include "foundation/ProgressStatus.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::playerProfile {

using foundation::ProgressStatus;
using platform::Value;

namespace {

constexpr std::array<const char*, 7> kSectionNames = {"global", "leaderboard", "level-progress", "action-counter",
                                                      "offer",  "news",        "level-index"};
constexpr std::size_t kGlobal = 0;
constexpr std::size_t kLevelProgress = 2;

// A level pointer has no fallback of its own: without one, the level rebuild
// finds the newest open level, where a new profile's first level would lock
// the worlds already played.
enum class Kind { Count, Time, Flag, Text, LevelPointer, WorldState, LevelState, Rank, SkinId, SkinStatus };

// Single values of the global section, each a record of one attribute named like it.
constexpr std::pair<const char*, Kind> kGlobalValues[] = {
    {"globalGold", Kind::Count},
    {"globalApplicationStarts", Kind::Count},
    {"playerLastDailyBonusValue", Kind::Count},
    {"globalRateUsLaterTimes", Kind::Count},
    {"playerLastsessionGoldFishies", Kind::Count},
    {"wordlGlobalGoldFishies", Kind::Count},
    {"wordlGlobalGoldFishiesTotal", Kind::Count},
    {"levelsCompleted", Kind::Count},
    {"globalTimeFirstRun", Kind::Time},
    {"playerLastDailyBonusLocalDate", Kind::Time},
    {"offerLastTime", Kind::Time},
    {"playerLastsessionRefreshLeaderBoardDate", Kind::Time},
    {"globalPayment", Kind::Flag},
    {"globalRateUs", Kind::Flag},
    {"globalRateUsNever", Kind::Flag},
    {"bossVideo1", Kind::Flag},
    {"playerNickName", Kind::Text},
    {"settingsSoundModel", Kind::Text},
    {"skinActivated", Kind::SkinId},
    {"playerLastLevelPlayed", Kind::LevelPointer},
    {"playerLastLevelReadyToBuy", Kind::LevelPointer},
};

// Attributes of the world records in the global section.
constexpr std::pair<const char*, Kind> kWorldAttributes[] = {
    {"state", Kind::WorldState},          {"worldStars", Kind::Count},          {"wordlStarsTotal", Kind::Count},
    {"worldGoldFishies", Kind::Count},    {"wordlGoldFishiesTotal", Kind::Count}, {"wordlLevelCompleted", Kind::Count},
    {"wordlLevesTotal", Kind::Count},     {"worldVideoPlayed", Kind::Flag},
};

constexpr std::pair<const char*, Kind> kLevelAttributes[] = {
    {"state", Kind::LevelState},     {"achievements", Kind::Rank}, {"completedTimes", Kind::Count},
    {"tryToContinue", Kind::Count}, {"solutionUsed", Kind::Count}, {"levelIndex", Kind::Count},
};

constexpr const char* kActions = "playerActionIncremet";
constexpr const char* kSkinBought = "skinBought";
constexpr const char* kStatuses = "globalAchievementsStatuses";

constexpr std::string_view kSkinIds[] = {"CLASSIC", "POOP", "CANDY", "ALIEN", "SHAPES", "TECHNIC", "NONE"};
constexpr std::string_view kSkinStatuses[] = {"TECHNIC", "STATUS_READY_TO_USE", "ACTIVATED_SKIN"};

template <std::size_t N>
bool isWord(const Value& stored, const std::string_view (&words)[N]) {
    return stored.isText() && std::find(std::begin(words), std::end(words), stored.asText()) != std::end(words);
}

// What a bad value was, short enough for one line of the debug output.
std::string describe(const Value& stored) {
    if (stored.isList()) return "a list";
    if (stored.isMap()) return "a map";
    if (stored.isNull()) return "null";
    if (stored.isBool()) return stored.truthy() ? "true" : "false";
    if (stored.isNumber()) return std::to_string(stored.asNumber());
    const std::string& text = stored.asText();
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

}  // namespace

DictonaryDatabase& PlayerProfile::o_section(std::size_t which) {
    std::array<DictonaryDatabase*, SECTION_COUNT> sections = {&m_global, &m_leaderBoard, &m_levelProgress,
                                                              &m_timeIncrement, &m_offer, &m_news, &m_levelIndex};
    return *sections.at(which);
}

bool PlayerProfile::o_mendLostSections(const loaders::MainDataBase& mainDatabase,
                                       const loaders::CategoryList& categoryDefs) {
    const auto lost = static_cast<std::size_t>(std::count(m_lostSections.begin(), m_lostSections.end(), true));
    // Nothing lost, or nothing read at all (a new profile, or one a caller fills).
    if (lost == 0 || lost == SECTION_COUNT) return false;

    const std::unique_ptr<PlayerProfile> defaults = o_newDefaults(mainDatabase, categoryDefs);
    for (std::size_t i = 0; i < SECTION_COUNT; ++i) {
        if (!m_lostSections[i]) continue;
        *o_section(i)._getSaveDada() = *defaults->o_section(i)._getSaveDada();
        platform::debugLog("profile", "the %s store gave back nothing readable; rebuilt as a new profile's",
                           kSectionNames[i]);
    }
    const bool globalLost = m_lostSections[kGlobal];
    const bool levelsLost = m_lostSections[kLevelProgress];
    m_lostSections.fill(false);

    if (globalLost) {
        // A new profile's pointers name the first level; the rebuild finds the newest open one instead.
        m_global._removeId("playerLastLevelPlayed");
        m_global._removeId("playerLastLevelReadyToBuy");
    }
    if ((globalLost || levelsLost) && o_levelDatabaseFits(mainDatabase, categoryDefs)) {
        o_rebuildLevels(mainDatabase, categoryDefs, globalLost);
        m_rebuiltLevels = false;
        platform::debugLog("profile", "world records, statistics and level pointers recomputed from the level "
                           "records%s",
                           globalLost ? "; coins, skins and settings are a new profile's" : "");
    }
    return true;
}

bool PlayerProfile::o_checkStoredValues(const loaders::MainDataBase& mainDatabase,
                                        const loaders::CategoryList& categoryDefs) {
    if (std::all_of(m_lostSections.begin(), m_lostSections.end(), [](bool l) { return l; })) return false;

    auto valid = [](const Value& stored, Kind kind) {
        switch (kind) {
            case Kind::Count: {
                const std::optional<double> n = o_storedNumber(stored);
                return n && *n >= 0 && *n <= std::numeric_limits<std::int32_t>::max() && std::floor(*n) == *n;
            }
            case Kind::Time: return o_storedNumber(stored).has_value();
            case Kind::Flag: return stored.isText() && (stored.asText() == "true" || stored.asText() == "false");
            case Kind::Text:
            case Kind::LevelPointer: return stored.isText();
            case Kind::WorldState: return stored.isText() && ProgressStatus::_isWorldStatus(stored.asText());
            case Kind::LevelState: return stored.isText() && ProgressStatus::_isLevelStatus(stored.asText());
            case Kind::Rank: return stored.isText() && foundation::ProgressStatus::_isRank(stored.asText());
            case Kind::SkinId: return isWord(stored, kSkinIds);
            case Kind::SkinStatus: return isWord(stored, kSkinStatuses);
        }
        return false;
    };

    std::unique_ptr<PlayerProfile> defaults;
    bool changed = false;
    // A bad value takes a new profile's in its place, or goes when a new profile has none.
    auto fallBack = [&](DictonaryDatabase PlayerProfile::*section, const std::string& id, const char* attribute,
                        const Value& bad, Kind kind) {
        if (!defaults && kind != Kind::LevelPointer) defaults = o_newDefaults(mainDatabase, categoryDefs);
        const Value fallback =
            kind == Kind::LevelPointer ? Value() : ((*defaults).*section)._getAtributteValue(id, attribute);
        DictonaryDatabase& mine = this->*section;
        if (fallback.isText())
            mine._addAttribute(id, attribute, fallback.asText());
        else
            mine._removeAttribute(id, attribute);
        platform::debugLog("profile", "\"%s\" of \"%s\" held %s; using %s", attribute, id.c_str(),
                           describe(bad).c_str(), fallback.isText() ? describe(fallback).c_str() : "none");
        changed = true;
    };
    auto check = [&](DictonaryDatabase PlayerProfile::*section, const std::string& id, const char* attribute, Kind kind) {
        const Value* record = (this->*section)._getObject(id);
        if (!record || !record->isMap()) return;
        const auto& fields = record->entries();
        const auto it = fields.find(attribute);
        if (it == fields.end() || valid(it->second, kind)) return;
        const Value bad = it->second;
        fallBack(section, id, attribute, bad, kind);
    };

    // Single values whose record is no record at all go whole.
    for (const auto& [key, kind] : kGlobalValues) {
        const Value* record = m_global._getObject(key);
        if (record && !record->isMap() && !record->isNull()) {
            const Value bad = *record;
            m_global._removeId(key);
            fallBack(&PlayerProfile::m_global, key, key, bad, kind);
            continue;
        }
        check(&PlayerProfile::m_global, key, key, kind);
    }
    for (const std::string& id : m_global._getAllIDs())
        for (const auto& [attribute, kind] : kWorldAttributes) check(&PlayerProfile::m_global, id, attribute, kind);
    for (const std::string& id : m_levelProgress._getAllIDs())
        for (const auto& [attribute, kind] : kLevelAttributes)
            check(&PlayerProfile::m_levelProgress, id, attribute, kind);
    if (const Value* actions = m_timeIncrement._getObject(kActions); actions && actions->isMap()) {
        std::vector<std::string> names;
        for (const auto& [name, value] : actions->entries()) names.push_back(name);
        for (const std::string& name : names) check(&PlayerProfile::m_timeIncrement, kActions, name.c_str(), Kind::Count);
    }
    for (std::string_view skin : kSkinIds) check(&PlayerProfile::m_global, std::string(skin), kSkinBought, Kind::SkinStatus);
    return o_checkTrainingRecords() || changed;
}

bool PlayerProfile::o_checkTrainingRecords() {
    const Value* stored = m_global._getObject(kStatuses);
    if (!stored || !stored->isList()) return false;
    const GlobalAchievements table;
    const std::vector<std::string> chains[] = {
        table._getAchievementsIdsByCategory(GlobalAchievements::CATEGORY_MEMORY),
        table._getAchievementsIdsByCategory(GlobalAchievements::CATEGORY_MEMORY_LIST),
        table._getAchievementsIdsByCategory(GlobalAchievements::CATEGORY_LOGIC),
        table._getAchievementsIdsByCategory(GlobalAchievements::CATEGORY_LOGIC_LIST)};
    const auto known = [](const std::optional<std::string>& state) {
        return state == GAchStatus::STATE_LOCK || state == GAchStatus::STATE_PROGRESS ||
               state == GAchStatus::STATE_COMPLETED;
    };

    // The first record of a training holds, as the trainings read them; what
    // is not a record of a training of the table goes.
    std::map<std::string, GAchStatus> byId;
    std::vector<std::string> order;
    std::size_t dropped = 0, unknownStates = 0;
    for (const Value& entry : stored->items()) {
        GAchStatus status = GAchStatus::_getGAchStatus(entry);
        const std::string id = status._achievementId.value_or("");
        const std::string category = table._getAchievementCategory(id);
        if (!entry.isMap() || category == GlobalAchievements::CATEGORY_UNDEFINED || byId.count(id)) {
            ++dropped;
            continue;
        }
        if (!known(status._state)) {
            // An unknown state reads as locked, as the trainings take it.
            status._state = GAchStatus::STATE_LOCK;
            ++unknownStates;
        }
        status._categoryId = category;
        if (!std::as_const(entry)["_shared"].isBool()) status._shared = false;
        byId.emplace(id, status);
        order.push_back(id);
    }
    if (dropped == 0 && unknownStates == 0) return false;

    // A chain whose state was lost goes on at its first open training, so
    // that it is not stuck with nothing in progress.
    for (const std::vector<std::string>& chain : chains) {
        bool inProgress = false;
        for (const std::string& id : chain)
            inProgress = inProgress || (byId.count(id) && byId.at(id)._state == GAchStatus::STATE_PROGRESS);
        for (const std::string& id : chain) {
            if (inProgress || !byId.count(id)) break;
            if (byId.at(id)._state == GAchStatus::STATE_COMPLETED) continue;
            byId.at(id)._state = GAchStatus::STATE_PROGRESS;
            break;
        }
    }
    Value::List mended;
    for (const std::string& id : order) mended.push_back(byId.at(id).toValue());
    m_global._addObject(kStatuses, Value(std::move(mended)));
    platform::debugLog("profile", "training statuses mended: %zu dropped (twice, unknown or damaged), %zu of "
                       "an unknown state now locked",
                       dropped, unknownStates);
    return true;
}

}  // namespace morvi::playerProfile
