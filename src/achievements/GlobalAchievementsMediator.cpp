/*
 * Keeps the status of every training and the progress of the four categories in step with the
 * profile as levels are finished. _initAfterEvents has to run first: it fills m_statuses and
 * m_models, and until then level results are dropped and status lookups find nothing. A level
 * result passes the activation check and then visits the models in turn, with each one's progress
 * saved right after its visit. A completion comes back through the model's signal into
 * o_completed, which moves the chain on. Status changes end in o_setState, which writes the whole
 * record to the profile.
 */
#include "achievements/GlobalAchievementsMediator.h"

#include "achievements/GAchLogic.h"
#include "achievements/GAchLogicList.h"
#include "achievements/GAchMemory.h"
#include "achievements/GAchMemoryList.h"

namespace morvi::achievements {

using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;

namespace {

// Sets the order of m_statuses: memory, memory sprint, logic, logic sprint. The order of m_models
// is different, so an index into one does not fit the other.
const std::vector<const std::string*>& categories() {
    static const std::vector<const std::string*> all = {
        &GlobalAchievements::CATEGORY_MEMORY, &GlobalAchievements::CATEGORY_MEMORY_LIST,
        &GlobalAchievements::CATEGORY_LOGIC, &GlobalAchievements::CATEGORY_LOGIC_LIST};
    return all;
}

// An empty optional equals none of the three strings, so a record without a state leaves the
// locked default in place.
bool knownState(const std::optional<std::string>& state) {
    return state == GAchStatus::STATE_LOCK || state == GAchStatus::STATE_PROGRESS ||
           state == GAchStatus::STATE_COMPLETED;
}

}  // namespace

GlobalAchievementsMediator::GlobalAchievementsMediator(playerProfile::PlayerProfile& profile,
                                                       GAchAbstract::Clock wallClock)
    : m_playerProfile(profile), m_wallClock(std::move(wallClock)) {}

void GlobalAchievementsMediator::o_readStatuses() {
    // One record per training of the table, in table order; the first stored
    // record of an id holds, a missing one reads as locked, a state that is
    // none of the three as locked too.
    const platform::Value::List& stored = m_playerProfile._globalAchievementsGet();
    // Rebuilding the list invalidates the pointers handed out earlier by o_status and
    // _getAchievemetnStatus.
    m_statuses.clear();
    for (const std::string* category : categories()) {
        for (const std::string& id : m_globalAchievements._getAchievementsIdsByCategory(*category)) {
            GAchStatus status(id, *category, GAchStatus::STATE_LOCK, false);
            for (const platform::Value& entry : stored) {
                GAchStatus s = GAchStatus::_getGAchStatus(entry);
                if (s._achievementId != id) continue;
                if (knownState(s._state)) status._state = s._state;
                // Taken whatever the state was, so a record with an unknown state reads as locked
                // but keeps its shared mark.
                status._shared = s._shared;
                break;
            }
            m_statuses.push_back(status);
        }
    }
}

void GlobalAchievementsMediator::_initAfterEvents() {
    // Comes before the models, because each of them is restored with the training its category has
    // in progress.
    o_readStatuses();
    m_models.clear();
    m_models.push_back(std::make_unique<GAchLogic>(m_globalAchievements, m_wallClock));
    m_models.push_back(std::make_unique<GAchLogicList>(m_globalAchievements, m_wallClock));
    m_models.push_back(std::make_unique<GAchMemory>(m_globalAchievements, m_wallClock));
    m_models.push_back(std::make_unique<GAchMemoryList>(m_globalAchievements, m_wallClock));
    for (const auto& model : m_models) {
        IGAchMediator* m = model.get();
        // Connected before the restore, so a completion signalled while restoring would already
        // reach o_completed.
        m->_getSignalAchievementCompleted().add([this, m](const std::string& id) { o_completed(*m, id); });
        const std::optional<std::string> inProgress = _getAchievemetProgressByCategory(m->_getCategory());
        const platform::Value* stored = m_playerProfile._getCustomObject(m->_getCategory());
        // Without a stored object the model starts afresh on the training in progress, or gets
        // ACHIEVEMENT_DONE when the category has none. A stored object holds counts but no
        // training id, so the id is passed along with it.
        if (!stored) m->_setNewObjective(inProgress.value_or(GlobalAchievements::ACHIEVEMENT_DONE));
        else m->_setAchievementProgress(*stored, inProgress);
    }
    if (!o_activationCheck()) SIGNAL_HIDE_ACHIEVEMENTS_BUTTONS.dispatch();
}

// Works as a latch: once m_active is set, later calls return true without touching the profile or
// signalling again. A count of 29 returns false, 30 activates. The show count as it was before the
// raise decides the argument: 0 sends true, 1 or more sends false.
bool GlobalAchievementsMediator::o_activationCheck() {
    if (m_active) return true;
    if (m_playerProfile._getLevelCompletedCounter() < SHOW_FROM_LEVEL) return false;
    m_active = true;
    const std::int32_t shown = m_playerProfile._getPlayerActionTimes(ACTION_FIRST_TIME_SHOW);
    m_playerProfile._setPlayerActionTimes(ACTION_FIRST_TIME_SHOW, shown + 1);
    SIGNAL_SHOW_ACHIEVEMENTS_BUTTONS.dispatch(shown == 0);
    return true;
}

void GlobalAchievementsMediator::_levelCompleted(const std::string& levelID, const std::string& oldAchievements,
                                                 const std::string& newAchievements, bool buyable,
                                                 bool victoryCurrent, bool victoryFirstTimes, bool victoryAllTime,
                                                 const std::optional<std::vector<std::int32_t>>& addGold,
                                                 bool worldCompleted, bool worldCompletedFirstTime,
                                                 bool showCollectButton, std::int32_t tryToComleted,
                                                 std::int32_t completedTimes) {
    // The fields are filled by position, so this order must follow the struct's. Several
    // neighbours are bools, and a swapped pair would still compile.
    _levelCompleted(GAchLevelResult{levelID, oldAchievements, newAchievements, buyable, victoryCurrent,
                                    victoryFirstTimes, victoryAllTime, addGold, worldCompleted,
                                    worldCompletedFirstTime, showCollectButton, tryToComleted, completedTimes});
}

void GlobalAchievementsMediator::_levelCompleted(const GAchLevelResult& result) {
    // The check runs before the result is used, so the level that brings the count to 30 activates
    // the trainings and is counted itself.
    if (!o_activationCheck() || m_models.empty()) return;
    for (const auto& model : m_models) {
        model->_levelCompleted(result);
        o_storeProgress(*model);
    }
}

// The order matters. The finished training is closed before its successor opens, so the chain does
// not show both in progress. The model gets its new objective before its progress is stored, so
// the profile receives the new training's count. The signal goes last, when listeners already find
// the successor open.
void GlobalAchievementsMediator::o_completed(IGAchMediator& model, const std::string& achievementId) {
    o_setState(achievementId, GAchStatus::STATE_COMPLETED);
    if (std::optional<std::string> next = m_globalAchievements._getNextAchievements(achievementId)) {
        o_setState(*next, GAchStatus::STATE_PROGRESS);
        model._setNewObjective(*next);
    } else {
        model._setNewObjective(GlobalAchievements::ACHIEVEMENT_DONE);
    }
    o_storeProgress(model);
    SIGNAL_ACHIEVEMENT_COMPLETED.dispatch(achievementId);
}

void GlobalAchievementsMediator::_achievementShared(const std::string& achievementId) {
    GAchStatus* status = o_status(achievementId);
    if (!status) return;
    status->_shared = true;
    // Sets the state to its own value just to write the record, now with the shared flag, to the
    // profile. The optional holds a value here, since m_statuses starts out locked and takes over
    // known states only.
    o_setState(achievementId, *status->_state);
}

GAchStatus* GlobalAchievementsMediator::o_status(const std::string& achievementId) {
    for (GAchStatus& s : m_statuses)
        if (s._achievementId == achievementId) return &s;
    return nullptr;
}

void GlobalAchievementsMediator::o_setState(const std::string& achievementId, const std::string& state) {
    GAchStatus* status = o_status(achievementId);
    if (!status) return;
    status->_state = state;
    // A training that reads as locked by default may have no record in the profile. It is pushed
    // on its first change and updated on later ones, so the id does not get a second record.
    bool stored = false;
    for (const platform::Value& entry : m_playerProfile._globalAchievementsGet())
        stored |= GAchStatus::_getGAchStatus(entry)._achievementId == achievementId;
    if (stored) m_playerProfile._globalAchievementsUpdate(achievementId, *status);
    else m_playerProfile._globalAchievementsPush(*status);
}

void GlobalAchievementsMediator::o_storeProgress(const IGAchMediator& model) {
    // The category name is the key under which _initAfterEvents looks for the progress at the next
    // start.
    m_playerProfile._addCustomObject(model._getCategory(), model._getAchievementProgress());
}

const GAchStatus* GlobalAchievementsMediator::_getAchievemetnStatus(const std::string& achievementId) const {
    for (const GAchStatus& s : m_statuses)
        if (s._achievementId == achievementId) return &s;
    return nullptr;
}

std::vector<const GAchStatus*> GlobalAchievementsMediator::_getAchievemetStatusesByCategory(
    const std::string& categoryId) const {
    std::vector<const GAchStatus*> out;
    for (const std::string& id : m_globalAchievements._getAchievementsIdsByCategory(categoryId))
        if (const GAchStatus* s = _getAchievemetnStatus(id)) out.push_back(s);
    return out;
}

std::optional<std::string> GlobalAchievementsMediator::_getAchievemetProgressByCategory(
    const std::string& categoryId) const {
    for (const GAchStatus* s : _getAchievemetStatusesByCategory(categoryId))
        if (s->_state == GAchStatus::STATE_PROGRESS) return s->_achievementId;
    return std::nullopt;
}

IGAchMediator* GlobalAchievementsMediator::_getAchievementModel(const std::string& achievementId) const {
    const std::string category = m_globalAchievements._getAchievementCategory(achievementId);
    for (const auto& model : m_models)
        if (model->_getCategory() == category) return model.get();
    return nullptr;
}

}  // namespace morvi::achievements
