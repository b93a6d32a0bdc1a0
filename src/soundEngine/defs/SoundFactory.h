#pragma once
// A skin's sound table: a numeric sound id, named by meaning, to one of its
// sound names, picked at random. This base table holds the classic set; a
// skin's table replaces some of its lists in its constructor.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvi::soundEngine {

class SoundFactory {
public:
    // Uniform in [0, 1): the runtime's random numbers.
    using Random = std::function<double()>;

    static constexpr std::int32_t COMBO_VOICE_1 = 0;
    static constexpr std::int32_t COMBO_VOICE_2 = 1;
    static constexpr std::int32_t COMBO_VOICE_3 = 2;
    static constexpr std::int32_t FISH_EXPLOSION = 3;
    static constexpr std::int32_t FISH_GLOW_UP = 4;
    static constexpr std::int32_t EMPTY = 5;
    static constexpr std::int32_t ACHIEVEMENT_GAIN_1 = 6;
    static constexpr std::int32_t SUPERWEAPON_1 = 7;
    static constexpr std::int32_t SUPERWEAPON_2 = 8;
    static constexpr std::int32_t SUPERWEAPON_UNLOCKED = 10;
    static constexpr std::int32_t BUY = 11;
    static constexpr std::int32_t COMBOMETER_DOWN = 12;
    static constexpr std::int32_t COMBOMETER_UP = 13;
    static constexpr std::int32_t COMBOMETER_GAIN_GOLD_FISH = 14;
    static constexpr std::int32_t LEVEL_COMPLETED = 15;
    static constexpr std::int32_t LEVEL_FAILED = 16;
    static constexpr std::int32_t LEVEL_START = 17;
    static constexpr std::int32_t FIREWORKS = 18;
    static constexpr std::int32_t ACHIEVEMENT_GOLD_FISH_GAIN = 19;
    static constexpr std::int32_t BOOST_START_DRAG = 20;
    static constexpr std::int32_t BUTTON_CLICK = 21;
    static constexpr std::int32_t LEADERBOARD_OPEN = 22;
    static constexpr std::int32_t LIFE_WARNING = 23;
    static constexpr std::int32_t NO_GOLD = 24;
    static constexpr std::int32_t SKIN_ACTIVATED = 25;
    static constexpr std::int32_t SKIN_BUY = 26;
    static constexpr std::int32_t COMBO_VOICE_4 = 27;
    static constexpr std::int32_t SUPERWEAPON_3_START = 28;
    static constexpr std::int32_t SUPERWEAPON_3_EXPLOSION = 29;
    static constexpr std::int32_t ACHIEVEMENT_GAIN_2 = 30;
    static constexpr std::int32_t ACHIEVEMENT_GAIN_3 = 31;

    explicit SoundFactory(Random random);
    virtual ~SoundFactory() = default;

    // One of the id's names, each equally likely; empty for an id without a list.
    std::string _getSoundID(std::int32_t id) const;

protected:
    std::unordered_map<std::int32_t, std::vector<std::string>> m_animations;

private:
    Random m_random;
};

}  // namespace morvi::soundEngine
