/*
 * Gives the training tests a ready profile, a restartable mediator and builders for results and
 * stored progress. A test constructs Rules, may seed the profile with counter() and sprint(), and
 * then calls start(), before which there is no mediator and state() must not be used. The profile
 * outlives each mediator, so a second start() shows what was really stored.
 */
#pragma once
// A profile as the migration leaves it for the trainings, the rules over
// it on the headless runtime's clock, and what the rules signal.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "achievements/GlobalAchievementsMediator.h"
#include "achievements/GAchSpritCounterModel.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/PlayerProfile.h"

namespace trainingstest {

using namespace morvi;
using achievements::GAchLevelResult;
using achievements::GAchSpritCounterModel;
using achievements::GlobalAchievementsMediator;
using platform::Value;
using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;

// Milliseconds, as a double to mix with wallClock() times; advanceTime() calls cast the product to
// an integer.
inline constexpr double HOUR = 3600000;

// A profile as the migration leaves it: the first training of each chain in
// progress, the marker seen, the first-show counter at 0.
struct Rules {
    // The default of 30 is just enough for the trainings to be active at start(); 29 leaves them
    // off.
    explicit Rules(std::int32_t levelsCompleted = 30) {
        // The clock callback holds this, so a Rules object must stay where it was built. The
        // second callback is constant, which keeps runs repeatable.
        profile = std::make_unique<playerProfile::PlayerProfile>([this] { return runtime.wallClock(); },
                                                                  [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const GlobalAchievements table;
        for (const std::string* c : {&GlobalAchievements::CATEGORY_MEMORY, &GlobalAchievements::CATEGORY_MEMORY_LIST,
                                     &GlobalAchievements::CATEGORY_LOGIC, &GlobalAchievements::CATEGORY_LOGIC_LIST}) {
            // The table lists ids in chain order, so index 0 is the training that opens first.
            const auto ids = table._getAchievementsIdsByCategory(*c);
            for (std::size_t i = 0; i < ids.size(); ++i)
                profile->_globalAchievementsPush(
                    GAchStatus(ids[i], *c, i == 0 ? GAchStatus::STATE_PROGRESS : GAchStatus::STATE_LOCK, false));
        }
        profile->_setPlayerActionTimes(GlobalAchievementsMediator::ACTION_FIRST_TIME_SHOW, 0);
        profile->_setLevelCompletedCounter(levelsCompleted);
    }
    // A new run over the same profile.
    GlobalAchievementsMediator& start() {
        // Recordings start empty, so expectations after start() concern this run alone.
        shows.clear();
        hides = 0;
        completed.clear();
        rules = std::make_unique<GlobalAchievementsMediator>(*profile, [this] { return runtime.wallClock(); });
        rules->SIGNAL_SHOW_ACHIEVEMENTS_BUTTONS.add([this](bool first) { shows.push_back(first); });
        rules->SIGNAL_HIDE_ACHIEVEMENTS_BUTTONS.add([this] { ++hides; });
        rules->SIGNAL_ACHIEVEMENT_COMPLETED.add([this](const std::string& id) { completed.push_back(id); });
        // Comes after the signals are connected, because the show or hide signal is already sent
        // from inside this call.
        rules->_initAfterEvents();
        return *rules;
    }
    static GAchLevelResult win(const std::string& rank, std::int32_t restarts, bool first = true) {
        GAchLevelResult r;
        r.levelID = "classic/world_0/level_1";
        // A repeated win differs in two fields: an earlier rank is present and victoryFirstTimes
        // is false. victoryCurrent stays true.
        r.oldAchievements = first ? "none" : "ach2";
        r.newAchievements = rank;
        r.victoryCurrent = true;
        r.victoryFirstTimes = first;
        r.victoryAllTime = true;
        r.tryToComleted = restarts;
        r.completedTimes = 1;
        return r;
    }
    // Dereferences without a check, so the id must be a known training.
    std::string state(const std::string& id) const { return *rules->_getAchievemetnStatus(id)->_state; }
    std::int32_t storedCount(const std::string& category) const {
        const Value* v = profile->_getCustomObject(category);
        // -1 stands for no stored object as well as for a count that is not readable, which keeps
        // both apart from a real 0.
        return v ? v->operator[]("_count").asInt(-1) : -1;
    }
    // The sum of a stored sprint list; -1 when there is none.
    std::int32_t storedSprint(const std::string& category) const {
        const Value* v = profile->_getCustomObject(category);
        // An empty list passes this check and sums to 0.
        if (!v || !v->isList()) return -1;
        std::int32_t sum = 0;
        for (const Value& b : v->items()) sum += b["_count"].asInt();
        return sum;
    }

    // Declared before the profile and the mediator, so it is destroyed after them; both read its
    // clock.
    platform::HeadlessRuntime runtime;
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    std::unique_ptr<GlobalAchievementsMediator> rules;
    // One entry per signal in order: the size tells how often, the value whether it was the first
    // time.
    std::vector<bool> shows;
    int hides = 0;
    std::vector<std::string> completed;
};

// Accepts any number, including negative and huge ones, so tests can also store unusable counts.
inline Value counter(std::int32_t n) {
    Value v = Value::map();
    v.entries()["_count"] = Value(n);
    return v;
}

// Pairs are count and start time in milliseconds, oldest day first. Going through the model's own
// toValue keeps the stored shape the same as the real one.
inline Value sprint(const std::vector<std::pair<std::int32_t, double>>& buckets) {
    GAchSpritCounterModel::List list;
    for (auto [count, start] : buckets) list.emplace_back(count, start);
    return GAchSpritCounterModel::toValue(list);
}


}  // namespace trainingstest
