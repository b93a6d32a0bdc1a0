/*
 * Turns a numeric sound id into a sound name in two steps: the constructor fills the id table, and
 * _getSoundID draws one name from the id's list. The table is protected, so a derived constructor
 * can replace lists once this one has run; lookups then see the replaced lists without further
 * code.
 */
#include "soundEngine/defs/SoundFactory.h"

#include <utility>

#include "soundEngine/defs/SoundNames.h"

namespace morvi::soundEngine {

SoundFactory::SoundFactory(Random random) : m_random(std::move(random)) {
    using N = SoundNames;
    // Ids with a single name give the same sound each time; the two fish ids and LEVEL_START vary.
    // The number 9 has no entry, so looking it up gives an empty string.
    m_animations = {
        {COMBO_VOICE_1, {N::combo1Voice_classic}},
        {COMBO_VOICE_2, {N::combo2Voice_classic}},
        {COMBO_VOICE_3, {N::combo3Voice_classic}},
        {FISH_EXPLOSION, {N::fishExplosion1_classic, N::fishExplosion2_classic, N::fishExplosion3_classic}},
        {FISH_GLOW_UP, {N::fishGrow1_classic, N::fishGrow2_classic, N::fishGrow3_classic}},
        {EMPTY, {N::empty}},
        {ACHIEVEMENT_GAIN_1, {N::achievementGain1}},
        {SUPERWEAPON_1, {N::boost1}},
        {SUPERWEAPON_2, {N::boost2}},
        {SUPERWEAPON_UNLOCKED, {N::boostUnlocked}},
        {BUY, {N::buy}},
        {COMBOMETER_DOWN, {N::comboMeterDown}},
        {COMBOMETER_UP, {N::comboMeterUp}},
        {COMBOMETER_GAIN_GOLD_FISH, {N::goldFishGainComboMeter}},
        {LEVEL_COMPLETED, {N::levelCompleted}},
        {LEVEL_FAILED, {N::levelFailed}},
        {LEVEL_START, {N::levelStart, N::levelStart2}},
        {FIREWORKS, {N::fireworks}},
        {ACHIEVEMENT_GOLD_FISH_GAIN, {N::achievementGoldFishGain}},
        {BOOST_START_DRAG, {N::boostStartDrag}},
        {BUTTON_CLICK, {N::buttonClick}},
        {LEADERBOARD_OPEN, {N::leaderboardOpen}},
        {LIFE_WARNING, {N::lifeWarning}},
        {NO_GOLD, {N::noGold}},
        {SKIN_ACTIVATED, {N::skinActivated}},
        {SKIN_BUY, {N::skinBuy}},
        {COMBO_VOICE_4, {N::combo4Voice_classic}},
        {SUPERWEAPON_3_START, {N::boost3_start}},
        {SUPERWEAPON_3_EXPLOSION, {N::boost3_explostion}},
        {ACHIEVEMENT_GAIN_2, {N::achievementGain2}},
        {ACHIEVEMENT_GAIN_3, {N::achievementGain3}},
    };
}

std::string SoundFactory::_getSoundID(std::int32_t id) const {
    const auto it = m_animations.find(id);
    if (it == m_animations.end() || it->second.empty()) return {};
    const std::vector<std::string>& names = it->second;
    // Without a random source the first name is taken.
    const double r = m_random ? m_random() : 0;
    // With 3 names, 0.5 gives 1.5 and so index 1, and 0.99 gives 2.97 and so index 2. Zero,
    // negative values and NaN fail the test and give index 0.
    std::size_t index = r > 0 ? static_cast<std::size_t>(static_cast<double>(names.size()) * r) : 0;
    // A source that gives 1 or more still picks a listed name.
    if (index >= names.size()) index = names.size() - 1;
    return names[index];
}

}  // namespace morvi::soundEngine
