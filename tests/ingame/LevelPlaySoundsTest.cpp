/*
 * Plays a sound by its factory id through the interface that the level play uses and checks that
 * the request ends in the rig's sound model, which turns two requests at the same instant into one
 * play.
 */
#include <gtest/gtest.h>

#include "ingame/LevelPlaySounds.h"
#include "soundEngine/SoundRig.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::ingame::test {
namespace {

using soundEngine::SoundFactory;

TEST(LevelPlaySounds, PlaysByIdGoThroughTheModelsGate) {
    soundtest::SoundRig rig;
    rig.add("combo1Voice_classic", 2000);
    rig.init();
    const SoundFactory table([] { return 0.0; });
    rig.model._setFactory(&table);
    LevelPlaySounds sounds;
    engine::ISoundModel& levelPlay = sounds;
    levelPlay._playSoundFromFactoryID(SoundFactory::COMBO_VOICE_1);
    levelPlay._playSoundFromFactoryID(SoundFactory::COMBO_VOICE_1);
    // The count is read before the runtime steps, so no time has passed between the two requests.
    EXPECT_EQ(rig.model._getPlayedCount(), 1);
    rig.runtime.step();
    EXPECT_TRUE(rig.isPlaying("combo1Voice_classic"));
}

}  // namespace
}  // namespace morvi::ingame::test
