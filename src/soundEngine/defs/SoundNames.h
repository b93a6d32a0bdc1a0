/*
 * Holds the string keys that the sound factories put into their tables and hand out for numeric
 * ids. The constants are inline, so the files that include them share one string object per name.
 * They are built during static initialisation, so code that copies them, such as a factory
 * constructor, should run after that.
 */
#pragma once
// The names under which the effect sounds are known in the sound database.

#include <string>

namespace morvi::soundEngine {

class SoundNames {
public:
    // The combo voices have one id each, so the caller picks the step and chance plays no part.
    static inline const std::string combo1Voice_classic = "combo1Voice_classic";
    static inline const std::string combo2Voice_classic = "combo2Voice_classic";
    static inline const std::string combo3Voice_classic = "combo3Voice_classic";
    // Its id is 27, apart from the ids 0 to 2 of the first three, so it can't be reached by
    // counting on from them.
    static inline const std::string combo4Voice_classic = "combo4Voice_classic";
    // The three variants share the id FISH_EXPLOSION and are drawn at random; a skin that sets no
    // list of its own keeps them.
    static inline const std::string fishExplosion1_classic = "fishExplosion1_classic";
    static inline const std::string fishExplosion2_classic = "fishExplosion2_classic";
    static inline const std::string fishExplosion3_classic = "fishExplosion3_classic";
    // These stand in the table under FISH_GLOW_UP, although the names say grow.
    static inline const std::string fishGrow1_classic = "fishGrow1_classic";
    static inline const std::string fishGrow2_classic = "fishGrow2_classic";
    static inline const std::string fishGrow3_classic = "fishGrow3_classic";
    // The alien table puts these six in place of the classic fish sounds.
    static inline const std::string fishExplosion1_alien = "fishExplosion1_alien";
    static inline const std::string fishExplosion2_alien = "fishExplosion2_alien";
    static inline const std::string fishExplosion3_alien = "fishExplosion3_alien";
    static inline const std::string fishGrow1_alien = "fishGrow1_alien";
    static inline const std::string fishGrow2_alien = "fishGrow2_alien";
    static inline const std::string fishGrow3_alien = "fishGrow3_alien";
    static inline const std::string fishExplosion1_poop = "fishExplosion1_poop";
    static inline const std::string fishExplosion2_poop = "fishExplosion2_poop";
    static inline const std::string fishExplosion3_poop = "fishExplosion3_poop";
    static inline const std::string fishGrow1_poop = "fishGrow1_poop";
    static inline const std::string fishGrow2_poop = "fishGrow2_poop";
    static inline const std::string fishGrow3_poop = "fishGrow3_poop";
    // A fourth variant, which the other skins lack: each name in this list is drawn with a chance
    // of 1 in 4 instead of 1 in 3.
    static inline const std::string fishGrow4_poop = "fishGrow4_poop";
    static inline const std::string fishExplosion1_candy = "fishExplosion1_candy";
    static inline const std::string fishExplosion2_candy = "fishExplosion2_candy";
    static inline const std::string fishExplosion3_candy = "fishExplosion3_candy";
    static inline const std::string fishGrow1_candy = "fishGrow1_candy";
    static inline const std::string fishGrow2_candy = "fishGrow2_candy";
    static inline const std::string fishGrow3_candy = "fishGrow3_candy";
    static inline const std::string fishExplosion1_shape = "fishExplosion1_shape";
    static inline const std::string fishExplosion2_shape = "fishExplosion2_shape";
    static inline const std::string fishExplosion3_shape = "fishExplosion3_shape";
    static inline const std::string fishGrow1_shape = "fishGrow1_shape";
    static inline const std::string fishGrow2_shape = "fishGrow2_shape";
    static inline const std::string fishGrow3_shape = "fishGrow3_shape";
    // The text is the word itself, not an empty string, so it differs from what _getSoundID
    // returns for an unknown id.
    static inline const std::string empty = "empty";
    // The three gains are separate ids (6, 30 and 31), not random variants of one.
    static inline const std::string achievementGain1 = "achievementGain1";
    static inline const std::string achievementGain2 = "achievementGain2";
    static inline const std::string achievementGain3 = "achievementGain3";
    // Kept under id 19, while the combo meter's gold fish sound has id 14.
    static inline const std::string achievementGoldFishGain = "achievementGoldFishGain";
    static inline const std::string mineExplosion = "mineExplosion";
    static inline const std::string boost1 = "boost1";
    static inline const std::string boost2 = "boost2";
    static inline const std::string boost3_start = "boost3_start";
    // The spelling is part of the key, so a change here has to be matched by the name in the sound
    // database.
    static inline const std::string boost3_explostion = "boost3_explostion";
    static inline const std::string boostUnlocked = "boostUnlocked";
    static inline const std::string boostStartDrag = "boostStartDrag";
    static inline const std::string buttonClick = "buttonClick";
    static inline const std::string buy = "buy";
    static inline const std::string comboMeterDown = "comboMeterDown";
    static inline const std::string comboMeterUp = "comboMeterUp";
    static inline const std::string goldFishGainComboMeter = "goldFishGainComboMeter";
    static inline const std::string levelCompleted = "levelCompleted";
    static inline const std::string levelFailed = "levelFailed";
    // Shares the id LEVEL_START with levelStart2, so either one may open a level.
    static inline const std::string levelStart = "levelStart";
    static inline const std::string levelStart2 = "levelStart2";
    static inline const std::string leaderboardOpen = "leaderboardOpen";
    static inline const std::string lifeWarning = "lifeWarning";
    static inline const std::string noGold = "noGold";
    static inline const std::string goldAdd = "goldAdd";
    static inline const std::string skinActivated = "skinActivated";
    static inline const std::string skinBuy = "skinBuy";
    static inline const std::string fireworks = "fireworks";
    static inline const std::string mineUp = "mineUp";
};

}  // namespace morvi::soundEngine
