/*
 * Plays effects and voices through the sound model and checks the repeat gate, the limit of 20
 * effects, ducking under a voice, the modes and pausing. Two views are compared: effectsOut()
 * counts elements taken from the pool and changes within the call, while the audio device's
 * channels open in the next frame's update. Sounds are normally added before init() and requested
 * after it. The last three tests leave the model out and update pool elements by hand, moving the
 * clock themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SoundRig.h"
#include "platform/data/IllegalOperationError.h"
#include "soundEngine/core/PoolSound.h"
#include "soundEngine/core/SoundEngine.h"
#include "soundEngine/core/layers/LayerSoundClassic.h"
#include "soundEngine/core/layers/LayerVoiceover.h"
#include "soundEngine/defs/SoundFactory.h"
#include "support/Joined.h"

using morvi::platform::IllegalOperationError;
using morvi::soundEngine::LayerSound;
using morvi::soundEngine::LayerSoundClassic;
using morvi::soundEngine::LayerVoiceover;
using morvi::soundEngine::PoolSound;
using morvi::soundEngine::SoundElement;
using morvi::soundEngine::SoundFactory;
using morvi::soundEngine::SoundModel;
using morvi::soundtest::SoundRig;
using morvi::testsupport::joined;

namespace {

// Every id gives its first name.
SoundFactory firstNames() {
    return SoundFactory([] { return 0.0; });
}

}  // namespace

TEST(SoundEngineGuards, OneNameStartsOncePer120Ms) {
    struct Case {
        std::int64_t second;
        std::int32_t elements;
    };
    // The two cases sit on either side of the limit: a repeat after 119 ms is dropped, one after
    // exactly 120 ms plays.
    for (const Case c : {Case{119, 1}, Case{120, 2}}) {
        SCOPED_TRACE(c.second);
        SoundRig rig;
        rig.add("buttonClick", 5000);
        rig.init();
        rig.runUntil(1000);
        SoundModel::_playSound("buttonClick");
        // Sets the gap to the exact ms. runUntil stops at the first frame at or past its time, so
        // it could overshoot.
        rig.runtime.advanceTime(c.second);
        SoundModel::_playSound("buttonClick");
        EXPECT_EQ(rig.effectsOut(), c.elements);
        rig.runtime.step();
        EXPECT_EQ(rig.playing("buttonClick").size(), static_cast<std::size_t>(c.elements));
    }
}

// Asking by id also goes through the gate of the name that the id gives, and records its time
// there. Whichever way comes first, the second request 60 ms later is inside the 120 ms and opens
// no second channel.
TEST(SoundEngineGuards, PlayByIdAndByNameOfOneSoundStartItOnce) {
    for (const bool idFirst : {true, false}) {
        SCOPED_TRACE(idFirst);
        SoundRig rig;
        rig.add("boost3_explostion", 5000);
        rig.init();
        const SoundFactory table = firstNames();
        // Set before any request by id, since the table turns the id into the name to play.
        rig.model._setFactory(&table);
        rig.runUntil(1000);
        if (idFirst) {
            SoundModel::_playSoundFromFactoryID(SoundFactory::SUPERWEAPON_3_EXPLOSION);
            rig.runtime.advanceTime(60);
            SoundModel::_playSound("boost3_explostion");
        } else {
            SoundModel::_playSound("boost3_explostion");
            rig.runtime.advanceTime(60);
            SoundModel::_playSoundFromFactoryID(SoundFactory::SUPERWEAPON_3_EXPLOSION);
        }
        EXPECT_EQ(rig.model._getPlayedCount(), 1);
        rig.runtime.step();
        EXPECT_EQ(rig.playing("boost3_explostion").size(), 1u);
    }
}

// An id and a name have separate gates. A request that finds no sound closes the id's gate but
// leaves the name's open, so 50 ms later the id is still refused while the name plays.
TEST(SoundEngineGuards, MissingNameLeavesNoNameTimeButTheIdTimeStands) {
    SoundRig rig;
    rig.init();
    const SoundFactory table = firstNames();
    rig.model._setFactory(&table);
    rig.runUntil(1000);
    SoundModel::_playSoundFromFactoryID(SoundFactory::BUTTON_CLICK);
    EXPECT_EQ(rig.effectsOut(), 0);
    // The rig shares its database with the model, so a sound added after init() is found by later
    // requests.
    rig.add("buttonClick", 5000);
    rig.runtime.advanceTime(50);
    SoundModel::_playSoundFromFactoryID(SoundFactory::BUTTON_CLICK);
    EXPECT_EQ(rig.effectsOut(), 0) << "the id's gate time was recorded";
    SoundModel::_playSound("buttonClick");
    EXPECT_EQ(rig.effectsOut(), 1) << "no name gate time was recorded";
}

TEST(SoundEngineCap, TwentyFirstEffectDropsTheSmallestShareLeftNotTheOldest) {
    SoundRig rig;
    // The oldest is long; "short" has the smallest share still to play.
    rig.add("oldest", 20000);
    rig.add("short", 600);
    // Different names keep the repeat gate out of the way, and different lengths give different
    // shares left.
    for (int i = 0; i < 18; ++i) rig.add(joined("e", i), 3000 + 100 * i);
    rig.add("extra", 3000);
    rig.init();
    SoundModel::_playSound("oldest");
    rig.runUntil(50);
    SoundModel::_playSound("short");
    for (int i = 0; i < 18; ++i) SoundModel::_playSound(joined("e", i));
    // About 350 of the 600 ms of "short" are played, leaving some 42 percent. "e0" still has about
    // 88 percent of its 3000 ms and "oldest" 98 percent of its 20000.
    rig.runUntil(400);
    ASSERT_EQ(rig.audio.playing().size(), 20u);

    // The limit is applied inside this call: "short" loses its channel before any frame runs,
    // while "extra" has to wait for the next update to get one.
    SoundModel::_playSound("extra");
    EXPECT_FALSE(rig.isPlaying("short"));
    EXPECT_TRUE(rig.isPlaying("oldest"));
    EXPECT_EQ(rig.effectsOut(), 20);
    rig.runtime.step();
    EXPECT_TRUE(rig.isPlaying("extra"));
    EXPECT_EQ(rig.audio.playing().size(), 20u);
}

TEST(SoundEngineCap, EndedAndDroppedElementsGoBackToThePool) {
    SoundRig rig;
    for (int i = 0; i < 25; ++i) rig.add(joined("e", i), 100 + i);
    rig.init();
    // No frame runs between these requests, so none of the sounds can end in the meantime; the
    // limit alone brings 25 down to 20.
    for (int i = 0; i < 25; ++i) SoundModel::_playSound(joined("e", i));
    EXPECT_EQ(rig.effectsOut(), 20);
    EXPECT_EQ(rig.model._getSoundEngine()._getPool()._getSize(), 30) << "an empty pool grows by 10";
    // The longest lasts 124 ms, so by 500 ms all have ended by themselves, and ending must return
    // an element just as dropping does.
    rig.runUntil(500);
    EXPECT_EQ(rig.effectsOut(), 0);
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST(SoundEngineCap, NoFreeChannelDropsTheLowestAndRetries) {
    // Two channels for three sounds, so the device runs out long before the limit of 20 effects is
    // reached.
    SoundRig rig(2);
    for (const char* name : {"a", "b", "c"}) rig.add(name, 1000);
    rig.init();
    SoundModel::_playSound("a");
    rig.runUntil(100);
    SoundModel::_playSound("b");
    SoundModel::_playSound("c");
    // Two frames, because one can go on finding no channel and dropping an element, and the next
    // on starting the element that still waits. "a" has about 900 of 1000 ms left, the others
    // their whole length.
    rig.runtime.step();
    rig.runtime.step();
    // "a" had the least left: it made room, and the one left without a channel got it.
    EXPECT_FALSE(rig.isPlaying("a"));
    EXPECT_EQ(rig.audio.playing().size(), 2u);
    EXPECT_EQ(rig.effectsOut(), 2);
}

TEST(SoundEngineDuck, VoiceDucksEffectsAndMusicUntil150MsAfterItsEnd) {
    SoundRig rig;
    rig.add("effect", 10000);
    rig.add("voice", 2000);
    rig.init();
    rig.model._setMode(SoundModel::MODE_SOUND_MUSIC);
    std::vector<double> factors;
    // Collects the factors as they are sent, so the final check can show that 0.6 and 1 were sent
    // once each and not on every frame.
    rig.model._getSoundEngine().SIGNAL_AMBIENT_CHANGE.add([&](double f) { factors.push_back(f); });
    SoundModel::_playSound("effect");
    rig.runUntil(1000);
    ASSERT_DOUBLE_EQ(rig.volumeOf("effect"), 1);

    const std::int64_t t = rig.now();
    rig.model._getSoundEngine()._addVoice("voice");
    // The signal and the music volume change within _addVoice; the effect's channel follows in the
    // next update.
    EXPECT_EQ(factors, std::vector<double>{0.6});
    EXPECT_DOUBLE_EQ(rig.model._getMusicEngine()._getVolume(), 0.45 * 0.6);
    rig.runtime.step();
    EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), 0.6);
    EXPECT_DOUBLE_EQ(rig.volumeOf("voice"), 1) << "the voice itself is not ducked";
    // The duck ends at 2000 + 150 = 2150 ms. The loop stops when another 25 ms would reach that,
    // so frames in the last 150 ms, after the voice has ended, are checked too.
    while (rig.now() + 25 < t + 2150) {
        rig.runtime.step();
        ASSERT_DOUBLE_EQ(rig.volumeOf("effect"), 0.6) << rig.now() - t;
    }
    rig.runUntil(t + 2150);
    EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), 1);
    EXPECT_DOUBLE_EQ(rig.model._getMusicEngine()._getVolume(), 0.45);
    rig.runUntil(t + 3000);
    EXPECT_EQ(factors, (std::vector<double>{0.6, 1}));
}

TEST(SoundEngineDuck, NewVoiceReplacesTheCurrentAndOnlyMovesTheDuckEndLater) {
    SoundRig rig;
    rig.add("effect", 10000);
    rig.add("long", 2000);
    rig.add("short", 300);
    rig.init();
    SoundModel::_playSound("effect");
    rig.runUntil(1000);
    auto& engine = rig.model._getSoundEngine();
    // Sets the duck's end to about 1000 + 2000 + 150 = 3150 ms.
    engine._addVoice("long");
    rig.runUntil(1500);
    // Alone this voice would end the duck at about 1500 + 300 + 150 = 1950 ms. The later end is
    // kept, so the effect is still at 0.6 at 3100 and back at 1 by 3175.
    engine._addVoice("short");
    rig.runtime.step();
    EXPECT_FALSE(rig.isPlaying("long"));
    EXPECT_TRUE(rig.isPlaying("short"));
    rig.runUntil(3100);
    EXPECT_FALSE(rig.isPlaying("short"));
    EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), 0.6) << "the first voice's duck end stands";
    rig.runUntil(3175);
    EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), 1);
    // Voices come from the same pool as effects, so the one element out is the effect, which is
    // still playing.
    EXPECT_EQ(rig.effectsOut(), 1) << "both voices went back to the pool";
}

TEST(SoundEngineModes, VolumesByMode) {
    struct Case {
        std::string mode;
        double music;
        double effects;
    };
    // "loud" is not a known mode and gives the same volumes as soundAndMusic, which was set just
    // before it.
    for (const Case& c : {Case{"mute", 0, 0}, Case{"sound", 0, 1}, Case{"soundAndMusic", 0.45, 1},
                          Case{"loud", 0.45, 1}}) {
        SCOPED_TRACE(c.mode);
        SoundRig rig;
        rig.add("effect", 5000);
        rig.init();
        rig.model._setMode(SoundModel::MODE_SOUND_MUSIC);
        rig.model._setMode(c.mode);
        EXPECT_DOUBLE_EQ(rig.model._getMusicEngine()._getVolume(), c.music);
        SoundModel::_playSound("effect");
        rig.runtime.step();
        // When muted no channel opens, so volumeOf gives -1 rather than 0.
        EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), c.effects == 0 ? -1 : c.effects);
    }
}

TEST(SoundEngineModes, MuteStartsNothingAndTakesNoElement) {
    SoundRig rig;
    rig.add("effect", 5000);
    rig.add("voice", 5000);
    rig.init();
    SoundModel::_playSound("effect");
    rig.runtime.step();
    rig.model._setMode(SoundModel::MODE_MUTE);
    SoundModel::_playSound("effect");
    // After 200 ms the name's gate is open again, so it is the mute alone that stops the next
    // request.
    rig.runtime.advanceTime(200);
    SoundModel::_playSound("effect");
    rig.model._getSoundEngine()._addVoice("voice");
    EXPECT_EQ(rig.effectsOut(), 1);
    rig.runtime.step();
    // Counts starts since the beginning: the one from before the mute.
    EXPECT_EQ(rig.audio.playsStarted(), 1u);
    EXPECT_DOUBLE_EQ(rig.volumeOf("effect"), 0) << "what plays goes on at volume 0";
}

TEST(SoundEnginePause, EffectsResumeAtTheirPositions) {
    SoundRig rig;
    rig.add("early", 5000);
    rig.add("during", 5000);
    rig.init();
    auto& engine = rig.model._getSoundEngine();
    SoundModel::_playSound("early");
    rig.runUntil(1000);
    // Read with the clock standing still until the pause, so the resumed start must match it
    // exactly, without the time spent paused.
    const double position = rig.playing("early").at(0).position;
    engine._pause();
    EXPECT_TRUE(rig.audio.playing().empty());
    rig.runUntil(2000);
    // Asked for while paused: starts and plays as usual.
    SoundModel::_playSound("during");
    rig.runUntil(2500);
    EXPECT_TRUE(rig.isPlaying("during"));
    // Must touch only what the pause stopped. Treating "during" as paused too would give it a new
    // start at about 500 ms, or a second channel.
    engine._continue();
    rig.runtime.step();
    ASSERT_EQ(rig.playing("early").size(), 1u);
    EXPECT_DOUBLE_EQ(rig.playing("early")[0].startPosition, position);
    ASSERT_EQ(rig.playing("during").size(), 1u);
    EXPECT_DOUBLE_EQ(rig.playing("during")[0].startPosition, 0) << "it was never paused: from its beginning";
}

TEST(SoundElementFade, FadeInOfZeroEndsOnTheFirstUpdate) {
    SoundRig rig;
    // A pool of one element that does not grow, reading the rig's clock.
    PoolSound pool(1, 0, [&] { return rig.now(); });
    SoundElement* e = pool._getObject("x", rig.audio.makeSound(1000));
    e->_fadeIn(0);
    e->_play();
    // The clock has not moved since the fade was set, yet the volume is already the full 0.8: a
    // length of 0 counts as finished instead of being divided by.
    e->_update(0.8);
    ASSERT_TRUE(e->_hasChannel());
    EXPECT_DOUBLE_EQ(rig.audio.playing().at(0).volume, 0.8);
}

TEST(SoundElementFade, CompletingFadeOutEndsTheElementOnce) {
    SoundRig rig;
    PoolSound pool(1, 0, [&] { return rig.now(); });
    // The sound is far longer than the fade, so within this test the fade is what completes it.
    SoundElement* e = pool._getObject("x", rig.audio.makeSound(10000));
    int completed = 0;
    e->SIGNAL_COMPLETED.add([&](SoundElement*) { ++completed; });
    e->_play();
    e->_update(1);
    // With true the element ends when the fade does: half volume after 500 ms, then completed at
    // 1000 ms.
    e->_fadeOut(1000, true);
    e->_update(1);
    rig.runtime.advanceTime(500);
    e->_update(1);
    EXPECT_NEAR(rig.audio.playing().at(0).volume, 0.5, 1e-9);
    rig.runtime.advanceTime(500);
    e->_update(1);
    // One update more than needed, to show that an ended element does not signal again.
    e->_update(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST(SoundElementPool, ElementsGoBackOnceAndCleaned) {
    SoundRig rig;
    PoolSound pool(1, 0, [&] { return rig.now(); });
    SoundElement* e = pool._getObject("x", rig.audio.makeSound(1000));
    EXPECT_THROW(pool._getObject("y", rig.audio.makeSound(1000)), IllegalOperationError) << "a fixed pool";
    e->_play();
    e->_update(1);
    // Returning stops the channel and resets the fields. The pointer can still be read afterwards
    // because the pool keeps the element, but returning it twice throws.
    pool._setObjectToPool(e);
    EXPECT_TRUE(rig.audio.playing().empty()) << "cleaning stops the channel";
    EXPECT_EQ(e->_priority, -1);
    EXPECT_TRUE(e->_soundID.empty());
    EXPECT_THROW(pool._setObjectToPool(e), IllegalOperationError);
}
