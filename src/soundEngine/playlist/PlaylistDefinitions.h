#pragma once
// The game's two playlists: the menu music and the level music.

#include <string>
#include <vector>

#include "soundEngine/playlist/PlaylistItemDef.h"

namespace morvi::soundEngine {

class PlaylistDefinitions {
public:
    static inline const std::string SOUNDTRACK_MAIN_MENU = "soundtrackMainMenu";
    static inline const std::string SOUNDTRACK_INGAME = "soundtrackInGame";

    // A new list for either id; empty for any other.
    static std::vector<PlaylistItemDef> _getPlaylist(const std::string& id);
};

}  // namespace morvi::soundEngine
