/*
 * Drives the music engine on a virtual clock and a fake audio device, and checks which tracks
 * sound, where they start and how loud they are. Most tests build a MusicRig, which adds the
 * tracks, initialises the model, turns music on and adds a menu and a level playlist. A playlist
 * is first made current, then played, and frames carry the clock on. A started track gets its
 * channel in a frame's update, so tests step before looking for it, while a pause shows at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundRig.h"
#include "soundEngine/core/MusicEngine.h"
#include "soundEngine/playlist/Playlist.h"
#include "soundEngine/playlist/PlaylistDefinitions.h"

using morvi::soundEngine::MusicEngine;
using morvi::soundEngine::PlaylistDefinitions;
using morvi::soundEngine::PlaylistItemDef;
using morvi::soundEngine::SoundModel;
using morvi::soundtest::SoundRig;

namespace {

const std::string MENU = PlaylistDefinitions::SOUNDTRACK_MAIN_MENU;
const std::string LEVEL = PlaylistDefinitions::SOUNDTRACK_INGAME;

struct MusicRig : SoundRig {
    // Bound after the SoundRig base has built the model but before init() runs in the constructor
    // body, so it relies on the model keeping the same engine across init().
    MusicEngine& music = model._getMusicEngine();

    MusicRig() {
        // The lengths in ms are what the timing checks count from: soundtrack_inGame2, 40000 long,
        // begins a 2000 ms fade-out at 38000.
        add("soundtrack_mainMenu", 60000);
        add("soundtrack_inGame1_noVoice", 30000);
        add("soundtrack_inGame1", 30000);
        add("soundtrack_inGame2", 40000);
        add("soundtrack_inGameMenu", 20000);
        init();
        // Music has volume 0.45 in this mode, the level the fade checks expect. In MODE_SOUND it
        // would play at 0.
        model._setMode(SoundModel::MODE_SOUND_MUSIC);
        music._addPlaylist(PlaylistDefinitions::_getPlaylist(MENU), MENU);
        music._addPlaylist(PlaylistDefinitions::_getPlaylist(LEVEL), LEVEL);
    }
    // As the game switches between menus and levels.
    void show(const std::string& playlist) {
        // Pausing comes first because it acts on whichever playlist is current; after _setPlaylist
        // it would reach the new one. On the first call none is current and the pause does
        // nothing.
        music._pauseCurrentPlaylist();
        music._setPlaylist(playlist);
        music._continueOrPlay();
    }
};

}  // namespace

TEST(PlaylistDefinitions, TheTwoListsAndNothingElse) {
    const auto menu = PlaylistDefinitions::_getPlaylist("soundtrackMainMenu");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0]._soundID, "soundtrack_mainMenu");
    EXPECT_EQ(menu[0]._fadeIn + menu[0]._fadeOut + menu[0]._startBefore, 0);
    const auto level = PlaylistDefinitions::_getPlaylist("soundtrackInGame");
    ASSERT_EQ(level.size(), 7u);
    EXPECT_EQ(level[0]._soundID, "soundtrack_inGame1_noVoice");
    // The lead time belongs to the item that starts, not to the one that is ending: position 4
    // begins 1000 ms before position 3 is over.
    EXPECT_EQ(level[4]._startBefore, 1000);
    EXPECT_EQ(level[6]._soundID, "soundtrack_inGameMenu");
    EXPECT_TRUE(PlaylistDefinitions::_getPlaylist("other").empty());
}

TEST(MusicEngine, EachPlaylistResumesWhereItWasLeft) {
    MusicRig rig;
    rig.show(MENU);
    rig.runtime.step();
    ASSERT_TRUE(rig.isPlaying("soundtrack_mainMenu"));
    rig.runUntil(10000);
    // No frame runs between this reading and the pause inside show(), so the resumed track must
    // start at exactly this position.
    const double menuAt = rig.playing("soundtrack_mainMenu")[0].position;

    rig.show(LEVEL);
    rig.runtime.step();
    EXPECT_FALSE(rig.isPlaying("soundtrack_mainMenu"));
    // A fresh level list starts at its second item.
    ASSERT_TRUE(rig.isPlaying("soundtrack_inGame1"));
    EXPECT_FALSE(rig.isPlaying("soundtrack_inGame1_noVoice"));
    rig.runUntil(15000);
    const double levelAt = rig.playing("soundtrack_inGame1")[0].position;

    rig.show(MENU);
    rig.runtime.step();
    ASSERT_EQ(rig.playing("soundtrack_mainMenu").size(), 1u);
    // startPosition is where the channel was started, so the frame just run does not shift it as
    // it would shift position.
    EXPECT_DOUBLE_EQ(rig.playing("soundtrack_mainMenu")[0].startPosition, menuAt);
    EXPECT_FALSE(rig.isPlaying("soundtrack_inGame1"));
    rig.runUntil(20000);

    rig.show(LEVEL);
    rig.runtime.step();
    ASSERT_EQ(rig.playing("soundtrack_inGame1").size(), 1u);
    EXPECT_DOUBLE_EQ(rig.playing("soundtrack_inGame1")[0].startPosition, levelAt);
}

TEST(MusicEngine, FadeInRisesToTheMusicVolumeAndStays) {
    MusicRig rig;
    rig.show(LEVEL);
    rig.runtime.step();
    // Read after the first frame, because the fade counts from the update that starts the track,
    // not from the call to show().
    const std::int64_t started = rig.now();
    EXPECT_DOUBLE_EQ(rig.volumeOf("soundtrack_inGame1"), 0);
    rig.runUntil(started + 1000);
    // Halfway through a 2000 ms fade: 0.45 * 1000 / 2000 = 0.225.
    EXPECT_NEAR(rig.volumeOf("soundtrack_inGame1"), 0.225, 1e-9);
    rig.runUntil(started + 2000);
    EXPECT_DOUBLE_EQ(rig.volumeOf("soundtrack_inGame1"), 0.45);
    rig.runUntil(started + 10000);
    EXPECT_DOUBLE_EQ(rig.volumeOf("soundtrack_inGame1"), 0.45);
}

TEST(MusicEngine, SilentModeKeepsThePlaylistRunning) {
    MusicRig rig;
    rig.model._setMode(SoundModel::MODE_SOUND);
    rig.show(MENU);
    rig.runUntil(5000);
    ASSERT_EQ(rig.playing("soundtrack_mainMenu").size(), 1u);
    // A real 0 from an open channel: volumeOf would give -1 if the track were not playing. Silence
    // must not stop the track, or it could not be heard later from where it has got to.
    EXPECT_DOUBLE_EQ(rig.volumeOf("soundtrack_mainMenu"), 0);
    const auto before = rig.playing("soundtrack_mainMenu")[0];
    rig.model._setMode(SoundModel::MODE_SOUND_MUSIC);
    // The new mode's volume reaches the open channel in the next update.
    rig.runtime.step();
    const auto after = rig.playing("soundtrack_mainMenu").at(0);
    EXPECT_DOUBLE_EQ(after.volume, 0.45);
    EXPECT_EQ(after.startedAt, before.startedAt) << "heard from where it has got to";
}

TEST(MusicEngine, ItemStartsBeforeTheEndOfTheOneBeforeIt) {
    MusicRig rig;
    rig.music._setPlaylist(LEVEL);
    // Indexes count from 0, so this is the fourth item, soundtrack_inGame2.
    rig.music._playSongIndex(3);
    const std::int64_t t = rig.now();
    rig.runtime.step();
    ASSERT_TRUE(rig.isPlaying("soundtrack_inGame2"));
    // Position 3 fades out over its last 2000 ms; position 4 starts 1000 ms before its end.
    rig.runUntil(t + 38000);
    // At 38000 ms the fade is just beginning, so one more frame makes sure that the volume has
    // dropped below 0.45.
    rig.runtime.step();
    const double fading = rig.volumeOf("soundtrack_inGame2");
    EXPECT_LT(fading, 0.45);
    EXPECT_FALSE(rig.isPlaying("soundtrack_inGame1"));
    rig.runUntil(t + 39000);
    EXPECT_TRUE(rig.isPlaying("soundtrack_inGame1"));
    EXPECT_TRUE(rig.isPlaying("soundtrack_inGame2"));
    // The index moves on when the newer item starts, at 40000 - 1000 = 39000 ms, while the older
    // one is still sounding.
    EXPECT_EQ(rig.music._getCurrentPlaylist()->_getCurrentIndex(), 4);
    // The 100 ms past the track's length leave room for its start on a frame after t and for the
    // update that removes it.
    rig.runUntil(t + 40100);
    EXPECT_FALSE(rig.isPlaying("soundtrack_inGame2"));
    EXPECT_EQ(rig.music._getCurrentPlaylist()->_getLayer()._getSoundsCount(), 1u);
}

TEST(MusicEngine, PauseDuringAnOverlapKeepsBothAndReckonsFromTheNewerItem) {
    MusicRig rig;
    rig.music._setPlaylist(LEVEL);
    rig.music._playSongIndex(1);  // 30000 ms; the next starts 4000 ms before its end
    const std::int64_t t = rig.now();
    // The next item was due at 30000 - 4000 = 26000 ms, so the two have overlapped for about 1000
    // ms.
    rig.runUntil(t + 27000);
    ASSERT_TRUE(rig.isPlaying("soundtrack_inGame1"));
    ASSERT_TRUE(rig.isPlaying("soundtrack_inGame2"));
    const double newerAt = rig.playing("soundtrack_inGame2")[0].position;
    rig.music._pauseCurrentPlaylist();
    EXPECT_TRUE(rig.audio.playing().empty());
    // The clock runs on for 33000 ms during the pause. None of it may count towards the next
    // item's start.
    rig.runUntil(t + 60000);
    rig.music._continueOrPlay();
    const std::int64_t resumed = rig.now();
    rig.runtime.step();
    EXPECT_TRUE(rig.isPlaying("soundtrack_inGame1"));
    EXPECT_TRUE(rig.isPlaying("soundtrack_inGame2"));
    // Position 3 starts 4000 ms before the end of position 2, from the time it had left.
    const double due = resumed + (40000 - newerAt) - 4000;
    // The margins of 50 ms before and 25 ms after allow for starts that happen on whole frames.
    rig.runUntil(static_cast<std::int64_t>(due) - 50);
    EXPECT_EQ(rig.music._getCurrentPlaylist()->_getCurrentIndex(), 2);
    rig.runUntil(static_cast<std::int64_t>(due) + 25);
    EXPECT_EQ(rig.music._getCurrentPlaylist()->_getCurrentIndex(), 3);
}

TEST(MusicEngine, MenuTrackStartsAgainWhenItEnds) {
    // A plain SoundRig, because MusicRig already gives this track a length of 60000 ms and the
    // test needs several rounds.
    SoundRig rig;
    rig.add("soundtrack_mainMenu", 1000);
    rig.init();
    auto& music = rig.model._getMusicEngine();
    music._addPlaylist(PlaylistDefinitions::_getPlaylist(MENU), MENU);
    music._playlist(MENU);
    rig.runUntil(3050);
    EXPECT_EQ(rig.playing("soundtrack_mainMenu").size(), 1u) << "no overlap";
    // Starts fall near 0, 1000, 2000 and 3000 ms; the extra 50 ms let the fourth happen. A list of
    // one item wraps round to itself.
    EXPECT_EQ(rig.audio.playsStarted(), 4u);
}

TEST(MusicEngine, MissingTrackPausesUntilContinued) {
    SoundRig rig;
    rig.add("b", 5000);
    rig.init();
    auto& music = rig.model._getMusicEngine();
    // A fresh list starts at its second item, so "missing" is the first one tried. "a" has no
    // sound either, but is not reached.
    music._addPlaylist({PlaylistItemDef("a"), PlaylistItemDef("missing"), PlaylistItemDef("b")}, "list");
    music._setPlaylist("list");
    music._continueOrPlay();
    rig.runUntil(500);
    EXPECT_TRUE(music._getCurrentPlaylist()->_isPaused);
    EXPECT_TRUE(rig.audio.playing().empty());
    // Continuing goes on to the item after the missing one. Trying the same item again would pause
    // the list once more.
    music._continueOrPlay();
    rig.runtime.step();
    EXPECT_TRUE(rig.isPlaying("b"));
}

TEST(MusicEngine, UnknownPlaylistMakesNoneCurrent) {
    MusicRig rig;
    rig.music._playlist(MENU);
    rig.music._setPlaylist("never added");
    EXPECT_EQ(rig.music._getCurrentPlaylist(), nullptr);
    // With no current playlist both calls must do nothing, and the menu track must stay stopped.
    rig.music._pauseCurrentPlaylist();
    rig.music._continueOrPlay();
    rig.runUntil(500);
    EXPECT_TRUE(rig.audio.playing().empty());
}

TEST(MusicEngine, ReplacingTheCurrentPlaylistLeavesItCurrentUntilAnotherIsMadeCurrent) {
    MusicRig rig;
    rig.music._playlist(MENU);
    rig.runUntil(1000);
    ASSERT_TRUE(rig.isPlaying("soundtrack_mainMenu"));
    // Kept to compare identity and not dereferenced, since the engine may be done with this
    // playlist once another is made current.
    auto* playing = rig.music._getCurrentPlaylist();

    rig.music._addPlaylist({PlaylistItemDef("soundtrack_inGameMenu")}, MENU);
    EXPECT_EQ(rig.music._getCurrentPlaylist(), playing);
    EXPECT_NE(rig.music._getPlaylist(MENU), playing);
    rig.runUntil(2000);
    EXPECT_TRUE(rig.isPlaying("soundtrack_mainMenu")) << "the replaced playlist plays on";

    rig.music._setPlaylist(MENU);
    EXPECT_EQ(rig.music._getCurrentPlaylist(), rig.music._getPlaylist(MENU));
    EXPECT_FALSE(rig.isPlaying("soundtrack_mainMenu")) << "its elements went back to the pool";
    // _setPlaylist makes the list current without starting it. This list has no second item, so it
    // starts with the one it has.
    rig.music._continueOrPlay();
    rig.runtime.step();
    EXPECT_TRUE(rig.isPlaying("soundtrack_inGameMenu"));
}
