/*
 * Makes profile tests repeatable by giving each profile a fixed clock and, unless a test passes
 * its own, a fixed draw, then turns the signals it sends into text that can be compared.
 * emptyProfile starts from seven null sections, while firstRunProfile runs the real first-run
 * setup over a Tree. A SignalLog is attached to a profile that already exists, so it sees only
 * what happens after that, and take hands over the lines gathered since the last call.
 */
#pragma once
// Shared pieces of the profile tests: a fixed clock and draw, a profile over
// empty sections, the shipped tree with its id database, a recorder of every
// profile signal, and access to the profile's private steps.

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "loaders/MainDataBase.h"
#include "playerProfile/PlayerProfile.h"
#include "support/LevelTreeFixture.h"

namespace morvi::playerProfile {

// The friend the profile names for its tests.
class PlayerProfileTestAccess {
public:
    static void setWorldStats(PlayerProfile& p, const std::string& worldId, std::int32_t levels) {
        p._setWorldStats(worldId, levels);
    }
    // SignalLog reaches this signal through here because the profile does not make it public. The
    // reference is needed so that listeners land on the profile's own signal.
    static platform::Signal<bool>& rateUsNeverSignal(PlayerProfile& p) { return p.SIGNAL_GLOBAL_RATE_US_NEVER_CHANGED; }
};

}  // namespace morvi::playerProfile

