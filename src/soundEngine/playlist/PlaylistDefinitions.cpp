/*
 * Turns a playlist id into its ordered tracks, each with its fade and overlap times; the ids are
 * compared as text, case included.
 */
#include "soundEngine/playlist/PlaylistDefinitions.h"

namespace morvi::soundEngine {

std::vector<PlaylistItemDef> PlaylistDefinitions::_getPlaylist(const std::string& id) {
    if (id == SOUNDTRACK_MAIN_MENU) return {PlaylistItemDef("soundtrack_mainMenu", 0, 0, 0)};
    if (id == SOUNDTRACK_INGAME)
        return {
            // The numbers are fade-in, fade-out and start-before: with 4000 an item begins four
            // seconds before its predecessor ends, with 1000 only one.
            PlaylistItemDef("soundtrack_inGame1_noVoice", 2000, 2000, 4000),
            PlaylistItemDef("soundtrack_inGame1", 2000, 2000, 4000),
            PlaylistItemDef("soundtrack_inGame2", 2000, 2000, 4000),
            PlaylistItemDef("soundtrack_inGame2", 2000, 2000, 4000),
            PlaylistItemDef("soundtrack_inGame1", 2000, 2000, 1000),
            PlaylistItemDef("soundtrack_inGameMenu", 2000, 2000, 4000),
            PlaylistItemDef("soundtrack_inGameMenu", 2000, 2000, 4000),
        };
    return {};
}

}  // namespace morvi::soundEngine
