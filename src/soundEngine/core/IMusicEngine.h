/*
 * Declares the calls that choose a playlist, control its playback and set its volume, without
 * exposing playlists or pool. Playlists are added under an id, one is made current, and the
 * playback calls and _update then act on that one.
 */
#pragma once
// The music engine as the sound model and the game drive it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "soundEngine/core/SoundDatabase.h"
#include "soundEngine/playlist/PlaylistItemDef.h"

namespace morvi::soundEngine {

class IMusicEngine {
public:
    // Virtual, so deleting through this interface runs the implementation's destructor.
    virtual ~IMusicEngine() = default;

    virtual void _setDatabase(std::shared_ptr<const SoundDatabase> soundDatabase) = 0;
    virtual void _addPlaylist(std::vector<PlaylistItemDef> playItems, const std::string& playlistID) = 0;
    virtual void _setPlaylist(const std::string& playlistID) = 0;
    virtual void _playlist(const std::string& playlistID) = 0;
    virtual void _playSongIndex(std::int32_t index) = 0;
    virtual void _pauseCurrentPlaylist() = 0;
    virtual void _continueOrPlay() = 0;
    virtual void _stop() = 0;
    virtual void _setVolume(double baseVolume) = 0;
    virtual void _setAmbient(double ambient) = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::soundEngine