namespace profiletest {

using morvi::platform::Value;
using morvi::playerProfile::PlayerProfile;

// Milliseconds since 1970: 20819 days of 86400000 ms each.
constexpr double NOW = 1798761600000.0;  // 2027-01-01 00:00 UTC

inline std::unique_ptr<PlayerProfile> emptyProfile(PlayerProfile::Random random = [] { return 0.5; }) {
    auto p = std::make_unique<PlayerProfile>([] { return NOW; }, std::move(random));
    // Null for every section means no stored data, so getters answer with their defaults until
    // something is set.
    p->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return p;
}

// The shipped tree and its id database, built once per test that asks.
struct Tree {
    // The database is built from categories, so categories must stay declared first: members are
    // initialised in declaration order.
    morvi::loaders::CategoryList categories = morvi::testsupport::LevelTreeFixture::build();
    morvi::loaders::MainDataBase database{categories};
};

inline std::unique_ptr<PlayerProfile> firstRunProfile(const Tree& tree) {
    return PlayerProfile::_getDefaultPlayerProfile(
        tree.database, tree.categories, [] { return NOW; }, [] { return 0.5; });
}

// World and level numbers start at 0: levelId(3, 7) gives classic/world_3/level_7.
inline std::string levelId(int world, int level) {
    return "classic/world_" + std::to_string(world) + "/level_" + std::to_string(level);
}
inline std::string worldId(int world) { return "classic/world_" + std::to_string(world); }

// Fixes one text form per argument type. A bool would otherwise print as 1 or 0, and a time such
// as 1798761600000.0 as 1.79876e+12, so floating values go through long long, which also drops any
// fraction. A Value shows only whether it is null.
template <class T>
void put(std::ostringstream& out, const T& v) {
    if constexpr (std::is_same_v<std::decay_t<T>, bool>)
        out << (v ? "true" : "false");
    else if constexpr (std::is_same_v<std::decay_t<T>, Value>)
        out << (v.isNull() ? "null" : "value");
    else if constexpr (std::is_floating_point_v<std::decay_t<T>>)
        out << static_cast<long long>(v);
    else
        out << v;
}

// Every dispatch of the profile's signals as "NAME(arg,arg)", in order.
class SignalLog {
public:
    // Each label is the text that tests compare against, so renaming one breaks them. A signal
    // missing from this list goes unrecorded, so a new one needs a line here.
    explicit SignalLog(PlayerProfile& p) {
        listen(p.SIGNAL_PLAYER_SOFT_CURRENCY_CHANGE, "SOFT_CURRENCY");
        listen(p.SIGNAL_PLAYER_LAST_LEVEL_PLAYED, "LAST_LEVEL_PLAYED");
        listen(p.SIGNAL_PLAYER_NICK_NAME_CHANGED, "NICK_NAME");
        listen(p.SIGNAL_PLAYER_ACTION_INCREMENT, "ACTION_INCREMENT");
        listen(p.SIGNAL_PLAYER_LAST_DAILY_BONUS_DATE, "DAILY_BONUS_DATE");
        listen(p.SIGNAL_PLAYER_LASET_READY_TO_BUY_LEVEL_CHANGED, "READY_TO_BUY_LEVEL");
        listen(p.SIGNAL_PLAYER_LAST_SESSION_REFRESH_TABLE_DATE_CHANGED, "REFRESH_TABLE_DATE");
        listen(p.SIGNAL_PLAYER_LAST_SESSION_GOLD_FISH_CHANGED, "LAST_SESSION_GOLD_FISH");
        listen(p.SIGNAL_PLAYER_NEXT_DAILY_BONUS_VALUER_CHANGED, "DAILY_BONUS_VALUE");
        listen(p.SIGNAL_LEVEL_STATUS_CHANGED, "LEVEL_STATUS");
        listen(p.SIGNAL_LEVEL_ACHIEVEMENTS_CHANGED, "LEVEL_ACHIEVEMENTS");
        listen(p.SIGNAL_LEVEL_TRY_TO_COMPLETED_CHANGED, "LEVEL_TRY");
        listen(p.SIGNAL_LEVEL_PLAYED_TIMES_CHANGED, "LEVEL_PLAYED_TIMES");
        listen(p.SIGNAL_LEVEL_COMPLETED_COUNTER_CHANGED, "LEVEL_COMPLETED_COUNTER");
        listen(p.SIGNAL_WORLD_STATUS_CHANGED, "WORLD_STATUS");
        listen(p.SIGNAL_WORLD_GOLD_FISHIES_CHANGED, "WORLD_GOLD_FISHIES");
        listen(p.SIGNAL_WORLD_STARS_CHANGED, "WORLD_STARS");
        listen(p.SIGNAL_WORLD_LEVELS_COMPLETED_CHANGED, "WORLD_LEVELS_COMPLETED");
        listen(p.SIGNAL_WORLD_LEVELS_TOTAL_CHANGED, "WORLD_LEVELS_TOTAL");
        listen(p.SIGNAL_WORLD_GLOBAL_GOLD_FISHIES_TOTAL_CHANGED, "GLOBAL_GOLD_FISHIES_TOTAL");
        listen(p.SIGNAL_WORLD_GLOBAL_FIESHIES_CHANGED, "GLOBAL_GOLD_FISHIES");
        listen(p.SIGNAL_WORLD_STARS_TOTAL, "WORLD_STARS_TOTAL");
        listen(p.SIGNAL_WORLD_GOLD_FISIES_TOTAL, "WORLD_GOLD_FISHIES_TOTAL");
        listen(p.SIGNAL_GLOBAL_PAYMENT_CHANGED, "PAYMENT");
        listen(p.SIGNAL_GLOBAL_RATE_US_CHANGED, "RATE_US");
        listen(p.SIGNAL_GLOBAL_RATE_US_TIMES_LATER_CHANGED, "RATE_US_LATER");
        listen(p.SIGNAL_GLOBAL_TIME_FIRST_RUN, "TIME_FIRST_RUN");
        listen(p.SIGNAL_GLOBAL_APPLICATION_STARTS, "APPLICATION_STARTS");
        listen(p.SIGNAL_GLOBAL_OFFER_LAST_TIME, "OFFER_LAST_TIME");
        listen(morvi::playerProfile::PlayerProfileTestAccess::rateUsNeverSignal(p), "RATE_US_NEVER");
        listen(p.SIGNAL_SKIN_STATUS_CHANGED, "SKIN_STATUS");
        listen(p.SIGNAL_SKIN_ACTIVATED_CHANGED, "SKIN_ACTIVATED");
        listen(p.SIGNAL_VERSION, "VERSION");
        listen(p.SIGNAL_UPDATE_VERSION_PROFILE_CHANGED, "UPDATE_VERSION");
        listen(p.SIGNAL_LEADER_BOARD_DATA_CHANGED, "LEADER_BOARD");
        listen(p.SIGNAL_PLAYER_PROFILE_CHANGED, "CHANGED");
        listen(p.SIGNAL_SAVE_LOCAL_STORAGE_IMMEDIATELY, "SAVE_NOW");
        listen(p.SIGNAL_SETTINGS_SOUND_MODEL, "SOUND_MODEL");
    }

    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

private:
    template <class... Args>
    void listen(morvi::platform::Signal<Args...>& signal, std::string name) {
        // The listener keeps a pointer to this log and is not removed again. The profile must send
        // nothing after the log is gone, and the log must stay where it was built while in use.
        signal.add([this, name](Args... args) {
            std::ostringstream out;
            out << name << '(';
            // The fold runs left to right and this flag turns false after the first argument, so
            // commas stand only between arguments: two arguments give
            // WORLD_STARS_TOTAL(classic/world_2,135), none gives CHANGED().
            bool first = true;
            ((out << (first ? "" : ","), put(out, args), first = false), ...);
            out << ')';
            m_lines.push_back(out.str());
        });
    }

    std::vector<std::string> m_lines;
};

}  // namespace profiletest
